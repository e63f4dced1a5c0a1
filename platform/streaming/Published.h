// Published properties: what a stored form description can set on an object and what is
// written back, class by class, in declaration order; and the registry that finds the
// class of a name (for the loader) or of a live object (for the writer).
#pragma once

#include "FormStream.h"
#include "Persistent.h"
#include "Types.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

#include <any>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

namespace Platform {

// A stored value that does not fit its property; the loader adds object, property and place.
class EPropertyValue : public Exception {
public:
    using Exception::Exception;
};

// Resolves references by name while a form is being loaded (pop-up menus, event handlers).
class TLoadContext {
public:
    virtual ~TLoadContext() = default;
    // The component of the form being loaded with that name, or null.
    virtual QObject* FindComponent(const String& Name) const = 0;
    // Runs Fixup once every object of the description exists: references may point forward.
    virtual void AddFixup(std::function<void()> Fixup) const = 0;
    // The published method Name of the form being loaded, bound to that form (see
    // TMethodInfo::Bind); throws EPropertyValue when the form's class publishes none of
    // that name.
    virtual std::any BindMethod(const String& Name) const = 0;
};

// What an event holds when a stored description named its handler: the form's method, and
// the name the description is written back with. An event holding anything else (a
// handler assigned in code) has no name and is not stored.
template <typename Signature>
struct TBoundMethod;
template <typename... Args>
struct TBoundMethod<void(Args...)> {
    String Name;
    std::function<void(Args...)> Call;
    void operator()(Args... A) const { Call(std::forward<Args>(A)...); }
};

// A method a form class publishes by name, for event properties to be bound to.
struct TMethodInfo {
    String Name;
    // The method bound to Form, as the event type it fits: a std::function holding a
    // TBoundMethod.
    std::function<std::any(TPersistent& Form)> Bind;
};

// The published handler Handler of the form class F: Method("OkButtonClick", &TForm3::OkButtonClick).
// A control may outlive its form (a host moves it elsewhere); the handler then does nothing.
template <typename F, typename... Args>
TMethodInfo Method(const char* Name, void (F::*Handler)(Args...))
{
    const String MethodName = QString::fromLatin1(Name);
    return TMethodInfo{MethodName, [MethodName, Handler](TPersistent& Form) {
                           // A description may be loaded into a form of another class than
                           // the one whose methods it names.
                           F* Target = dynamic_cast<F*>(&Form);
                           if (!Target)
                               throw EPropertyValue(QStringLiteral("the form being loaded has no method %1").arg(MethodName));
                           const QPointer<F> Self(Target);
                           return std::any(std::function<void(Args...)>(TBoundMethod<void(Args...)>{
                               MethodName, [Self, Handler](Args... A) {
                                   if (Self)
                                       (Self.data()->*Handler)(std::forward<Args>(A)...);
                               }}));
                       }};
}

// One published property.
struct TPropInfo {
    String Name{};
    // Applies a stored value through the property's setter; throws EPropertyValue.
    std::function<void(TPersistent&, const TStoredValue&, const TLoadContext&)> Write{};
    // The value to store, or nothing when the storing rule leaves the property out; unset
    // for a property that is never stored.
    std::function<std::optional<TStoredValue>(const TPersistent&)> Read{};
    // For a property holding an object of its own ("Font"): that object and its class.
    std::function<TPersistent*(TPersistent&)> SubObject{};
    const TClassInfo* SubClass = nullptr;
    // For a sub-object: whether its properties are stored at all ("Font" unless ParentFont).
    std::function<bool(const TPersistent&)> SubStored{};
};

// The published face of the C++ class C. A class of the framework's own layers or of a program
// declares a static ClassInfo(); a class whose header hosts include cannot name TClassInfo,
// whose header they do not get, so its face is a specialization of this, declared beside its
// property table (PublishedPlatform.h, the components' PublishedSwitches.h).
template <typename C>
const TClassInfo& ClassInfoOf()
{
    return C::ClassInfo();
}

// The object a stored component is: the widget of a control, else the component itself (a
// menu). Null for a component that is no object.
QObject* ObjectOf(TPersistent* Component);
// The stored component an object is: the control its widget shows, else the object itself.
TPersistent* PersistentOf(const QObject* Object);

// Names the C++ class a TClassInfo describes: TClassInfo(Describing<TFont>, ...).
template <typename T>
inline constexpr std::type_identity<T> Describing{};

// The published face of a class: its name, its ancestor's properties first, then its own.
class TClassInfo {
public:
    using TFactory = std::function<TPersistent*(QObject* Owner)>;
    using TTypeTest = bool (*)(const TPersistent&);

    // A class that stands for no C++ class of its own, such as a form class made up for one
    // description; no live object is ever found to be of it. A form class lists in Methods
    // the handlers a description may bind its events to.
    TClassInfo(String ClassName, const TClassInfo* Parent, std::vector<TPropInfo> Properties,
               TFactory Factory = {}, std::vector<TMethodInfo> Methods = {});
    // The published face of the C++ class T. From its construction on, the writer finds it
    // for every object of T (and of classes derived from T that have no face of their own),
    // so it must live as long as the program: a function's static, as ClassInfo() makes it.
    template <typename T>
    TClassInfo(std::type_identity<T>, String ClassName, const TClassInfo* Parent, std::vector<TPropInfo> Properties,
               TFactory Factory = {}, std::vector<TMethodInfo> Methods = {})
        : TClassInfo(std::move(ClassName), Parent, std::move(Properties), std::move(Factory), std::move(Methods))
    {
        FIsInstance = [](const TPersistent& Object) { return dynamic_cast<const T*>(&Object) != nullptr; };
        RegisterInstanceClass(*this);
    }

    const String& ClassName() const { return FClassName; }
    const TClassInfo* Parent() const { return FParent; }
    // Own properties only; a derived class repeats none of its ancestor's.
    const std::vector<TPropInfo>& OwnProperties() const { return FProperties; }
    // Every property, ancestors' first, in declaration order.
    std::vector<const TPropInfo*> AllProperties() const;
    const TPropInfo* FindProperty(QStringView Name) const;
    // A published method of this class or an ancestor, by name in any case; null if none.
    const TMethodInfo* FindMethod(QStringView Name) const;
    // Makes an instance owned by Owner; null for classes that cannot be created by name.
    TPersistent* Create(QObject* Owner) const { return FFactory ? FFactory(Owner) : nullptr; }
    bool InheritsFrom(const TClassInfo& Ancestor) const;
    // Whether Object is of the C++ class this face describes; never for a made-up class.
    bool Describes(const TPersistent& Object) const { return FIsInstance && FIsInstance(Object); }

private:
    static void RegisterInstanceClass(const TClassInfo& Class);

    String FClassName;
    const TClassInfo* FParent;
    std::vector<TPropInfo> FProperties;
    TFactory FFactory;
    std::vector<TMethodInfo> FMethods;
    TTypeTest FIsInstance = nullptr;
};

// Classes that stored descriptions may name, besides a form's own field classes.
void RegisterClass(const TClassInfo& Class);
const TClassInfo* FindClass(const String& ClassName);
// The published face of Object's class: the most derived one that describes it; null for
// objects of no published class.
const TClassInfo* PublishedClassOf(const TPersistent& Object);

// The factory of a class whose constructor takes its owner.
template <typename T, typename OwnerType>
TClassInfo::TFactory FactoryOf()
{
    return [](QObject* Owner) -> TPersistent* { return new T(qobject_cast<OwnerType*>(Owner)); };
}

// Builders of property entries for a class T from its getter and setter. A default, when
// given, is the value the storing rule leaves out.
template <typename T>
struct TPublish {
    template <typename V>
    using Getter = V (T::*)() const;
    template <typename V>
    using Setter = void (T::*)(V);

    static T& Self(TPersistent& P) { return dynamic_cast<T&>(P); }
    static const T& Self(const TPersistent& P) { return dynamic_cast<const T&>(P); }

    // Min and Max default to the range of the property's own type.
    template <typename V>
    static TPropInfo Integer(const char* Name, Getter<V> Get, Setter<V> Set, std::type_identity_t<std::optional<V>> Default = {},
                             std::int64_t Min = std::numeric_limits<V>::min(),
                             std::int64_t Max = std::numeric_limits<V>::max());
    static TPropInfo Boolean(const char* Name, Getter<bool> Get, Setter<bool> Set, std::optional<bool> Default = {});
    static TPropInfo Text(const char* Name, Getter<const String&> Get, Setter<const String&> Set, bool StoredWhenEmpty);
    static TPropInfo Color(const char* Name, Getter<TColor> Get, Setter<TColor> Set, std::optional<TColor> Default = {});
    // An enumeration whose values are numbered 0, 1, ... in the order of Names.
    template <typename E>
    static TPropInfo Enumeration(const char* Name, Getter<E> Get, Setter<E> Set, QList<const char*> Names,
                                 std::type_identity_t<std::optional<E>> Default = {});
    // An event, bound by the name of a published method of the form being loaded; stored
    // while it holds such a method.
    template <typename Signature>
    static TPropInfo Event(const char* Name, std::function<Signature> T::*Member);
    // A set over an enumeration whose members are bit numbers 0, 1, ... in the order of Names.
    template <typename E>
    static TPropInfo Set(const char* Name, Getter<TSet<E>> Get, Setter<TSet<E>> Set, QList<const char*> Names,
                         std::type_identity_t<std::optional<TSet<E>>> Default = {});
};

// Reading a stored value as one kind; each throws EPropertyValue naming what was expected.
std::int64_t StoredInteger(const TStoredValue& Value);
bool StoredBoolean(const TStoredValue& Value);
String StoredString(const TStoredValue& Value);
String StoredIdent(const TStoredValue& Value);
TColor StoredColor(const TStoredValue& Value);
// Colours are stored by name where they have one.
TStoredValue ColorValue(TColor Color);

// ---- the builders ----

template <typename T>
template <typename V>
TPropInfo TPublish<T>::Integer(const char* Name, Getter<V> Get, Setter<V> Set, std::type_identity_t<std::optional<V>> Default,
                               std::int64_t Min, std::int64_t Max)
{
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [Set, Min, Max](TPersistent& P, const TStoredValue& Stored, const TLoadContext&) {
            const std::int64_t N = StoredInteger(Stored);
            if (N < Min || N > Max)
                throw EPropertyValue(QStringLiteral("value %1 is out of range %2..%3").arg(N).arg(Min).arg(Max));
            (Self(P).*Set)(static_cast<V>(N));
        },
        .Read = [Get, Default](const TPersistent& P) -> std::optional<TStoredValue> {
            const V N = (Self(P).*Get)();
            if (Default && N == *Default)
                return std::nullopt;
            // The stream holds signed 32-bit integers only.
            if (std::int64_t(N) > std::numeric_limits<std::int32_t>::max())
                throw EPropertyValue(QStringLiteral("value %1 does not fit a stored integer").arg(std::int64_t(N)));
            return TStoredValue{static_cast<std::int32_t>(N)};
        }};
}

template <typename T>
TPropInfo TPublish<T>::Boolean(const char* Name, Getter<bool> Get, Setter<bool> Set, std::optional<bool> Default)
{
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [Set](TPersistent& P, const TStoredValue& V, const TLoadContext&) { (Self(P).*Set)(StoredBoolean(V)); },
        .Read = [Get, Default](const TPersistent& P) -> std::optional<TStoredValue> {
            const bool B = (Self(P).*Get)();
            if (Default && B == *Default)
                return std::nullopt;
            return TStoredValue{B};
        }};
}

template <typename T>
TPropInfo TPublish<T>::Text(const char* Name, Getter<const String&> Get, Setter<const String&> Set, bool StoredWhenEmpty)
{
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [Set](TPersistent& P, const TStoredValue& V, const TLoadContext&) { (Self(P).*Set)(StoredString(V)); },
        .Read = [Get, StoredWhenEmpty](const TPersistent& P) -> std::optional<TStoredValue> {
            const String& S = (Self(P).*Get)();
            if (S.isEmpty() && !StoredWhenEmpty)
                return std::nullopt;
            return TStoredValue{S};
        }};
}

template <typename T>
TPropInfo TPublish<T>::Color(const char* Name, Getter<TColor> Get, Setter<TColor> Set, std::optional<TColor> Default)
{
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [Set](TPersistent& P, const TStoredValue& V, const TLoadContext&) { (Self(P).*Set)(StoredColor(V)); },
        .Read = [Get, Default](const TPersistent& P) -> std::optional<TStoredValue> {
            const TColor C = (Self(P).*Get)();
            if (Default && C == *Default)
                return std::nullopt;
            return ColorValue(C);
        }};
}

template <typename T>
template <typename E>
TPropInfo TPublish<T>::Enumeration(const char* Name, Getter<E> Get, Setter<E> Set, QList<const char*> Names,
                                   std::type_identity_t<std::optional<E>> Default)
{
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [Set, Names](TPersistent& P, const TStoredValue& V, const TLoadContext&) {
            const String Ident = StoredIdent(V);
            for (int I = 0; I < Names.size(); ++I)
                if (Ident == QLatin1String(Names[I])) {
                    (Self(P).*Set)(static_cast<E>(I));
                    return;
                }
            throw EPropertyValue(QStringLiteral("'%1' is not a valid value").arg(Ident));
        },
        .Read = [Get, Names, Default](const TPersistent& P) -> std::optional<TStoredValue> {
            const E Value = (Self(P).*Get)();
            const int N = static_cast<int>(Value);
            if ((Default && Value == *Default) || N < 0 || N >= Names.size())
                return std::nullopt;
            return TStoredValue{TStoredIdent{QString::fromLatin1(Names[N])}};
        }};
}

template <typename T>
template <typename Signature>
TPropInfo TPublish<T>::Event(const char* Name, std::function<Signature> T::*Member)
{
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [Member](TPersistent& P, const TStoredValue& V, const TLoadContext& Context) {
            const String Method = StoredIdent(V);
            const std::any Bound = Context.BindMethod(Method);
            const auto* Handler = std::any_cast<std::function<Signature>>(&Bound);
            if (!Handler)
                throw EPropertyValue(QStringLiteral("method %1 does not take this event's parameters").arg(Method));
            Self(P).*Member = *Handler;
        },
        .Read = [Member](const TPersistent& P) -> std::optional<TStoredValue> {
            if (const auto* Bound = (Self(P).*Member).template target<TBoundMethod<Signature>>())
                return TStoredValue{TStoredIdent{Bound->Name}};
            return std::nullopt;
        }};
}

template <typename T>
template <typename E>
TPropInfo TPublish<T>::Set(const char* Name, Getter<TSet<E>> Get, Setter<TSet<E>> SetFn, QList<const char*> Names,
                           std::type_identity_t<std::optional<TSet<E>>> Default)
{
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [SetFn, Names](TPersistent& P, const TStoredValue& V, const TLoadContext&) {
            const auto* Stored = std::get_if<TStoredSet>(&V);
            if (!Stored)
                throw EPropertyValue(QStringLiteral("a set is expected"));
            std::uint32_t Bits = 0;
            for (const String& Member : Stored->Members) {
                int Index = -1;
                for (int I = 0; I < Names.size(); ++I)
                    if (Member == QLatin1String(Names[I]))
                        Index = I;
                if (Index < 0)
                    throw EPropertyValue(QStringLiteral("'%1' is not a member of this set").arg(Member));
                Bits |= std::uint32_t(1) << Index;
            }
            (Self(P).*SetFn)(TSet<E>::FromBits(Bits));
        },
        .Read = [Get, Names, Default](const TPersistent& P) -> std::optional<TStoredValue> {
            const TSet<E> Value = (Self(P).*Get)();
            if (Default && Value == *Default)
                return std::nullopt;
            const std::uint32_t Bits = Value.Bits();
            TStoredSet S;
            for (int I = 0; I < Names.size(); ++I)
                if (Bits & (std::uint32_t(1) << I))
                    S.Members.push_back(QString::fromLatin1(Names[I]));
            return TStoredValue{S};
        }};
}

} // namespace Platform
