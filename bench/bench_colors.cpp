// What the colour arithmetic of the drawing costs per call. The glass calls MixColors twice
// per row; every paint of a switch calls ShadeColor or HighlightColor for its shades.
#include "BenchApplication.h"

#include "Colors.h"
#include "Glass.h"
#include "GraphUtil.h"

#include <array>

using namespace Platform;

namespace {

// A spread of plain and system colours, so no call sees the same input twice in a row.
constexpr std::array<TColor, 8> Colors = {0x3CC556, 0xDCD0C1, 0xC4AD95, clWhite, clBlack, clBtnFace, 0x0000FF, 0x808080};

void BM_MixColors(benchmark::State& State)
{
    std::uint32_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Korvane_Duoflip::MixColors(Colors[I % 8], Colors[(I + 3) % 8], I & 0xFF));
        ++I;
    }
}
BENCHMARK(BM_MixColors);

void BM_ShadeColor(benchmark::State& State)
{
    std::uint32_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(ShadeColor(Colors[I % 8], int(I % 201) - 100));
        ++I;
    }
}
BENCHMARK(BM_ShadeColor);

void BM_HighlightColor(benchmark::State& State)
{
    std::uint32_t I = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(HighlightColor(Colors[I % 8], int(I % 201) - 100));
        ++I;
    }
}
BENCHMARK(BM_HighlightColor);

} // namespace

DUOFLIP_BENCH_MAIN()
