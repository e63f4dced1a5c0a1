// The classic drawing of the rectangular switch: plain canvas operations, with the glass
// gradient laid over body and knob when it is on.
#include "Duoflip.h"

#include "Colors.h"
#include "Glass.h"
#include "GraphUtil.h"

namespace Korvane_Duoflip {

namespace {

void RoundRect(TCanvas& Canvas, const TRect& R, int Rad)
{
    Canvas.RoundRect(R.Left, R.Top, R.Right, R.Bottom, Rad, Rad);
}

// The glass's lightened band is the upper half of the rectangle it covers.
void PaintGlassOver(TCanvas& Canvas, const TRect& R, TColor GlassColor, TColor BaseColor)
{
    PaintGlass(Canvas, R, GlassColor, BaseColor, static_cast<int>(R.Height() / 2));
}

} // namespace

void TDuoflip::PaintClassic(TRect R)
{
    TCanvas& C = Canvas();
    const bool IsEnabled = Enabled();
    const bool WithGlass = IsEnabled && FGlass;
    // The glass is square, so corners stay square whenever it is on, even while disabled.
    const int Rad = FGlass ? 0 : FRadius;

    // 1. The body stands one pixel in from the client edges, leaving room for the shadow.
    InflateRect(R, -1, -1);
    const TRect Body = R;

    // 2. The shadow is the body moved one pixel right and down; the body covers all but
    //    its last column and row.
    if (IsEnabled && FShadow) {
        C.Pen().Color = clBtnShadow;
        C.Brush() = {clBtnFace, bsSolid};
        TRect ShadowRect = Body;
        OffsetRect(ShadowRect, 1, 1);
        RoundRect(C, ShadowRect, Rad);
    }

    // 3.-4. The body.
    const TColor BodyColor = FChecked ? FOnColor : FOffColor;
    C.Pen().Color = IsEnabled ? clGray : clSilver;
    C.Brush() = {IsEnabled ? BodyColor : clBtnFace, bsSolid};
    RoundRect(C, Body, Rad);

    // 5. The glass fills the body inside its outline; the caption is then measured from
    //    the glass, else from the body.
    if (WithGlass) {
        InflateRect(R, -1, -1);
        PaintGlassOver(C, R, FGlassColor, BodyColor);
    }

    // 6. The caption's place, beside the knob.
    const TRect CaptionRect = CaptionRectIn(R);

    // 7. The caption goes over the body without a background of its own.
    C.Brush().Style = bsClear;
    C.Font().Assign(Font());

    // 8. The emboss: a shaded copy one pixel right of and below the caption.
    if (IsEnabled && FEmbossedText) {
        C.Font().SetColor(ShadeColor(Font().Color(), -100));
        TRect EmbossRect = CaptionRect;
        OffsetRect(EmbossRect, 1, 1);
        DrawCaption(EmbossRect);
    }

    // 9. The caption itself, in the control's font colour or greyed out.
    C.Font().Assign(Font());
    if (!IsEnabled)
        C.Font().SetColor(DisabledTextColor);
    DrawCaption(CaptionRect);

    // 10.-11. The knob, four pixels in from its half, outlined with the body's pen.
    C.Brush() = {IsEnabled ? FSliderColor : clBtnFace, bsSolid};
    TRect Knob = FSliderRect;
    InflateRect(Knob, -4, -4);
    RoundRect(C, Knob, Rad);

    // 12. The knob's glass fills it inside its outline.
    TRect KnobInside = Knob;
    InflateRect(KnobInside, -1, -1);
    if (WithGlass)
        PaintGlassOver(C, KnobInside, FGlassColor, FSliderColor);

    // 13. The focus mark runs just inside the knob's outline.
    if (Focused()) {
        const HDC DC = C.Handle();
        SetTextColor(DC, clBlack);
        DrawFocusRect(DC, KnobInside);
    }
}

} // namespace Korvane_Duoflip
