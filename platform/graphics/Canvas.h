// The drawing surface of a control: a canvas with brush, pen and font over a QPainter,
// 24-bit bitmaps, and the device-context functions the drawing code calls by name.
#pragma once

#include "Font.h"
#include "SysUtils.h"
#include "Types.h"

#include <QImage>

#include <cstdint>

class QPainter;

namespace Platform {

enum class TBrushStyle { bsSolid, bsClear };
using enum TBrushStyle;

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// Always one pixel wide and solid.
struct TPen {
    TColor Color = clBlack;
};

enum class TPixelFormat { pfDevice, pf24bit };
using enum TPixelFormat;

// Raised for a bitmap operation that cannot be done, such as a scan line out of range.
class EInvalidGraphicOperation : public Exception {
public:
    using Exception::Exception;
};

// Raised when a bitmap of the size asked for cannot be made.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// An off-screen bitmap. In pf24bit each row is Width * 3 bytes in the order B, G, R
// (rows may be padded after that); pfDevice is 32 bits per pixel.
class TBitmap {
public:
    TBitmap() = default;
    void SetPixelFormat(TPixelFormat Value);
    // A new picture of that size (content undefined); 0 or less in either gives an empty
    // bitmap. Raises EOutOfResources when the memory cannot be had.
    void SetSize(int AWidth, int AHeight);
    int Width() const;
    int Height() const;
    // The bytes of row Row, counted from the top; EInvalidGraphicOperation outside
    // 0..Height - 1.
    std::uint8_t* ScanLine(int Row);
    const QImage& Image() const { return FImage; }

private:
    TPixelFormat FPixelFormat = pfDevice;
    QImage FImage;
};

class TCanvas;
// The device context of a canvas: what the GDI-style functions below work on.
using HDC = TCanvas*;

class TCanvas {
public:
    // The painter must stay active for the canvas's lifetime.
    explicit TCanvas(QPainter& Painter);

    TBrush& Brush() { return FBrush; }
    TPen& Pen() { return FPen; }
    TFont& Font() { return FFont; }
    QPainter& Painter() { return FPainter; }

    // Outlines (X1, Y1)-(X2, Y2) with the pen and fills the inside with the brush, each
    // corner rounded by an ellipse X3 wide and Y3 high (0: sharp). Right and bottom edges
    // are exclusive.
    void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
    // Fills R (right and bottom exclusive) with the brush; a clear brush fills nothing.
    void FillRect(const TRect& R);
    // Draws the bitmap opaquely with its top-left corner at (X, Y), each of its pixels
    // covering one logical pixel.
    void Draw(int X, int Y, const TBitmap& Bitmap);

    // The canvas's coordinates are logical pixels; the device under it may have more pixels
    // for each (its device pixel ratio, 1.5 or 2 on many screens). Every logical edge lands
    // on the nearest device edge, halves going up, so a logical pixel covers a whole number
    // of device pixels, at a fractional ratio not always the same number. RoundRect,
    // FillRect and DrawFocusRect draw by those device pixels.
    //
    // The device pixels R covers, in the device's coordinates. Each edge is mapped on its
    // own, so a rectangle turned inside out stays so; edges beyond 32 bits are held there.
    TRect DevicePixels(const TRect& R) const;
    // The device pixels drawing can reach now (the device, and while a widget paints, its
    // exposed part), with a small margin; nothing outside it can show.
    TRect DeviceClipRect() const;
    // Draws the bitmap opaquely, one bitmap pixel on each device pixel, with its top-left
    // corner on the device pixel (X, Y): a picture made at the device's resolution.
    void DrawDevicePixels(int X, int Y, const TBitmap& Bitmap);

    // The device context, brought up to date with the canvas: its text colour becomes the
    // font's colour and its background mode follows the brush (clear: transparent).
    HDC Handle();

private:
    friend int DrawTextW(HDC, const String&, int, TRect&, unsigned);
    friend TColor SetTextColor(HDC, TColor);
    friend int SetBkMode(HDC, int);
    friend int GetBkMode(HDC);
    friend bool DrawFocusRect(HDC, const TRect&);

    QPainter& FPainter;
    TBrush FBrush;
    TPen FPen;
    TFont FFont;
    TColor FTextColor = clBlack;
    int FBkMode = 2;
    // Fills the text background in OPAQUE mode; Handle() takes it from the brush.
    TColor FBkColor = clWhite;
};

inline constexpr unsigned DT_TOP = 0x00;
inline constexpr unsigned DT_LEFT = 0x00;
inline constexpr unsigned DT_CENTER = 0x01;
inline constexpr unsigned DT_RIGHT = 0x02;
inline constexpr unsigned DT_VCENTER = 0x04;
inline constexpr unsigned DT_BOTTOM = 0x08;
inline constexpr unsigned DT_WORDBREAK = 0x10;
inline constexpr unsigned DT_SINGLELINE = 0x20;
inline constexpr unsigned DT_NOCLIP = 0x100;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Draws Text (Count -1: up to the first NUL, else the first Count characters) in R with the
// context's font and text colour, clipped to R unless DT_NOCLIP; with DT_SINGLELINE |
// DT_CENTER | DT_VCENTER on one line centred both ways. In OPAQUE mode the text's cell is
// first filled with the background colour. Returns the height of the text drawn (with
// DT_VCENTER or DT_BOTTOM: from R.Top to the bottom of the text), 0 when nothing is drawn.
int DrawTextW(HDC DC, const String& Text, int Count, TRect& R, unsigned Format);
// Sets the context's text colour; returns the previous one.
TColor SetTextColor(HDC DC, TColor Color);
// Sets the background mode (TRANSPARENT or OPAQUE); returns the previous one.
int SetBkMode(HDC DC, int Mode);
int GetBkMode(HDC DC);
// A dotted rectangle that inverts the pixels it covers; drawing it twice restores them.
// One logical pixel wide along the edges of R (right and bottom exclusive); every other
// device pixel, counted from R's top-left one, which is always inverted, is XORed with white,
// so the dots are as fine as the device allows.
bool DrawFocusRect(HDC DC, const TRect& R);

} // namespace Platform
