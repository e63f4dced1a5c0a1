// Rectangles with 64-bit edges for the geometry of the drawing routines: a knob as wide as
// SliderWidth allows reaches far past 32 bits, and its edges must stay exact for the part of
// it that shows.
#pragma once

#include "Types.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Korvane_Duoflip {

using namespace Platform;

struct TWideRect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;

    std::int64_t Width() const { return Right - Left; }
    std::int64_t Height() const { return Bottom - Top; }
    friend bool operator==(const TWideRect&, const TWideRect&) = default;
};

// The rectangle operations of the framework on wide rectangles. Their edges come from 32-bit
// values and 32-bit widths, so nothing here can overflow, and nothing saturates.
inline void InflateRect(TWideRect& R, std::int64_t Dx, std::int64_t Dy)
{
    R = TWideRect{R.Left - Dx, R.Top - Dy, R.Right + Dx, R.Bottom + Dy};
}

inline void OffsetRect(TWideRect& R, std::int64_t Dx, std::int64_t Dy)
{
    R = TWideRect{R.Left + Dx, R.Top + Dy, R.Right + Dx, R.Bottom + Dy};
}

inline TWideRect Widened(const TRect& R)
{
    return TWideRect{R.Left, R.Top, R.Right, R.Bottom};
}

// Each edge held within 32 bits. Holding is monotonic, so an empty rectangle stays empty and
// a visible one covers the same pixels of any device.
inline TRect Narrowed(const TWideRect& R)
{
    auto Hold = [](std::int64_t V) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(V, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    return TRect{Hold(R.Left), Hold(R.Top), Hold(R.Right), Hold(R.Bottom)};
}

} // namespace Korvane_Duoflip
