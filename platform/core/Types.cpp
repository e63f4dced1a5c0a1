#include "Types.h"

#include <algorithm>
#include <limits>

namespace Platform {

namespace {
// Rectangle arithmetic saturates instead of overflowing: geometry computed from extreme
// property values must stay defined, and a clamped edge is as good as any off-canvas.
std::int32_t Saturate(std::int64_t V)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        V, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
} // namespace

bool PtInRect(const TRect& R, TPoint P)
{
    return R.Left <= P.X && P.X < R.Right && R.Top <= P.Y && P.Y < R.Bottom;
}

void SetRect(TRect& R, std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom)
{
    R = TRect{Left, Top, Right, Bottom};
}

void InflateRect(TRect& R, std::int32_t Dx, std::int32_t Dy)
{
    R.Left = Saturate(std::int64_t(R.Left) - Dx);
    R.Top = Saturate(std::int64_t(R.Top) - Dy);
    R.Right = Saturate(std::int64_t(R.Right) + Dx);
    R.Bottom = Saturate(std::int64_t(R.Bottom) + Dy);
}

void OffsetRect(TRect& R, std::int32_t Dx, std::int32_t Dy)
{
    R.Left = Saturate(std::int64_t(R.Left) + Dx);
    R.Top = Saturate(std::int64_t(R.Top) + Dy);
    R.Right = Saturate(std::int64_t(R.Right) + Dx);
    R.Bottom = Saturate(std::int64_t(R.Bottom) + Dy);
}

} // namespace Platform
