// The knob's motion: the slide of Animated switches and the drag of Draggable ones, driven
// through real Qt input on the offscreen platform. The slide's clock is held by the test
// (the transition is the switch's child named "transition"), so in-between pictures are
// taken at known times.
#include "ControlPointer.h"
#include "DuoflipPrivate.h"
#include "Forms.h"
#include "RoundDuoflipPrivate.h"
#include "TestSupport.h"

#include <QPaintEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QVariantAnimation>
#include <QWindow>

#include <memory>

using namespace Korvane_Duoflip;
using namespace Platform;
using namespace TestSupport;

namespace {

// The pinned style with the animation time a test asks for.
class DurationStyle : public QProxyStyle {
public:
    explicit DurationStyle(int Milliseconds)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), FMilliseconds(Milliseconds)
    {
    }
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_Widget_Animation_Duration)
            return FMilliseconds;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }

private:
    int FMilliseconds;
};

// Counts the paint events of the watched widgets, and remembers where they were.
class PaintCounter : public QObject {
public:
    QHash<QObject*, int> Paints;
    QHash<QObject*, QRegion> Regions;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            ++Paints[Watched];
            Regions[Watched] += static_cast<QPaintEvent*>(Event)->region();
        }
        return false;
    }
};

class OtherControl : public TPlainControl {
public:
    explicit OtherControl(QWidget* Owner) : TPlainControl(Owner) { SetTabStop(true); }
};

enum class Kind { Classic, Themed, Round };

TCustomDuoflipPrivate* MakeSwitch(Kind K, QWidget* Owner)
{
    if (K == Kind::Round) {
        auto* S = TRoundDuoflipPrivate::Create(Owner);
        S->SetWidth(75);
        return S;
    }
    auto* S = TDuoflipPrivate::Create(Owner);
    S->SetUseThemes(K == Kind::Themed);
    return S;
}

// A shown, active form with one switch at (20, 20) and another focusable control, which has
// the focus. The switch uses a style whose animations take Milliseconds.
struct Fixture {
    DurationStyle Style;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>();
    TCustomDuoflipPrivate* Switch;
    OtherControl* Other = new OtherControl(Form.get());
    QStringList Log;
    int Toggles = 0;

    explicit Fixture(Kind K, int Milliseconds = 200, bool RightToLeft = false)
        : Style(Milliseconds), Switch(MakeSwitch(K, Form.get()))
    {
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        Switch->Widget().setStyle(&Style);
        Switch->SetBounds(20, 20, 75, 25);
        if (RightToLeft)
            Switch->Widget().setLayoutDirection(Qt::RightToLeft);
        Other->SetBounds(20, 100, 50, 20);
        Form->Show();
        Form->activateWindow();
        if (!QTest::qWaitForWindowActive(Form.get()))
            qFatal("the form did not become active");
        Other->SetFocus();
        const auto State = [this] { return QStringLiteral(" checked=%1").arg(Switch->Checked()); };
        Switch->OnMouseDown = [this, State](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "down" + State(); };
        Switch->OnClick = [this, State](TWinControl*) { Log << "click" + State(); };
        Switch->OnMouseUp = [this, State](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "up" + State(); };
        QObject::connect(&Switch->Q(), &TCustomDuoflip::toggled, &Switch->Q(), [this] { ++Toggles; });
    }

    // How far the knob of a switch 75 wide goes from end to end: the rectangular one a half,
    // 38; the round one the body (73) less its knob (19) and margins (4).
    int Travel() const { return dynamic_cast<TRoundDuoflipPrivate*>(Switch) ? 50 : 38; }
    QWindow* Window() const { return Form->windowHandle(); }
    QPoint InWindow(QPoint P) const { return Switch->Widget().mapTo(Form.get(), P); }
    QVariantAnimation* Slide() const { return Switch->Widget().findChild<QVariantAnimation*>(QStringLiteral("transition")); }
    // The middle of the knob's half, where a press takes the knob.
    QPoint KnobCentre() const
    {
        const TRect& R = Switch->SliderRect();
        return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    }

    void Press(QPoint At) { QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(At)); }
    void Release(QPoint At) { QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(At)); }
    // Moves the pointer, button held, in steps of a few pixels, as a hand does.
    void MoveTo(QPoint From, QPoint To)
    {
        const int Steps = std::max(1, std::abs(To.x() - From.x()) / 3);
        for (int I = 1; I <= Steps; ++I)
            QTest::mouseMove(Window(), InWindow(From + (To - From) * I / Steps));
    }
    // Presses on the knob's middle and moves Dx pixels with the button held; returns where
    // the pointer is then.
    QPoint PressAndDrag(int Dx)
    {
        const QPoint Start = KnobCentre();
        const QPoint End = Start + QPoint(Dx, 0);
        Press(Start);
        MoveTo(Start, End);
        return End;
    }
    // Holds the slide's clock at the share Fraction of its time.
    void HoldSlideAt(double Fraction)
    {
        QVariantAnimation* A = Slide();
        QVERIFY(A && A->state() != QAbstractAnimation::Stopped);
        A->pause();
        A->setCurrentTime(int(A->duration() * Fraction));
    }
};

// The still pictures of a switch in both states, at Ratio, taken without motion. The
// fixture's records start afresh after it.
struct StillPictures {
    QImage Off;
    QImage On;
};
StillPictures TakeStill(Fixture& F, double Ratio)
{
    TCustomDuoflipPrivate& S = *F.Switch;
    const bool Animated = S.Animated();
    S.SetAnimated(false);
    S.SetChecked(false);
    StillPictures P;
    P.Off = RenderAt(S, Ratio);
    S.SetChecked(true);
    P.On = RenderAt(S, Ratio);
    S.SetChecked(false);
    S.SetAnimated(Animated);
    F.Toggles = 0;
    F.Log.clear();
    return P;
}

} // namespace

class TestMotion : public QObject {
    Q_OBJECT
private slots:
    void offByDefault()
    {
        for (const Kind K : {Kind::Classic, Kind::Round}) {
            Fixture F(K);
            QVERIFY(!F.Switch->Animated() && !F.Switch->Draggable());
            QCOMPARE(F.Switch->Widget().property("animated"), QVariant(false));
            QCOMPARE(F.Switch->Widget().property("draggable"), QVariant(false));
            // Nothing of the motion exists, and a flip is instant as ever.
            QVERIFY(!F.Slide());
            F.Switch->SetChecked(true);
            QVERIFY(!F.Switch->KnobMoving());
            QCOMPARE(F.Switch->KnobPlace(), 1.0);
            // Qt's side writes the same flags.
            QVERIFY(F.Switch->Widget().setProperty("animated", true) && F.Switch->Animated());
            QVERIFY(F.Switch->Widget().setProperty("draggable", true) && F.Switch->Draggable());
        }
    }

    // Every kind slides through pictures of its own and ends on exactly the still picture,
    // mirrored or not, at 1x and 2x; then nothing runs.
    void slideEndsOnTheStillPicture_data()
    {
        QTest::addColumn<Kind>("K");
        QTest::addColumn<bool>("RightToLeft");
        QTest::addColumn<double>("Ratio");
        QTest::newRow("classic") << Kind::Classic << false << 1.0;
        QTest::newRow("classic, right to left, 2x") << Kind::Classic << true << 2.0;
        QTest::newRow("themed") << Kind::Themed << false << 1.0;
        QTest::newRow("themed 2x") << Kind::Themed << false << 2.0;
        QTest::newRow("round") << Kind::Round << false << 1.0;
        QTest::newRow("round, right to left, 1.5x") << Kind::Round << true << 1.5;
    }
    void slideEndsOnTheStillPicture()
    {
        QFETCH(Kind, K);
        QFETCH(bool, RightToLeft);
        QFETCH(double, Ratio);
        Fixture F(K, 200, RightToLeft);
        const StillPictures Still = TakeStill(F, Ratio);
        QVERIFY(Still.Off != Still.On);
        F.Switch->SetAnimated(true);

        // The state, the caption and toggled change at once.
        F.Switch->SetChecked(true);
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Switch->Text(), QStringLiteral("ON"));
        QCOMPARE(F.Toggles, 1);
        QVERIFY(F.Switch->KnobMoving());

        // On its way the knob is between its ends, and the picture is neither state's.
        F.HoldSlideAt(0.5);
        const double Place = F.Switch->KnobPlace();
        QVERIFY2(Place > 0.2 && Place < 0.8, qPrintable(QString::number(Place)));
        const QImage Between = RenderAt(*F.Switch, Ratio);
        QVERIFY(Between != Still.Off && Between != Still.On);
        // Further on, further across: the knob goes towards the on side's end.
        F.HoldSlideAt(0.8);
        const double Later = F.Switch->KnobPlace();
        QVERIFY(RightToLeft ? Later < Place : Later > Place);

        // Arrived, it is the still picture, and nothing runs or repaints any more.
        F.HoldSlideAt(1.0);
        QVERIFY(!F.Switch->KnobMoving());
        QCOMPARE(RenderAt(*F.Switch, Ratio), Still.On);
        // The arrival's own repaint shows the still picture; after it, nothing.
        QTest::qWait(20);
        PaintCounter Counter;
        F.Switch->Widget().installEventFilter(&Counter);
        QTest::qWait(100);
        QCOMPARE(Counter.Paints.value(&F.Switch->Widget()), 0);
        QVERIFY(F.Slide()->state() == QAbstractAnimation::Stopped);
    }

    // While it slides, only the switch's own area is painted again.
    void slideRepaintsOnlyTheSwitch()
    {
        Fixture F(Kind::Classic, 150);
        F.Switch->SetAnimated(true);
        QTest::qWait(50);
        PaintCounter Counter;
        F.Form->installEventFilter(&Counter);
        F.Other->installEventFilter(&Counter);
        F.Switch->Widget().installEventFilter(&Counter);
        F.Switch->Q().toggle();
        QTRY_VERIFY(!F.Switch->KnobMoving());
        QTest::qWait(20);
        QVERIFY2(Counter.Paints.value(&F.Switch->Widget()) >= 3, "frames on the way");
        QCOMPARE(Counter.Paints.value(F.Other), 0);
        QVERIFY(F.Switch->Widget().geometry().contains(Counter.Regions.value(F.Form.get()).boundingRect())
                || Counter.Regions.value(F.Form.get()).isEmpty());
    }

    // A style (or a desktop through it) that asks for no animation gets an instant flip.
    void noAnimationTimeFlipsAtOnce()
    {
        for (const Kind K : {Kind::Classic, Kind::Round}) {
            Fixture F(K, 0);
            const StillPictures Still = TakeStill(F, 1.0);
            F.Switch->SetAnimated(true);
            F.Switch->SetChecked(true);
            QVERIFY(!F.Switch->KnobMoving());
            QCOMPARE(Render(*F.Switch), Still.On);
        }
    }

    // A change during a slide turns the knob round from where it is.
    void changeDuringSlideTurnsRound()
    {
        Fixture F(Kind::Round, 200);
        const StillPictures Still = TakeStill(F, 1.0);
        F.Switch->SetAnimated(true);
        F.Switch->SetChecked(true);
        F.HoldSlideAt(0.5);
        const double Place = F.Switch->KnobPlace();
        F.Switch->SetChecked(false);
        QCOMPARE(F.Toggles, 2);
        QVERIFY(F.Switch->KnobMoving());
        QCOMPARE(F.Switch->KnobPlace(), Place);
        // On the real clock now, back home to the off end.
        QTRY_VERIFY(!F.Switch->KnobMoving());
        QCOMPARE(Render(*F.Switch), Still.Off);
    }

    // The round body's colour goes from one state's to the other's with the knob; the
    // rectangular body takes the new colour at once.
    void roundBodyBlends()
    {
        Fixture F(Kind::Round, 200);
        F.Switch->SetOffColor(0xFF0000); // blue
        F.Switch->SetOnColor(0x0000FF);  // red
        F.Switch->SetText(QString());
        F.Switch->SetOnText(QString());
        F.Switch->SetOffText(QString());
        F.Switch->SetAnimated(true);
        F.Switch->SetChecked(true);
        F.HoldSlideAt(0.5);
        // Away from the knob, which is in the middle now.
        const QColor Body = Render(*F.Switch).pixelColor(8, 12);
        QVERIFY2(Body.red() > 40 && Body.red() < 215 && Body.blue() > 40 && Body.blue() < 215,
                 qPrintable(Body.name()));
    }

    // ---- dragging ----

    // Past halfway the switch flips once, at the release; short of it the knob goes back.
    void dragDecidesBySide_data()
    {
        QTest::addColumn<Kind>("K");
        QTest::addColumn<bool>("RightToLeft");
        QTest::addColumn<double>("Share");
        QTest::addColumn<bool>("Flips");
        QTest::newRow("classic, past halfway") << Kind::Classic << false << 0.7 << true;
        QTest::newRow("classic, short of halfway") << Kind::Classic << false << 0.3 << false;
        QTest::newRow("classic, beyond the end") << Kind::Classic << false << 1.5 << true;
        QTest::newRow("round, past halfway") << Kind::Round << false << 0.7 << true;
        QTest::newRow("round, short of halfway") << Kind::Round << false << 0.3 << false;
        QTest::newRow("themed, right to left, past halfway") << Kind::Themed << true << 0.7 << true;
        QTest::newRow("round, right to left, short") << Kind::Round << true << 0.3 << false;
    }
    void dragDecidesBySide()
    {
        QFETCH(Kind, K);
        QFETCH(bool, RightToLeft);
        QFETCH(double, Share);
        QFETCH(bool, Flips);
        Fixture F(K, 0, RightToLeft);
        // The press takes the focus; the still pictures show it too.
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        const StillPictures Still = TakeStill(F, 1.0);
        F.Switch->SetDraggable(true);
        const QPoint Start = F.KnobCentre();
        // The off knob is at the left end, or at the right one mirrored; on goes the other way.
        const int Direction = F.Switch->KnobPlace() == 0.0 ? 1 : -1;
        const QPoint End = Start + QPoint(int(Direction * F.Travel() * Share), 0);

        F.Press(Start);
        QVERIFY(!F.Switch->Checked());
        F.MoveTo(Start, End);
        QVERIFY(F.Switch->KnobMoving());
        QVERIFY(!F.Switch->Checked());
        // The knob is held inside its track.
        QVERIFY(F.Switch->KnobPlace() >= 0.0 && F.Switch->KnobPlace() <= 1.0);
        const QImage Dragged = Render(*F.Switch);
        QVERIFY(Dragged != Still.Off && Dragged != Still.On);
        F.Release(End);

        QCOMPARE(F.Switch->Checked(), Flips);
        QCOMPARE(F.Toggles, Flips ? 1 : 0);
        QVERIFY(!F.Switch->KnobMoving());
        QCOMPARE(Render(*F.Switch), Flips ? Still.On : Still.Off);
        const QString After = QStringLiteral(" checked=%1").arg(Flips);
        const QStringList Expected = End.x() >= 0 && End.x() < F.Switch->Width()
                                         ? QStringList{"down checked=0", "click" + After, "up" + After}
                                         : QStringList{"down checked=0", "up" + After};
        QCOMPARE(F.Log.join(';'), Expected.join(';'));
    }

    // A press and release on the knob without a drag flips at the release, as a click; a
    // double click flips once.
    void clickStillFlips()
    {
        Fixture F(Kind::Classic, 0);
        F.Switch->SetDraggable(true);
        const QPoint Knob = F.KnobCentre();
        F.Press(Knob);
        // Less than the drag distance is no drag.
        QTest::mouseMove(F.Window(), F.InWindow(Knob + QPoint(TWinControl::DragThreshold() - 1, 0)));
        QVERIFY(!F.Switch->KnobMoving());
        F.Release(Knob);
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Log, (QStringList{"down checked=0", "click checked=1", "up checked=1"}));
        QVERIFY(F.Switch->Widget().hasFocus());

        QTest::mouseDClick(F.Window(), Qt::LeftButton, {}, F.InWindow(F.KnobCentre()));
        QCOMPARE(F.Toggles, 2);
        QVERIFY(!F.Switch->Checked());
    }

    // Each way out of a drag but the release puts the knob back, flips nothing, and leaves no
    // press behind: the next movement drags nothing.
    void cancelPutsTheKnobBack_data()
    {
        QTest::addColumn<int>("Way");
        QTest::newRow("Escape") << 0;
        QTest::newRow("focus loss") << 1;
        QTest::newRow("hide") << 2;
        QTest::newRow("release outside the window") << 3;
        QTest::newRow("disabled") << 4;
        QTest::newRow("Draggable turned off") << 5;
        QTest::newRow("the button came up elsewhere") << 6;
    }
    void cancelPutsTheKnobBack()
    {
        QFETCH(int, Way);
        for (const bool Animated : {false, true}) {
            Fixture F(Kind::Classic, 100);
            F.Switch->SetAnimated(Animated);
            F.Switch->SetDraggable(true);
            const QPoint End = F.PressAndDrag(int(F.Switch->Width() * 0.4));
            QVERIFY(F.Switch->KnobMoving());
            switch (Way) {
            case 0: QTest::keyClick(F.Window(), Qt::Key_Escape); break;
            case 1: F.Other->SetFocus(); break;
            case 2: F.Switch->Widget().hide(); break;
            case 3: F.Release(F.Switch->Widget().mapFrom(F.Form.get(), QPoint(-40, -40))); break;
            case 4: F.Switch->SetEnabled(false); break;
            case 5: F.Switch->SetDraggable(false); break;
            case 6: {
                // A move without the button: its release went to something that held the mouse.
                const QPoint At = End + QPoint(2, 0);
                QMouseEvent Move(QEvent::MouseMove, At, F.Switch->Widget().mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(&F.Switch->Widget(), &Move);
                break;
            }
            }
            QTRY_VERIFY(!F.Switch->KnobMoving());
            QVERIFY(!F.Switch->Checked());
            QCOMPARE(F.Toggles, 0);
            QCOMPARE(F.Switch->KnobPlace(), 0.0);
            F.Switch->Widget().show();
            F.Switch->SetEnabled(true);
            QTest::mouseMove(F.Window(), F.InWindow(End + QPoint(5, 0)));
            QVERIFY(!F.Switch->KnobMoving());
            if (Way != 3)
                F.Release(End);
            QVERIFY(!F.Switch->Checked());
            QCOMPARE(F.Toggles, 0);
        }
    }

    // Animated and draggable: let go past halfway, the knob slides on from where it was let
    // go; toggled comes once.
    void releasedKnobSlidesOn()
    {
        Fixture F(Kind::Round, 200);
        F.Switch->SetAnimated(true);
        F.Switch->SetDraggable(true);
        const QPoint End = F.PressAndDrag(int(F.Switch->Width() * 0.35));
        const double Place = F.Switch->KnobPlace();
        QVERIFY(Place > 0.5 && Place < 1.0);
        F.Release(End);
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Toggles, 1);
        QVERIFY(F.Switch->KnobMoving());
        QVERIFY(F.Switch->KnobPlace() >= Place);
        QTRY_VERIFY(!F.Switch->KnobMoving());
        QCOMPARE(F.Switch->KnobPlace(), 1.0);
        QCOMPARE(F.Toggles, 1);
    }

    // The space bar works as before on a draggable switch, and a disabled one drags nothing.
    void spaceAndDisabled()
    {
        Fixture F(Kind::Classic, 0);
        F.Switch->SetDraggable(true);
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        QTest::keyClick(F.Window(), Qt::Key_Space);
        QVERIFY(F.Switch->Checked());

        F.Switch->SetEnabled(false);
        const QPoint Start = F.KnobCentre();
        F.Press(Start);
        F.MoveTo(Start, Start - QPoint(40, 0));
        QVERIFY(!F.Switch->KnobMoving());
        F.Release(Start - QPoint(40, 0));
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Toggles, 1);
    }

    // A slot of toggled may delete the switch at the release of a drag.
    void deletedByTheFlipOfADrag()
    {
        Fixture F(Kind::Round, 200);
        F.Switch->SetAnimated(true);
        F.Switch->SetDraggable(true);
        const TControlPointer Guard(F.Switch);
        QObject::connect(&F.Switch->Q(), &TCustomDuoflip::toggled, F.Form.get(), [&F] { delete &F.Switch->Widget(); });
        const QPoint EndInWindow = F.InWindow(F.PressAndDrag(50));
        QTest::mouseRelease(F.Window(), Qt::LeftButton, {}, EndInWindow);
        QVERIFY(!Guard);
        QTest::qWait(50);
    }
};

DUOFLIP_TEST_MAIN(TestMotion)
#include "tst_motion.moc"
