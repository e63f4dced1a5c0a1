// The glass gradient: MixColors' two-lane arithmetic and its assertion, StorePixel's byte
// order, and PaintGlass rendered into an image and read back row by row.
#include "Canvas.h"
#include "Colors.h"
#include "Glass.h"
#include "SysUtils.h"
#include "TestSupport.h"

#include <QPainter>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

Q_DECLARE_METATYPE(Platform::TRect)

using namespace Platform;
using namespace Korvane_Duoflip;

namespace {

using TestSupport::Marker; // what the image holds where the glass must not go

// A 75 by 25 image (a default switch) filled with Marker, drawn on through a canvas.
QImage Render(const std::function<void(TCanvas&)>& Draw, int Width = 75, int Height = 25)
{
    return TestSupport::DrawnOn(TestSupport::MarkerImage(Width, Height), Draw);
}

// Every pixel of row Y from Left to Right - 1 has the colour Expected.
bool RowIs(const QImage& Image, int Y, int Left, int Right, TColor Expected)
{
    for (int X = Left; X < Right; ++X)
        if (TestSupport::PixelColor(Image, X, Y) != Expected)
            return false;
    return true;
}

} // namespace

class TestGlass : public QObject {
    Q_OBJECT

private slots:
    void mixColors_data();
    void mixColors();
    void mixingTwoWhitesGives254AtEveryWeight();
    void mixColorsResolvesSystemColours();
    void mixColorsAssertsOnWeight256_data();
    void mixColorsAssertsOnWeight256();
    void storePixel();
    void paintGlassOverDefaultBody_data();
    void paintGlassOverDefaultBody();
    void paintGlassCoversExactlyItsRect();
    void paintGlassSingleRow();
    void paintGlassFarLargerThanTheDevice();
    void paintGlassWithoutBand_data();
    void paintGlassWithoutBand();
    void paintGlassWithoutArea_data();
    void paintGlassWithoutArea();
};

void TestGlass::mixColors_data()
{
    QTest::addColumn<TColor>("Color1");
    QTest::addColumn<TColor>("Color2");
    QTest::addColumn<uint>("Weight");
    QTest::addColumn<TColor>("Expected");

    // Division by 256: weight 255 gives 255/256 of Color1, weight 0 of Color2.
    QTest::newRow("white at 255 over black") << clWhite << clBlack << 255u << TColor(0xFEFEFE);
    QTest::newRow("white at 0 under black") << clBlack << clWhite << 0u << TColor(0xFEFEFE);
    QTest::newRow("weight 0 is not Color2 itself") << clWhite << TColor(0x808080) << 0u << TColor(0x7F7F7F);
    // Red and blue share a lane: neither may leak into the other or into green.
    QTest::newRow("red 128 against blue 127") << TColor(0x0000FF) << TColor(0xFF0000) << 128u << TColor(0x7E007F);
    QTest::newRow("green lane alone") << TColor(0x00FF00) << clBlack << 200u << TColor(0x00C700);
    // Row 9 of a default switch's body glass, before its lightening.
    QTest::newRow("$DCCFC1 at 109 into white") << TColor(0xDCCFC1) << clWhite << 109u << TColor(0xEFE9E3);
    QTest::newRow("top bytes play no part") << TColor(0x12FFFFFF) << TColor(0x34000000) << 255u << TColor(0xFEFEFE);
}

void TestGlass::mixColors()
{
    QFETCH(TColor, Color1);
    QFETCH(TColor, Color2);
    QFETCH(uint, Weight);
    QFETCH(TColor, Expected);
    QCOMPARE(MixColors(Color1, Color2, Weight), Expected);
}

void TestGlass::mixingTwoWhitesGives254AtEveryWeight()
{
    for (std::uint32_t W = 0; W < 256; ++W)
        QVERIFY2(MixColors(clWhite, clWhite, W) == 0xFEFEFE, qPrintable(QString::number(W)));
}

void TestGlass::mixColorsResolvesSystemColours()
{
    const TColor Face = ColorToRGB(clBtnFace);
    const TColor Mixed = MixColors(clBtnFace, clBlack, 255);
    QVERIFY(Mixed >= 0);
    for (int Shift : {0, 8, 16})
        QCOMPARE((Mixed >> Shift) & 0xFF, (((Face >> Shift) & 0xFF) * 255) >> 8);
    QCOMPARE(MixColors(clBlack, clBtnFace, 0), Mixed);
}

void TestGlass::mixColorsAssertsOnWeight256_data()
{
    QTest::addColumn<uint>("Weight");
    QTest::newRow("256") << 256u;
    QTest::newRow("largest") << 0xFFFFFFFFu;
}

void TestGlass::mixColorsAssertsOnWeight256()
{
    QFETCH(uint, Weight);
    try {
        MixColors(clWhite, clBlack, Weight);
        QFAIL("no assertion error");
    } catch (const EAssertionFailed& E) {
        QCOMPARE(E.Message(), QStringLiteral("Assertion failure (Korvane_Duoflip, line 254)"));
    }
}

void TestGlass::storePixel()
{
    std::array<std::uint8_t, 6> Bytes{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    std::uint8_t* P = Bytes.data() + 1;
    StorePixel(P, 0x12, 0x34, 0x56);
    QCOMPARE(P, Bytes.data() + 4);
    const std::array<std::uint8_t, 6> Expected{0xEE, 0x56, 0x34, 0x12, 0xEE, 0xEE};
    QCOMPARE(Bytes, Expected);
}

void TestGlass::paintGlassOverDefaultBody_data()
{
    QTest::addColumn<int>("Row");
    QTest::addColumn<TColor>("Expected");

    // The body of a default switch that is not checked: (2, 2, 73, 23), band height 10.
    QTest::newRow("row 0, weight 0: 254 everywhere") << 0 << TColor(0xFEFEFE);
    QTest::newRow("row 9, last of the band") << 9 << TColor(0xF6F4F1);
    QTest::newRow("row 10, below the band: the edge") << 10 << TColor(0xEDE7E0);
    QTest::newRow("row 20, last, weight 243") << 20 << TColor(0xDCD0C3);
}

void TestGlass::paintGlassOverDefaultBody()
{
    QFETCH(int, Row);
    QFETCH(TColor, Expected);
    const QImage Image = Render([](TCanvas& C) { PaintGlass(C, {2, 2, 73, 23}, clWhite, 0xDCCFC1, 10); });
    QVERIFY(RowIs(Image, 2 + Row, 2, 73, Expected));
}

void TestGlass::paintGlassCoversExactlyItsRect()
{
    const TRect R{2, 2, 73, 23};
    const QImage Image = Render([&](TCanvas& C) { PaintGlass(C, R, clWhite, 0xDCCFC1, 10); });
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const bool Inside = PtInRect(R, {X, Y});
            const bool Untouched = TestSupport::PixelColor(Image, X, Y) == Marker;
            QVERIFY2(Inside != Untouched, qPrintable(QStringLiteral("pixel %1, %2").arg(X).arg(Y)));
        }
    // Each row is one colour, and every row follows the two mixes of the gradient.
    for (int Y = 0; Y < 21; ++Y) {
        TColor C = MixColors(0xDCCFC1, clWhite, std::uint32_t(std::nearbyint(Y / 21.0 * 255)));
        if (Y < 10)
            C = MixColors(C, clWhite, std::uint32_t(std::nearbyint(Y / 20.0 * 255)));
        QVERIFY2(RowIs(Image, 2 + Y, 2, 73, C), qPrintable(QString::number(Y)));
    }
}

void TestGlass::paintGlassSingleRow()
{
    // Weight 0 and no band: (nearly) the glass colour, 255/256 of each channel.
    const QImage Image = Render([](TCanvas& C) { PaintGlass(C, {3, 4, 40, 5}, 0x00FF80, clBlue, 0); });
    QVERIFY(RowIs(Image, 4, 3, 40, 0x00FE7F));
    QVERIFY(RowIs(Image, 3, 0, 75, Marker));
    QVERIFY(RowIs(Image, 5, 0, 75, Marker));
}

void TestGlass::paintGlassFarLargerThanTheDevice()
{
    // A rectangle of 30000 by 30000 on a 75 by 25 image: only what shows is made, and each
    // visible row still has the colour of its place in the whole rectangle.
    const TRect R{-10, -100, 29990, 29900};
    const QImage Image = Render([&](TCanvas& C) { PaintGlass(C, R, clWhite, 0xDCCFC1, 15000); });
    for (int Y = 0; Y < Image.height(); ++Y) {
        const int Row = Y - R.Top;
        TColor C = MixColors(0xDCCFC1, clWhite, std::uint32_t(std::nearbyint(Row / 30000.0 * 255)));
        C = MixColors(C, clWhite, std::uint32_t(std::nearbyint(Row / 30000.0 * 255)));
        QVERIFY2(RowIs(Image, Y, 0, 75, C), qPrintable(QString::number(Y)));
    }
}

void TestGlass::paintGlassWithoutBand_data()
{
    QTest::addColumn<int>("BandHeight");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("INT_MIN") << std::numeric_limits<int>::min();
}

void TestGlass::paintGlassWithoutBand()
{
    // Black into black stays black unless a row is lightened toward white.
    QFETCH(int, BandHeight);
    const QImage Image = Render([&](TCanvas& C) { PaintGlass(C, {0, 0, 75, 25}, clBlack, clBlack, BandHeight); });
    for (int Y = 0; Y < 25; ++Y)
        QVERIFY2(RowIs(Image, Y, 0, 75, clBlack), qPrintable(QString::number(Y)));
}

void TestGlass::paintGlassWithoutArea_data()
{
    QTest::addColumn<TRect>("Rect");
    QTest::newRow("no width") << TRect{5, 5, 5, 20};
    QTest::newRow("no height") << TRect{5, 5, 30, 5};
    QTest::newRow("negative width") << TRect{30, 5, 20, 20};
    QTest::newRow("negative height") << TRect{5, 20, 30, 10};
    QTest::newRow("extreme, inverted") << TRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
}

void TestGlass::paintGlassWithoutArea()
{
    QFETCH(TRect, Rect);
    const QImage Image = Render([&](TCanvas& C) { PaintGlass(C, Rect, clWhite, clBlack, 10); });
    for (int Y = 0; Y < Image.height(); ++Y)
        QVERIFY(RowIs(Image, Y, 0, Image.width(), Marker));
}

DUOFLIP_TEST_MAIN(TestGlass)
#include "tst_glass.moc"
