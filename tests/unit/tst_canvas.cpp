// The canvas over QPainter: RoundRect's pixels and exclusive edges, DrawTextW's placement,
// colour, clipping and background, DrawFocusRect's XOR dots, and drawing 24-bit bitmaps.
// Text is checked by where its pixels lie and what colour they have, never by glyph shape.
#include "Canvas.h"
#include "Colors.h"
#include "TestSupport.h"

#include <QPainter>

#include <climits>
#include <functional>

using namespace Platform;

Q_DECLARE_METATYPE(Platform::TRect)

namespace {

constexpr TColor Background = clWhite;

// An image of the given size, filled with Fill (or made by Prepare), drawn on through a
// canvas; the painter has ended when the image is returned.
QImage Render(int Width, int Height, const std::function<void(TCanvas&)>& Draw,
              const std::function<void(QImage&)>& Prepare = {})
{
    QImage Image = TestSupport::FilledImage(Width, Height, TestSupport::ToQColor(Background));
    if (Prepare)
        Prepare(Image);
    return TestSupport::DrawnOn(Image, Draw);
}

// Every pixel a different colour, so that any change shows.
void FillDistinct(QImage& Image)
{
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Image.setPixel(X, Y, qRgb(X * 9 % 256, Y * 13 % 256, (X * Y + 77) % 256));
}

// The smallest rectangle (right/bottom exclusive) holding every pixel that is not Background.
TRect InkBounds(const QImage& Image)
{
    TRect B{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (TestSupport::PixelColor(Image, X, Y) != Background) {
                B.Left = std::min(B.Left, X);
                B.Top = std::min(B.Top, Y);
                B.Right = std::max(B.Right, X + 1);
                B.Bottom = std::max(B.Bottom, Y + 1);
            }
    return B;
}

int CountColor(const QImage& Image, TColor Color)
{
    int N = 0;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            N += TestSupport::PixelColor(Image, X, Y) == Color;
    return N;
}

bool Contains(const TRect& Outer, const TRect& Inner)
{
    return Outer.Left <= Inner.Left && Outer.Top <= Inner.Top && Inner.Right <= Outer.Right
        && Inner.Bottom <= Outer.Bottom;
}

QString Describe(const TRect& R)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom);
}

constexpr TColor Pen = 0x0000C0;
constexpr TColor Fill = 0xC08000;
constexpr TColor TextColor = 0x0000FF;
constexpr unsigned Centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

// A canvas font large enough for solid stems, in the text colour.
void UseTextFont(TCanvas& C, TColor Color = TextColor)
{
    C.Font().SetName(QStringLiteral("DejaVu Sans"));
    C.Font().SetHeight(-16);
    C.Font().SetStyle({fsBold});
    C.Font().SetColor(Color);
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void roundRectSquare_data();
    void roundRectSquare();
    void roundRectClearBrushKeepsInside();
    void roundRectResolvesSystemColours();
    void roundRectRoundedCorners_data();
    void roundRectRoundedCorners();

    void drawTextCentredInRect();
    void drawTextReturnsTheSameHeightWithAndWithoutBackground();
    void drawTextIsClippedToRect();
    void drawTextBackground_data();
    void drawTextBackground();
    void setTextColorHoldsUntilNextHandle();
    void drawTextLength();

    void drawFocusRect_data();
    void drawFocusRect();
    void operationsLeavePainterTidy();

    void drawBitmap();
    void bitmapLimits();
};

// ---- RoundRect ----

void TestCanvas::roundRectSquare_data()
{
    QTest::addColumn<TRect>("Args");     // X1, Y1, X2, Y2 as given
    QTest::addColumn<TRect>("Outline");  // the pixels covered, right/bottom exclusive

    QTest::newRow("ordinary") << TRect{2, 3, 10, 8} << TRect{2, 3, 10, 8};
    QTest::newRow("corners given the other way round") << TRect{10, 8, 2, 3} << TRect{2, 3, 10, 8};
    QTest::newRow("one pixel wide: all outline") << TRect{4, 1, 5, 9} << TRect{4, 1, 5, 9};
    QTest::newRow("two by two: all outline") << TRect{4, 4, 6, 6} << TRect{4, 4, 6, 6};
    QTest::newRow("no width: nothing") << TRect{4, 1, 4, 9} << TRect{0, 0, 0, 0};
    QTest::newRow("reaching past the image") << TRect{-5, -5, 100, 100} << TRect{-5, -5, 100, 100};
    QTest::newRow("extreme coordinates") << TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}
                                         << TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
}

void TestCanvas::roundRectSquare()
{
    QFETCH(TRect, Args);
    QFETCH(TRect, Outline);
    const QImage Image = Render(12, 10, [&](TCanvas& C) {
        C.Pen().Color = Pen;
        C.Brush().Color = Fill;
        C.RoundRect(Args.Left, Args.Top, Args.Right, Args.Bottom, 0, 0);
    });
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const bool OnEdge = PtInRect(Outline, {X, Y})
                && (X == Outline.Left || X == Outline.Right - 1 || Y == Outline.Top || Y == Outline.Bottom - 1);
            const TColor Expected = OnEdge ? Pen : PtInRect(Outline, {X, Y}) ? Fill : Background;
            QVERIFY2(TestSupport::PixelColor(Image, X, Y) == Expected,
                     qPrintable(QStringLiteral("pixel %1, %2").arg(X).arg(Y)));
        }
}

void TestCanvas::roundRectClearBrushKeepsInside()
{
    const QImage Image = Render(12, 10, [](TCanvas& C) {
        C.Pen().Color = Pen;
        C.Brush().Style = bsClear;
        C.RoundRect(2, 3, 10, 8, 0, 0);
    });
    QCOMPARE(CountColor(Image, Pen), 2 * 8 + 2 * 3);
    QCOMPARE(InkBounds(Image), (TRect{2, 3, 10, 8}));
    QCOMPARE(TestSupport::PixelColor(Image, 5, 5), Background);
}

void TestCanvas::roundRectResolvesSystemColours()
{
    const QImage Image = Render(12, 10, [](TCanvas& C) {
        C.Pen().Color = clBtnShadow;
        C.Brush().Color = clBtnFace;
        C.RoundRect(2, 3, 10, 8, 0, 0);
    });
    QCOMPARE(TestSupport::PixelColor(Image, 2, 3), ColorToRGB(clBtnShadow));
    QCOMPARE(TestSupport::PixelColor(Image, 5, 5), ColorToRGB(clBtnFace));
}

void TestCanvas::roundRectRoundedCorners_data()
{
    QTest::addColumn<int>("Width");
    QTest::addColumn<int>("Height");
    QTest::addColumn<int>("Ellipse");

    QTest::newRow("10 by 10 corners") << 30 << 16 << 10;
    QTest::newRow("2 by 2 corners") << 8 << 6 << 2;
    QTest::newRow("ellipse larger than the rect") << 20 << 12 << 40;
}

void TestCanvas::roundRectRoundedCorners()
{
    QFETCH(int, Width);
    QFETCH(int, Height);
    QFETCH(int, Ellipse);
    // Drawn at (1, 1) on an image one pixel larger all round.
    const QImage Image = Render(Width + 2, Height + 2, [&](TCanvas& C) {
        C.Pen().Color = Pen;
        C.Brush().Color = Fill;
        C.RoundRect(1, 1, Width + 1, Height + 1, Ellipse, Ellipse);
    });
    const TRect Box{1, 1, Width + 1, Height + 1};
    QCOMPARE(InkBounds(Image), Box);
    // The corner pixels themselves stay untouched; the middle of each side is outline.
    for (auto [X, Y] : {std::pair{1, 1}, {Width, 1}, {1, Height}, {Width, Height}})
        QCOMPARE(TestSupport::PixelColor(Image, X, Y), Background);
    QCOMPARE(TestSupport::PixelColor(Image, 1 + Width / 2, 1), Pen);
    QCOMPARE(TestSupport::PixelColor(Image, 1 + Width / 2, Height), Pen);
    QCOMPARE(TestSupport::PixelColor(Image, 1, 1 + Height / 2), Pen);
    QCOMPARE(TestSupport::PixelColor(Image, Width, 1 + Height / 2), Pen);
    QCOMPARE(TestSupport::PixelColor(Image, 1 + Width / 2, 1 + Height / 2), Fill);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const TColor C = TestSupport::PixelColor(Image, X, Y);
            QVERIFY(C == Pen || C == Fill || C == Background);
            // Symmetric both ways, as an ellipse at every corner makes it.
            QCOMPARE(TestSupport::PixelColor(Image, Image.width() - 1 - X, Y), C);
            QCOMPARE(TestSupport::PixelColor(Image, X, Image.height() - 1 - Y), C);
            // The outline is closed: no fill pixel touches the outside.
            if (C == Fill)
                for (auto [Dx, Dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    QVERIFY(TestSupport::PixelColor(Image, X + Dx, Y + Dy) != Background);
        }
}

// ---- DrawTextW ----

void TestCanvas::drawTextCentredInRect()
{
    TRect R{10, 5, 110, 35};
    const QImage Image = Render(120, 40, [&](TCanvas& C) {
        UseTextFont(C);
        C.Brush().Style = bsClear;
        QVERIFY(DrawTextW(C.Handle(), QStringLiteral("OFF"), -1, R, Centred) > 0);
    });
    QCOMPARE(R, (TRect{10, 5, 110, 35})); // without DT_CALCRECT the rectangle stays
    const TRect Ink = InkBounds(Image);
    QVERIFY2(Contains(R, Ink), qPrintable(Describe(Ink)));
    QVERIFY(CountColor(Image, TextColor) > 20);
    // Centred both ways, within what the glyphs' own side bearings allow.
    QVERIFY2(std::abs((Ink.Left + Ink.Right) - (R.Left + R.Right)) <= 4, qPrintable(Describe(Ink)));
    QVERIFY2(std::abs((Ink.Top + Ink.Bottom) - (R.Top + R.Bottom)) <= 6, qPrintable(Describe(Ink)));
}

void TestCanvas::drawTextReturnsTheSameHeightWithAndWithoutBackground()
{
    // The height comes from the layout that draws the text, or from a layout of its own where
    // a background goes under the text first: both must say the same, for every placement.
    for (const unsigned Format : {Centred, unsigned(DT_SINGLELINE), unsigned(DT_SINGLELINE | DT_BOTTOM), 0u}) {
        for (const QString& Text : {QStringLiteral("OFF"), QString()}) {
            int Heights[2] = {};
            for (const int Mode : {TRANSPARENT, OPAQUE}) {
                Render(120, 40, [&](TCanvas& C) {
                    UseTextFont(C);
                    // One handle: taking it again would set the mode from the brush.
                    const Platform::HDC DC = C.Handle(); // Qt declares Windows' own HDC at global scope there
                    SetBkMode(DC, Mode);
                    TRect R{10, 5, 110, 35};
                    Heights[Mode == OPAQUE] = DrawTextW(DC, Text, -1, R, Format);
                });
            }
            QVERIFY2((Heights[0] > 0) == !Text.isEmpty() && Heights[0] == Heights[1],
                     qPrintable(QStringLiteral("format %1, text '%2': %3 and %4").arg(Format).arg(Text).arg(Heights[0]).arg(Heights[1])));
        }
    }
}

void TestCanvas::drawTextIsClippedToRect()
{
    TRect R{30, 10, 50, 18};
    const QImage Image = Render(80, 30, [&](TCanvas& C) {
        UseTextFont(C);
        C.Brush().Style = bsClear;
        DrawTextW(C.Handle(), QStringLiteral("WWWWWWWWWW"), -1, R, Centred);
        // The clip is gone again after the call.
        QVERIFY(!C.Painter().hasClipping());
    });
    const TRect Ink = InkBounds(Image);
    QVERIFY(Ink.Right > Ink.Left);
    QVERIFY2(Contains(R, Ink), qPrintable(Describe(Ink)));
    // The text is wider than R, so it runs right to both sides.
    QCOMPARE(Ink.Left, R.Left);
    QCOMPARE(Ink.Right, R.Right);
}

void TestCanvas::drawTextBackground_data()
{
    QTest::addColumn<TBrushStyle>("Style");
    QTest::newRow("clear brush: transparent") << bsClear;
    QTest::newRow("solid brush: opaque") << bsSolid;
}

void TestCanvas::drawTextBackground()
{
    QFETCH(TBrushStyle, Style);
    TRect R{0, 0, 100, 60};
    const QImage Image = Render(100, 60, [&](TCanvas& C) {
        UseTextFont(C);
        C.Brush().Color = Fill;
        C.Brush().Style = Style;
        const Platform::HDC DC = C.Handle(); // Qt declares Windows' own HDC at global scope there
        QCOMPARE(GetBkMode(DC), Style == bsClear ? TRANSPARENT : OPAQUE);
        DrawTextW(DC, QStringLiteral("ON"), -1, R, Centred);
    });
    const int Filled = CountColor(Image, Fill);
    if (Style == bsClear) {
        QCOMPARE(Filled, 0);
        return;
    }
    // Opaque: the text's cell is filled with the brush colour around the glyphs, and
    // only the cell: R's corners keep what they had.
    QVERIFY(Filled > 100);
    QVERIFY(CountColor(Image, TextColor) > 20);
    QCOMPARE(TestSupport::PixelColor(Image, 0, 0), Background);
    QCOMPARE(TestSupport::PixelColor(Image, 99, 59), Background);
}

void TestCanvas::setTextColorHoldsUntilNextHandle()
{
    constexpr TColor Other = 0xFF0000;
    TRect R{0, 0, 60, 30};
    QImage First, Second;
    First = Render(60, 30, [&](TCanvas& C) {
        UseTextFont(C);
        C.Brush().Style = bsClear;
        const Platform::HDC DC = C.Handle(); // Qt declares Windows' own HDC at global scope there
        QCOMPARE(SetTextColor(DC, Other), TextColor);
        DrawTextW(DC, QStringLiteral("ON"), -1, R, Centred);
    });
    Second = Render(60, 30, [&](TCanvas& C) {
        UseTextFont(C);
        C.Brush().Style = bsClear;
        SetTextColor(C.Handle(), Other);
        DrawTextW(C.Handle(), QStringLiteral("ON"), -1, R, Centred);
    });
    QVERIFY(CountColor(First, Other) > 20);
    QCOMPARE(CountColor(First, TextColor), 0);
    QVERIFY(CountColor(Second, TextColor) > 20);
    QCOMPARE(CountColor(Second, Other), 0);
}

void TestCanvas::drawTextLength()
{
    auto Draw = [](const QString& Text, int Count) {
        return Render(80, 30, [&](TCanvas& C) {
            UseTextFont(C);
            C.Brush().Style = bsClear;
            TRect R{0, 0, 80, 30};
            DrawTextW(C.Handle(), Text, Count, R, Centred);
        });
    };
    const QImage AB = Draw(QStringLiteral("AB"), -1);
    // Length -1 ends at the terminating NUL; a count takes that many characters.
    QCOMPARE(Draw(QStringLiteral("AB") + QChar(0) + QStringLiteral("CD"), -1), AB);
    QCOMPARE(Draw(QStringLiteral("ABCD"), 2), AB);
    QCOMPARE(InkBounds(Draw(QStringLiteral("ABCD"), 0)).Right, INT_MIN);
}

// ---- DrawFocusRect ----

void TestCanvas::drawFocusRect_data()
{
    QTest::addColumn<TRect>("R");
    QTest::newRow("knob glass of a default switch") << TRect{5, 5, 33, 20};
    QTest::newRow("odd sizes") << TRect{3, 2, 10, 9};
    QTest::newRow("one row") << TRect{2, 4, 12, 5};
    QTest::newRow("one column") << TRect{6, 1, 7, 11};
    QTest::newRow("two by two") << TRect{2, 2, 4, 4};
    QTest::newRow("one pixel") << TRect{8, 8, 9, 9};
    QTest::newRow("empty") << TRect{8, 8, 8, 12};
    QTest::newRow("past the image") << TRect{-3, -3, 60, 40};
    QTest::newRow("extreme") << TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
}

void TestCanvas::drawFocusRect()
{
    QFETCH(TRect, R);
    QImage Original(40, 25, QImage::Format_RGB32);
    FillDistinct(Original);
    auto Draw = [&](int Times) {
        return Render(40, 25, [&](TCanvas& C) {
            for (int I = 0; I < Times; ++I)
                QVERIFY(DrawFocusRect(C.Handle(), R));
        }, [&](QImage& Image) { Image = Original.copy(); });
    };

    const QImage Once = Draw(1);
    for (int Y = 0; Y < Once.height(); ++Y)
        for (int X = 0; X < Once.width(); ++X) {
            const bool OnEdge = PtInRect(R, {X, Y})
                && (X == R.Left || X == R.Right - 1 || Y == R.Top || Y == R.Bottom - 1);
            // Every other pixel along the edges, starting with the top-left corner.
            const bool Dot = OnEdge && (std::int64_t(X) - R.Left + Y - R.Top) % 2 == 0;
            const TColor Before = TestSupport::PixelColor(Original, X, Y);
            QVERIFY2(TestSupport::PixelColor(Once, X, Y) == (Dot ? Before ^ 0xFFFFFF : Before),
                     qPrintable(QStringLiteral("pixel %1, %2").arg(X).arg(Y)));
        }
    QCOMPARE(Draw(2), Original);
}

void TestCanvas::operationsLeavePainterTidy()
{
    TBitmap Bitmap;
    Bitmap.SetPixelFormat(pf24bit);
    Bitmap.SetSize(3, 3);
    const std::function<void(TCanvas&)> Operations[] = {
        [](TCanvas& C) { C.RoundRect(1, 1, 15, 15, 6, 6); },
        [](TCanvas& C) { TRect R{2, 2, 18, 18}; DrawTextW(C.Handle(), QStringLiteral("ON"), -1, R, Centred); },
        [](TCanvas& C) { DrawFocusRect(C.Handle(), {2, 2, 10, 10}); },
        [&](TCanvas& C) { C.Draw(1, 1, Bitmap); },
    };
    for (const auto& Operation : Operations)
        Render(20, 20, [&](TCanvas& C) {
            C.Painter().setPen(Qt::green);
            const QPainter::RenderHints Hints = C.Painter().renderHints();
            Operation(C);
            QCOMPARE(C.Painter().compositionMode(), QPainter::CompositionMode_SourceOver);
            QVERIFY(!C.Painter().hasClipping());
            QCOMPARE(C.Painter().pen().color(), QColor(Qt::green));
            QCOMPARE(C.Painter().renderHints(), Hints);
        });
}

// ---- Bitmaps ----

void TestCanvas::drawBitmap()
{
    TBitmap Bitmap;
    Bitmap.SetPixelFormat(pf24bit);
    Bitmap.SetSize(5, 3);
    QCOMPARE(Bitmap.Width(), 5);
    QCOMPARE(Bitmap.Height(), 3);
    // Bytes B, G, R per pixel: pixel (X, Y) gets red 10X + Y, green 100 + Y, blue 200.
    for (int Y = 0; Y < 3; ++Y) {
        std::uint8_t* P = Bitmap.ScanLine(Y);
        for (int X = 0; X < 5; ++X) {
            *P++ = 200;
            *P++ = std::uint8_t(100 + Y);
            *P++ = std::uint8_t(10 * X + Y);
        }
    }
    const QImage Image = Render(12, 8, [&](TCanvas& C) { C.Draw(4, 2, Bitmap); });
    const TRect Covered{4, 2, 9, 5};
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 12; ++X) {
            const int Bx = X - 4, By = Y - 2;
            const TColor Expected = PtInRect(Covered, {X, Y})
                ? (10 * Bx + By) | ((100 + By) << 8) | (200 << 16)
                : Background;
            QVERIFY2(TestSupport::PixelColor(Image, X, Y) == Expected,
                     qPrintable(QStringLiteral("pixel %1, %2").arg(X).arg(Y)));
        }
}

void TestCanvas::bitmapLimits()
{
    TBitmap Bitmap;
    Bitmap.SetPixelFormat(pf24bit);
    Bitmap.SetSize(4, 2);
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphicOperation, Bitmap.ScanLine(2));
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphicOperation, Bitmap.ScanLine(-1));
    Bitmap.SetSize(0, 2);
    QCOMPARE(Bitmap.Width(), 0);
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphicOperation, Bitmap.ScanLine(0));
    // An empty bitmap draws nothing.
    const QImage Image = Render(6, 6, [&](TCanvas& C) { C.Draw(1, 1, Bitmap); });
    QCOMPARE(InkBounds(Image).Right, INT_MIN);
}

DUOFLIP_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
