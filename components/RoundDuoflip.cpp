#include "RoundDuoflip.h"

#include "GraphUtil.h"
#include "RoundBody.h"
#include "WideRect.h"

namespace Korvane_Duoflip {

TRect CaptionRect(const TRect& R, std::uint32_t SliderWidth, bool Checked)
{
    // In 64 bits: a knob wider than the body leaves the caption a negative width, which must
    // stay negative rather than wrap into a visible rectangle.
    TWideRect C = Widened(R);
    InflateRect(C, -2, -2);
    C.Right = C.Left + C.Width() - SliderWidth - 2;
    if (!Checked)
        OffsetRect(C, SliderWidth, 0);
    return Narrowed(C);
}

TRoundDuoflip::TRoundDuoflip(QWidget* AOwner)
    : TCustomDuoflip(AOwner)
{
    FSliderWidth = 0;
    FDisColor = clSilver;
    SetWidth(60);
    Font().SetColor(clWhite);
    Font().SetStyle({});
    SetOffColor(0xC4AD95);
    SetOnColor(0x3CC556);
    SetText(FOffText);
}

void TRoundDuoflip::SetDisabledColor(TColor Value) { SetLookField(FDisColor, Value); }
void TRoundDuoflip::SetSliderWidth(std::uint32_t Value) { SetLookField(FSliderWidth, Value); }

void TRoundDuoflip::DrawCaption(TRect& C)
{
    DrawTextW(Canvas().Handle(), Text(), -1, C, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void TRoundDuoflip::Paint()
{
    TColor BodyColor;
    TColor KnobColor;
    if (Enabled()) {
        BodyColor = FChecked ? FOnColor : FOffColor;
        KnobColor = FSliderColor;
    } else {
        BodyColor = FDisColor;
        KnobColor = ShadeColor(FDisColor, 25);
    }

    TRect R = ClientRect();
    InflateRect(R, -1, -1);
    // Painting never changes the stored width; the body routine raises a copy.
    std::uint32_t SW = FSliderWidth;
    PaintRoundBody(Canvas(), R, SW, BodyColor, KnobColor, FChecked);

    TRect C = CaptionRect(R, SW, FChecked);
    Canvas().Brush().Style = bsClear;
    Canvas().Font().Assign(Font());
    if (Enabled() && FEmbossedText) {
        // The emboss: a darker copy one pixel down and right, under the caption.
        TRect Embossed = C;
        OffsetRect(Embossed, 1, 1);
        Canvas().Font().SetColor(ShadeColor(Canvas().Font().Color(), -100));
        DrawCaption(Embossed);
    }
    Canvas().Font().Assign(Font());
    if (!Enabled())
        Canvas().Font().SetColor(DisabledTextColor);
    DrawCaption(C);
}

} // namespace Korvane_Duoflip
