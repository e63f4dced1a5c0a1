// The drawing routines of the round switch: the pill body with its two-tone rim, the knob
// with its shadow, and the colour conversion for the vector renderer.
#pragma once

#include "Canvas.h"
#include "VectorRenderer.h"
#include "WideRect.h"

#include <cstdint>

namespace Korvane_Duoflip {

using namespace Platform;

// Where PaintRoundBody draws, for a body rectangle, a requested knob width and the knob's
// place: 0 at the left end, 1 at the right end (where an on switch has it), a moving knob in
// between. All of it is computed in 64 bits, so no SliderWidth and no rectangle can overflow
// it.
struct TRoundBodyGeometry {
    // The body in X, Y, Width, Height form, and half its height.
    std::int64_t L = 0;
    std::int64_t T = 0;
    std::int64_t W = 0;
    std::int64_t H = 0;
    std::int64_t h = 0;
    // The straight rim lines run from LineLeft to LineRight along the top and the bottom;
    // LineRight is also the left edge of the right end's square.
    std::int64_t LineLeft = 0;
    std::int64_t LineRight = 0;
    // The knob width drawn: the request, raised to the knob's height.
    std::uint32_t SW = 0;
    // The knob and its shadow one pixel further down and right.
    TWideRect K;
    TWideRect Shadow;
};

TRoundBodyGeometry RoundBodyGeometry(const TRect& Rect, std::uint32_t SliderWidth, double KnobPlace);

// Color as the renderer takes it: system colours resolved, alpha 255.
TARGB OpaqueARGB(TColor Color);

// A closed figure of four quarter arcs, each in a Size div 2 square in one corner of the
// rectangle (X, Y, Width, Height); the straight sides join them. Size 2 × Height gives
// semicircular ends.
TVectorPath RoundedRectPath(std::int64_t X, std::int64_t Y, std::int64_t Width, std::int64_t Height,
                            std::int64_t Size);

// The two open rim figures: the upper one over the top of the body, the lower one round
// its bottom.
TVectorPath UpperRimPath(const TRoundBodyGeometry& G);
TVectorPath LowerRimPath(const TRoundBodyGeometry& G);

// Draws rim, body, knob shadow and knob in Rect; without WithKnob, rim and body alone.
// SliderWidth is the requested knob width and comes back as the width drawn. KnobOnRight puts
// the knob at the right end, where an on switch has it (an off one in a right-to-left layout).
void PaintRoundBody(TCanvas& Canvas, const TRect& Rect, std::uint32_t& SliderWidth, TColor BodyColor,
                    TColor KnobColor, bool KnobOnRight, bool WithKnob = true);
// Draws the knob shadow and the knob of a body in Rect alone, at KnobPlace.
void PaintRoundKnob(TCanvas& Canvas, const TRect& Rect, std::uint32_t SliderWidth, TColor KnobColor,
                    double KnobPlace);

// The focus mark of a body drawn in Rect: a one-pixel ring in the highlight colour, one pixel
// inside the body's outline, between it and the knob.
void PaintRoundFocusRing(TCanvas& Canvas, const TRect& Rect);

} // namespace Korvane_Duoflip
