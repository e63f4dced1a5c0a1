// ShadeColor and HighlightColor: the exact colours of the 0..240 hue, luminance and
// saturation arithmetic, its rounding, the luminance wrap-around and the two system-colour
// shortcuts.
#include "Colors.h"
#include "GraphUtil.h"
#include "TestSupport.h"

#include <climits>

using namespace Platform;

class TestColors : public QObject {
    Q_OBJECT

private slots:
    void shadeColor_data();
    void shadeColor();
    void shadeColorOfButtonFace();
    void highlightColor_data();
    void highlightColor();
    void highlightColorOfButtonFace();
    void systemColoursAreResolved();
    void colorToHLS_data();
    void colorToHLS();
};

void TestColors::shadeColor_data()
{
    QTest::addColumn<TColor>("Color");
    QTest::addColumn<int>("Delta");
    QTest::addColumn<TColor>("Expected");

    // Greys, and a pure colour whose rounding ties.
    QTest::newRow("white -100 is grey 149") << clWhite << -100 << TColor(0x959595);
    QTest::newRow("grey $808080 -50 is grey 74") << TColor(0x808080) << -50 << TColor(0x4A4A4A);
    // M2 is 140.5 here: ties to even give 140 and red 149 (halves away would give 150).
    QTest::newRow("pure red -50, ties to even") << TColor(0x0000FF) << -50 << TColor(0x000095);
    // Luminance is an unsigned 16-bit number: below 0 it wraps round, and saturates white.
    QTest::newRow("black -100 wraps to white") << clBlack << -100 << clWhite;
    QTest::newRow("$555555 -100 wraps to white") << TColor(0x555555) << -100 << clWhite;
    QTest::newRow("above 240 saturates to white") << TColor(0x808080) << 300 << clWhite;
    QTest::newRow("delta INT_MIN is 0 modulo 65536") << TColor(0x808080) << INT_MIN << TColor(0x808080);
    QTest::newRow("delta INT_MAX is -1 modulo 65536") << TColor(0x808080) << INT_MAX << TColor(0x7E7E7E);
    // Luminance 120 gives 127.5 per channel, which ties to the even 128.
    QTest::newRow("delta 0 on $808080") << TColor(0x808080) << 0 << TColor(0x808080);
    // Coloured values, worked through the algorithm independently.
    QTest::newRow("$DCCFC1 -50") << TColor(0xDCCFC1) << -50 << TColor(0xB59C7E);
    QTest::newRow("$DCCFC1 +25") << TColor(0xDCCFC1) << 25 << TColor(0xEEEAE4);
    QTest::newRow("orange $00A5FF -50") << TColor(0x00A5FF) << -50 << TColor(0x006295);
    QTest::newRow("forest green $228B22 -50") << TColor(0x228B22) << -50 << TColor(0x0D360D);
    QTest::newRow("top byte plays no part") << TColor(0x12808080) << -50 << TColor(0x4A4A4A);
}

void TestColors::shadeColor()
{
    QFETCH(TColor, Color);
    QFETCH(int, Delta);
    QFETCH(TColor, Expected);
    QCOMPARE(ShadeColor(Color, Delta), Expected);
}

void TestColors::shadeColorOfButtonFace()
{
    // Exactly clBtnFace with exactly -50 is the system colour itself, unresolved.
    QCOMPARE(ShadeColor(clBtnFace, -50), clBtnShadow);
    // Any other delta, or the button face's RGB value, goes through the arithmetic.
    const TColor Face = ColorToRGB(clBtnFace);
    QCOMPARE(ShadeColor(clBtnFace, -49), ShadeColor(Face, -49));
    QVERIFY(ShadeColor(clBtnFace, -49) >= 0);
    QVERIFY(ShadeColor(Face, -50) >= 0);
}

void TestColors::highlightColor_data()
{
    QTest::addColumn<TColor>("Color");
    QTest::addColumn<int>("Delta");
    QTest::addColumn<TColor>("Expected");

    QTest::newRow("grey $808080 +100 is grey 234") << TColor(0x808080) << 100 << TColor(0xEAEAEA);
    // Saturation 240 >= 221 and 120 - 100 >= 0: the colour moves darker instead.
    QTest::newRow("pure blue +100 is blue 43") << TColor(0xFF0000) << 100 << TColor(0x2B0000);
    QTest::newRow("pure red +100 is red 43") << TColor(0x0000FF) << 100 << TColor(0x00002B);
    QTest::newRow("orange $00A5FF +100") << TColor(0x00A5FF) << 100 << TColor(0x001D2B);
    // Saturated, but L - delta < 0: lightened the ordinary way (60 + 100, not a wrap to white).
    QTest::newRow("dark red $000080 +100 lightens") << TColor(0x000080) << 100 << TColor(0x5657FF);
    // Saturated with a negative delta: L - delta = 220 is the luminance used.
    QTest::newRow("pure blue -100 uses L - delta") << TColor(0xFF0000) << -100 << TColor(0xFFD5D5);
    // Unsaturated colours move as with ShadeColor.
    QTest::newRow("$DCCFC1 +100 saturates to white") << TColor(0xDCCFC1) << 100 << clWhite;
    QTest::newRow("black -100 wraps to white") << clBlack << -100 << clWhite;
}

void TestColors::highlightColor()
{
    QFETCH(TColor, Color);
    QFETCH(int, Delta);
    QFETCH(TColor, Expected);
    QCOMPARE(HighlightColor(Color, Delta), Expected);
}

void TestColors::highlightColorOfButtonFace()
{
    QCOMPARE(HighlightColor(clBtnFace, 19), clBtnHighlight);
    QCOMPARE(HighlightColor(clBtnFace, 18), HighlightColor(ColorToRGB(clBtnFace), 18));
    QVERIFY(HighlightColor(clBtnFace, 18) >= 0);
    QVERIFY(HighlightColor(ColorToRGB(clBtnFace), 19) >= 0);
}

void TestColors::systemColoursAreResolved()
{
    // Whatever the pinned palette makes of them, system colours go through GetSysColor
    // and the result is always a plain colour.
    for (TColor C : {clBtnShadow, clWindow, clHighlight, clWindowText}) {
        QCOMPARE(ShadeColor(C, -30), ShadeColor(ColorToRGB(C), -30));
        QCOMPARE(HighlightColor(C, 30), HighlightColor(ColorToRGB(C), 30));
        QVERIFY(ShadeColor(C, -30) >= 0);
    }
}

void TestColors::colorToHLS_data()
{
    QTest::addColumn<TColor>("Color");
    QTest::addColumn<int>("Hue");
    QTest::addColumn<int>("Luminance");
    QTest::addColumn<int>("Saturation");

    QTest::newRow("grey: hue 160, saturation 0") << TColor(0x808080) << 160 << 120 << 0;
    QTest::newRow("white") << clWhite << 160 << 240 << 0;
    QTest::newRow("black") << clBlack << 160 << 0 << 0;
    QTest::newRow("pure red") << TColor(0x0000FF) << 0 << 120 << 240;
    QTest::newRow("pure blue") << TColor(0xFF0000) << 160 << 120 << 240;
    QTest::newRow("$DCCFC1") << TColor(0xDCCFC1) << 139 << 194 << 67;
}

void TestColors::colorToHLS()
{
    QFETCH(TColor, Color);
    QFETCH(int, Hue);
    QFETCH(int, Luminance);
    QFETCH(int, Saturation);
    const THLS C = ColorToHLS(Color);
    QCOMPARE(int(C.Hue), Hue);
    QCOMPARE(int(C.Luminance), Luminance);
    QCOMPARE(int(C.Saturation), Saturation);
}

DUOFLIP_TEST_MAIN(TestColors)
#include "tst_colors.moc"
