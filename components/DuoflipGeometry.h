// Where the rectangular switch draws: every rectangle of its classic and its themed drawing,
// computed from the state before anything is painted. The drawings then only paint named
// places, and the places can be checked without looking at a picture.
#pragma once

#include "Types.h"

namespace Korvane_Duoflip {

using namespace Platform;

// What the places depend on; nothing else of the switch moves them.
struct TDuoflipLook {
    // The client rectangle (0, 0, Width, Height).
    TRect Client{};
    // The knob's half, as UpdateSliderRect keeps it.
    TRect SliderRect{};
    bool Checked = false;
    // A right-to-left layout mirrors the sides of knob and caption.
    bool RightToLeft = false;
    bool Enabled = true;
    // The active style draws body and knob as push buttons.
    bool Themed = false;
    bool Glass = false;
    bool Shadow = false;
    int Radius = 0;
};

// The classic drawing uses every field. The themed drawing uses Body, Caption and Knob only:
// the style brings its own edges and shading, and its focus mark goes where the style keeps
// the knob's content, which only the style knows.
struct TDuoflipGeometry {
    // Classic: the client inset by 1, leaving the last column and row to the shadow and the
    // first ones unpainted. Themed: the whole client area.
    TRect Body{};
    // The body moved one pixel right and down; the body covers all but its last column and
    // row. Drawn only while enabled with Shadow on.
    bool ShadowShown = false;
    TRect Shadow{};
    // Width and height of the ellipse that rounds shadow, body and knob. The glass is square,
    // so corners stay square whenever GlassEffect is on, even while disabled and glassless.
    int Corner = 0;
    // The glass fills body and knob inside their one-pixel outlines; laid only while enabled.
    bool GlassShown = false;
    TRect BodyGlass{};
    TRect KnobGlass{};
    // Beside the knob: over the part of the body away from it, reaching a tenth of the width
    // into the knob's half, where the knob drawn later covers it. Measured from the glass
    // when glass is laid, else from the body.
    TRect Caption{};
    // Inside the slider rectangle: far enough in for the classic knob to look raised, less
    // far for the style's button, which brings a bevel of its own.
    TRect Knob{};
    // The classic focus mark runs just inside the knob's outline.
    TRect FocusMark{};
};

TDuoflipGeometry DuoflipGeometry(const TDuoflipLook& Look);

} // namespace Korvane_Duoflip
