#include "Duoflip.h"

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
    // The style services come next; until they can be asked, only the classic drawing applies.
    return false;
}

void TDuoflip::Paint()
{
    // The classic drawing hands the canvas back with the brush colour it found.
    const TColor BrushColor = Canvas().Brush().Color;
    const TRect R = ClientRect();
    if (!ThemedDrawingApplies()) {
        PaintClassic(R);
        Canvas().Brush().Color = BrushColor;
    }
}

} // namespace Korvane_Duoflip
