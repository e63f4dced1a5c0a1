#include "VectorRenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

QPointF Clamped(double X, double Y)
{
    return QPointF(std::clamp(X, -VectorCoordinateLimit, VectorCoordinateLimit),
                   std::clamp(Y, -VectorCoordinateLimit, VectorCoordinateLimit));
}

QPointF Clamped(const QPainterPath::Element& E)
{
    return Clamped(E.x, E.y);
}

} // namespace

// ---- TVectorPath ----

TVectorPath::TVectorPath()
{
    FPath.setFillRule(Qt::OddEvenFill);
}

void TVectorPath::ContinueFigure(const QPointF& Point)
{
    // A path that is only begun must not start from the origin: the first element's first
    // point is where the figure starts.
    if (!FFigureOpen) {
        FPath.moveTo(Point);
        FFigureOpen = true;
    } else if (FPath.currentPosition() != Point) {
        FPath.lineTo(Point);
    }
}

void TVectorPath::AddArc(std::int64_t X, std::int64_t Y, std::int64_t Width, std::int64_t Height,
                         float StartAngle, float SweepAngle)
{
    if (Width <= 0 || Height <= 0 || !std::isfinite(StartAngle) || !std::isfinite(SweepAngle))
        return;
    // Qt's angles grow counter-clockwise on the screen, ours clockwise: both are negated.
    const QRectF Square(static_cast<double>(X), static_cast<double>(Y), static_cast<double>(Width),
                        static_cast<double>(Height));
    // An arc's points all lie in its square, so an arc in a square inside the range, as every
    // real one is, goes straight into the figure. Qt joins it to the figure's last point as
    // ContinueFigure would: by a line only where the two differ.
    if (Square.left() >= -VectorCoordinateLimit && Square.top() >= -VectorCoordinateLimit &&
        Square.right() <= VectorCoordinateLimit && Square.bottom() <= VectorCoordinateLimit) {
        if (!FFigureOpen)
            FPath.arcMoveTo(Square, -StartAngle);
        FFigureOpen = true;
        FPath.arcTo(Square, -StartAngle, -SweepAngle);
        return;
    }
    // Elsewhere the arc is made on its own, on the exact square, and then joined to the figure
    // point by point, so that only the points that reach the painter are held in range.
    QPainterPath Arc;
    Arc.arcMoveTo(Square, -StartAngle);
    Arc.arcTo(Square, -StartAngle, -SweepAngle);

    for (int I = 0; I < Arc.elementCount(); ++I) {
        const QPainterPath::Element E = Arc.elementAt(I);
        if (E.isMoveTo() || E.isLineTo()) {
            ContinueFigure(Clamped(E));
        } else if (E.isCurveTo() && I + 2 < Arc.elementCount()) {
            // A curve is its element followed by two data elements: the second control point
            // and the end point.
            FPath.cubicTo(Clamped(E), Clamped(Arc.elementAt(I + 1)), Clamped(Arc.elementAt(I + 2)));
            I += 2;
        }
    }
}

void TVectorPath::AddLine(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2)
{
    ContinueFigure(Clamped(double(X1), double(Y1)));
    const QPointF End = Clamped(double(X2), double(Y2));
    if (FPath.currentPosition() != End)
        FPath.lineTo(End);
}

void TVectorPath::CloseFigure()
{
    if (!FFigureOpen)
        return;
    FPath.closeSubpath();
    FFigureOpen = false;
}

// ---- TVectorPen ----

TVectorPen::TVectorPen(TARGB Color, double Width)
    // Open figures end exactly at their end points (flat caps). Joins are mitred while the
    // miter stays within ten half-widths and bevelled beyond, as vector renderers commonly do.
    : FPen(QBrush(QColor::fromRgba(Color)), Width, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin)
{
    FPen.setMiterLimit(10);
}

void TVectorPen::SetColor(TARGB Color)
{
    FPen.setColor(QColor::fromRgba(Color));
}

// ---- TVectorSolidBrush ----

TVectorSolidBrush::TVectorSolidBrush(TARGB Color)
    : FBrush(QColor::fromRgba(Color), Qt::SolidPattern)
{
}

// ---- TVectorSurface ----

TVectorSurface::TVectorSurface(TCanvas& Canvas)
    : FPainter(Canvas.Painter())
{
    FPainter.save();
    FPainter.setRenderHint(QPainter::Antialiasing, true);
    FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

TVectorSurface::~TVectorSurface()
{
    FPainter.restore();
}

void TVectorSurface::DrawPath(const TVectorPen& Pen, const TVectorPath& Path)
{
    FPainter.strokePath(Path.QtPath(), Pen.QtPen());
}

void TVectorSurface::FillPath(const TVectorSolidBrush& Brush, const TVectorPath& Path)
{
    FPainter.fillPath(Path.QtPath(), Brush.QtBrush());
}

} // namespace Platform
