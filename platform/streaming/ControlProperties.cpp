/*
 * Describes the properties of TWinControl for streaming: each function in ControlProperties builds
 * a TPropInfo with a name and the callbacks that write a stored value into a control, read one
 * back or reach a sub-object. Most come straight from the TPublish helpers; cursors, sub-objects,
 * the pop-up menu, the custom hint and ShowHint need callbacks built here. A reader that returns
 * no value leaves the property out of what is stored, and the writers here refuse a bad value by
 * throwing EPropertyValue. ControlClassInfo gathers the base set.
 */
#include "ControlProperties.h"

#include "ControlPointer.h"
#include "Controls.h"
#include "Cursors.h"
#include "PublishedPlatform.h"

namespace Platform {

namespace {

using P = TPublish<TWinControl>;

// A cursor is stored by name where it has one.
TPropInfo CursorProperty(const char* Name, TCursor (TWinControl::*Get)() const, void (TWinControl::*Set)(TCursor),
                         TCursor Default)
{
    // The accessors are captured as member pointers, so Cursor and DragCursor share this code and
    // differ only in name, accessors and default.
    return TPropInfo{
        .Name = QString::fromLatin1(Name),
        .Write = [Set](TPersistent& Object, const TStoredValue& Value, const TLoadContext&) {
            TCursor Cursor = 0;
            if (const auto* Ident = std::get_if<TStoredIdent>(&Value)) {
                const auto Named = IdentToCursor(Ident->Name);
                // An unknown name throws before the setter is reached, so the control keeps the
                // cursor it had.
                if (!Named)
                    throw EPropertyValue(QStringLiteral("'%1' is not a cursor name").arg(Ident->Name));
                Cursor = *Named;
            } else {
                const std::int64_t N = StoredInteger(Value);
                // Tested on the 64-bit value, before the cast to TCursor: 32767 passes, 32768
                // throws.
                if (N < -32768 || N > 32767)
                    throw EPropertyValue(QStringLiteral("value %1 is out of range -32768..32767").arg(N));
                Cursor = static_cast<TCursor>(N);
            }
            (P::Self(Object).*Set)(Cursor);
        },
        .Read = [Get, Default](const TPersistent& Object) -> std::optional<TStoredValue> {
            const TCursor Cursor = (P::Self(Object).*Get)();
            // A cursor at its default is left out, so Default has to be the value a new control
            // starts with; otherwise the setting would be lost between storing and loading.
            if (Cursor == Default)
                return std::nullopt;
            // The name is preferred, and the number is the fallback for a cursor without one.
            // Write takes both forms, so either can be loaded again.
            if (auto Ident = CursorToIdent(Cursor))
                return TStoredIdent{*Ident};
            return std::int32_t(Cursor);
        }};
}

// Describes a property whose value is an object inside the control, found through Get at each use.
// Neither Write nor Read is set, since the object's own class describes what it holds. Class is
// kept by address and must outlive the result.
TPropInfo SubObjectProperty(const char* Name, const TClassInfo& Class, std::function<TPersistent*(TWinControl&)> Get,
                            std::function<bool(const TWinControl&)> Stored)
{
    TPropInfo Info;
    Info.Name = QString::fromLatin1(Name);
    Info.SubClass = &Class;
    Info.SubObject = [Get](TPersistent& Object) { return Get(P::Self(Object)); };
    // Wrapped only when a test was given. A wrapper around an empty function would itself look
    // set, and calling it would throw std::bad_function_call.
    if (Stored)
        Info.SubStored = [Stored](const TPersistent& Object) { return Stored(P::Self(Object)); };
    return Info;
}

} // namespace

namespace ControlProperties {

TPropInfo AlignWithMargins()
{
    return P::Boolean("AlignWithMargins", &TWinControl::AlignWithMargins, &TWinControl::SetAlignWithMargins, false);
}

// The last two arguments are the bounds: a position may lie on either side of zero, while a width
// or height starts at 0. No default value is given for these four.
TPropInfo Left() { return P::Integer("Left", &TWinControl::Left, &TWinControl::SetLeft, {}, -MaxControlOffset, MaxControlOffset); }
TPropInfo Top() { return P::Integer("Top", &TWinControl::Top, &TWinControl::SetTop, {}, -MaxControlOffset, MaxControlOffset); }
TPropInfo Width() { return P::Integer("Width", &TWinControl::Width, &TWinControl::SetWidth, {}, 0, MaxControlExtent); }
TPropInfo Height() { return P::Integer("Height", &TWinControl::Height, &TWinControl::SetHeight, {}, 0, MaxControlExtent); }
TPropInfo Tag() { return P::Integer("Tag", &TWinControl::Tag, &TWinControl::SetTag, 0); }
TPropInfo Cursor() { return CursorProperty("Cursor", &TWinControl::Cursor, &TWinControl::SetCursor, crDefault); }
TPropInfo Hint() { return P::Text("Hint", &TWinControl::Hint, &TWinControl::SetHint, false); }

TPropInfo HelpType()
{
    return P::Enumeration("HelpType", &TWinControl::HelpType, &TWinControl::SetHelpType, {"htKeyword", "htContext"}, htContext);
}

TPropInfo HelpKeyword() { return P::Text("HelpKeyword", &TWinControl::HelpKeyword, &TWinControl::SetHelpKeyword, false); }
TPropInfo HelpContext() { return P::Integer("HelpContext", &TWinControl::HelpContext, &TWinControl::SetHelpContext, 0); }

TPropInfo Margins()
{
    return SubObjectProperty("Margins", ClassInfoOf<TMargins>(), [](TWinControl& C) -> TPersistent* { return &C.Margins(); }, {});
}

TPropInfo CustomHint()
{
    // There is no Read, so this entry offers nothing to store. Write ends in an exception whatever
    // the value, so a form that names a custom hint reports it instead of dropping it silently.
    return TPropInfo{
        .Name = QStringLiteral("CustomHint"),
        .Write = [](TPersistent&, const TStoredValue& Value, const TLoadContext&) {
            throw EPropertyValue(QStringLiteral("%1 cannot be a custom hint: custom hint components are not provided")
                                     .arg(StoredIdent(Value)));
        }};
}

TPropInfo ParentCustomHint()
{
    return P::Boolean("ParentCustomHint", &TWinControl::ParentCustomHint, &TWinControl::SetParentCustomHint, true);
}

TPropInfo Anchors()
{
    return P::Set("Anchors", &TWinControl::Anchors, &TWinControl::SetAnchors, {"akLeft", "akTop", "akRight", "akBottom"},
                  TAnchors{akLeft, akTop});
}

TPropInfo Constraints()
{
    return SubObjectProperty("Constraints", ClassInfoOf<TSizeConstraints>(),
                             [](TWinControl& C) -> TPersistent* { return &C.Constraints(); }, {});
}

// Color, ParentFont and TabStop take their default from the caller, so classes that start with
// different values can publish the same property.
TPropInfo Color(TColor Default) { return P::Color("Color", &TWinControl::Color, &TWinControl::SetColor, Default); }
TPropInfo DragCursor() { return CursorProperty("DragCursor", &TWinControl::DragCursor, &TWinControl::SetDragCursor, crDrag); }

TPropInfo DragKind()
{
    return P::Enumeration("DragKind", &TWinControl::DragKind, &TWinControl::SetDragKind, {"dkDrag", "dkDock"}, dkDrag);
}

TPropInfo DragMode()
{
    return P::Enumeration("DragMode", &TWinControl::DragMode, &TWinControl::SetDragMode, {"dmManual", "dmAutomatic"},
                          TDragMode::dmManual);
}

TPropInfo Enabled() { return P::Boolean("Enabled", &TWinControl::Enabled, &TWinControl::SetEnabled, true); }

TPropInfo Font()
{
    // The font is stored only while the control has its own; one that follows the parent is left
    // out. Margins and Constraints pass no such test.
    return SubObjectProperty("Font", ClassInfoOf<TFont>(), [](TWinControl& C) -> TPersistent* { return &C.Font(); },
                             [](const TWinControl& C) { return !C.ParentFont(); });
}

TPropInfo ParentFont(bool Default) { return P::Boolean("ParentFont", &TWinControl::ParentFont, &TWinControl::SetParentFont, Default); }
TPropInfo ParentShowHint() { return P::Boolean("ParentShowHint", &TWinControl::ParentShowHint, &TWinControl::SetParentShowHint, true); }

TPropInfo PopupMenu()
{
    return TPropInfo{
        .Name = QStringLiteral("PopupMenu"),
        .Write = [](TPersistent& Object, const TStoredValue& Value, const TLoadContext& Context) {
            const String Name = StoredIdent(Value);
            TWinControl* Control = &P::Self(Object);
            // The fixup runs later, when the control may already be gone, so it holds this guard
            // instead of the bare pointer. Name is copied for the same reason, but Context is held
            // by reference and must live until the fixups have run.
            const TControlPointer Guard(Control);
            // The menu may be stored after the control that uses it.
            Context.AddFixup([Guard, Name, &Context] {
                // The cast gives null for a component of another class as well as for no
                // component, so both end in the same exception. This comes before the guard is
                // tested, so a wrong name is reported even when the control is gone.
                auto* Menu = qobject_cast<TPopupMenu*>(Context.FindComponent(Name));
                if (!Menu)
                    throw EPropertyValue(QStringLiteral("%1 is not a pop-up menu of this form").arg(Name));
                if (Guard)
                    Guard->SetPopupMenu(Menu);
            });
        },
        .Read = [](const TPersistent& Object) -> std::optional<TStoredValue> {
            const TPopupMenu* Menu = P::Self(Object).PopupMenu();
            // The reference is stored by name, so a menu without one is treated like no menu at
            // all.
            if (!Menu || Menu->objectName().isEmpty())
                return std::nullopt;
            return TStoredIdent{Menu->objectName()};
        }};
}

TPropInfo ShowHint()
{
    TPropInfo Info = P::Boolean("ShowHint", &TWinControl::ShowHint, &TWinControl::SetShowHint);
    // The capture copies the reader made by P::Boolean before the assignment replaces it. The new
    // reader can then call the old one; going through Info.Read instead would not reach it any
    // more.
    Info.Read = [Read = Info.Read](const TPersistent& Object) -> std::optional<TStoredValue> {
        // While the control follows its parent's setting, its own value is not stored.
        if (P::Self(Object).ParentShowHint())
            return std::nullopt;
        return Read(Object);
    };
    return Info;
}

// Here -1 is both the default and the lowest value allowed.
TPropInfo TabOrder() { return P::Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1, -1, 32767); }
TPropInfo TabStop(bool Default) { return P::Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, Default); }
TPropInfo Visible() { return P::Boolean("Visible", &TWinControl::Visible, &TWinControl::SetVisible, true); }

// An event is published through a single member pointer, without a getter and setter pair. None of
// the events is in ControlClassInfo, so a class that publishes them has to list them itself.
TPropInfo OnClick() { return P::Event("OnClick", &TWinControl::OnClick); }
TPropInfo OnContextPopup() { return P::Event("OnContextPopup", &TWinControl::OnContextPopup); }
TPropInfo OnDblClick() { return P::Event("OnDblClick", &TWinControl::OnDblClick); }
TPropInfo OnDragDrop() { return P::Event("OnDragDrop", &TWinControl::OnDragDrop); }
TPropInfo OnDragOver() { return P::Event("OnDragOver", &TWinControl::OnDragOver); }
TPropInfo OnEndDock() { return P::Event("OnEndDock", &TWinControl::OnEndDock); }
TPropInfo OnEndDrag() { return P::Event("OnEndDrag", &TWinControl::OnEndDrag); }
TPropInfo OnEnter() { return P::Event("OnEnter", &TWinControl::OnEnter); }
TPropInfo OnExit() { return P::Event("OnExit", &TWinControl::OnExit); }
TPropInfo OnKeyDown() { return P::Event("OnKeyDown", &TWinControl::OnKeyDown); }
TPropInfo OnKeyPress() { return P::Event("OnKeyPress", &TWinControl::OnKeyPress); }
TPropInfo OnKeyUp() { return P::Event("OnKeyUp", &TWinControl::OnKeyUp); }
TPropInfo OnMouseDown() { return P::Event("OnMouseDown", &TWinControl::OnMouseDown); }
TPropInfo OnMouseMove() { return P::Event("OnMouseMove", &TWinControl::OnMouseMove); }
TPropInfo OnMouseUp() { return P::Event("OnMouseUp", &TWinControl::OnMouseUp); }
TPropInfo OnStartDock() { return P::Event("OnStartDock", &TWinControl::OnStartDock); }
TPropInfo OnStartDrag() { return P::Event("OnStartDrag", &TWinControl::OnStartDrag); }

} // namespace ControlProperties

const TClassInfo& ControlClassInfo()
{
    using namespace ControlProperties;
    // Built once, on the first call, and then shared, so the returned reference stays valid for
    // later callers. The accessors all belong to TWinControl, although the class is named TControl
    // here. Properties outside this list, such as Color, Font and TabOrder, are left to the
    // classes that publish them.
    static const TClassInfo Info(QStringLiteral("TControl"), nullptr,
                                 {Tag(), AlignWithMargins(), Left(), Top(), Width(), Height(), Cursor(), Hint(), HelpType(),
                                  HelpKeyword(), HelpContext(), Margins(), CustomHint(), ParentCustomHint()});
    return Info;
}

} // namespace Platform
