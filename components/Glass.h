// The glass gradient of the rectangular switch: a vertical blend from a light glass colour
// at the top to the element's own colour at the bottom, its upper band lightened toward
// white, drawn opaquely through a 24-bit off-screen bitmap.
#pragma once

#include "Canvas.h"
#include "Types.h"

#include <cstdint>

namespace Korvane_Duoflip {

using Platform::TCanvas;
using Platform::TColor;
using Platform::TRect;

// Color1 counts with Weight, Color2 with 255 - Weight; each channel is divided by 256, so
// two whites give 254. Weight must be below 256 (else Platform::EAssertionFailed). System
// colours are resolved first; the result is always a plain colour.
TColor MixColors(TColor Color1, TColor Color2, std::uint32_t Weight);

// Writes B, G, R at P (the 24-bit scan-line order) and leaves P three bytes further on.
void StorePixel(std::uint8_t*& P, std::uint8_t R, std::uint8_t G, std::uint8_t B);

// Covers Rect (right and bottom exclusive) with the gradient from GlassColor in the top row
// toward BaseColor in the bottom row; the first BandHeight rows are lightened toward white.
// The rows are the device's: on a device with more pixels than logical ones, the gradient is
// computed for each device row and the band ends where its logical rows end.
// A rectangle without area (empty or inverted) draws nothing.
void PaintGlass(TCanvas& Canvas, const TRect& Rect, TColor GlassColor, TColor BaseColor, int BandHeight);

} // namespace Korvane_Duoflip
