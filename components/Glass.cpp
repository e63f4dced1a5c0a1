#include "Glass.h"

#include "Colors.h"
#include "SysUtils.h"
#include "WideRect.h"

#include <algorithm>
#include <cmath>

namespace Korvane_Duoflip {

using namespace Platform;

namespace {

// A weight out of range fails with this unit's name and line 254: the failure text shown to
// the user and matched by hosts is fixed, whatever line of this file the check stands on.
constexpr const char* UnitName = "Korvane_Duoflip";
constexpr int WeightCheckLine = 254;

} // namespace

TColor MixColors(TColor Color1, TColor Color2, std::uint32_t Weight)
{
    Assert(Weight < 256, UnitName, WeightCheckLine);
    const std::uint32_t C1 = static_cast<std::uint32_t>(ColorToRGB(Color1));
    const std::uint32_t C2 = static_cast<std::uint32_t>(ColorToRGB(Color2));
    const std::uint32_t Rest = 255 - Weight;
    // Red and blue share one product, green has its own: a lane's weighted sum stays below
    // 256 * 256, so nothing carries into the next lane.
    const std::uint32_t RedBlue = (((C1 & 0xFF00FF) * Weight + (C2 & 0xFF00FF) * Rest) >> 8) & 0xFF00FF;
    const std::uint32_t Green = (((C1 & 0x00FF00) * Weight + (C2 & 0x00FF00) * Rest) >> 8) & 0x00FF00;
    return static_cast<TColor>(RedBlue | Green);
}

void StorePixel(std::uint8_t*& P, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    P[0] = B;
    P[1] = G;
    P[2] = R;
    P += 3;
}

namespace {

// y / Count * 255, rounded to the nearest weight, ties to the even one.
std::uint32_t GradientWeight(std::int64_t Y, double Count)
{
    return static_cast<std::uint32_t>(std::nearbyint(double(Y) / Count * 255));
}

} // namespace

void PaintGlass(TCanvas& Canvas, const TRect& Rect, TColor GlassColor, TColor BaseColor, int BandHeight)
{
    // A rectangle without area (also one whose insets have crossed) has nothing to cover.
    if (Rect.Width() <= 0 || Rect.Height() <= 0)
        return;

    // The gradient runs over the device's rows, not the logical ones: at a ratio of 1.5 or 2
    // each device row gets a colour of its own, so the glass stays as smooth as at 1. The
    // band ends on the device row where its last logical row ends.
    const TRect Device = Canvas.DevicePixels(Rect);
    const std::int64_t H = Device.Height();
    const TRect Band = Canvas.DevicePixels(
        Narrowed(TWideRect{Rect.Left, Rect.Top, Rect.Right, std::int64_t(Rect.Top) + BandHeight}));
    const std::int64_t DeviceBand = Band.Height();

    // Only the rows and columns that can show are made: a switch far larger than its window
    // must not cost a bitmap of its full size. Each row's colour still comes from its place
    // in the whole rectangle, so the visible part looks exactly as it would in full.
    const TRect Clip = Canvas.DeviceClipRect();
    const std::int64_t Left = std::max<std::int64_t>(Device.Left, Clip.Left);
    const std::int64_t Top = std::max<std::int64_t>(Device.Top, Clip.Top);
    const std::int64_t Right = std::min<std::int64_t>(Device.Right, Clip.Right);
    const std::int64_t Bottom = std::min<std::int64_t>(Device.Bottom, Clip.Bottom);
    if (Left >= Right || Top >= Bottom)
        return;
    TBitmap Bitmap;
    Bitmap.SetPixelFormat(pf24bit);
    Bitmap.SetSize(static_cast<int>(Right - Left), static_cast<int>(Bottom - Top));

    // The bitmap's size is a call into Qt: asked once here, not again for every pixel.
    const int Columns = Bitmap.Width();
    const int Rows = Bitmap.Height();
    const std::int64_t FirstRow = Top - Device.Top;
    for (int Row = 0; Row < Rows; ++Row) {
        const std::int64_t Y = FirstRow + Row;
        TColor C = MixColors(BaseColor, GlassColor, GradientWeight(Y, double(H)));
        // The band fades from white to about half-way and then stops: the glass's edge.
        if (Y < DeviceBand)
            C = MixColors(C, clWhite, GradientWeight(Y, 2.0 * double(DeviceBand)));
        const std::uint8_t R = C & 0xFF;
        const std::uint8_t G = (C >> 8) & 0xFF;
        const std::uint8_t B = (C >> 16) & 0xFF;
        std::uint8_t* P = Bitmap.ScanLine(Row);
        for (int X = 0; X < Columns; ++X)
            StorePixel(P, R, G, B);
    }

    Canvas.DrawDevicePixels(static_cast<int>(Left), static_cast<int>(Top), Bitmap);
}

} // namespace Korvane_Duoflip
