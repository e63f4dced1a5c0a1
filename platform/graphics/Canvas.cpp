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

// A horizontal run of pixels, [Left, Right) of one row; empty when Left >= Right.
struct TSpan {
    std::int64_t Left;
    std::int64_t Right;
    bool Empty() const { return Left >= Right; }
    bool operator==(const TSpan&) const = default;
};

// Rectangle edges in device pixels, wide enough for any logical edge at any scale.
struct TBounds {
    std::int64_t Left, Top, Right, Bottom;
};

// How the canvas's logical pixels land on the device's pixels. The drawing code works in
// logical pixels; at a device pixel ratio above 1 each of them covers several device pixels,
// at a fractional ratio a varying number. A logical edge goes to the nearest device edge,
// halves up, as Qt places a widget's own area, so rectangles that meet in logical pixels
// meet on the device too and a widget's area ends where its logical size ends. Everything
// the canvas draws by pixels is then done in device pixels: outlines, curves, dots and
// bitmaps come out at the device's resolution rather than as enlarged logical pixels.
class TDeviceGrid {
public:
    explicit TDeviceGrid(const QPainter& Painter)
    {
        // The canvas is only ever scaled and moved, never turned or mirrored.
        const QTransform T = Painter.deviceTransform();
        FScaleX = T.m11();
        FScaleY = T.m22();
        FDx = T.dx();
        FDy = T.dy();
    }

    double ScaleX() const { return FScaleX; }
    double ScaleY() const { return FScaleY; }
    std::int64_t X(std::int64_t LogicalX) const { return Edge(FScaleX * double(LogicalX) + FDx); }
    std::int64_t Y(std::int64_t LogicalY) const { return Edge(FScaleY * double(LogicalY) + FDy); }
    TBounds Device(const TRect& R) const { return {X(R.Left), Y(R.Top), X(R.Right), Y(R.Bottom)}; }

    // The device pixels [Left, Right) x [Top, Bottom) in the painter's logical coordinates:
    // an aliased fill of it covers exactly those pixels, since their edges map back to whole
    // device pixels.
    QRectF Logical(const TBounds& B) const
    {
        const double Left = (double(B.Left) - FDx) / FScaleX;
        const double Top = (double(B.Top) - FDy) / FScaleY;
        return QRectF(Left, Top, double(B.Right - B.Left) / FScaleX, double(B.Bottom - B.Top) / FScaleY);
    }

private:
    static std::int64_t Edge(double V)
    {
        constexpr double Far = double(std::int64_t(1) << 40);
        return std::int64_t(std::floor(std::clamp(V, -Far, Far) + 0.5));
    }

    double FScaleX = 1;
    double FScaleY = 1;
    double FDx = 0;
    double FDy = 0;
};

// The device pixels the painter can reach, with a margin: loops over rows and columns are
// cut to it, so a huge rectangle costs no more than the device. Asked of the paint engine's
// own device, whose size is in device pixels; the painter's device may be a widget, whose
// size is in logical ones.
TBounds ReachableBounds(const QPainter& Painter)
{
    constexpr std::int64_t Far = std::int64_t(1) << 40;
    const TBounds Everything{-Far, -Far, Far, Far};
    const QPaintEngine* Engine = Painter.paintEngine();
    const QPaintDevice* Device = Engine ? Engine->paintDevice() : nullptr;
    if (!Device || Device->width() <= 0 || Device->height() <= 0)
        return Everything;
    QRect Area(0, 0, Device->width(), Device->height());
    // While a widget paints, only its exposed part reaches the screen: a control far larger
    // than the window costs no more than what shows of it.
    if (!Engine->systemClip().isEmpty())
        Area &= Engine->systemClip().boundingRect();
    return {std::int64_t(Area.left()) - 2, std::int64_t(Area.top()) - 2, std::int64_t(Area.right()) + 1 + 2,
            std::int64_t(Area.bottom()) + 1 + 2};
}

// Fills the device pixels [Left, Right) of the device rows [Top, Bottom), cut to what the
// painter can reach.
void FillRun(QPainter& Painter, const TDeviceGrid& Grid, const TBounds& Bounds, std::int64_t Top, std::int64_t Bottom,
             std::int64_t Left, std::int64_t Right, const QColor& Color)
{
    Left = std::max(Left, Bounds.Left);
    Right = std::min(Right, Bounds.Right);
    if (Left < Right)
        Painter.fillRect(Grid.Logical({Left, Top, Right, Bottom}), Color);
}

// A held device edge as the framework's 32-bit coordinate.
std::int32_t Held(std::int64_t V)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(V, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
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

    // The shape on the device: its edges where the logical ones land, its corners curved at
    // the device's resolution. The outline is the logical rectangle's outer ring of pixels,
    // so each side is as thick as the device pixels its logical pixel covers: the fill then
    // meets whatever is drawn from the next logical pixel inwards, as at ratio 1.
    const TDeviceGrid Grid(FPainter);
    const TBounds Outer{Grid.X(Left), Grid.Y(Top), Grid.X(Right), Grid.Y(Bottom)};
    const std::int64_t LeftPen = Grid.X(Left + 1) - Outer.Left;
    const std::int64_t RightPen = Outer.Right - Grid.X(Right - 1);
    const std::int64_t TopPen = Grid.Y(Top + 1) - Outer.Top;
    const std::int64_t BottomPen = Outer.Bottom - Grid.Y(Bottom - 1);
    const TRoundShape Shape(Outer.Left, Outer.Top, Outer.Right, Outer.Bottom, X3 * Grid.ScaleX(),
                            Y3 * Grid.ScaleY());
    const TBounds Bounds = ReachableBounds(FPainter);
    const QColor PenColor = ColorToQColor(FPen.Color);
    const QColor BrushColor = ColorToQColor(FBrush.Color);
    const bool Fill = FBrush.Style != bsClear;

    FPainter.save();
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A pixel of the shape is outline when the shape does not reach a pen's width beyond it
    // across or along its column; since the shape is convex, each row is outline at both
    // ends and fill in between. Rows laid out alike are filled as one band: the straight
    // sides are most of a rounded rectangle's rows.
    struct TRowRuns {
        TSpan Here;
        TSpan Inside;
        bool operator==(const TRowRuns&) const = default;
    };
    const auto FillBand = [&](const TRowRuns& Runs, std::int64_t BandTop, std::int64_t BandBottom) {
        const auto& [Here, Inside] = Runs;
        if (Here.Empty())
            return;
        if (Inside.Empty()) {
            FillRun(FPainter, Grid, Bounds, BandTop, BandBottom, Here.Left, Here.Right, PenColor);
            return;
        }
        FillRun(FPainter, Grid, Bounds, BandTop, BandBottom, Here.Left, Inside.Left, PenColor);
        if (Fill)
            FillRun(FPainter, Grid, Bounds, BandTop, BandBottom, Inside.Left, Inside.Right, BrushColor);
        FillRun(FPainter, Grid, Bounds, BandTop, BandBottom, Inside.Right, Here.Right, PenColor);
    };
    const std::int64_t First = std::max(Outer.Top, Bounds.Top);
    const std::int64_t Last = std::min(Outer.Bottom, Bounds.Bottom);
    TRowRuns Band{};
    std::int64_t Start = First;
    for (std::int64_t Y = First; Y < Last; ++Y) {
        const TSpan Here = Shape.Row(Y);
        TSpan Inside{Here.Left + LeftPen, Here.Right - RightPen};
        for (std::int64_t Near = Y - TopPen; Near <= Y + BottomPen && !Here.Empty() && !Inside.Empty(); ++Near) {
            const TSpan There = Shape.Row(Near);
            Inside = There.Empty() ? TSpan{Here.Right, Here.Right}
                                   : TSpan{std::max(Inside.Left, There.Left), std::min(Inside.Right, There.Right)};
        }
        const TRowRuns Row{Here, Inside};
        if (Y > First && Row == Band)
            continue;
        if (Y > First)
            FillBand(Band, Start, Y);
        Band = Row;
        Start = Y;
    }
    if (First < Last)
        FillBand(Band, Start, Last);
    FPainter.restore();
}

TRect TCanvas::DevicePixels(const TRect& R) const
{
    const TBounds B = TDeviceGrid(FPainter).Device(R);
    return TRect{Held(B.Left), Held(B.Top), Held(B.Right), Held(B.Bottom)};
}

TRect TCanvas::DeviceClipRect() const
{
    const TBounds B = ReachableBounds(FPainter);
    return TRect{Held(B.Left), Held(B.Top), Held(B.Right), Held(B.Bottom)};
}

void TCanvas::FillRect(const TRect& R)
{
    if (FBrush.Style == bsClear || R.Width() <= 0 || R.Height() <= 0)
        return;
    const TDeviceGrid Grid(FPainter);
    FPainter.save();
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    FPainter.fillRect(Grid.Logical(Grid.Device(R)), ColorToQColor(FBrush.Color));
    FPainter.restore();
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

void TCanvas::DrawDevicePixels(int X, int Y, const TBitmap& Bitmap)
{
    if (Bitmap.Image().isNull())
        return;
    const TDeviceGrid Grid(FPainter);
    const QRectF Target =
        Grid.Logical({X, Y, std::int64_t(X) + Bitmap.Width(), std::int64_t(Y) + Bitmap.Height()});
    FPainter.save();
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    FPainter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    FPainter.drawImage(Target, Bitmap.Image());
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

    // Left and right mean the device's left and right, also where the painter lays out right
    // to left.
    int Flags = Qt::AlignAbsolute;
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
    Painter.setPen(ColorToQColor(DC->FTextColor));
    Painter.setBackgroundMode(Qt::TransparentMode);
    // Clipped to the device pixels the rectangle covers, where the canvas's other drawing
    // puts its edges too.
    if (Clip) {
        const TDeviceGrid Grid(Painter);
        Painter.setClipRect(Grid.Logical(Grid.Device(R)), Qt::IntersectClip);
    }
    else
        Flags |= Qt::TextDontClip;
    // Laying the text out is most of the work: the text's cell comes from the one layout that
    // draws it, unless an opaque background must go under it first. An empty text Qt neither
    // lays out nor draws; its cell (an empty one at the box) comes from boundingRect.
    const bool Opaque = DC->FBkMode == OPAQUE && !Shown.isEmpty();
    QRect Cell;
    if (Opaque || Shown.isEmpty()) {
        Cell = Painter.boundingRect(Box, Flags, Shown);
        if (Opaque)
            Painter.fillRect(Cell, ColorToQColor(DC->FBkColor));
        Painter.drawText(Box, Flags, Shown);
    } else {
        Painter.drawText(Box, Flags, Shown, &Cell);
    }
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
    if (R.Right <= R.Left || R.Bottom <= R.Top)
        return true;

    // The mark runs along the logical rectangle's outer ring of pixels, each side as thick as
    // the device pixels of its logical pixel; its dots are device pixels.
    QPainter& Painter = DC->FPainter;
    const TDeviceGrid Grid(Painter);
    const TBounds Outer = Grid.Device(R);
    const std::int64_t InnerLeft = Grid.X(std::int64_t(R.Left) + 1);
    const std::int64_t InnerRight = Grid.X(std::int64_t(R.Right) - 1);
    const std::int64_t InnerTop = Grid.Y(std::int64_t(R.Top) + 1);
    const std::int64_t InnerBottom = Grid.Y(std::int64_t(R.Bottom) - 1);
    const TBounds Bounds = ReachableBounds(Painter);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // XOR with white inverts a pixel; a second pass inverts it back.
    Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // The dots of [Left, Right) in row Y, cut to what can show.
    auto Dots = [&](std::int64_t Y, std::int64_t Left, std::int64_t Right) {
        for (std::int64_t X = std::max(Left, Bounds.Left); X < std::min(Right, Bounds.Right); ++X)
            if ((X - Outer.Left + Y - Outer.Top) % 2 == 0)
                Painter.fillRect(Grid.Logical({X, Y, X + 1, Y + 1}), Qt::white);
    };
    // Each pixel of the outline exactly once, also where the sides meet or overlap.
    for (std::int64_t Y = std::max(Outer.Top, Bounds.Top); Y < std::min(Outer.Bottom, Bounds.Bottom); ++Y) {
        if (Y < InnerTop || Y >= InnerBottom || InnerLeft >= InnerRight) {
            Dots(Y, Outer.Left, Outer.Right);
        } else {
            Dots(Y, Outer.Left, InnerLeft);
            Dots(Y, InnerRight, Outer.Right);
        }
    }
    Painter.restore();
    return true;
}

} // namespace Platform
