#include "Canvas.h"

#include "Colors.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

namespace {

QColor ToQColor(TColor Color)
{
    const TColor C = ColorToRGB(Color);
    return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}

// A horizontal run of pixels, [Left, Right) of one row; empty when Left >= Right.
struct TSpan {
    std::int64_t Left;
    std::int64_t Right;
    bool Empty() const { return Left >= Right; }
};

// The pixels the painter can reach, in its logical coordinates, with a margin: loops over
// rows and columns are cut to it, so a huge rectangle costs no more than the device.
struct TBounds {
    std::int64_t Left, Top, Right, Bottom;
};

TBounds ReachableBounds(const QPainter& Painter)
{
    constexpr std::int64_t Far = std::int64_t(1) << 24;
    TBounds Everything{-Far, -Far, Far, Far};
    const QPaintDevice* Device = Painter.device();
    if (!Device || Device->width() <= 0 || Device->height() <= 0)
        return Everything;
    bool Invertible = false;
    const QTransform Inverse = Painter.combinedTransform().inverted(&Invertible);
    if (!Invertible)
        return Everything;
    // The device size in its own pixels is never smaller than in logical ones.
    QRectF Area = Inverse.mapRect(QRectF(0, 0, Device->width(), Device->height()));
    // While a widget paints, only its exposed part reaches the screen: a control far larger
    // than the window costs no more than what shows of it.
    const QPaintEngine* Engine = Painter.paintEngine();
    if (Engine && !Engine->systemClip().isEmpty()) {
        const QTransform DeviceInverse = Painter.deviceTransform().inverted(&Invertible);
        if (Invertible)
            Area = Area.intersected(DeviceInverse.mapRect(QRectF(Engine->systemClip().boundingRect())));
    }
    auto Clamp = [&](double V) { return std::int64_t(std::clamp(V, double(-Far), double(Far))); };
    return {Clamp(std::floor(Area.left())) - 2, Clamp(std::floor(Area.top())) - 2,
            Clamp(std::ceil(Area.right())) + 2, Clamp(std::ceil(Area.bottom())) + 2};
}

// Fills the pixels [Left, Right) of row Y, cut to what the painter can reach.
void FillRun(QPainter& Painter, const TBounds& Bounds, std::int64_t Y, std::int64_t Left, std::int64_t Right,
             const QColor& Color)
{
    Left = std::max(Left, Bounds.Left);
    Right = std::min(Right, Bounds.Right);
    if (Left < Right)
        Painter.fillRect(QRect(int(Left), int(Y), int(Right - Left), 1), Color);
}

// The rounded rectangle of RoundRect as pixel rows: the outline runs through the centres of
// the outer pixels and each corner is a quarter of an ellipse RadiusX by RadiusY.
class TRoundShape {
public:
    TRoundShape(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom, double Width,
                double Height)
        : FLeft(Left), FTop(Top), FRight(Right), FBottom(Bottom)
    {
        // An ellipse cannot be wider than the outline it rounds; 0 in either gives sharp corners.
        const double CentreWidth = double(Right - Left - 1);
        const double CentreHeight = double(Bottom - Top - 1);
        if (Width > 0 && Height > 0) {
            FRadiusX = std::min(Width, CentreWidth) / 2;
            FRadiusY = std::min(Height, CentreHeight) / 2;
        }
    }

    TSpan Row(std::int64_t Y) const
    {
        if (Y < FTop || Y >= FBottom)
            return {0, 0};
        // The pixel nearest the curve belongs to the shape; of two equally near, the outer
        // one, so that an ellipse as wide as an even rectangle still touches its top row.
        constexpr double Epsilon = 1e-9;
        const auto Inset = std::int64_t(std::floor(RowInset(double(Y) + 0.5) + 0.5 - Epsilon));
        return {FLeft + Inset, FRight - Inset};
    }

private:
    // How far the shape's edge stands in from the rectangle's at the row through PixelY.
    double RowInset(double PixelY) const
    {
        if (FRadiusX <= 0 || FRadiusY <= 0)
            return 0;
        const double TopCentre = double(FTop) + 0.5 + FRadiusY;
        const double BottomCentre = double(FBottom) - 0.5 - FRadiusY;
        double Dy = 0;
        if (PixelY < TopCentre)
            Dy = TopCentre - PixelY;
        else if (PixelY > BottomCentre)
            Dy = PixelY - BottomCentre;
        const double T = std::max(0.0, 1 - (Dy / FRadiusY) * (Dy / FRadiusY));
        return FRadiusX - FRadiusX * std::sqrt(T);
    }

    std::int64_t FLeft, FTop, FRight, FBottom;
    double FRadiusX = 0;
    double FRadiusY = 0;
};

} // namespace

// ---- TBitmap ----

void TBitmap::SetPixelFormat(TPixelFormat Value)
{
    if (Value == FPixelFormat)
        return;
    FPixelFormat = Value;
    if (!FImage.isNull())
        FImage = FImage.convertToFormat(Value == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32);
}

void TBitmap::SetSize(int AWidth, int AHeight)
{
    if (AWidth <= 0 || AHeight <= 0) {
        FImage = QImage();
        return;
    }
    if (AWidth == FImage.width() && AHeight == FImage.height())
        return;
    QImage Image(AWidth, AHeight, FPixelFormat == pf24bit ? QImage::Format_BGR888 : QImage::Format_RGB32);
    if (Image.isNull())
        throw EOutOfResources(QStringLiteral("Out of system resources"));
    Image.fill(Qt::black);
    FImage = std::move(Image);
}

int TBitmap::Width() const
{
    return FImage.width();
}

int TBitmap::Height() const
{
    return FImage.height();
}

std::uint8_t* TBitmap::ScanLine(int Row)
{
    if (Row < 0 || Row >= FImage.height())
        throw EInvalidGraphicOperation(QStringLiteral("Scan line index out of range"));
    return FImage.scanLine(Row);
}

// ---- TCanvas ----

TCanvas::TCanvas(QPainter& Painter)
    : FPainter(Painter)
{
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3)
{
    // Either corner may come first.
    const std::int64_t Left = std::min(X1, X2);
    const std::int64_t Right = std::max(X1, X2);
    const std::int64_t Top = std::min(Y1, Y2);
    const std::int64_t Bottom = std::max(Y1, Y2);
    if (Left == Right || Top == Bottom)
        return;

    const TRoundShape Shape(Left, Top, Right, Bottom, X3, Y3);
    const TBounds Bounds = ReachableBounds(FPainter);
    const QColor PenColor = ToQColor(FPen.Color);
    const QColor BrushColor = ToQColor(FBrush.Color);
    const bool Fill = FBrush.Style != bsClear;

    FPainter.save();
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A pixel of the shape is outline when one of its four neighbours lies outside; since
    // the shape is convex, each row is outline at both ends and fill in between.
    for (std::int64_t Y = std::max(Top, Bounds.Top); Y < std::min(Bottom, Bounds.Bottom); ++Y) {
        const TSpan Here = Shape.Row(Y);
        if (Here.Empty())
            continue;
        const TSpan Above = Shape.Row(Y - 1);
        const TSpan Below = Shape.Row(Y + 1);
        TSpan Inside{Here.Left + 1, Here.Right - 1};
        Inside.Left = Above.Empty() || Below.Empty() ? Here.Right : std::max({Inside.Left, Above.Left, Below.Left});
        Inside.Right = std::min({Inside.Right, Above.Right, Below.Right});
        if (Inside.Empty()) {
            FillRun(FPainter, Bounds, Y, Here.Left, Here.Right, PenColor);
            continue;
        }
        FillRun(FPainter, Bounds, Y, Here.Left, Inside.Left, PenColor);
        if (Fill)
            FillRun(FPainter, Bounds, Y, Inside.Left, Inside.Right, BrushColor);
        FillRun(FPainter, Bounds, Y, Inside.Right, Here.Right, PenColor);
    }
    FPainter.restore();
}

TRect TCanvas::ClipRect() const
{
    const TBounds B = ReachableBounds(FPainter);
    return TRect{static_cast<std::int32_t>(B.Left), static_cast<std::int32_t>(B.Top),
                 static_cast<std::int32_t>(B.Right), static_cast<std::int32_t>(B.Bottom)};
}

void TCanvas::FillRect(const TRect& R)
{
    if (FBrush.Style == bsClear || R.Width() <= 0 || R.Height() <= 0)
        return;
    FPainter.fillRect(QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1)), ToQColor(FBrush.Color));
}

void TCanvas::Draw(int X, int Y, const TBitmap& Bitmap)
{
    if (Bitmap.Image().isNull())
        return;
    FPainter.save();
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.drawImage(QPoint(X, Y), Bitmap.Image());
    FPainter.restore();
}

HDC TCanvas::Handle()
{
    FTextColor = FFont.Color();
    FBkMode = FBrush.Style == bsClear ? TRANSPARENT : OPAQUE;
    FBkColor = FBrush.Color;
    return this;
}

// ---- Device-context functions ----

int DrawTextW(HDC DC, const String& Text, int Count, TRect& R, unsigned Format)
{
    if (!DC)
        return 0;
    String Shown = Text;
    if (Count < 0) {
        const qsizetype End = Text.indexOf(QChar(0));
        if (End >= 0)
            Shown.truncate(End);
    } else if (Count < Text.size()) {
        Shown.truncate(Count);
    }

    const bool Clip = (Format & DT_NOCLIP) == 0;
    if (Clip && (R.Width() <= 0 || R.Height() <= 0))
        return 0;
    const QRect Box(R.Left, R.Top, int(std::clamp<std::int64_t>(R.Width(), 0, std::numeric_limits<int>::max())),
                    int(std::clamp<std::int64_t>(R.Height(), 0, std::numeric_limits<int>::max())));

    int Flags = 0;
    if (Format & DT_CENTER)
        Flags |= Qt::AlignHCenter;
    else if (Format & DT_RIGHT)
        Flags |= Qt::AlignRight;
    else
        Flags |= Qt::AlignLeft;
    if (Format & DT_SINGLELINE) {
        Flags |= Qt::TextSingleLine;
        // Vertical placement exists for a single line only.
        if (Format & DT_VCENTER)
            Flags |= Qt::AlignVCenter;
        else if (Format & DT_BOTTOM)
            Flags |= Qt::AlignBottom;
        else
            Flags |= Qt::AlignTop;
    } else {
        Flags |= Qt::AlignTop;
        if (Format & DT_WORDBREAK)
            Flags |= Qt::TextWordWrap;
    }

    QPainter& Painter = DC->FPainter;
    Painter.save();
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    Painter.setFont(DC->FFont.ToQFont());
    Painter.setPen(ToQColor(DC->FTextColor));
    Painter.setBackgroundMode(Qt::TransparentMode);
    if (Clip)
        Painter.setClipRect(Box, Qt::IntersectClip);
    else
        Flags |= Qt::TextDontClip;
    const QRect Cell = Painter.boundingRect(Box, Flags, Shown);
    if (DC->FBkMode == OPAQUE && !Shown.isEmpty())
        Painter.fillRect(Cell, ToQColor(DC->FBkColor));
    Painter.drawText(Box, Flags, Shown);
    Painter.restore();

    if (Format & (DT_VCENTER | DT_BOTTOM))
        return Cell.bottom() + 1 - R.Top;
    return Cell.height();
}

TColor SetTextColor(HDC DC, TColor Color)
{
    if (!DC)
        return clNone;
    const TColor Previous = DC->FTextColor;
    DC->FTextColor = Color;
    return Previous;
}

int SetBkMode(HDC DC, int Mode)
{
    if (!DC || (Mode != TRANSPARENT && Mode != OPAQUE))
        return 0;
    const int Previous = DC->FBkMode;
    DC->FBkMode = Mode;
    return Previous;
}

int GetBkMode(HDC DC)
{
    return DC ? DC->FBkMode : 0;
}

bool DrawFocusRect(HDC DC, const TRect& R)
{
    if (!DC)
        return false;
    const std::int64_t Left = R.Left;
    const std::int64_t Top = R.Top;
    const std::int64_t Right = R.Right;
    const std::int64_t Bottom = R.Bottom;
    if (Right <= Left || Bottom <= Top)
        return true;

    QPainter& Painter = DC->FPainter;
    const TBounds Bounds = ReachableBounds(Painter);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // XOR with white inverts a pixel; a second pass inverts it back.
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    auto Dot = [&](std::int64_t X, std::int64_t Y) {
        if ((X - Left + Y - Top) % 2 == 0)
            Painter.fillRect(QRect(int(X), int(Y), 1, 1), Qt::white);
    };
    const std::int64_t FirstX = std::max(Left, Bounds.Left);
    const std::int64_t EndX = std::min(Right, Bounds.Right);
    const std::int64_t FirstY = std::max(Top + 1, Bounds.Top);
    const std::int64_t EndY = std::min(Bottom - 1, Bounds.Bottom);
    // Each pixel of the outline exactly once, also where the edges meet or coincide.
    for (std::int64_t X = FirstX; X < EndX; ++X) {
        if (Top >= Bounds.Top && Top < Bounds.Bottom)
            Dot(X, Top);
        if (Bottom - 1 > Top && Bottom - 1 >= Bounds.Top && Bottom - 1 < Bounds.Bottom)
            Dot(X, Bottom - 1);
    }
    for (std::int64_t Y = FirstY; Y < EndY; ++Y) {
        if (Left >= Bounds.Left && Left < Bounds.Right)
            Dot(Left, Y);
        if (Right - 1 > Left && Right - 1 >= Bounds.Left && Right - 1 < Bounds.Right)
            Dot(Right - 1, Y);
    }
    Painter.restore();
    return true;
}

} // namespace Platform
