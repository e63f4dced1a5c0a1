#include "Duoflip.h"

#include "DuoflipGeometry.h"
#include "StyleServices.h"

namespace Korvane_Duoflip {

TDuoflip::TDuoflip(QWidget* AOwner)
    : TCustomDuoflip(AOwner)
{
    FUseThemes = false;
    FGlass = true;
    FShadow = true;
    FGlassColor = 0xFFFFFF;
    // The base leaves the caption empty; a new switch is off and says so.
    SetText(FOffText);
}

// ---- property writes ----

void TDuoflip::SetUseThemes(bool Value) { SetLookField(FUseThemes, Value); }
void TDuoflip::SetGlassEffect(bool Value) { SetLookField(FGlass, Value); }
void TDuoflip::SetShadow(bool Value) { SetLookField(FShadow, Value); }
void TDuoflip::SetRadius(std::uint8_t Value) { SetLookField(FRadius, Value); }
void TDuoflip::SetGlassColor(TColor Value) { SetLookField(FGlassColor, Value); }

// ---- painting ----

bool TDuoflip::ThemedDrawingApplies() const
{
    // Asked afresh at every paint: the host may turn visual styles off at any time.
    if (!FUseThemes)
        return false;
    const TCustomStyleServices& Style = StyleServices();
    return Style.Available() && Style.Enabled();
}

void TDuoflip::Paint()
{
    // The classic drawing hands the canvas back with the brush colour it found.
    const TColor BrushColor = Canvas().Brush().Color;
    const bool Themed = ThemedDrawingApplies();
    const TDuoflipGeometry G = DuoflipGeometry({.Client = ClientRect(),
                                                .SliderRect = FSliderRect,
                                                .Checked = FChecked,
                                                .RightToLeft = UseRightToLeftAlignment(),
                                                .Enabled = Enabled(),
                                                .Themed = Themed,
                                                .Glass = FGlass,
                                                .Shadow = FShadow,
                                                .Radius = FRadius});
    if (Themed) {
        PaintThemed(G);
    } else {
        PaintClassic(G);
        Canvas().Brush().Color = BrushColor;
    }
}

} // namespace Korvane_Duoflip
