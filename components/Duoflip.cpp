#include "DuoflipPrivate.h"

#include "DuoflipGeometry.h"
#include "PictureKey.h"
#include "StyleServices.h"

#include <algorithm>
#include <cmath>

namespace Korvane_Duoflip {

using namespace Platform;

TDuoflipPrivate::TDuoflipPrivate(TCustomDuoflip& Widget)
    : TCustomDuoflipPrivate(Widget)
{
    FUseThemes = false;
    FGlass = true;
    FShadow = true;
    FGlassColor = 0xFFFFFF;
    // The base leaves the caption empty; a new switch is off and says so.
    SetText(FOffText);
}

// ---- property writes ----

void TDuoflipPrivate::SetUseThemes(bool Value) { SetLookField(FUseThemes, Value); }
void TDuoflipPrivate::SetGlassEffect(bool Value) { SetLookField(FGlass, Value); }
void TDuoflipPrivate::SetShadow(bool Value) { SetLookField(FShadow, Value); }
void TDuoflipPrivate::SetRadius(std::uint8_t Value) { SetLookField(FRadius, Value); }
void TDuoflipPrivate::SetGlassColor(TColor Value) { SetLookField(FGlassColor, Value); }

void TDuoflipPrivate::AddLookToKey(TPictureKey& Key) const
{
    TCustomDuoflipPrivate::AddLookToKey(Key);
    Key.Add(FUseThemes).Add(FGlass).Add(FShadow).Add(FRadius).Add(FGlassColor);
}

TDuoflipPrivate* TDuoflipPrivate::Create(QWidget* Owner)
{
    return &Of(*new TDuoflip(Owner));
}

// ---- size hint ----

std::int64_t TDuoflipPrivate::HintWidth(int CaptionWidth) const
{
    // The geometry centres the caption seven tenths across, nearer the knob than the middle
    // of the caption's half, so a long caption needs more than the base's two halves: the
    // narrowest width from there on at which, in either state, the caption keeps its room
    // from the knob and from the body's far edge.
    const auto Fits = [&](std::int64_t Width, bool Checked) {
        const int W = int(Width);
        const int Half = static_cast<int>(std::nearbyint(W * 0.5));
        const TDuoflipGeometry G = DuoflipGeometry({.Client = {0, 0, W, HintHeight},
                                                    .SliderRect = Checked ? TRect{Half, 0, W, HintHeight}
                                                                          : TRect{0, 0, Half, HintHeight},
                                                    .Checked = Checked,
                                                    .Themed = ThemedDrawingApplies(),
                                                    .Glass = FGlass,
                                                    .Shadow = FShadow,
                                                    .Radius = FRadius});
        const std::int64_t Left = (std::int64_t(G.Caption.Left) + G.Caption.Right - CaptionWidth) / 2;
        const std::int64_t Right = Left + CaptionWidth;
        return Checked ? Left >= G.Body.Left + HintCaptionRoom && Right + HintCaptionRoom <= G.Knob.Left
                       : Left >= G.Knob.Right + HintCaptionRoom && Right + HintCaptionRoom <= G.Body.Right;
    };
    std::int64_t Width = TCustomDuoflipPrivate::HintWidth(CaptionWidth);
    while (Width < MaxControlExtent && !(Fits(Width, false) && Fits(Width, true)))
        ++Width;
    return Width;
}

// ---- painting ----

bool TDuoflipPrivate::ThemedDrawingApplies() const
{
    // Asked afresh at every paint: the host may turn visual styles off at any time.
    if (!FUseThemes)
        return false;
    const TCustomStyleServices& Style = StyleServices();
    return Style.Available() && Style.Enabled();
}

TDuoflipGeometry TDuoflipPrivate::Geometry(bool Themed) const
{
    return Geometry(Themed, FSliderRect);
}

TDuoflipGeometry TDuoflipPrivate::Geometry(bool Themed, const TRect& SliderRect) const
{
    return DuoflipGeometry({.Client = ClientRect(),
                            .SliderRect = SliderRect,
                            .Checked = FChecked,
                            .RightToLeft = UseRightToLeftAlignment(),
                            .Enabled = EffectivelyEnabled(),
                            .Themed = Themed,
                            .Glass = FGlass,
                            .Shadow = FShadow,
                            .Radius = FRadius});
}

void TDuoflipPrivate::Paint()
{
    // The classic drawing hands the canvas back with the brush colour it found.
    const TColor BrushColor = Canvas().Brush().Color;
    const bool Themed = ThemedDrawingApplies();
    const TDuoflipGeometry G = Geometry(Themed);
    if (Themed) {
        PaintThemed(G);
    } else {
        PaintClassic(G);
        Canvas().Brush().Color = BrushColor;
    }
}

void TDuoflipPrivate::PaintFocusMark()
{
    PaintClassicFocusMark(Geometry(false));
}

void TDuoflipPrivate::PaintMovingKnob(double Place)
{
    const TColor BrushColor = Canvas().Brush().Color;
    const bool Themed = ThemedDrawingApplies();
    const TDuoflipGeometry G = Geometry(Themed, SliderRectAt(Place));
    if (Themed) {
        PaintThemedKnob(G);
        return;
    }
    PaintClassicKnob(G);
    if (Focused())
        PaintClassicFocusMark(G);
    Canvas().Brush().Color = BrushColor;
}

} // namespace Korvane_Duoflip
