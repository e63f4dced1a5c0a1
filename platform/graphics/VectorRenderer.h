// The anti-aliased vector renderer of the framework: a surface on a canvas, paths of arcs
// and lines, a pen and a solid brush. Thin value types over QPainter and QPainterPath.
#pragma once

#include "Canvas.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <cstdint>

namespace Platform {

// A colour as the renderer takes it: $AARRGGBB.
using TARGB = std::uint32_t;

// Coordinates handed to the painter are held within this distance of the origin. No device
// reaches that far, so the picture on any device is unchanged, while the painter never sees
// the far-out values that extreme input can produce.
inline constexpr double VectorCoordinateLimit = double(1 << 24);

// A path of figures, filled with the alternate (odd-even) rule. Each element is appended to
// the current figure, joined to the figure's last point by a straight segment; the first
// element of a figure starts it at its own first point.
//
// Angles are degrees, 0 pointing along +x and growing clockwise on the screen (y grows
// downward): 90 is the bottom of a circle, 270 its top. A negative sweep runs
// counter-clockwise.
class TVectorPath {
public:
    TVectorPath();

    // The arc of the ellipse inscribed in the rectangle (X, Y, Width, Height). A rectangle
    // without positive width and height holds no ellipse: the call adds nothing.
    void AddArc(std::int64_t X, std::int64_t Y, std::int64_t Width, std::int64_t Height, float StartAngle,
                float SweepAngle);
    void AddLine(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2);
    // Closes the current figure back to its first point; the next element starts a new one.
    void CloseFigure();

    const QPainterPath& QtPath() const { return FPath; }

private:
    // Continues the current figure to Point, or starts a new figure there.
    void ContinueFigure(const QPointF& Point);

    QPainterPath FPath;
    bool FFigureOpen = false;
};

// A pen centred on the outline it strokes.
class TVectorPen {
public:
    TVectorPen(TARGB Color, double Width);
    void SetColor(TARGB Color);
    const QPen& QtPen() const { return FPen; }

private:
    QPen FPen;
};

// Fills in one uniform colour.
class TVectorSolidBrush {
public:
    explicit TVectorSolidBrush(TARGB Color);
    const QBrush& QtBrush() const { return FBrush; }

private:
    QBrush FBrush;
};

// Anti-aliased drawing on a canvas. While the surface lives the canvas's painter draws
// anti-aliased; the surface puts the painter back as it found it when it goes, on every way
// out, so the canvas's own (aliased) drawing afterwards is unaffected.
class TVectorSurface {
public:
    explicit TVectorSurface(TCanvas& Canvas);
    ~TVectorSurface();
    TVectorSurface(const TVectorSurface&) = delete;
    TVectorSurface& operator=(const TVectorSurface&) = delete;

    // Strokes every figure of Path, open ones as they are, closed ones with their closing
    // segment.
    void DrawPath(const TVectorPen& Pen, const TVectorPath& Path);
    // Fills the inside of Path; an open figure counts as closed.
    void FillPath(const TVectorSolidBrush& Brush, const TVectorPath& Path);

private:
    QPainter& FPainter;
};

} // namespace Platform
