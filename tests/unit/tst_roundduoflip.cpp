// The round switch: its defaults and two properties, the geometry its paint computes, and the
// picture rendered into an image and read back where the drawing defines it.
#include "Colors.h"
#include "GraphUtil.h"
#include "RoundBody.h"
#include "RoundDuoflipPrivate.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>

Q_DECLARE_METATYPE(Platform::TRect)
Q_DECLARE_METATYPE(Korvane_Duoflip::TWideRect)

using namespace Platform;
using namespace Korvane_Duoflip;

namespace {

using TestSupport::Marker; // what the image holds where the switch must not paint
using TestSupport::Render;
constexpr std::uint32_t MaxWidth = std::numeric_limits<std::uint32_t>::max();

// The largest difference of one channel between two RGB colours.
int ChannelDistance(TColor A, TColor B)
{
    int D = 0;
    for (int Shift : {0, 8, 16})
        D = std::max(D, std::abs(((A >> Shift) & 0xFF) - ((B >> Shift) & 0xFF)));
    return D;
}

// Whether Pixel is Top laid over Under with a coverage between MinCoverage and MaxCoverage,
// as anti-aliased edges leave them, each channel within Tolerance of that mix.
bool IsMix(TColor Pixel, TColor Top, TColor Under, double MinCoverage, double MaxCoverage, int Tolerance)
{
    Top = ColorToRGB(Top);
    Under = ColorToRGB(Under);
    double Dot = 0;
    double Norm = 0;
    for (int Shift : {0, 8, 16}) {
        const double D = ((Top >> Shift) & 0xFF) - ((Under >> Shift) & 0xFF);
        Dot += D * (((Pixel >> Shift) & 0xFF) - ((Under >> Shift) & 0xFF));
        Norm += D * D;
    }
    const double Coverage = Norm > 0 ? Dot / Norm : 0;
    if (Coverage < MinCoverage || Coverage > MaxCoverage)
        return false;
    for (int Shift : {0, 8, 16}) {
        const double U = (Under >> Shift) & 0xFF;
        const double Expected = U + Coverage * (((Top >> Shift) & 0xFF) - U);
        if (std::abs(((Pixel >> Shift) & 0xFF) - Expected) > Tolerance)
            return false;
    }
    return true;
}

// An edge about half over a pixel.
bool PartlyOver(TColor Pixel, TColor Top, TColor Under, int Tolerance)
{
    return IsMix(Pixel, Top, Under, 0.25, 0.75, Tolerance);
}

int Brightness(TColor C)
{
    return (C & 0xFF) + ((C >> 8) & 0xFF) + ((C >> 16) & 0xFF);
}

// Anti-aliased pixels may stray this far from the colour the drawing defines.
constexpr int Tolerance = 6;

#define COMPARE_PIXEL(Image, X, Y, Expected, MaxDistance)                                                   \
    do {                                                                                                    \
        const TColor Actual_ = TestSupport::PixelColor(Image, X, Y);                                        \
        QVERIFY2(ChannelDistance(Actual_, ColorToRGB(Expected)) <= (MaxDistance),                           \
                 qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")                              \
                                .arg(X)                                                                     \
                                .arg(Y)                                                                     \
                                .arg(Actual_, 6, 16, QChar('0'))                                            \
                                .arg(ColorToRGB(Expected), 6, 16, QChar('0'))));                            \
    } while (false)

// A round switch that counts its repaint requests.
using ProbeRound = TestSupport::TProbe<TRoundDuoflipPrivate>;

// The body rectangle of a control of that size: the client inset by 1.
TRect BodyRect(int Width, int Height)
{
    TRect R{0, 0, Width, Height};
    InflateRect(R, -1, -1);
    return R;
}

} // namespace

class TestRoundDuoflip : public QObject {
    Q_OBJECT

private slots:
    void constructorDefaults()
    {
        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;
        TRoundDuoflipPrivate& S = *ScopedS;
        QCOMPARE(S.Width(), 60);
        QCOMPARE(S.Height(), 25);
        QCOMPARE(S.SliderWidth(), 0u);
        QCOMPARE(S.DisabledColor(), TColor(0xC0C0C0));
        QCOMPARE(S.Font().Color(), clWhite);
        QVERIFY(S.Font().Style().Empty());
        QCOMPARE(S.Font().Name(), QStringLiteral("Tahoma"));
        QCOMPARE(S.OffColor(), TColor(0xC4AD95));
        QCOMPARE(S.OnColor(), TColor(0x3CC556));
        QCOMPARE(S.SliderColor(), TColor(15133420));
        QCOMPARE(S.Text(), QStringLiteral("OFF"));
        QVERIFY(!S.Checked());
        QVERIFY(S.EmbossedText());
        // OffColor went through its setter after the width was 60: the slider rectangle is
        // already the left half of the new width.
        QCOMPARE(S.SliderRect(), (TRect{0, 0, 30, 25}));
    }

    void propertyWrites_data()
    {
        QTest::addColumn<std::function<void(TRoundDuoflipPrivate&)>>("Write");
        QTest::addColumn<int>("Invalidations");
        using W = std::function<void(TRoundDuoflipPrivate&)>;
        QTest::newRow("SliderWidth, same 0") << W([](TRoundDuoflipPrivate& S) { S.SetSliderWidth(0); }) << 0;
        QTest::newRow("SliderWidth 35") << W([](TRoundDuoflipPrivate& S) { S.SetSliderWidth(35); }) << 1;
        QTest::newRow("SliderWidth largest") << W([](TRoundDuoflipPrivate& S) { S.SetSliderWidth(MaxWidth); }) << 1;
        QTest::newRow("DisabledColor, same") << W([](TRoundDuoflipPrivate& S) { S.SetDisabledColor(0xC0C0C0); }) << 0;
        QTest::newRow("DisabledColor clBtnFace") << W([](TRoundDuoflipPrivate& S) { S.SetDisabledColor(clBtnFace); }) << 1;
    }

    void propertyWrites()
    {
        QFETCH(std::function<void(TRoundDuoflipPrivate&)>, Write);
        QFETCH(int, Invalidations);
        const TestSupport::TScopedSwitch<ProbeRound> ScopedS;
        ProbeRound& S = *ScopedS;
        // A hidden control hears of its new size only when shown: only a write that changes a
        // value recomputes the slider rectangle for it.
        S.Widget().resize(100, 25);
        QCOMPARE(S.SliderRect(), (TRect{0, 0, 30, 25}));
        Write(S);
        QCOMPARE(S.Invalidations, Invalidations);
        const TRect Expected = Invalidations ? TRect{0, 0, 50, 25} : TRect{0, 0, 30, 25};
        QCOMPARE(S.SliderRect(), Expected);
    }

    void opaqueARGB_data()
    {
        QTest::addColumn<TColor>("Color");
        QTest::addColumn<TARGB>("Expected");
        QTest::newRow("explicit $C4AD95") << TColor(0xC4AD95) << TARGB(0xFF95ADC4);
        QTest::newRow("black") << clBlack << TARGB(0xFF000000);
        QTest::newRow("top byte plays no part") << TColor(0x7F123456) << TARGB(0xFF563412);
        QTest::newRow("clNone's top bits") << clNone << TARGB(0xFFFFFFFF);
        const auto Resolved = [](TColor C) {
            const TColor RGB = ColorToRGB(C);
            return TARGB(0xFF000000u | (std::uint32_t(RGB & 0xFF) << 16) | (RGB & 0xFF00) | ((RGB >> 16) & 0xFF));
        };
        QTest::newRow("clBtnFace") << clBtnFace << Resolved(clBtnFace);
        // The shade of the button face is itself a system colour; it is resolved all the same.
        QTest::newRow("ShadeColor(clBtnFace, -50)") << ShadeColor(clBtnFace, -50) << Resolved(clBtnShadow);
        QTest::newRow("clHighlight") << clHighlight << Resolved(clHighlight);
        QTest::newRow("no such system colour") << TColor(0xFF0000FF) << TARGB(0xFF000000);
    }

    void opaqueARGB()
    {
        QFETCH(TColor, Color);
        QFETCH(TARGB, Expected);
        QCOMPARE(OpaqueARGB(Color), Expected);
    }

    void geometry_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Height");
        QTest::addColumn<uint>("SliderWidth");
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<uint>("DrawnWidth");
        QTest::addColumn<TWideRect>("Knob");
        QTest::addColumn<TRect>("Caption");
        QTest::addColumn<int>("LineLeft");
        QTest::addColumn<int>("LineRight");

        // 60 by 25 with the defaults: body (1, 1) 58 by 23; a round knob 19 across.
        QTest::newRow("60x25 off") << 60 << 25 << 0u << false << 19u << TWideRect{3, 3, 22, 22}
                                   << TRect{22, 3, 55, 22} << 12 << 36;
        QTest::newRow("60x25 on") << 60 << 25 << 0u << true << 19u << TWideRect{38, 3, 57, 22}
                                  << TRect{3, 3, 36, 22} << 12 << 36;
        // 90 by 30 with SliderWidth 35: body (1, 1) 88 by 28; a 35 by 24 pill.
        QTest::newRow("90x30 sw35 off") << 90 << 30 << 35u << false << 35u << TWideRect{3, 3, 38, 27}
                                        << TRect{38, 3, 85, 27} << 15 << 61;
        QTest::newRow("90x30 sw35 on") << 90 << 30 << 35u << true << 35u << TWideRect{52, 3, 87, 27}
                                       << TRect{3, 3, 50, 27} << 15 << 61;
        // A request below the knob's height is raised to it.
        QTest::newRow("90x30 sw10 on") << 90 << 30 << 10u << true << 24u << TWideRect{63, 3, 87, 27}
                                       << TRect{3, 3, 61, 27} << 15 << 61;
    }

    void geometry()
    {
        QFETCH(int, Width);
        QFETCH(int, Height);
        QFETCH(uint, SliderWidth);
        QFETCH(bool, Checked);
        QFETCH(uint, DrawnWidth);
        QFETCH(TWideRect, Knob);
        QFETCH(TRect, Caption);
        QFETCH(int, LineLeft);
        QFETCH(int, LineRight);

        const TRect R = BodyRect(Width, Height);
        const TRoundBodyGeometry G = RoundBodyGeometry(R, SliderWidth, Checked);
        QCOMPARE(G.L, 1);
        QCOMPARE(G.T, 1);
        QCOMPARE(G.W, Width - 2);
        QCOMPARE(G.H, Height - 2);
        QCOMPARE(G.SW, DrawnWidth);
        QCOMPARE(G.K, Knob);
        QCOMPARE(G.K.Height(), G.H - 4);
        QCOMPARE(G.Shadow, (TWideRect{Knob.Left + 1, Knob.Top + 1, Knob.Right + 1, Knob.Bottom + 1}));
        QCOMPARE(G.LineLeft, LineLeft);
        QCOMPARE(G.LineRight, LineRight);
        QCOMPARE(CaptionRect(R, G.SW, Checked), Caption);

        // The body figure: a pill filling the body rectangle, its ends semicircles.
        const QPainterPath Body = RoundedRectPath(G.L, G.T, G.W, G.H, 2 * G.H).QtPath();
        QCOMPARE(Body.boundingRect(), QRectF(1, 1, Width - 2, Height - 2));
        const double Radius = G.H / 2.0;
        QVERIFY(Body.contains(QPointF(1.2, 1 + Radius)));
        QVERIFY(!Body.contains(QPointF(1.2, 1.2)));

        // PaintRoundBody hands back the width it drew.
        QImage Image(Width, Height, QImage::Format_RGB32);
        QPainter Painter(&Image);
        TCanvas Canvas(Painter);
        std::uint32_t SW = SliderWidth;
        PaintRoundBody(Canvas, R, SW, 0xC4AD95, 15133420, Checked);
        QCOMPARE(SW, DrawnWidth);
    }

    void rimFigures_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Height");
        QTest::newRow("60x25") << 60 << 25;
        QTest::newRow("90x30") << 90 << 30;
    }

    void rimFigures()
    {
        QFETCH(int, Width);
        QFETCH(int, Height);
        const TRoundBodyGeometry G = RoundBodyGeometry(BodyRect(Width, Height), 0, false);
        const double H = G.H;
        const double R = H / 2;
        const QPointF LeftCentre(G.L + R, G.T + R);
        const QPointF RightCentre(G.LineRight + R, G.T + R);
        const double Diagonal = R * std::sqrt(0.5);
        const auto Near = [](QPointF A, QPointF B) { return QLineF(A, B).length() < 0.01; };
        // Whether the figure has a corner (an element's end) at Point.
        const auto Holds = [&](const QPainterPath& P, QPointF Point) {
            for (int I = 0; I < P.elementCount(); ++I)
                if (Near(P.elementAt(I), Point))
                    return true;
            return false;
        };

        // Upper: from the top of the left end round to its 225° point, the top line, then
        // from the top of the right end to its 45° point.
        const QPainterPath Upper = UpperRimPath(G).QtPath();
        QVERIFY(Near(Upper.elementAt(0), LeftCentre + QPointF(0, -R)));
        QVERIFY(Holds(Upper, LeftCentre + QPointF(-Diagonal, -Diagonal)));
        QVERIFY(Holds(Upper, QPointF(G.LineLeft, G.T)));
        QVERIFY(Holds(Upper, QPointF(G.LineRight, G.T)));
        QVERIFY(Near(Upper.currentPosition(), RightCentre + QPointF(Diagonal, Diagonal)));

        // Lower: from the bottom of the left end round its leftmost point to its 225° point,
        // the bottom line, then from the bottom of the right end round its rightmost point
        // to its 315° point.
        const QPainterPath Lower = LowerRimPath(G).QtPath();
        QVERIFY(Near(Lower.elementAt(0), LeftCentre + QPointF(0, R)));
        QVERIFY(Holds(Lower, LeftCentre + QPointF(-Diagonal, -Diagonal)));
        QVERIFY(Holds(Lower, QPointF(G.LineLeft, G.T + G.H)));
        QVERIFY(Holds(Lower, QPointF(G.LineRight, G.T + G.H)));
        QVERIFY(Near(Lower.currentPosition(), RightCentre + QPointF(Diagonal, -Diagonal)));
        // Both of its arcs pass the outermost points of their ends.
        QVERIFY(std::abs(Lower.boundingRect().left() - double(G.L)) < 0.01);
        QVERIFY(std::abs(Lower.boundingRect().right() - double(G.L + G.W)) < 0.01);
    }

    void pixels_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Height");
        QTest::addColumn<uint>("SliderWidth");
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<bool>("Enabled");
        QTest::addColumn<TColor>("OffColor");
        QTest::addColumn<TColor>("SliderColor");

        const TColor Off = 0xC4AD95;
        const TColor Knob = 15133420;
        for (bool Checked : {false, true}) {
            const char* State = Checked ? "on" : "off";
            QTest::addRow("60x25 %s", State) << 60 << 25 << 0u << Checked << true << Off << Knob;
            QTest::addRow("90x30 sw35 %s", State) << 90 << 30 << 35u << Checked << true << Off << Knob;
            QTest::addRow("60x25 disabled %s", State) << 60 << 25 << 0u << Checked << false << Off << Knob;
            QTest::addRow("90x30 sw35 disabled %s", State) << 90 << 30 << 35u << Checked << false << Off << Knob;
        }
        // System colours reach the renderer resolved, also as the shades made of them.
        QTest::newRow("clBtnFace body") << 60 << 25 << 0u << false << true << clBtnFace << Knob;
        QTest::newRow("clBtnFace knob") << 60 << 25 << 0u << false << true << Off << clBtnFace;
    }

    void pixels()
    {
        QFETCH(int, Width);
        QFETCH(int, Height);
        QFETCH(uint, SliderWidth);
        QFETCH(bool, Checked);
        QFETCH(bool, Enabled);
        QFETCH(TColor, OffColor);
        QFETCH(TColor, SliderColor);

        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;

        TRoundDuoflipPrivate& S = *ScopedS;
        S.Widget().resize(Width, Height);
        S.SetSliderWidth(SliderWidth);
        S.SetChecked(Checked);
        S.SetOffColor(OffColor);
        S.SetSliderColor(SliderColor);
        S.SetEnabled(Enabled);
        const QImage Image = Render(S);

        const TColor Body = !Enabled ? S.DisabledColor() : Checked ? S.OnColor() : S.OffColor();
        const TColor Knob = Enabled ? S.SliderColor() : ShadeColor(S.DisabledColor(), 25);
        const TRect R = BodyRect(Width, Height);
        const TRoundBodyGeometry G = RoundBodyGeometry(R, SliderWidth, Checked);
        const TRect C = CaptionRect(R, G.SW, Checked);
        QCOMPARE(S.SliderWidth(), SliderWidth); // painting leaves the stored value alone

        // Solid interiors are exact: the body beside the knob, above the caption's rows,
        // and the knob's centre.
        COMPARE_PIXEL(Image, (C.Left + C.Right) / 2, G.T + 1, Body, 0);
        COMPARE_PIXEL(Image, int(G.K.Left + G.K.Right) / 2, int(G.K.Top + G.K.Bottom) / 2, Knob, 0);
        // The shadow shows just below and just right of the knob.
        const TColor Shadow = ShadeColor(Knob, -50);
        COMPARE_PIXEL(Image, int(G.K.Left + G.K.Width() / 2 + 1), int(G.K.Bottom), Shadow, Tolerance);
        COMPARE_PIXEL(Image, int(G.K.Right), int(G.K.Top + G.K.Height() / 2 + 1), Shadow, Tolerance);
        // ... but not above or left of it.
        COMPARE_PIXEL(Image, int(G.K.Left + G.K.Width() / 2), int(G.K.Top - 1), Body, Tolerance);

        // The rim: half of each 1-pixel stroke lies outside the body, on the rows above and
        // below it: dark along the top, light along the bottom and round the left end.
        const int MidX = Width / 2;
        const TColor Dark = ShadeColor(Body, -50);
        const TColor Light = HighlightColor(Body, 100);
        QVERIFY(PartlyOver(TestSupport::PixelColor(Image, MidX, 0), Dark, Marker, Tolerance));
        QVERIFY(PartlyOver(TestSupport::PixelColor(Image, MidX, Height - 1), Light, Marker, Tolerance));
        QVERIFY(PartlyOver(TestSupport::PixelColor(Image, 0, Height / 2), Light, Marker, Tolerance));
        QVERIFY(Brightness(TestSupport::PixelColor(Image, MidX, 0))
                < Brightness(TestSupport::PixelColor(Image, MidX, Height - 1)));

        // Outside the pill nothing is painted.
        for (const QPoint& P : {QPoint(0, 0), QPoint(Width - 1, 0), QPoint(0, Height - 1),
                                QPoint(Width - 1, Height - 1), QPoint(1, 1), QPoint(Width - 2, Height - 2)})
            COMPARE_PIXEL(Image, P.x(), P.y(), Marker, 0);
    }

    void captionLiesInItsRectangle_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Height");
        QTest::addColumn<uint>("SliderWidth");
        QTest::addColumn<bool>("Checked");
        QTest::newRow("60x25 off") << 60 << 25 << 0u << false;
        QTest::newRow("60x25 on") << 60 << 25 << 0u << true;
        QTest::newRow("90x30 sw35 off") << 90 << 30 << 35u << false;
        QTest::newRow("90x30 sw35 on") << 90 << 30 << 35u << true;
    }

    void captionLiesInItsRectangle()
    {
        QFETCH(int, Width);
        QFETCH(int, Height);
        QFETCH(uint, SliderWidth);
        QFETCH(bool, Checked);

        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;

        TRoundDuoflipPrivate& S = *ScopedS;
        S.Widget().resize(Width, Height);
        S.SetSliderWidth(SliderWidth);
        S.SetChecked(Checked);
        S.SetEmbossedText(false);
        const QImage Image = Render(S);
        const TColor Body = Checked ? S.OnColor() : S.OffColor();
        const TRect R = BodyRect(Width, Height);
        const TRoundBodyGeometry G = RoundBodyGeometry(R, SliderWidth, Checked);
        const TRect C = CaptionRect(R, G.SW, Checked);

        // The text's pixels: whatever is not body colour on the body's straight part, away
        // from the knob, its shadow and the rim.
        QRect Text;
        for (int Y = int(G.T) + 1; Y < int(G.T + G.H) - 1; ++Y)
            for (int X = int(G.LineLeft) + 1; X < int(G.LineRight + G.h); ++X) {
                if (X >= G.K.Left - 1 && X <= G.Shadow.Right)
                    continue;
                const TColor P = TestSupport::PixelColor(Image, X, Y);
                if (P != Body) {
                    // Only the font's colour over the body.
                    QVERIFY(Brightness(P) > Brightness(Body));
                    Text |= QRect(X, Y, 1, 1);
                }
            }
        QVERIFY(!Text.isEmpty());
        QVERIFY2(QRect(C.Left, C.Top, C.Right - C.Left, C.Bottom - C.Top).contains(Text),
                 qPrintable(QStringLiteral("text at %1,%2 %3x%4").arg(Text.x()).arg(Text.y()).arg(Text.width()).arg(Text.height())));
        // Centred both ways, to within the rounding of the glyphs' extent.
        QVERIFY(std::abs((Text.left() + Text.right() + 1) - (C.Left + C.Right)) <= 4);
        QVERIFY(std::abs((Text.top() + Text.bottom() + 1) - (C.Top + C.Bottom)) <= 4);
    }
    void captionLook_data()
    {
        QTest::addColumn<bool>("Enabled");
        QTest::addColumn<bool>("EmbossedText");
        QTest::addColumn<bool>("Emboss");
        QTest::newRow("enabled, embossed") << true << true << true;
        QTest::newRow("enabled, plain") << true << false << false;
        QTest::newRow("disabled, embossed") << false << true << false;
        QTest::newRow("disabled, plain") << false << false << false;
    }

    void captionLook()
    {
        QFETCH(bool, Enabled);
        QFETCH(bool, EmbossedText);
        QFETCH(bool, Emboss);

        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;

        TRoundDuoflipPrivate& S = *ScopedS;
        S.SetEnabled(Enabled);
        S.SetEmbossedText(EmbossedText);
        const QImage Image = Render(S);
        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedPlain;
        TRoundDuoflipPrivate& Plain = *ScopedPlain;
        Plain.SetEnabled(Enabled);
        Plain.SetEmbossedText(false);
        const QImage PlainImage = Render(Plain);

        const TColor Body = Enabled ? S.OffColor() : S.DisabledColor();
        const TColor Text = Enabled ? S.Font().Color() : TColor(0xA0A0A0);
        // The caption's rectangle, clear of the knob's shadow and the body's edge.
        const TRect C = CaptionRect(BodyRect(60, 25), 19, false);
        const QRect Area(C.Left + 2, C.Top + 3, C.Right - C.Left - 2, C.Bottom - C.Top - 6);
        int TextPixels = 0;
        int EmbossPixels = 0;
        int DarkPixels = 0;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
            for (int X = Area.left(); X <= Area.right(); ++X) {
                const TColor P = TestSupport::PixelColor(Image, X, Y);
                if (IsMix(P, Text, Body, 0.5, 1.0, Tolerance))
                    ++TextPixels;
                if (IsMix(P, Text, Body, 0.0, 1.0, Tolerance))
                    continue;
                // Anything else is the emboss, alone or under the caption's edge: one pixel
                // down and right of the caption as drawn without it.
                ++EmbossPixels;
                DarkPixels += Brightness(P) < Brightness(Body);
                QVERIFY(Brightness(TestSupport::PixelColor(PlainImage, X - 1, Y - 1)) > Brightness(Body));
            }
        QVERIFY(TextPixels > 0);
        QCOMPARE(EmbossPixels > 0, Emboss);
        // The emboss is darker than the body where the caption does not cover it.
        QCOMPARE(DarkPixels > 0, Emboss);
        if (!Emboss)
            QCOMPARE(Image, PlainImage);
    }

    void embossColour()
    {
        // Over a black body with black text the emboss is the one colour other than black.
        // (A shade below black wraps round to white.)
        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;
        TRoundDuoflipPrivate& S = *ScopedS;
        S.SetOffColor(clBlack);
        S.Font().SetColor(clBlack);
        const QImage Image = Render(S);
        const TColor Emboss = ShadeColor(clBlack, -100);
        const TRect C = CaptionRect(BodyRect(60, 25), 19, false);
        const QRect Area(C.Left + 2, C.Top + 3, C.Right - C.Left - 2, C.Bottom - C.Top - 6);
        int Full = 0;
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
            for (int X = Area.left(); X <= Area.right(); ++X) {
                const TColor P = TestSupport::PixelColor(Image, X, Y);
                QVERIFY(IsMix(P, Emboss, clBlack, 0.0, 1.0, Tolerance));
                Full += ChannelDistance(P, Emboss) <= Tolerance;
            }
        QVERIFY(Full > 0);
    }

    void hugeKnobFillsTheBody_data()
    {
        QTest::addColumn<uint>("SliderWidth");
        QTest::addColumn<bool>("Checked");
        for (bool Checked : {false, true}) {
            const char* State = Checked ? "on" : "off";
            QTest::addRow("just past the body %s", State) << 100u << Checked;
            QTest::addRow("2^31 %s", State) << 0x80000000u << Checked;
            QTest::addRow("largest %s", State) << MaxWidth << Checked;
        }
    }

    void hugeKnobFillsTheBody()
    {
        QFETCH(uint, SliderWidth);
        QFETCH(bool, Checked);
        // Nothing limits the knob: it runs past the body, to the right when off and to the
        // left when on, and the caption has no room left.
        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;
        TRoundDuoflipPrivate& S = *ScopedS;
        S.SetSliderWidth(SliderWidth);
        S.SetChecked(Checked);
        const QImage Image = Render(S);
        QCOMPARE(S.SliderWidth(), SliderWidth);
        const TRect C = CaptionRect(BodyRect(60, 25), SliderWidth, Checked);
        QVERIFY(C.Right <= C.Left);

        const TColor Knob = S.SliderColor();
        for (int X : {15, 30, 45})
            COMPARE_PIXEL(Image, X, 12, Knob, 0);
        // Its end shows at the end the state gives, and its shadow below it.
        COMPARE_PIXEL(Image, Checked ? 58 : 2, 12, Checked ? S.OnColor() : S.OffColor(), Tolerance);
        COMPARE_PIXEL(Image, 30, 22, ShadeColor(Knob, -50), 0);
        COMPARE_PIXEL(Image, 0, 0, Marker, 0);
    }

    void degenerateSizes_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Height");
        QTest::addColumn<uint>("SliderWidth");
        const QList<QSize> Sizes{{0, 0}, {1, 1}, {5, 5}, {10, 25}, {3, 40}, {60, 5}, {60, 4}, {60, 1}, {60, 0}};
        for (const QSize& Size : Sizes)
            for (uint SW : {0u, 100u, 0x80000000u, MaxWidth})
                QTest::addRow("%dx%d sw %u", Size.width(), Size.height(), SW) << Size.width() << Size.height() << SW;
    }

    void degenerateSizes()
    {
        QFETCH(int, Width);
        QFETCH(int, Height);
        QFETCH(uint, SliderWidth);
        for (bool Enabled : {true, false})
            for (bool Checked : {false, true}) {
                const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;
                TRoundDuoflipPrivate& S = *ScopedS;
                S.Widget().resize(Width, Height);
                S.SetSliderWidth(SliderWidth);
                S.SetChecked(Checked);
                S.SetEnabled(Enabled);
                // Drawn inside a larger image: nothing may land beside the control.
                QImage Image = TestSupport::MarkerImage(Width + 8, Height + 8);
                S.Widget().render(&Image, QPoint(4, 4), QRegion(), QWidget::RenderFlags());
                QCOMPARE(S.SliderWidth(), SliderWidth);
                for (int Y = 0; Y < Image.height(); ++Y)
                    for (int X = 0; X < Image.width(); ++X)
                        if (!QRect(4, 4, Width, Height).contains(X, Y))
                            QCOMPARE(TestSupport::PixelColor(Image, X, Y), Marker);
            }
    }

    void knobWidthIsNotRaisedInALowBody_data()
    {
        QTest::addColumn<int>("Height");
        QTest::addColumn<uint>("Expected");
        // Body height H = Height - 2; the knob is raised to H - 4 only while that is positive.
        QTest::newRow("height 7: raised to 1") << 7 << 1u;
        QTest::newRow("height 6: H - 4 = 0") << 6 << 0u;
        QTest::newRow("height 5: H - 4 = -1") << 5 << 0u;
        QTest::newRow("height 0: H - 4 = -6") << 0 << 0u;
    }

    void knobWidthIsNotRaisedInALowBody()
    {
        QFETCH(int, Height);
        QFETCH(uint, Expected);
        QCOMPARE(RoundBodyGeometry(BodyRect(60, Height), 0, false).SW, Expected);
    }

    void paintRoundBodyTakesAnyRectangle_data()
    {
        QTest::addColumn<TRect>("Rect");
        QTest::addColumn<uint>("SliderWidth");
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<bool>("OnTheImage");
        constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
        constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
        const TRect Everything{Min, Min, Max, Max};
        const TRect FarRight{Max - 100, 0, Max, 25};
        const TRect FarLeft{Min, 0, Min + 100, 25};
        QTest::newRow("everything") << Everything << 0u << false << true;
        QTest::newRow("everything, widest knob, on") << Everything << MaxWidth << true << true;
        QTest::newRow("through the image, wide and low") << TRect{Min, 2, Max, 20} << 35u << true << true;
        QTest::newRow("far right") << FarRight << 0u << false << false;
        QTest::newRow("far right, widest knob, off") << FarRight << MaxWidth << false << false;
        // The knob of an on switch runs left from its right end, across the image.
        QTest::newRow("far right, widest knob, on") << FarRight << MaxWidth << true << true;
        QTest::newRow("far left, on") << FarLeft << 35u << true << false;
        QTest::newRow("far left, widest knob, off") << FarLeft << MaxWidth << false << true;
        QTest::newRow("far below, very high") << TRect{0, Max / 2, 60, Max} << MaxWidth << true << false;
        // No figure with an area, but the rim's two straight lines are still lines.
        QTest::newRow("inverted") << TRect{59, 24, 1, 1} << MaxWidth << true << true;
    }

    void paintRoundBodyTakesAnyRectangle()
    {
        QFETCH(TRect, Rect);
        QFETCH(uint, SliderWidth);
        QFETCH(bool, Checked);
        QFETCH(bool, OnTheImage);
        std::uint32_t SW = SliderWidth;
        const QImage Image = TestSupport::DrawnOn(TestSupport::MarkerImage(60, 25), [&](TCanvas& Canvas) {
            PaintRoundBody(Canvas, Rect, SW, 0xC4AD95, 15133420, Checked);
        });
        QCOMPARE(std::int64_t(SW), std::max<std::int64_t>(SliderWidth, Rect.Height() - 4));
        bool Touched = false;
        for (int Y = 0; Y < Image.height(); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                Touched = Touched || TestSupport::PixelColor(Image, X, Y) != Marker;
        QCOMPARE(Touched, OnTheImage);
    }
};

DUOFLIP_TEST_MAIN(TestRoundDuoflip)
#include "tst_roundduoflip.moc"
