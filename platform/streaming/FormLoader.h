// Building a form from its stored description, and storing a form back.
#pragma once

#include "FormStream.h"
#include "Published.h"

#include <QWidget>

#include <functional>
#include <type_traits>
#include <vector>

namespace Platform {

class TForm;

// A published field of a form class: the component of that name is stored into it. The
// fields also tell the loader which classes their names mean.
struct TFieldInfo {
    String Name;
    const TClassInfo* Class = nullptr;
    std::function<void(TForm& Form, TPersistent* Component)> Assign;
};
using TFieldTable = std::vector<TFieldInfo>;

// The field of a form class F holding a component of class C.
template <typename F, typename C>
TFieldInfo Field(const char* Name, C* F::*Member)
{
    return TFieldInfo{QString::fromLatin1(Name), &ClassInfoOf<C>(), [Member](TForm& Form, TPersistent* Component) {
                          // A field may hold the widget of a control that is the private part
                          // of a widget class.
                          if constexpr (std::is_base_of_v<QWidget, C> && !std::is_base_of_v<TPersistent, C>)
                              static_cast<F&>(Form).*Member = qobject_cast<C*>(ObjectOf(Component));
                          else
                              static_cast<F&>(Form).*Member = dynamic_cast<C*>(Component);
                      }};
}

// Builds Form from Root: the form's own properties, then every stored component in stream
// order (created with the form as owner, named, its field set, given its parent, its
// properties assigned through their setters), then the end-of-loading notification, then the
// adaptation to the screen's resolution. Any fault raises EReadError naming the object, the
// property and the place; the components made so far are then destroyed and the fields
// cleared, so no half-built form remains.
void ReadRootComponent(TForm& Form, const TClassInfo& FormClass, const TFieldTable& Fields, const TStoredObject& Root);

// The stored description of Form: its stored properties and components, in the order a
// loader assigns them.
TStoredObject WriteRootComponent(const TForm& Form);

// The program's stored description for a form class ("TForm2" is found as "TFORM2"), or
// EResNotFound with "Resource TForm2 not found".
QByteArray FindFormResource(const String& ClassName);

} // namespace Platform
