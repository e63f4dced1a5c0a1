// The classic drawing of the rectangular switch: plain canvas operations, with the glass
// gradient laid over body and knob when it is on.
#include "DuoflipPrivate.h"

#include "Colors.h"
#include "DuoflipGeometry.h"
#include "Glass.h"

namespace Korvane_Duoflip {

using namespace Platform;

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

void TDuoflipPrivate::PaintClassic(const TDuoflipGeometry& G)
{
    const bool IsEnabled = EffectivelyEnabled();

    // Shadow, body and its glass: the same under every caption.
    PaintUnderCaption([&] {
        TCanvas& C = Canvas();

        // Shadow: the button-shadow outline round a face-coloured fill, mostly hidden by the
        // body.
        if (G.ShadowShown) {
            C.Pen().Color = clBtnShadow;
            C.Brush() = {clBtnFace, bsSolid};
            RoundRect(C, G.Shadow, G.Corner);
        }

        // Body: the state's colour in a grey outline; while disabled, the face colour in a
        // silver one.
        const TColor BodyColor = FChecked ? FOnColor : FOffColor;
        C.Pen().Color = IsEnabled ? clGray : clSilver;
        C.Brush() = {IsEnabled ? BodyColor : clBtnFace, bsSolid};
        RoundRect(C, G.Body, G.Corner);

        // Body glass: from the glass colour down to the body's own.
        if (G.GlassShown)
            PaintGlassOver(C, G.BodyGlass, FGlassColor, BodyColor);
    });

    // Caption: over the body, beside the knob, with the emboss in the shaded font colour.
    PaintCaption(G.Caption, EmbossShade());

    if (!KnobInPicture())
        return;
    PaintClassicKnob(G);

    // Focus mark: last, over everything else.
    if (FocusMarkInPicture())
        PaintClassicFocusMark(G);
}

void TDuoflipPrivate::PaintClassicKnob(const TDuoflipGeometry& G)
{
    TCanvas& C = Canvas();
    const bool IsEnabled = EffectivelyEnabled();

    // Knob: the slider colour, or the face colour while disabled, in the body's outline.
    C.Pen().Color = IsEnabled ? clGray : clSilver;
    C.Brush() = {IsEnabled ? FSliderColor : clBtnFace, bsSolid};
    RoundRect(C, G.Knob, G.Corner);

    // Knob glass: from the glass colour down to the knob's own.
    if (G.GlassShown)
        PaintGlassOver(C, G.KnobGlass, FGlassColor, FSliderColor);
}

void TDuoflipPrivate::PaintClassicFocusMark(const TDuoflipGeometry& G)
{
    // The dotted rectangle that inverts what lies under it, drawn with the device context's
    // text colour set to black rather than left as the caption had it.
    const HDC DC = Canvas().Handle();
    SetTextColor(DC, clBlack);
    DrawFocusRect(DC, G.FocusMark);
}

} // namespace Korvane_Duoflip
