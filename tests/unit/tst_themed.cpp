// The themed drawing of the rectangular switch: which push buttons it asks the style for and
// where, where its caption and focus mark go, and when it falls back to the classic drawing.
// A recording style over Fusion shows the elements the switch chose; pictures are compared
// only between renderings made here, never with stored images.
#include "FormLoader.h"
#include "PictureStore.h"
#include "PublishedSwitches.h"
#include "Forms.h"
#include "StyleServices.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <QFile>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(Platform::TRect)

using namespace Korvane_Duoflip;
using namespace Platform;
using TestSupport::PixelColor;

namespace {

const QString FullBlocks(24, QChar(0x2588)); // a caption wider than any caption rectangle

// One push-button bevel the style was asked to draw.
struct TBevel {
    TRect Rect;
    QStyle::State State;
    bool Defaulted = false;
};

// The application's own style, Fusion, with every push-button bevel written down on the way.
class RecordingStyle : public QProxyStyle {
public:
    explicit RecordingStyle(std::vector<TBevel>& Log)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
        , FLog(Log)
    {
    }
    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Painter,
                     const QWidget* Widget) const override
    {
        if (Element == CE_PushButtonBevel) {
            const auto* Button = qstyleoption_cast<const QStyleOptionButton*>(Option);
            const QRect R = Option->rect;
            FLog.push_back({TRect{R.left(), R.top(), R.right() + 1, R.bottom() + 1}, Option->state,
                            Button && Button->features.testFlag(QStyleOptionButton::DefaultButton)});
        }
        QProxyStyle::drawControl(Element, Option, Painter, Widget);
    }

private:
    std::vector<TBevel>& FLog;
};

// The recording style is the application's style while this lives; then plain Fusion with
// its standard palette again, as the suite pins them.
struct StyleRecorder {
    std::vector<TBevel> Bevels;
    StyleRecorder() { QApplication::setStyle(new RecordingStyle(Bevels)); }
    ~StyleRecorder()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    StyleRecorder(const StyleRecorder&) = delete;
    StyleRecorder& operator=(const StyleRecorder&) = delete;
};

// The look a bevel was asked for; "mixed" when its flags name more than one.
QString LookOf(const TBevel& B)
{
    const bool Hot = B.State.testFlag(QStyle::State_MouseOver);
    const bool Sunken = B.State.testFlag(QStyle::State_Sunken);
    if (!B.State.testFlag(QStyle::State_Enabled))
        return Hot || Sunken || B.Defaulted ? QStringLiteral("mixed") : QStringLiteral("disabled");
    if (int(Hot) + int(Sunken) + int(B.Defaulted) > 1)
        return QStringLiteral("mixed");
    return Hot ? QStringLiteral("hot") : Sunken ? QStringLiteral("pressed") : B.Defaulted ? QStringLiteral("defaulted") : QStringLiteral("normal");
}

using SystemStylesOff = TestSupport::TSystemStylesOff;
using ProbeDuoflip = TestSupport::TProbe<TDuoflipPrivate>;

// A default 75 by 25 switch, not shown, drawn by the style.
TestSupport::TScopedSwitch<ProbeDuoflip> MakeThemed(bool Checked)
{
    TestSupport::TScopedSwitch<ProbeDuoflip> Switch;
    Switch->SetUseThemes(true);
    Switch->SetChecked(Checked);
    return Switch;
}

const QColor Marker = TestSupport::ToQColor(TestSupport::Marker); // what lies behind the switch

using TestSupport::Render;
using TestSupport::ToQRect;

// The largest difference of one channel between two pixels.
int ChannelDistance(QRgb A, QRgb B)
{
    return std::max({qAbs(qRed(A) - qRed(B)), qAbs(qGreen(A) - qGreen(B)), qAbs(qBlue(A) - qBlue(B))});
}

// The steps between neighbouring pixels along the four edges of R, leaving out the two
// pixels at each end of an edge, where the style rounds the corners of its buttons.
std::vector<int> StepsAlongEdges(const QImage& Image, const TRect& R)
{
    std::vector<int> Steps;
    for (int X = R.Left + 2; X + 1 < R.Right - 2; ++X)
        for (const int Y : {R.Top, R.Bottom - 1})
            Steps.push_back(ChannelDistance(Image.pixel(X, Y), Image.pixel(X + 1, Y)));
    for (int Y = R.Top + 2; Y + 1 < R.Bottom - 2; ++Y)
        for (const int X : {R.Left, R.Right - 1})
            Steps.push_back(ChannelDistance(Image.pixel(X, Y), Image.pixel(X, Y + 1)));
    return Steps;
}

// The knob's element rectangle: the slider rectangle two pixels in.
TRect KnobRect(const TDuoflipPrivate& Switch)
{
    TRect R = Switch.SliderRect();
    InflateRect(R, -2, -2);
    return R;
}

// A shown, active form holding a themed switch at (10, 10) beside another focusable control,
// which holds the focus, and the mouse away from both.
struct ShownSwitch : TestSupport::TShownSwitch<ProbeDuoflip> {
    ShownSwitch()
    {
        Switch->SetUseThemes(true);
        QTest::mouseMove(Form.get(), QPoint(190, 90));
        QTRY_VERIFY(!Switch->MouseHover());
    }
    void Focus() const
    {
        Switch->SetFocus();
        QTRY_VERIFY(Switch->Focused());
    }
    void HoverKnob() const
    {
        QTest::mouseMove(&Switch->Widget(), ToQRect(Switch->SliderRect()).center());
        QTRY_VERIFY(Switch->MouseHover());
    }
};

using Write = std::function<void(TDuoflipPrivate&)>;

} // namespace

class TestThemed : public QObject {
    Q_OBJECT
private slots:
    // The kept pictures are the process's: a switch of a case would copy a picture an
    // earlier case drew where the case records the style's drawing.
    void init() { TPictureStore::Instance().Clear(); }

    // The body and the knob are push buttons of the style, chosen from the switch's state.
    void elements_data()
    {
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<bool>("Enabled");
        QTest::addColumn<bool>("Hover");
        QTest::addColumn<bool>("Focus");
        QTest::addColumn<QString>("Body");
        QTest::addColumn<QString>("Knob");
        QTest::addColumn<TRect>("KnobRect");
        const TRect Left{2, 2, 36, 23};
        const TRect Right{40, 2, 73, 23};
        QTest::newRow("off") << false << true << false << false << "normal" << "normal" << Left;
        QTest::newRow("on") << true << true << false << false << "pressed" << "normal" << Right;
        QTest::newRow("disabled, off") << false << false << false << false << "disabled" << "disabled" << Left;
        QTest::newRow("disabled, on") << true << false << false << false << "disabled" << "disabled" << Right;
        QTest::newRow("mouse over the knob, off") << false << true << true << false << "normal" << "hot" << Left;
        QTest::newRow("mouse over the knob, on") << true << true << true << false << "pressed" << "hot" << Right;
        QTest::newRow("focused, off") << false << true << false << true << "normal" << "defaulted" << Left;
        QTest::newRow("focused, on") << true << true << false << true << "pressed" << "defaulted" << Right;
        QTest::newRow("focused under the mouse") << false << true << true << true << "normal" << "defaulted" << Left;
        QTest::newRow("disabled under the mouse") << true << false << true << false << "disabled" << "disabled" << Right;
    }
    void elements()
    {
        QFETCH(bool, Checked);
        QFETCH(bool, Enabled);
        QFETCH(bool, Hover);
        QFETCH(bool, Focus);
        QFETCH(QString, Body);
        QFETCH(QString, Knob);
        QFETCH(TRect, KnobRect);
        StyleRecorder Recorder;
        ShownSwitch F;
        F.Switch->SetChecked(Checked);
        if (Focus)
            F.Focus();
        if (Hover)
            F.HoverKnob();
        // Disabled last, so that a switch under the mouse keeps its hover flag.
        F.Switch->SetEnabled(Enabled);
        QCOMPARE(F.Switch->MouseHover(), Hover);

        Recorder.Bevels.clear();
        F.Grab();
        QCOMPARE(Recorder.Bevels.size(), std::size_t(2));
        QCOMPARE(LookOf(Recorder.Bevels[0]), Body);
        QCOMPARE(Recorder.Bevels[0].Rect, (TRect{0, 0, 75, 25}));
        QCOMPARE(LookOf(Recorder.Bevels[1]), Knob);
        QCOMPARE(Recorder.Bevels[1].Rect, KnobRect);
    }

    // The caption is centred in what is left of the client area when 0.4 of its width is
    // taken off on the knob's side; only the place and colour of its ink are checked.
    void caption_data()
    {
        QTest::addColumn<bool>("Checked");
        QTest::addColumn<bool>("Enabled");
        QTest::addColumn<TRect>("Caption");
        QTest::addColumn<TColor>("TextColor");
        QTest::newRow("off") << false << true << TRect{30, 0, 75, 25} << TColor(0x555555);
        QTest::newRow("on") << true << true << TRect{0, 0, 45, 25} << TColor(0x555555);
        QTest::newRow("disabled, off") << false << false << TRect{30, 0, 75, 25} << TColor(0xA0A0A0);
        QTest::newRow("disabled, on") << true << false << TRect{0, 0, 45, 25} << TColor(0xA0A0A0);
    }
    void caption()
    {
        QFETCH(bool, Checked);
        QFETCH(bool, Enabled);
        QFETCH(TRect, Caption);
        QFETCH(TColor, TextColor);
        auto S = MakeThemed(Checked);
        S->SetEnabled(Enabled);
        S->SetEmbossedText(false);
        const QRect CaptionRect = ToQRect(Caption);
        const QImage WithText = Render(*S);
        S->SetOnText(QString());
        S->SetOffText(QString());
        const QImage Blank = Render(*S);

        const QRect Ink = TestSupport::DifferenceBounds(WithText, Blank);
        QVERIFY(!Ink.isEmpty());
        QVERIFY(CaptionRect.contains(Ink));
        QVERIFY(!Ink.intersects(ToQRect(KnobRect(*S))));
        QVERIFY(qAbs((Ink.left() + Ink.right()) - (CaptionRect.left() + CaptionRect.right())) <= 2);
        QVERIFY(TestSupport::SomeDifferenceHasColor(WithText, Blank, TextColor));

        // A caption too long for its rectangle reaches the client area's outer edge.
        S->SetOnText(FullBlocks);
        S->SetOffText(FullBlocks);
        const QImage Long = Render(*S);
        const QRect LongInk = TestSupport::DifferenceBounds(Long, Blank);
        QVERIFY(CaptionRect.contains(LongInk));
        QCOMPARE(Checked ? LongInk.left() : LongInk.right(), Checked ? 0 : 74);

        // A disabled switch has no emboss.
        if (!Enabled) {
            S->SetEmbossedText(true);
            QCOMPARE(Render(*S), Long);
        }
    }

    // The emboss copy one pixel right of and below the caption is white on a push button,
    // whatever colour the font has.
    void emboss_data()
    {
        QTest::addColumn<TColor>("FontColor");
        QTest::newRow("$555555") << TColor(0x555555);
        QTest::newRow("black") << clBlack;
        QTest::newRow("white") << clWhite;
        QTest::newRow("yellow") << clYellow;
    }
    void emboss()
    {
        QFETCH(TColor, FontColor);
        auto S = MakeThemed(false);
        S->Font().SetColor(FontColor);
        const auto [Embossed, Plain, Blank] = TestSupport::CaptionPictures(*S, [](auto& Sw) { return Render(Sw); });

        const QRect Caption = TestSupport::DifferenceBounds(Plain, Blank);
        QVERIFY(!Caption.isEmpty());
        QCOMPARE(TestSupport::DifferenceBounds(Embossed, Blank), Caption.adjusted(0, 0, 1, 1));
        QVERIFY(TestSupport::SomeDifferenceHasColor(Embossed, Plain, clWhite));
        // White under the caption can only lighten a pixel, never darken it.
        for (int Y = 0; Y < Plain.height(); ++Y)
            for (int X = 0; X < Plain.width(); ++X) {
                const QRgb E = Embossed.pixel(X, Y);
                const QRgb P = Plain.pixel(X, Y);
                QVERIFY2(qRed(E) >= qRed(P) && qGreen(E) >= qGreen(P) && qBlue(E) >= qBlue(P),
                         qPrintable(QStringLiteral("darker at %1,%2").arg(X).arg(Y)));
            }
    }

    // The focus mark inverts every other pixel along the edge of the knob's content
    // rectangle; the knob is smooth there, so the dots stand out against their neighbours and
    // drawing the mark once more leaves a smooth edge again.
    void focusRectangle_data()
    {
        QTest::addColumn<bool>("Checked");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void focusRectangle()
    {
        QFETCH(bool, Checked);
        ShownSwitch F;
        F.Switch->SetChecked(Checked);
        const TRect Knob = KnobRect(*F.Switch);
        const TRect Normal = StyleServices().ContentRect(nullptr, StyleServices().GetElementDetails(tbPushButtonNormal), Knob);
        // Without the focus the knob is smooth there.
        QVERIFY(std::ranges::max(StepsAlongEdges(F.Grab(), Normal)) < 32);

        F.Focus();
        const QImage Focused = F.Grab();
        const TRect Content = StyleServices().ContentRect(nullptr, StyleServices().GetElementDetails(tbPushButtonDefaulted), Knob);
        QVERIFY(Content.Width() > 4 && Content.Height() > 4);
        QVERIFY(ToQRect(Knob).contains(ToQRect(Content)));
        QVERIFY(std::ranges::min(StepsAlongEdges(Focused, Content)) > 96);

        // Drawn once more, the mark undoes itself only if it was exactly there.
        QImage Undone = Focused;
        {
            QPainter Painter(&Undone);
            TCanvas Canvas(Painter);
            DrawFocusRect(Canvas.Handle(), Content);
        }
        QVERIFY(std::ranges::max(StepsAlongEdges(Undone, Content)) < 32);
    }

    // A paint relies on nothing an earlier paint left on the canvas.
    void paintSetsItsOwnColours()
    {
        for (const bool Checked : {false, true}) {
            auto S = MakeThemed(Checked);
            const QImage Clean = Render(*S);
            QImage Image(75, 25, QImage::Format_RGB32);
            Image.fill(Marker);
            QPainter Painter(&Image);
            TCanvas Canvas(Painter);
            Canvas.Brush() = {0x123456, bsSolid};
            Canvas.Pen().Color = clRed;
            Canvas.Font().SetColor(clLime);
            Canvas.Font().SetHeight(-40);
            SetTextColor(Canvas.Handle(), clLime);
            S->PaintWindow(Canvas);
            Painter.end();
            QCOMPARE(Image, Clean);
        }
    }

    // Without styles the themed switch is drawn classically, and since the choice is made
    // afresh at every paint, it is drawn by the style again once styles are back.
    void classicWithoutStyles_data()
    {
        QTest::addColumn<Write>("Look");
        QTest::newRow("default") << Write([](TDuoflipPrivate&) {});
        QTest::newRow("checked") << Write([](TDuoflipPrivate& S) { S.SetChecked(true); });
        QTest::newRow("plain, rounded, coloured") << Write([](TDuoflipPrivate& S) {
            S.SetGlassEffect(false);
            S.SetRadius(10);
            S.SetOffColor(clYellow);
            S.SetSliderColor(clAqua);
        });
        QTest::newRow("no shadow, tinted glass") << Write([](TDuoflipPrivate& S) {
            S.SetShadow(false);
            S.SetGlassColor(0xC0FFC0);
        });
        QTest::newRow("disabled") << Write([](TDuoflipPrivate& S) { S.SetEnabled(false); });
    }
    void classicWithoutStyles()
    {
        QFETCH(Write, Look);
        StyleRecorder Recorder;
        const TestSupport::TScopedSwitch<TDuoflipPrivate> ScopedThemed;
        TDuoflipPrivate& Themed = *ScopedThemed;
        Themed.SetUseThemes(true);
        Look(Themed);
        const TestSupport::TScopedSwitch<TDuoflipPrivate> ScopedClassic;
        TDuoflipPrivate& Classic = *ScopedClassic;
        Look(Classic);
        const QImage ClassicPicture = Render(Classic);

        const QImage StyledPicture = Render(Themed);
        QCOMPARE(Recorder.Bevels.size(), std::size_t(2));
        QVERIFY(StyledPicture != ClassicPicture);
        {
            SystemStylesOff Off;
            Recorder.Bevels.clear();
            QCOMPARE(Render(Themed), ClassicPicture);
            QVERIFY(Recorder.Bevels.empty());
        }
        // Drawn by the style again, not copied: the store still holds the styled picture.
        TPictureStore::Instance().Clear();
        QCOMPARE(Render(Themed), StyledPicture);
        QCOMPARE(Recorder.Bevels.size(), std::size_t(2));
    }

    // The style decides colours and shapes: the classic look properties still repaint the
    // switch but leave its picture as it was.
    void classicLookHasNoEffect_data()
    {
        QTest::addColumn<Write>("Change");
        QTest::newRow("OnColor") << Write([](TDuoflipPrivate& S) { S.SetOnColor(clRed); });
        QTest::newRow("OffColor") << Write([](TDuoflipPrivate& S) { S.SetOffColor(clRed); });
        QTest::newRow("SliderColor") << Write([](TDuoflipPrivate& S) { S.SetSliderColor(clRed); });
        QTest::newRow("GlassEffect") << Write([](TDuoflipPrivate& S) { S.SetGlassEffect(false); });
        QTest::newRow("GlassColor") << Write([](TDuoflipPrivate& S) { S.SetGlassColor(clRed); });
        QTest::newRow("Radius") << Write([](TDuoflipPrivate& S) { S.SetRadius(10); });
        QTest::newRow("Shadow") << Write([](TDuoflipPrivate& S) { S.SetShadow(false); });
    }
    void classicLookHasNoEffect()
    {
        QFETCH(Write, Change);
        for (const bool Checked : {false, true}) {
            auto S = MakeThemed(Checked);
            const QImage Before = Render(*S);
            const int Invalidations = S->Invalidations;
            Change(*S);
            QCOMPARE(S->Invalidations, Invalidations + 1);
            QCOMPARE(Render(*S), Before);
        }
    }

    // The example layout of the themed look keeps loading as the published properties evolve:
    // a row of styled switches, off, on and disabled, beside the same row drawn classically.
    void exampleLayoutLoads()
    {
        QFile File(QStringLiteral(DUOFLIP_SOURCE_DIR "/examples/themed.dfm.txt"));
        QVERIFY(File.open(QIODevice::ReadOnly));
        RegisterClass(ClassInfoOf<TDuoflipPrivate>());
        TForm Form;
        try {
            const TStoredObject Root = ReadTextForm(File.readAll());
            // Whatever the root's class is called, it is a plain form with the stored switches.
            const TClassInfo FormClass(Root.ClassName, &TForm::ClassInfo(), {});
            ReadRootComponent(Form, FormClass, {}, Root);
        } catch (const Platform::Exception& E) {
            QFAIL(qPrintable(E.Message()));
        }

        for (const bool Themed : {true, false}) {
            int Off = 0, On = 0, Disabled = 0;
            for (TDuoflip* W : Form.findChildren<TDuoflip*>()) {
                const TDuoflipPrivate* S = &TDuoflipPrivate::Of(*W);
                if (S->UseThemes() != Themed)
                    continue;
                if (!S->Enabled())
                    ++Disabled;
                else if (S->Checked())
                    ++On;
                else
                    ++Off;
            }
            QVERIFY2(Off > 0 && On > 0 && Disabled > 0, Themed ? "styled row" : "classic row");
        }
    }
};

DUOFLIP_TEST_MAIN(TestThemed)
#include "tst_themed.moc"
