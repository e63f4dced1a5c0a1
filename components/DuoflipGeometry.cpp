#include "DuoflipGeometry.h"

#include <cmath>

namespace Korvane_Duoflip {

using namespace Platform;

namespace {

// How far the classic knob stands in from its half: room for the body's outline and a margin
// of the body's colour round the knob.
constexpr int ClassicKnobInset = 4;
// The style's push button draws its own frame, so the themed knob needs only a small margin.
constexpr int ThemedKnobInset = 2;

TRect Inset(TRect R, int By)
{
    InflateRect(R, -By, -By);
    return R;
}

// R without the part the knob takes: the caption gives up four tenths of the whole width on
// the knob's side, a tenth less than the knob's half, and the knob covers the overlap.
TRect CaptionRectIn(TRect R, std::int64_t Width, bool KnobOnRight)
{
    // Rounded to the nearest pixel, ties to the even one.
    const int Shift = static_cast<int>(std::nearbyint(0.4 * double(Width)));
    if (KnobOnRight)
        R.Right -= Shift;
    else
        R.Left += Shift;
    return R;
}

bool KnobOnRight(const TDuoflipLook& Look)
{
    return Look.Checked != Look.RightToLeft;
}

TDuoflipGeometry ThemedGeometry(const TDuoflipLook& Look)
{
    TDuoflipGeometry G;
    G.Body = Look.Client;
    G.Caption = CaptionRectIn(Look.Client, Look.Client.Width(), KnobOnRight(Look));
    G.Knob = Inset(Look.SliderRect, ThemedKnobInset);
    return G;
}

TDuoflipGeometry ClassicGeometry(const TDuoflipLook& Look)
{
    TDuoflipGeometry G;
    G.Corner = Look.Glass ? 0 : Look.Radius;

    G.Body = Inset(Look.Client, 1);
    G.ShadowShown = Look.Enabled && Look.Shadow;
    G.Shadow = G.Body;
    OffsetRect(G.Shadow, 1, 1);

    G.GlassShown = Look.Enabled && Look.Glass;
    G.BodyGlass = Inset(G.Body, 1);
    G.Caption = CaptionRectIn(G.GlassShown ? G.BodyGlass : G.Body, Look.Client.Width(), KnobOnRight(Look));

    G.Knob = Inset(Look.SliderRect, ClassicKnobInset);
    G.KnobGlass = Inset(G.Knob, 1);
    G.FocusMark = G.KnobGlass;
    return G;
}

} // namespace

TDuoflipGeometry DuoflipGeometry(const TDuoflipLook& Look)
{
    return Look.Themed ? ThemedGeometry(Look) : ClassicGeometry(Look);
}

} // namespace Korvane_Duoflip
