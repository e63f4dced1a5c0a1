// Colour arithmetic of the framework's graphics utilities: hue, luminance and saturation
// on the classic 0..240 scale, and the shade and highlight colours built on it.
#pragma once

#include "Types.h"

#include <cstdint>

namespace Platform {

// The upper end of the hue, luminance and saturation scale.
inline constexpr int HLSMAX = 240;

struct THLS {
    std::uint16_t Hue = 0;
    std::uint16_t Luminance = 0;
    std::uint16_t Saturation = 0;
    friend bool operator==(const THLS&, const THLS&) = default;
};

// An RGB value ($00BBGGRR; the top byte plays no part) on the 0..240 scale. A grey has
// saturation 0 and hue 160.
THLS ColorToHLS(TColor RGB);
// The plain colour ($00BBGGRR) of Hue, Luminance and Saturation. Luminance is not clamped:
// every channel saturates at 255 instead, so anything above 240 is white.
TColor ColorHLSToRGB(std::uint16_t Hue, std::uint16_t Luminance, std::uint16_t Saturation);

// Color with its luminance moved by Delta, modulo 65536; a shift below 0 wraps round to
// white. ShadeColor(clBtnFace, -50) is clBtnShadow itself, unresolved.
TColor ShadeColor(TColor Color, int Delta);
// Like ShadeColor, except that strongly saturated colours (saturation 221 or more) move
// darker by Delta when they can. HighlightColor(clBtnFace, 19) is clBtnHighlight itself.
TColor HighlightColor(TColor Color, int Delta);

} // namespace Platform
