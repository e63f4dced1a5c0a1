// The published face of the switch classes: what a stored form description can set, in
// declaration order, with the storing rules a writer follows.
#include "PublishedSwitches.h"

#include "ControlProperties.h"

namespace Platform {

using Korvane_Duoflip::TCustomDuoflip;
using Korvane_Duoflip::TDuoflip;
using Korvane_Duoflip::TRoundDuoflip;
namespace CP = ControlProperties;

template <>
const TClassInfo& ClassInfoOf<TCustomDuoflip>()
{
    using P = TPublish<TCustomDuoflip>;
    static const TClassInfo Info(Describing<TCustomDuoflip>, QStringLiteral("TCustomDuoflip"), &ControlClassInfo(), {
        CP::Anchors(),
        CP::Constraints(),
        P::Color("OnColor", &TCustomDuoflip::OnColor, &TCustomDuoflip::SetOnColor),
        P::Color("OffColor", &TCustomDuoflip::OffColor, &TCustomDuoflip::SetOffColor),
        CP::DragCursor(),
        CP::DragKind(),
        CP::DragMode(),
        P::Boolean("EmbossedText", &TCustomDuoflip::EmbossedText, &TCustomDuoflip::SetEmbossedText),
        CP::Enabled(),
        CP::Font(),
        P::Boolean("Checked", &TCustomDuoflip::Checked, &TCustomDuoflip::SetChecked),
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
        P::Text("OnText", &TCustomDuoflip::OnText, &TCustomDuoflip::SetOnText, false),
        P::Text("OffText", &TCustomDuoflip::OffText, &TCustomDuoflip::SetOffText, false),
        CP::ParentFont(false),
        CP::ParentShowHint(),
        CP::PopupMenu(),
        CP::ShowHint(),
        P::Color("SliderColor", &TCustomDuoflip::SliderColor, &TCustomDuoflip::SetSliderColor),
        CP::TabOrder(),
        CP::TabStop(true),
        CP::Visible(),
        P::Boolean("Animated", &TCustomDuoflip::Animated, &TCustomDuoflip::SetAnimated, false),
        P::Boolean("Draggable", &TCustomDuoflip::Draggable, &TCustomDuoflip::SetDraggable, false),
    });
    return Info;
}

template <>
const TClassInfo& ClassInfoOf<TDuoflip>()
{
    using P = TPublish<TDuoflip>;
    static const TClassInfo Info(Describing<TDuoflip>, QStringLiteral("TDuoflip"), &ClassInfoOf<TCustomDuoflip>(), {
        P::Color("GlassColor", &TDuoflip::GlassColor, &TDuoflip::SetGlassColor),
        P::Boolean("GlassEffect", &TDuoflip::GlassEffect, &TDuoflip::SetGlassEffect),
        P::Boolean("UseThemes", &TDuoflip::UseThemes, &TDuoflip::SetUseThemes),
        P::Integer("Radius", &TDuoflip::Radius, &TDuoflip::SetRadius),
        P::Boolean("Shadow", &TDuoflip::Shadow, &TDuoflip::SetShadow),
    }, FactoryOf<TDuoflip, QWidget>());
    return Info;
}

template <>
const TClassInfo& ClassInfoOf<TRoundDuoflip>()
{
    using P = TPublish<TRoundDuoflip>;
    static const TClassInfo Info(Describing<TRoundDuoflip>, QStringLiteral("TRoundDuoflip"), &ClassInfoOf<TCustomDuoflip>(), {
        P::Color("DisabledColor", &TRoundDuoflip::DisabledColor, &TRoundDuoflip::SetDisabledColor),
        P::Integer("SliderWidth", &TRoundDuoflip::SliderWidth, &TRoundDuoflip::SetSliderWidth),
    }, FactoryOf<TRoundDuoflip, QWidget>());
    return Info;
}

} // namespace Platform
