// The published face of the switch classes: what a stored form description can set, in
// declaration order, with the storing rules a writer follows.
#include "PublishedSwitches.h"

#include "ControlProperties.h"

namespace Platform {

using Korvane_Duoflip::TCustomDuoflipPrivate;
using Korvane_Duoflip::TDuoflipPrivate;
using Korvane_Duoflip::TRoundDuoflipPrivate;
namespace CP = ControlProperties;

// Builds one description per switch class as a function-local static, made on the first call and
// returned by reference on later ones. The two concrete kinds pass the address of the common
// description, which in turn passes that of ControlClassInfo, so asking for a kind first completes
// those above it. Its own entries pair a stored name with a getter and setter of the private
// class, the same setters the widget's properties end in.
template <>
const TClassInfo& ClassInfoOf<TCustomDuoflipPrivate>()
{
    using P = TPublish<TCustomDuoflipPrivate>;
    // Unlike the two descriptions below, this one ends without a creating function: it holds what
    // both kinds share.
    static const TClassInfo Info(Describing<TCustomDuoflipPrivate>, QStringLiteral("TCustomDuoflip"), &ControlClassInfo(), {
        CP::Anchors(),
        CP::Constraints(),
        P::Color("OnColor", &TCustomDuoflipPrivate::OnColor, &TCustomDuoflipPrivate::SetOnColor),
        P::Color("OffColor", &TCustomDuoflipPrivate::OffColor, &TCustomDuoflipPrivate::SetOffColor),
        CP::DragCursor(),
        CP::DragKind(),
        CP::DragMode(),
        P::Boolean("EmbossedText", &TCustomDuoflipPrivate::EmbossedText, &TCustomDuoflipPrivate::SetEmbossedText),
        CP::Enabled(),
        CP::Font(),
        P::Boolean("Checked", &TCustomDuoflipPrivate::Checked, &TCustomDuoflipPrivate::SetChecked),
        CP::OnClick(),
        CP::OnContextPopup(),
        CP::OnDblClick(),
        CP::OnDragDrop(),
        CP::OnDragOver(),
        CP::OnEndDock(),
        CP::OnEndDrag(),
        CP::OnEnter(),
        CP::OnExit(),
        CP::OnKeyDown(),
        CP::OnKeyPress(),
        CP::OnKeyUp(),
        CP::OnMouseDown(),
        CP::OnMouseMove(),
        CP::OnMouseUp(),
        CP::OnStartDock(),
        CP::OnStartDrag(),
        P::Text("OnText", &TCustomDuoflipPrivate::OnText, &TCustomDuoflipPrivate::SetOnText, false),
        P::Text("OffText", &TCustomDuoflipPrivate::OffText, &TCustomDuoflipPrivate::SetOffText, false),
        CP::ParentFont(false),
        CP::ParentShowHint(),
        CP::PopupMenu(),
        CP::ShowHint(),
        P::Color("SliderColor", &TCustomDuoflipPrivate::SliderColor, &TCustomDuoflipPrivate::SetSliderColor),
        CP::TabOrder(),
        CP::TabStop(true),
        CP::Visible(),
        P::Boolean("Animated", &TCustomDuoflipPrivate::Animated, &TCustomDuoflipPrivate::SetAnimated, false),
        P::Boolean("Draggable", &TCustomDuoflipPrivate::Draggable, &TCustomDuoflipPrivate::SetDraggable, false),
    });
    return Info;
}

// The common description is an argument of this one, so it is finished first and, statics being
// destroyed in reverse order, outlives it. The address passed here therefore stays valid as long
// as Info does.
template <>
const TClassInfo& ClassInfoOf<TDuoflipPrivate>()
{
    using P = TPublish<TDuoflipPrivate>;
    // The cast gives null when Owner is null or not a QWidget; Create then gets the same null as
    // its default argument, and the switch is made without an owner.
    static const TClassInfo Info(Describing<TDuoflipPrivate>, QStringLiteral("TDuoflip"), &ClassInfoOf<TCustomDuoflipPrivate>(), {
        P::Color("GlassColor", &TDuoflipPrivate::GlassColor, &TDuoflipPrivate::SetGlassColor),
        P::Boolean("GlassEffect", &TDuoflipPrivate::GlassEffect, &TDuoflipPrivate::SetGlassEffect),
        P::Boolean("UseThemes", &TDuoflipPrivate::UseThemes, &TDuoflipPrivate::SetUseThemes),
        P::Integer("Radius", &TDuoflipPrivate::Radius, &TDuoflipPrivate::SetRadius),
        P::Boolean("Shadow", &TDuoflipPrivate::Shadow, &TDuoflipPrivate::SetShadow),
    }, [](QObject* Owner) -> TPersistent* { return TDuoflipPrivate::Create(qobject_cast<QWidget*>(Owner)); });
    return Info;
}

// The header's ClassInfoOf<TRoundDuoflip> forwards here, so the widget class and its private class
// share one description object.
template <>
const TClassInfo& ClassInfoOf<TRoundDuoflipPrivate>()
{
    using P = TPublish<TRoundDuoflipPrivate>;
    // Only what this kind adds is listed; Checked, the captions and the other shared entries stand
    // in the common description passed before the list.
    static const TClassInfo Info(Describing<TRoundDuoflipPrivate>, QStringLiteral("TRoundDuoflip"), &ClassInfoOf<TCustomDuoflipPrivate>(), {
        P::Color("DisabledColor", &TRoundDuoflipPrivate::DisabledColor, &TRoundDuoflipPrivate::SetDisabledColor),
        P::Integer("SliderWidth", &TRoundDuoflipPrivate::SliderWidth, &TRoundDuoflipPrivate::SetSliderWidth),
    }, [](QObject* Owner) -> TPersistent* { return TRoundDuoflipPrivate::Create(qobject_cast<QWidget*>(Owner)); });
    return Info;
}

} // namespace Platform
