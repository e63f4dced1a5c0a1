// The switches on devices with more pixels than logical ones, and in right-to-left layouts.
// At ratios 1.5 and 2 every place the 1x geometry names (body, shadow, knob, glass, caption,
// focus mark) must lie where that geometry scaled puts it, drawn at the device's resolution;
// mirrored, knob and caption change sides and the press on the mirrored knob toggles.
#include "Colors.h"
#include "DuoflipPrivate.h"
#include "DuoflipGeometry.h"
#include "Glass.h"
#include "RoundBody.h"
#include "RoundDuoflipPrivate.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <cmath>
#include <memory>

using namespace Korvane_Duoflip;
using namespace Platform;
using TestSupport::DeviceRect;
using TestSupport::PixelColor;
using TestSupport::RenderAt;

namespace {

// A logical edge on the device, for a control drawn at the origin: the nearest device edge,
// halves going up.
int Edge(int Logical, double Ratio)
{
    return int(std::floor(Logical * Ratio + 0.5));
}

// The device columns [Edge(From), Edge(To)) of device row Y all have Color.
bool ColumnsHave(const QImage& Image, int Y, int From, int To, double Ratio, TColor Color)
{
    for (int X = Edge(From, Ratio); X < Edge(To, Ratio); ++X)
        if (PixelColor(Image, X, Y) != ColorToRGB(Color))
            return false;
    return Edge(From, Ratio) < Edge(To, Ratio);
}

// Where the caption's ink lies: the switch drawn with its caption against it drawn without.
QRect CaptionInk(TCustomDuoflipPrivate& Switch, double Ratio)
{
    Switch.SetEmbossedText(false);
    const QImage With = RenderAt(Switch, Ratio);
    const String On = Switch.OnText();
    const String Off = Switch.OffText();
    Switch.SetOnText(QString());
    Switch.SetOffText(QString());
    const QImage Without = RenderAt(Switch, Ratio);
    Switch.SetOnText(On);
    Switch.SetOffText(Off);
    return TestSupport::DifferenceBounds(With, Without);
}

// The caption's ink lies inside its scaled rectangle, centred in it as closely as a device
// pixel of rounding per side allows.
void VerifyCaption(TCustomDuoflipPrivate& Switch, const TRect& Caption, double Ratio)
{
    const QRect Ink = CaptionInk(Switch, Ratio);
    const QRect Place = DeviceRect(Caption, Ratio);
    QVERIFY(!Ink.isEmpty());
    QVERIFY2(Place.contains(Ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(Ink.x()).arg(Ink.y()).arg(Ink.width()).arg(Ink.height())));
    QVERIFY(qAbs((Ink.left() + Ink.right()) - (Place.left() + Place.right())) <= 2 + 2 * int(std::ceil(Ratio)));
}

void AddRatioRows(const char* What, const std::function<void(QTestData&)>& Fill)
{
    for (double Ratio : {1.5, 2.0})
        for (bool Checked : {false, true}) {
            QTestData& Row = QTest::addRow("%s, ratio %g, %s", What, Ratio, Checked ? "on" : "off") << Ratio << Checked;
            Fill(Row);
        }
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void rectangularPlaces_data()
    {
        QTest::addColumn<double>("Ratio");
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<bool>("Glass");
        AddRatioRows("plain", [](QTestData& Row) { Row << false; });
        AddRatioRows("glass", [](QTestData& Row) { Row << true; });
    }
    void rectangularPlaces()
    {
        QFETCH(double, Ratio);
        QFETCH(bool, Checked);
        QFETCH(bool, Glass);
        const TestSupport::TScopedSwitch<TDuoflipPrivate> ScopedS;
        TDuoflipPrivate& S = *ScopedS;
        S.SetGlassEffect(Glass);
        S.SetChecked(Checked);
        const QImage Image = RenderAt(S, Ratio);
        const TDuoflipGeometry G = DuoflipGeometry({.Client = S.ClientRect(),
                                                    .SliderRect = S.SliderRect(),
                                                    .Checked = Checked,
                                                    .Glass = Glass,
                                                    .Shadow = true});

        // The whole control is drawn, up to its last device pixel, and nothing of its first
        // logical column and row: the body from 1, the shadow to the edge.
        const QImage Behind = TestSupport::MarkerImage(Image.width(), Image.height());
        QCOMPARE(TestSupport::DifferenceBounds(Image, Behind), DeviceRect({1, 1, 75, 25}, Ratio));

        // Across the middle row: the body's grey outline, one logical pixel of device pixels on
        // each side, the shadow's outline beyond the right one, the knob's outline inside.
        const int Y = Edge(12, Ratio);
        QVERIFY(ColumnsHave(Image, Y, G.Body.Left, G.Body.Left + 1, Ratio, clGray));
        QVERIFY(ColumnsHave(Image, Y, G.Body.Right - 1, G.Body.Right, Ratio, clGray));
        QVERIFY(ColumnsHave(Image, Y, G.Shadow.Right - 1, G.Shadow.Right, Ratio, clBtnShadow));
        QVERIFY(ColumnsHave(Image, Y, G.Knob.Left, G.Knob.Left + 1, Ratio, clGray));
        QVERIFY(ColumnsHave(Image, Y, G.Knob.Right - 1, G.Knob.Right, Ratio, clGray));

        if (!Glass) {
            QVERIFY(ColumnsHave(Image, Y, G.Knob.Left + 1, G.Knob.Right - 1, Ratio, S.SliderColor()));
        } else {
            // The knob's glass has a colour for each device row, as the gradient gives it over
            // the device rows it covers, not the logical rows scaled up.
            const QRect Rows = DeviceRect(G.KnobGlass, Ratio);
            const int Band = Edge(G.KnobGlass.Top + int(G.KnobGlass.Height() / 2), Ratio) - Rows.top();
            const int X = Rows.center().x();
            for (int Row = 0; Row < Rows.height(); ++Row) {
                TColor Expected = MixColors(S.SliderColor(), S.GlassColor(),
                                            std::uint32_t(std::nearbyint(double(Row) / Rows.height() * 255)));
                if (Row < Band)
                    Expected = MixColors(Expected, clWhite, std::uint32_t(std::nearbyint(Row / (2.0 * Band) * 255)));
                QCOMPARE(PixelColor(Image, X, Rows.top() + Row), Expected);
            }
        }

        VerifyCaption(S, G.Caption, Ratio);
    }

    void themedPlaces_data()
    {
        QTest::addColumn<double>("Ratio");
        QTest::addColumn<bool>("Checked");
        AddRatioRows("themed", [](QTestData&) {});
    }
    void themedPlaces()
    {
        QFETCH(double, Ratio);
        QFETCH(bool, Checked);
        const TestSupport::TScopedSwitch<TDuoflipPrivate> ScopedS;
        TDuoflipPrivate& S = *ScopedS;
        S.SetUseThemes(true);
        S.SetChecked(Checked);
        const QImage Image = RenderAt(S, Ratio);
        const TDuoflipGeometry G = DuoflipGeometry(
            {.Client = S.ClientRect(), .SliderRect = S.SliderRect(), .Checked = Checked, .Themed = true});

        // The body's button spans the control to its last device pixel and no further.
        const QImage Behind = TestSupport::MarkerImage(Image.width(), Image.height());
        QCOMPARE(TestSupport::DifferenceBounds(Image, Behind), QRect(QPoint(0, 0), Image.size()));
        // The caption in its place, clear of the knob's button drawn over it.
        VerifyCaption(S, G.Caption, Ratio);
        QVERIFY(!CaptionInk(S, Ratio).intersects(DeviceRect(G.Knob, Ratio).adjusted(2, 2, -2, -2)));
    }

    void roundPlaces_data()
    {
        QTest::addColumn<double>("Ratio");
        QTest::addColumn<bool>("Checked");
        AddRatioRows("round", [](QTestData&) {});
    }
    void roundPlaces()
    {
        QFETCH(double, Ratio);
        QFETCH(bool, Checked);
        const TestSupport::TScopedSwitch<TRoundDuoflipPrivate> ScopedS;
        TRoundDuoflipPrivate& S = *ScopedS;
        S.SetChecked(Checked);
        TRect Body = S.ClientRect();
        InflateRect(Body, -1, -1);
        const TRoundBodyGeometry G = RoundBodyGeometry(Body, S.SliderWidth(), Checked);
        const QImage Image = RenderAt(S, Ratio);

        // Along the knob's middle row, the run of pure knob colour starts and ends where the
        // knob's scaled edges are, give or take the anti-aliased edge pixels.
        const int Y = int((G.K.Top + G.K.Bottom) * Ratio / 2);
        int First = -1;
        int Last = -1;
        for (int X = 0; X < Image.width(); ++X)
            if (PixelColor(Image, X, Y) == ColorToRGB(S.SliderColor())) {
                if (First < 0)
                    First = X;
                Last = X;
            }
        QVERIFY(First >= 0);
        QVERIFY(qAbs(First - G.K.Left * Ratio) <= 2);
        QVERIFY(qAbs(Last + 1 - G.K.Right * Ratio) <= 2);

        // The body in its colour at the free end, clear of rim, knob and caption.
        const TColor BodyColor = Checked ? S.OnColor() : S.OffColor();
        const int FreeEnd = Checked ? int((G.L + 5) * Ratio) : int((G.L + G.W - 5) * Ratio);
        QCOMPARE(PixelColor(Image, FreeEnd, Y), ColorToRGB(BodyColor));

        VerifyCaption(S, CaptionRect(Body, G.SW, Checked), Ratio);
    }

    // The focus mark runs just inside the knob's outline, its dots one device pixel apart.
    void focusMarkIsFine_data()
    {
        QTest::addColumn<double>("Ratio");
        QTest::newRow("ratio 1.5") << 1.5;
        QTest::newRow("ratio 2") << 2.0;
    }
    void focusMarkIsFine()
    {
        QFETCH(double, Ratio);
        TestSupport::TShownSwitch<TDuoflipPrivate> Shown;
        TDuoflipPrivate& S = *Shown.Switch;
        S.SetGlassEffect(false);
        S.SetFocus();
        QTRY_VERIFY(S.Focused());
        const TDuoflipGeometry G =
            DuoflipGeometry({.Client = S.ClientRect(), .SliderRect = S.SliderRect(), .Shadow = true});
        const QImage Image = RenderAt(S, Ratio);

        const int Top = Edge(G.FocusMark.Top, Ratio);
        QVERIFY(ColumnsHave(Image, Top - 1, G.Knob.Left + 2, G.Knob.Right - 2, Ratio, clGray));
        const int From = Edge(G.FocusMark.Left, Ratio);
        const int To = Edge(G.FocusMark.Right, Ratio);
        QVERIFY(PixelColor(Image, From, Top) != ColorToRGB(S.SliderColor()));
        for (int X = From; X + 2 < To; ++X) {
            QVERIFY(PixelColor(Image, X, Top) != PixelColor(Image, X + 1, Top));
            QCOMPARE(PixelColor(Image, X, Top), PixelColor(Image, X + 2, Top));
        }
    }

    // Mirrored, an off switch shows exactly what an on switch shows left to right (with the
    // same colour and text): knob on the right, caption on the left, the text unmirrored. A
    // press on the right half toggles it, one on the left half does not.
    void rightToLeftMirrors_data()
    {
        QTest::addColumn<bool>("Round");
        QTest::newRow("rectangular") << false;
        QTest::newRow("round") << true;
    }
    void rightToLeftMirrors()
    {
        QFETCH(bool, Round);
        TestSupport::TShownSwitch<TDuoflipPrivate> Rect;
        TestSupport::TShownSwitch<TRoundDuoflipPrivate> Pill;
        // The rectangular knob without glass, so that it shows the slider colour.
        Rect.Switch->SetGlassEffect(false);
        TCustomDuoflipPrivate& S = Round ? static_cast<TCustomDuoflipPrivate&>(*Pill.Switch) : *Rect.Switch;
        TForm& Form = Round ? *Pill.Form : *Rect.Form;
        // An even width, so that both halves are alike and the pictures can be compared.
        S.SetWidth(76);
        const int W = S.Width();
        const int H = S.Height();

        // The reference: left to right, on, in the off colour and saying "OFF".
        const TColor OffColor = S.OffColor();
        S.SetOnColor(OffColor);
        S.SetOnText(S.OffText());
        S.SetChecked(true);
        const QImage OnLeftToRight = TestSupport::Render(S);
        S.SetChecked(false);

        // The container turns right to left; the switch follows.
        Form.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(S.UseRightToLeftAlignment());
        QCOMPARE(S.SliderRect(), (TRect{W / 2, 0, W, H}));
        const QImage OffMirrored = TestSupport::Render(S);
        QCOMPARE(PixelColor(OffMirrored, W * 3 / 4, H / 2), ColorToRGB(S.SliderColor()));
        QCOMPARE(OffMirrored, OnLeftToRight);

        QTest::mouseClick(&S.Widget(), Qt::LeftButton, {}, QPoint(W / 4, H / 2));
        QVERIFY(!S.Checked());
        QTest::mouseClick(&S.Widget(), Qt::LeftButton, {}, QPoint(W * 3 / 4, H / 2));
        QVERIFY(S.Checked());
        QCOMPARE(S.SliderRect(), (TRect{0, 0, W / 2, H}));
    }

    // An odd width splits where its mirror image does: the off half keeps its 38 columns.
    void rightToLeftSplitOfAnOddWidth()
    {
        const TestSupport::TScopedSwitch<TDuoflipPrivate> ScopedS;
        TDuoflipPrivate& S = *ScopedS;
        S.Widget().setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(S.SliderRect(), (TRect{37, 0, 75, 25}));
        S.SetChecked(true);
        QCOMPARE(S.SliderRect(), (TRect{0, 0, 37, 25}));
    }
};

DUOFLIP_TEST_MAIN(TestScale)
#include "tst_scale.moc"
