#include "RoundBody.h"

#include "Colors.h"
#include "GraphUtil.h"

#include <algorithm>
#include <limits>

namespace Korvane_Duoflip {

using namespace Platform;

TRoundBodyGeometry RoundBodyGeometry(const TRect& Rect, std::uint32_t SliderWidth, double KnobPlace)
{
    TRoundBodyGeometry G;
    G.L = Rect.Left;
    G.T = Rect.Top;
    G.W = Rect.Width();
    G.H = Rect.Height();
    G.h = G.H / 2;
    G.LineLeft = G.L + G.h;
    G.LineRight = G.L + G.W - G.H;

    // The knob is at least as wide as it is high, so 0 asks for a round knob. The comparison
    // is between the numbers themselves: a body lower than 4 pixels raises nothing. H - 4 is
    // below 2^32, being the difference of two 32-bit edges, so it fits the knob width.
    G.SW = SliderWidth;
    if (std::int64_t(G.SW) < G.H - 4)
        G.SW = static_cast<std::uint32_t>(G.H - 4);

    // The knob: the body inset by 2, SW wide from its left edge; at the right end, moved so
    // that its right edge is 2 pixels inside the body's; on its way, as far as its place says.
    G.K = Widened(Rect);
    InflateRect(G.K, -2, -2);
    G.K.Right = G.K.Left + G.SW;
    if (KnobPlace > 0)
        OffsetRect(G.K, std::llround(double(G.W - G.SW - 4) * KnobPlace), 0);

    G.Shadow = G.K;
    OffsetRect(G.Shadow, 1, 1);
    return G;
}

TARGB OpaqueARGB(TColor Color)
{
    const auto RGB = static_cast<std::uint32_t>(ColorToRGB(Color));
    const std::uint32_t R = RGB & 0xFF;
    const std::uint32_t G = (RGB >> 8) & 0xFF;
    const std::uint32_t B = (RGB >> 16) & 0xFF;
    return 0xFF000000u + R * 0x10000u + G * 0x100u + B;
}

TVectorPath RoundedRectPath(std::int64_t X, std::int64_t Y, std::int64_t Width, std::int64_t Height,
                            std::int64_t Size)
{
    // Callers pass sums of 32-bit values, far inside ±2^40; holding anything else there keeps
    // the corner arithmetic below from overflowing.
    auto Hold = [](std::int64_t V) {
        constexpr std::int64_t Far = std::int64_t(1) << 40;
        return std::clamp(V, -Far, Far);
    };
    X = Hold(X);
    Y = Hold(Y);
    Width = Hold(Width);
    Height = Hold(Height);
    Size = Hold(Size);

    const std::int64_t d = Size / 2;
    TVectorPath Path;
    Path.AddArc(X, Y, d, d, 180, 90);                           // upper left
    Path.AddArc(X + Width - d, Y, d, d, 270, 90);               // upper right
    Path.AddArc(X + Width - d, Y + Height - d, d, d, 0, 90);    // lower right
    Path.AddArc(X, Y + Height - d, d, d, 90, 90);               // lower left
    Path.CloseFigure();
    return Path;
}

TVectorPath UpperRimPath(const TRoundBodyGeometry& G)
{
    // From the left end's 225° point over the top to the right end's 45° point. Joining
    // segments run from the 225° point back to the top of the left end and on to the top of
    // the right end; the body fill covers what of them lies inside.
    TVectorPath Path;
    Path.AddArc(G.L, G.T, G.H, G.H, -90, -45);
    Path.AddLine(G.LineLeft, G.T, G.LineRight, G.T);
    Path.AddArc(G.LineRight, G.T, G.H, G.H, 270, 135);
    return Path;
}

TVectorPath LowerRimPath(const TRoundBodyGeometry& G)
{
    // From the left end's 225° point down round the bottom to the right end's 315° point;
    // stroked last, it covers the upper rim round the right end.
    TVectorPath Path;
    Path.AddArc(G.L, G.T, G.H, G.H, 90, 135);
    Path.AddLine(G.LineLeft, G.T + G.H, G.LineRight, G.T + G.H);
    Path.AddArc(G.LineRight, G.T, G.H, G.H, 90, -135);
    return Path;
}

namespace {

// The knob's shadow, a darker knob one pixel down and right, then the knob.
void FillKnob(TVectorSurface& Surface, const TRoundBodyGeometry& G, TColor KnobColor)
{
    constexpr int Darker = -50;
    const std::int64_t KnobSize = 2 * (G.H - 4);
    const TVectorPath Shadow =
        RoundedRectPath(G.Shadow.Left, G.Shadow.Top, G.Shadow.Width(), G.Shadow.Height(), KnobSize);
    const TVectorPath Knob = RoundedRectPath(G.K.Left, G.K.Top, G.K.Width(), G.K.Height(), KnobSize);
    const TVectorSolidBrush ShadowBrush(OpaqueARGB(ShadeColor(KnobColor, Darker)));
    const TVectorSolidBrush KnobBrush(OpaqueARGB(KnobColor));
    Surface.FillPath(ShadowBrush, Shadow);
    Surface.FillPath(KnobBrush, Knob);
}

} // namespace

void PaintRoundBody(TCanvas& Canvas, const TRect& Rect, std::uint32_t& SliderWidth, TColor BodyColor,
                    TColor KnobColor, bool KnobOnRight, bool WithKnob)
{
    const TRoundBodyGeometry G = RoundBodyGeometry(Rect, SliderWidth, KnobOnRight ? 1.0 : 0.0);

    // Everything made below goes before the surface does, on every way out; the surface
    // then hands the canvas back as it found it, ready for the caption.
    TVectorSurface Surface(Canvas);
    const TVectorPath UpperRim = UpperRimPath(G);
    const TVectorPath LowerRim = LowerRimPath(G);
    const TVectorPath Body = RoundedRectPath(G.L, G.T, G.W, G.H, 2 * G.H);
    SliderWidth = G.SW;

    // Each figure is filled in one colour. (A path gradient whose centre colour equals its one
    // surround colour is exactly that: a solid fill.) The body sits sunken in its rim, dark
    // above and light below; the knob's shadow is a darker knob.
    constexpr int Darker = -50;
    constexpr int Lighter = 100;
    const TVectorSolidBrush BodyBrush(OpaqueARGB(BodyColor));
    TVectorPen Pen(OpaqueARGB(ShadeColor(BodyColor, Darker)), 1.0);

    // The rim first: the body fill then covers the inner half of each stroke.
    Surface.DrawPath(Pen, UpperRim);
    Pen.SetColor(OpaqueARGB(HighlightColor(BodyColor, Lighter)));
    Surface.DrawPath(Pen, LowerRim);
    Surface.FillPath(BodyBrush, Body);
    if (WithKnob)
        FillKnob(Surface, G, KnobColor);
}

void PaintRoundKnob(TCanvas& Canvas, const TRect& Rect, std::uint32_t SliderWidth, TColor KnobColor,
                    double KnobPlace)
{
    TVectorSurface Surface(Canvas);
    FillKnob(Surface, RoundBodyGeometry(Rect, SliderWidth, KnobPlace), KnobColor);
}

void PaintRoundFocusRing(TCanvas& Canvas, const TRect& Rect)
{
    // Aliased, so that along the straight sides it is one whole pixel of the highlight
    // colour rather than two half-tinted ones; its ends follow the body's round ends.
    TRect Ring = Rect;
    InflateRect(Ring, -1, -1);
    const int Round = static_cast<int>(std::clamp<std::int64_t>(std::min(Ring.Width(), Ring.Height()), 0, std::numeric_limits<int>::max()));
    Canvas.Pen().Color = clHighlight;
    Canvas.Brush().Style = bsClear;
    Canvas.RoundRect(Ring.Left, Ring.Top, Ring.Right, Ring.Bottom, Round, Round);
}

} // namespace Korvane_Duoflip
