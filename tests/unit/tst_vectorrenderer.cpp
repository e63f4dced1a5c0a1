// The vector renderer: how paths are built (angle convention, where figures start, how
// elements join, far coordinates), and what strokes and fills leave on an image.
#include "Canvas.h"
#include "TestSupport.h"
#include "VectorRenderer.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

using namespace Platform;

namespace {

constexpr QRgb Background = qRgb(20, 40, 60);

// A Width by Height image filled with Background, drawn on through a surface on a canvas.
QImage Render(const std::function<void(TVectorSurface&)>& Draw, int Width = 40, int Height = 40)
{
    return TestSupport::DrawnOn(TestSupport::FilledImage(Width, Height, QColor(Background)), [&](TCanvas& Canvas) {
        TVectorSurface Surface(Canvas);
        Draw(Surface);
    });
}

// The point at Angle (degrees, clockwise, y down) on the circle inscribed in the square.
QPointF OnCircle(QRectF Square, double Angle)
{
    const double Radians = Angle * M_PI / 180;
    return Square.center() + QPointF(std::cos(Radians), std::sin(Radians)) * (Square.width() / 2);
}

bool Near(QPointF A, QPointF B, double Distance = 0.05)
{
    return QLineF(A, B).length() <= Distance;
}

// A closed rectangle figure.
void AddRectangle(TVectorPath& Path, std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom)
{
    Path.AddLine(Left, Top, Right, Top);
    Path.AddLine(Right, Bottom, Left, Bottom);
    Path.CloseFigure();
}

// How much of Colour lies over Background in Pixel, from 0 to 1, judged by the red channel.
double Coverage(QRgb Pixel, QRgb Colour)
{
    return double(qRed(Pixel) - qRed(Background)) / (qRed(Colour) - qRed(Background));
}

} // namespace

class TestVectorRenderer : public QObject {
    Q_OBJECT

private slots:
    void arcAngles_data()
    {
        QTest::addColumn<float>("Start");
        QTest::addColumn<float>("Sweep");
        // Degrees clockwise on the screen: 90 is the bottom, 270 (or -90) the top.
        QTest::newRow("0, sweep 90: through the lower right") << 0.0f << 90.0f;
        QTest::newRow("0, sweep -90: through the upper right") << 0.0f << -90.0f;
        QTest::newRow("-90, sweep -45: top to upper left") << -90.0f << -45.0f;
        QTest::newRow("270, sweep 135: past the right") << 270.0f << 135.0f;
        QTest::newRow("90, sweep 135: past the left") << 90.0f << 135.0f;
        QTest::newRow("90, sweep -135: past the right") << 90.0f << -135.0f;
        QTest::newRow("180, sweep 90") << 180.0f << 90.0f;
    }

    void arcAngles()
    {
        QFETCH(float, Start);
        QFETCH(float, Sweep);
        const QRectF Square(10, 20, 100, 100);
        TVectorPath Path;
        Path.AddArc(10, 20, 100, 100, Start, Sweep);
        const QPainterPath& P = Path.QtPath();
        QVERIFY(P.elementCount() > 1);
        QVERIFY(P.elementAt(0).isMoveTo());
        QVERIFY(Near(P.elementAt(0), OnCircle(Square, Start)));
        QVERIFY(Near(P.currentPosition(), OnCircle(Square, Start + Sweep)));
        // Halfway along, the arc is near the middle angle: this fixes the direction. (Qt
        // measures halfway along its curves only roughly; the other way round is 38 away.)
        QVERIFY(Near(P.pointAtPercent(0.5), OnCircle(Square, Start + Sweep / 2), 2));
    }

    void figureStartsAtItsFirstPoint()
    {
        TVectorPath Path;
        Path.AddLine(30, 40, 50, 40);
        Path.AddArc(60, 0, 20, 20, 180, 90);
        const QPainterPath& P = Path.QtPath();
        // Never from the origin.
        QCOMPARE(QPointF(P.elementAt(0)), QPointF(30, 40));
        QVERIFY(P.elementAt(0).isMoveTo());
        QVERIFY(!P.controlPointRect().contains(QPointF(0, 0)));
        // The arc is joined to the line's end by a straight segment to its first point.
        QVERIFY(P.elementAt(2).isLineTo());
        QCOMPARE(QPointF(P.elementAt(1)), QPointF(50, 40));
        QVERIFY(Near(P.elementAt(2), QPointF(60, 10)));

        // After a close, the next element starts a new figure at its own first point.
        Path.CloseFigure();
        const int Closed = Path.QtPath().elementCount();
        Path.AddLine(5, 6, 7, 8);
        QVERIFY(Path.QtPath().elementAt(Closed).isMoveTo());
        QCOMPARE(QPointF(Path.QtPath().elementAt(Closed)), QPointF(5, 6));
    }

    void closeFigureOfAnEmptyPathDoesNothing()
    {
        TVectorPath Path;
        Path.CloseFigure();
        Path.AddLine(5, 6, 7, 8);
        QCOMPARE(Path.QtPath().elementCount(), 2);
        QCOMPARE(QPointF(Path.QtPath().elementAt(0)), QPointF(5, 6));
    }

    void arcInAnEmptySquareAddsNothing_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Height");
        QTest::newRow("no width") << 0 << 10;
        QTest::newRow("no height") << 10 << 0;
        QTest::newRow("negative width") << -5 << 10;
        QTest::newRow("negative height") << 10 << -5;
        QTest::newRow("nothing at all") << 0 << 0;
    }

    void arcInAnEmptySquareAddsNothing()
    {
        QFETCH(int, Width);
        QFETCH(int, Height);
        TVectorPath Path;
        Path.AddArc(10, 10, Width, Height, 0, 90);
        QVERIFY(Path.QtPath().isEmpty());
        // So the figure starts with the next element.
        Path.AddLine(1, 2, 3, 4);
        QCOMPARE(QPointF(Path.QtPath().elementAt(0)), QPointF(1, 2));
    }

    void farCoordinatesAreHeldInRange()
    {
        constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
        constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
        TVectorPath Path;
        Path.AddLine(Min, Min, Max, Max);
        Path.AddArc(std::int64_t(1) << 35, 0, std::int64_t(1) << 36, std::int64_t(1) << 36, 0, 90);
        Path.AddArc(Max, Max, Max, Max, 0, 360);
        Path.AddArc(-(std::int64_t(1) << 40), 5, std::int64_t(1) << 41, 10, 180, 180);
        const QPainterPath& P = Path.QtPath();
        QVERIFY(P.elementCount() > 4);
        for (int I = 0; I < P.elementCount(); ++I) {
            QVERIFY(std::abs(P.elementAt(I).x) <= VectorCoordinateLimit);
            QVERIFY(std::abs(P.elementAt(I).y) <= VectorCoordinateLimit);
        }
    }

    void farFiguresDrawAsTheirVisiblePart()
    {
        // A rectangle from far left to x = 10, and one from x = 30 to far right: on the
        // image, exactly the columns they cover, however far their other edges are.
        constexpr std::int64_t Far = std::int64_t(1) << 40;
        const QRgb Fill = qRgb(200, 100, 50);
        const QImage Image = Render([&](TVectorSurface& S) {
            TVectorPath Path;
            AddRectangle(Path, -Far, -Far, 10, Far);
            AddRectangle(Path, 30, -Far, Far, Far);
            S.FillPath(TVectorSolidBrush(0xFFC86432), Path);
        });
        for (int Y : {0, 20, 39})
            for (int X = 0; X < 40; ++X)
                QCOMPARE(Image.pixel(X, Y), X < 10 || X >= 30 ? Fill : Background);
    }

    void fillIsSolidAndOddEven()
    {
        // A square with a square hole: the hole is crossed twice, so it stays empty.
        const QImage Image = Render([](TVectorSurface& S) {
            TVectorPath Path;
            AddRectangle(Path, 5, 5, 35, 35);
            AddRectangle(Path, 15, 15, 25, 25);
            S.FillPath(TVectorSolidBrush(0xFF123456), Path);
        });
        QCOMPARE(Image.pixel(7, 7), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(Image.pixel(34, 34), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(Image.pixel(20, 20), Background);
        QCOMPARE(Image.pixel(4, 20), Background);
        QCOMPARE(Image.pixel(35, 20), Background);
    }

    void fillIsAntiAliased()
    {
        // A circle's edge leaves pixels partly covered.
        const QRgb Fill = qRgb(220, 220, 220);
        const QImage Image = Render([](TVectorSurface& S) {
            TVectorPath Path;
            Path.AddArc(5, 5, 30, 30, 0, 360);
            Path.CloseFigure();
            S.FillPath(TVectorSolidBrush(0xFFDCDCDC), Path);
        });
        QCOMPARE(Image.pixel(20, 20), Fill);
        int Partial = 0;
        for (int Y = 0; Y < 40; ++Y)
            for (int X = 0; X < 40; ++X)
                Partial += Image.pixel(X, Y) != Fill && Image.pixel(X, Y) != Background;
        QVERIFY(Partial > 20);
    }

    void penIsCentredWithFlatEnds()
    {
        // A 1-pixel pen along y = 10 covers half of row 9 and half of row 10, and ends
        // exactly at the line's ends.
        const QRgb Colour = qRgb(220, 220, 220);
        const QImage Image = Render([](TVectorSurface& S) {
            TVectorPath Path;
            Path.AddLine(10, 10, 30, 10);
            S.DrawPath(TVectorPen(0xFFDCDCDC, 1.0), Path);
        });
        for (int Row : {9, 10})
            QVERIFY(std::abs(Coverage(Image.pixel(20, Row), Colour) - 0.5) < 0.05);
        QCOMPARE(Image.pixel(20, 8), Background);
        QCOMPARE(Image.pixel(20, 11), Background);
        QCOMPARE(Image.pixel(9, 9), Background);
        QCOMPARE(Image.pixel(30, 9), Background);
    }

    void penColourCanChange()
    {
        const QImage Image = Render([](TVectorSurface& S) {
            TVectorPath First;
            First.AddLine(5, 10, 35, 10);
            TVectorPath Second;
            Second.AddLine(5, 20, 35, 20);
            TVectorPen Pen(0xFFFF0000, 1.0);
            S.DrawPath(Pen, First);
            Pen.SetColor(0xFF00FF00);
            S.DrawPath(Pen, Second);
        });
        // Half red over the background on the first line, half green on the second.
        const QRgb OnFirst = Image.pixel(20, 10);
        const QRgb OnSecond = Image.pixel(20, 20);
        QVERIFY(qRed(OnFirst) > qRed(Background) + 80);
        QVERIFY(std::abs(qGreen(OnFirst) - qGreen(Background) / 2) <= 2);
        QVERIFY(qGreen(OnSecond) > qGreen(Background) + 80);
        QVERIFY(std::abs(qRed(OnSecond) - qRed(Background) / 2) <= 2);
    }

    void openFiguresAreStrokedOpen_data()
    {
        QTest::addColumn<bool>("Close");
        QTest::newRow("open") << false;
        QTest::newRow("closed") << true;
    }

    void openFiguresAreStrokedOpen()
    {
        QFETCH(bool, Close);
        // An L from (10, 10) right and down to (30, 30): only a closed one has the diagonal.
        const QImage Image = Render([&](TVectorSurface& S) {
            TVectorPath Path;
            Path.AddLine(10, 10, 30, 10);
            Path.AddLine(30, 10, 30, 30);
            if (Close)
                Path.CloseFigure();
            S.DrawPath(TVectorPen(0xFFFFFFFF, 1.0), Path);
        });
        QCOMPARE(Image.pixel(20, 20) != Background, Close);
        QVERIFY(Image.pixel(20, 10) != Background);
        QVERIFY(Image.pixel(30, 20) != Background);
    }

    void surfaceHandsThePainterBack()
    {
        QImage Image(10, 10, QImage::Format_RGB32);
        QPainter Painter(&Image);
        TCanvas Canvas(Painter);
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        {
            TVectorSurface Surface(Canvas);
            QVERIFY(Painter.testRenderHint(QPainter::Antialiasing));
            QCOMPARE(Painter.compositionMode(), QPainter::CompositionMode_SourceOver);
        }
        QVERIFY(!Painter.testRenderHint(QPainter::Antialiasing));
        QCOMPARE(Painter.compositionMode(), QPainter::RasterOp_SourceXorDestination);

        // Also when an error passes through the drawing.
        try {
            TVectorSurface Surface(Canvas);
            throw std::runtime_error("drawing failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!Painter.testRenderHint(QPainter::Antialiasing));
        QCOMPARE(Painter.compositionMode(), QPainter::RasterOp_SourceXorDestination);
    }
};

DUOFLIP_TEST_MAIN(TestVectorRenderer)
#include "tst_vectorrenderer.moc"
