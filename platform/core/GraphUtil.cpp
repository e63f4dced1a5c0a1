#include "GraphUtil.h"

#include "Colors.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

constexpr double RGBMAX = 255;
constexpr double HLS = HLSMAX;

// Nearest integer, ties to the even one (the default rounding mode).
double RoundEven(double X)
{
    return std::nearbyint(X);
}

// One channel's level on the luminance scale for hue H between the two magic values.
double HueToLevel(double M1, double M2, double H)
{
    if (H < 0)
        H += HLS;
    if (H > HLS)
        H -= HLS;
    double V;
    if (H < HLS / 6)
        V = M1 + ((M2 - M1) * H + HLS / 12) / (HLS / 6);
    else if (H < HLS / 2)
        V = M2;
    else if (H < HLS * 2 / 3)
        V = M1 + ((M2 - M1) * (HLS * 2 / 3 - H) + HLS / 12) / (HLS / 6);
    else
        V = M1;
    return RoundEven(V);
}

// A channel saturates at 255; below 0 it cannot go for any input, but a byte it must be.
int ChannelByte(double Value)
{
    if (Value > RGBMAX)
        return 255;
    return std::max(0, static_cast<int>(RoundEven(Value)));
}

// L + Delta as the unsigned 16-bit luminance: modulo 65536, no clamping.
std::uint16_t WrapLuminance(std::int64_t Value)
{
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(Value) & 0xFFFFu);
}

} // namespace

THLS ColorToHLS(TColor RGB)
{
    const double R = RGB & 0xFF;
    const double G = (RGB >> 8) & 0xFF;
    const double B = (RGB >> 16) & 0xFF;
    const double Max = std::max({R, G, B});
    const double Min = std::min({R, G, B});

    THLS Result;
    Result.Luminance = static_cast<std::uint16_t>(std::trunc(((Max + Min) * HLS + RGBMAX) / (2 * RGBMAX)));
    if (Max == Min) {
        Result.Hue = HLSMAX * 2 / 3; // undefined for a grey
        Result.Saturation = 0;
        return Result;
    }

    const double D = Max - Min;
    const double Sum = Max + Min;
    const double S = Result.Luminance <= HLSMAX / 2
        ? (D * HLS + Sum / 2) / Sum
        : (D * HLS + (2 * RGBMAX - Sum) / 2) / (2 * RGBMAX - Sum);
    Result.Saturation = static_cast<std::uint16_t>(std::trunc(S));

    auto Delta = [&](double X) { return std::trunc(((Max - X) * (HLS / 6) + D / 2) / D); };
    const double Rd = Delta(R);
    const double Gd = Delta(G);
    const double Bd = Delta(B);
    double H;
    if (R == Max)
        H = Bd - Gd;
    else if (G == Max)
        H = HLS / 3 + Rd - Bd;
    else
        H = HLS * 2 / 3 + Gd - Rd;
    if (H < 0)
        H += HLS;
    if (H > HLS)
        H -= HLS;
    Result.Hue = static_cast<std::uint16_t>(H);
    return Result;
}

TColor ColorHLSToRGB(std::uint16_t Hue, std::uint16_t Luminance, std::uint16_t Saturation)
{
    const double H = Hue;
    const double L = Luminance;
    const double S = Saturation;
    double R, G, B;
    if (Saturation == 0) {
        R = G = B = L * RGBMAX / HLS;
    } else {
        const double M2 = L <= HLS / 2 ? (L * (HLS + S) + HLS / 2) / HLS : L + S - (L * S + HLS / 2) / HLS;
        const double M1 = 2 * L - M2;
        R = (HueToLevel(M1, M2, H + HLS / 3) * RGBMAX + HLS / 2) / HLS;
        G = (HueToLevel(M1, M2, H) * RGBMAX + HLS / 2) / HLS;
        B = (HueToLevel(M1, M2, H - HLS / 3) * RGBMAX + HLS / 2) / HLS;
    }
    return ChannelByte(R) | (ChannelByte(G) << 8) | (ChannelByte(B) << 16);
}

TColor ShadeColor(TColor Color, int Delta)
{
    if (Color == clBtnFace && Delta == -50)
        return clBtnShadow;
    const THLS C = ColorToHLS(ColorToRGB(Color));
    return ColorHLSToRGB(C.Hue, WrapLuminance(std::int64_t(C.Luminance) + Delta), C.Saturation);
}

TColor HighlightColor(TColor Color, int Delta)
{
    if (Color == clBtnFace && Delta == 19)
        return clBtnHighlight;
    const THLS C = ColorToHLS(ColorToRGB(Color));
    const std::int64_t Darker = std::int64_t(C.Luminance) - Delta;
    // A strongly saturated colour is already near its brightest; lighten it the other way.
    if (C.Saturation >= 221 && Darker >= 0)
        return ColorHLSToRGB(C.Hue, WrapLuminance(Darker), C.Saturation);
    return ColorHLSToRGB(C.Hue, WrapLuminance(std::int64_t(C.Luminance) + Delta), C.Saturation);
}

} // namespace Platform
