// The switch base: construction, input rules, property writes, geometry and notifications,
// driven through real Qt input on the offscreen platform.
#include "CustomDuoflipPrivate.h"
#include "Forms.h"
#include "PictureStore.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QSet>
#include <QSignalSpy>
#include <QWindow>

#include <functional>
#include <memory>

using namespace Korvane_Duoflip;
using namespace Platform;

namespace {

// A switch that records what the base does to it. It adds no behaviour of its own.
class ProbeSwitch : public TCustomDuoflipPrivate {
public:
    using TCustomDuoflipPrivate::TCustomDuoflipPrivate;
    int Invalidations = 0;
    int FocusNotifications = 0;
    int Paints = 0;
    int TextChanges = 0;
    // Whether the window was enabled at each invalidation.
    std::vector<bool> WindowEnabledAtInvalidate;

    void Invalidate() override
    {
        ++Invalidations;
        WindowEnabledAtInvalidate.push_back(EffectivelyEnabled());
        TCustomDuoflipPrivate::Invalidate();
    }
    using TCustomDuoflipPrivate::CreatedParams;
    using TCustomDuoflipPrivate::WMEraseBkgnd;

protected:
    void Paint() override { ++Paints; }
    void TextChanged() override { ++TextChanges; }
    void CMFocusChanged() override
    {
        ++FocusNotifications;
        TCustomDuoflipPrivate::CMFocusChanged();
    }
};

// Which watched widgets got a paint event that covered their whole area.
class PaintEvents : public QObject {
public:
    QSet<QObject*> WholeArea;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint
            && (QRegion(static_cast<QWidget*>(Watched)->rect()) - static_cast<QPaintEvent*>(Event)->region()).isEmpty())
            WholeArea.insert(Watched);
        return false;
    }
};

// A focusable control that is not a switch.
class OtherControl : public TPlainControl {
public:
    explicit OtherControl(QWidget* Owner) : TPlainControl(Owner) { SetTabStop(true); }
};

// A shown, active form holding one switch at (10, 10) and another focusable control.
struct Fixture {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>();
    ProbeSwitch* Switch = TestSupport::MakeSwitch<ProbeSwitch>(Form.get());
    OtherControl* Other = new OtherControl(Form.get());
    QStringList Log;

    Fixture(int Width = 75, int Height = 25)
    {
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        Switch->SetParent(Form.get());
        Switch->SetBounds(10, 10, Width, Height);
        Other->SetParent(Form.get());
        Other->SetBounds(10, 100, 50, 20);
        Form->Show();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Other->SetFocus();
        QTRY_VERIFY(Other->hasFocus());
        const auto State = [this] { return QStringLiteral(" checked=%1").arg(Switch->Checked()); };
        Switch->OnMouseDown = [this, State](TWinControl*, TMouseButton B, TShiftState S, int, int) {
            Log << QStringLiteral("down b=%1 shift=%2").arg(int(B)).arg(S.Bits()) + State();
        };
        Switch->OnMouseUp = [this, State](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "up" + State(); };
        Switch->OnClick = [this, State](TWinControl*) { Log << "click" + State(); };
        Switch->OnDblClick = [this, State](TWinControl*) { Log << "dblclick" + State(); };
        Switch->OnEnter = [this, State](TWinControl*) { Log << "enter" + State(); };
        Switch->OnKeyUp = [this, State](TWinControl*, std::uint16_t& Key, TShiftState) {
            Log << QStringLiteral("keyup %1").arg(Key) + State();
        };
    }
    // Presses go to the window, as the platform delivers them: Qt's own focus-on-press acts
    // on that route, and the switch must keep it from doing so.
    QWindow* Window() const { return Form->windowHandle(); }
    QPoint At(QPoint P) const { return Switch->Widget().mapTo(Form.get(), P); }
    QPoint KnobPoint() const { return QPoint(5, 5); }                          // left half
    QPoint OtherHalfPoint() const { return QPoint(Switch->Width() - 5, 5); }  // right half
    // One more switch, or a host's line edit, on the form at (X, Y).
    ProbeSwitch* AddSwitch(int X, int Y) const
    {
        auto* Added = TestSupport::MakeSwitch<ProbeSwitch>(Form.get());
        Added->SetParent(Form.get());
        Added->SetBounds(X, Y, 75, 25);
        return Added;
    }
    QLineEdit* AddEdit(int X, int Y) const
    {
        auto* Added = new QLineEdit(Form.get());
        Added->setGeometry(X, Y, 80, 20);
        Added->show();
        return Added;
    }
};

const TShiftState Left{ssLeft};

} // namespace

class TestCustomDuoflip : public QObject {
    Q_OBJECT
private slots:
    // The kept pictures are the process's: a switch of a case would copy a picture an
    // earlier case drew where the case counts its drawings.
    void init() { TPictureStore::Instance().Clear(); }

    void constructionDefaults()
    {
        const TestSupport::TScopedSwitch<TCustomDuoflipPrivate> ScopedS;
        TCustomDuoflipPrivate& S = *ScopedS;
        QCOMPARE(S.Width(), 75);
        QCOMPARE(S.Height(), 25);
        QVERIFY(S.TabStop());
        QCOMPARE(S.Widget().focusPolicy(), Qt::StrongFocus);
        QCOMPARE(S.ControlStyle().Bits(), 202u);
        QCOMPARE(S.Font().Name(), QStringLiteral("Tahoma"));
        QVERIFY(S.Font().Style() == TFontStyles{fsBold});
        QCOMPARE(S.Font().Color(), 5592405);
        QVERIFY(!S.ParentFont());
        QCOMPARE(S.OnColor(), 3982678);
        QCOMPARE(S.OffColor(), 14471105);
        QCOMPARE(S.SliderColor(), 15133420);
        QCOMPARE(S.OnText(), QStringLiteral("ON"));
        QCOMPARE(S.OffText(), QStringLiteral("OFF"));
        QVERIFY(S.EmbossedText());
        QVERIFY(!S.Checked());
        QVERIFY(!S.MouseHover());
        // The base leaves the caption empty and the slider rectangle uncomputed.
        QCOMPARE(S.Text(), QString());
        QVERIFY(S.SliderRect() == TRect{});
    }

    void createParamsAddsTransparent()
    {
        Fixture F;
        QVERIFY(F.Switch->CreatedParams().ExStyle & WS_EX_TRANSPARENT);
    }

    void plainPressInsideSliderToggles()
    {
        Fixture F;
        QTest::mouseClick(F.Window(), Qt::LeftButton, Qt::NoModifier, F.At(F.KnobPoint()));
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Switch->Text(), QStringLiteral("ON"));
        QVERIFY(F.Switch->SliderRect() == (TRect{38, 0, 75, 25}));
        QVERIFY(F.Switch->Widget().hasFocus());
        // Toggle and focus come before OnMouseDown; OnClick before OnMouseUp.
        QCOMPARE(F.Log, (QStringList{"enter checked=1", "down b=0 shift=8 checked=1", "click checked=1", "up checked=1"}));
    }

    void plainPressOutsideSliderOnlyFocuses()
    {
        Fixture F;
        F.Switch->SetChecked(true);
        QTest::mouseClick(F.Window(), Qt::LeftButton, Qt::NoModifier, F.At(F.KnobPoint()));
        QVERIFY(F.Switch->Checked());
        QVERIFY(F.Switch->Widget().hasFocus());
        QCOMPARE(F.Log, (QStringList{"enter checked=1", "down b=0 shift=8 checked=1", "click checked=1", "up checked=1"}));
    }

    void releaseOutsideGivesNoClick()
    {
        Fixture F;
        QTest::mousePress(F.Window(), Qt::LeftButton, Qt::NoModifier, F.At(F.KnobPoint()));
        QTest::mouseRelease(F.Window(), Qt::LeftButton, Qt::NoModifier, F.At(QPoint(200, 5)));
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Log, (QStringList{"enter checked=1", "down b=0 shift=8 checked=1", "up checked=1"}));
    }

    void pressesThatDoNotToggle_data()
    {
        QTest::addColumn<int>("Button");
        QTest::addColumn<int>("Modifiers");
        QTest::addColumn<uint>("ExpectedShift");
        QTest::addColumn<bool>("Clicks");
        QTest::newRow("shift+left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << TShiftState{ssShift, ssLeft}.Bits() << true;
        QTest::newRow("ctrl+left") << int(Qt::LeftButton) << int(Qt::ControlModifier) << TShiftState{ssCtrl, ssLeft}.Bits() << true;
        QTest::newRow("alt+left") << int(Qt::LeftButton) << int(Qt::AltModifier) << TShiftState{ssAlt, ssLeft}.Bits() << true;
        QTest::newRow("right") << int(Qt::RightButton) << 0 << TShiftState{ssRight}.Bits() << false;
        QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << TShiftState{ssMiddle}.Bits() << false;
    }
    void pressesThatDoNotToggle()
    {
        QFETCH(int, Button);
        QFETCH(int, Modifiers);
        QFETCH(uint, ExpectedShift);
        QFETCH(bool, Clicks);
        Fixture F;
        // The pointer arrives first (the hover repaints), then the press changes nothing.
        QTest::mouseMove(F.Window(), QPoint(250, 150));
        QTest::mouseMove(F.Window(), F.At(F.KnobPoint()));
        QTRY_VERIFY(F.Switch->MouseHover());
        const int Before = F.Switch->Invalidations;
        QTest::mouseClick(F.Window(), Qt::MouseButton(Button), Qt::KeyboardModifiers(Modifiers), F.At(F.KnobPoint()));
        QVERIFY(!F.Switch->Checked());
        QVERIFY(F.Other->hasFocus());
        QCOMPARE(F.Switch->Invalidations, Before);
        const QString Down = QStringLiteral("down b=%1 shift=%2 checked=0")
                                 .arg(Button == Qt::LeftButton ? 0 : Button == Qt::RightButton ? 1 : 2)
                                 .arg(ExpectedShift);
        QCOMPARE(F.Log.value(0), Down);
        QCOMPARE(F.Log.contains("click checked=0"), Clicks);
    }

    void leftPressWithAnotherButtonHeld()
    {
        Fixture F;
        QTest::mousePress(F.Window(), Qt::RightButton, Qt::NoModifier, F.At(F.KnobPoint()));
        QTest::mousePress(F.Window(), Qt::LeftButton, Qt::NoModifier, F.At(F.KnobPoint()));
        QVERIFY(!F.Switch->Checked());
        QVERIFY(F.Other->hasFocus());
        QCOMPARE(F.Log.value(1), QStringLiteral("down b=0 shift=%1 checked=0").arg(TShiftState{ssLeft, ssRight}.Bits()));
        QTest::mouseRelease(F.Window(), Qt::LeftButton, Qt::NoModifier, F.At(F.KnobPoint()));
        QTest::mouseRelease(F.Window(), Qt::RightButton, Qt::NoModifier, F.At(F.KnobPoint()));
    }

    void touchAndPenDoNotToggle()
    {
        Fixture F;
        // Not the second press of a double click with an earlier case's last press there: the
        // last press is elsewhere.
        QTest::mouseClick(F.Window(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
        // A touch the switch does not take as touch reaches it as a synthesized mouse press.
        QPointingDevice* Touch = QTest::createTouchDevice();
        const QPoint Global = F.Switch->Widget().mapTo(F.Form.get(), F.KnobPoint());
        QTest::touchEvent(F.Form.get(), Touch).press(0, Global);
        QTest::touchEvent(F.Form.get(), Touch).release(0, Global);
        QVERIFY(!F.Log.isEmpty());
        QVERIFY2(F.Log.first().startsWith(QStringLiteral("down b=0 shift=%1").arg(TShiftState{ssLeft, ssTouch}.Bits())),
                 qPrintable(F.Log.join(QStringLiteral("; "))));

        F.Log.clear();
        QPointingDevice Pen(QStringLiteral("pen"), 4711, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                            QInputDevice::Capability::Position, 1, 3);
        QMouseEvent Press(QEvent::MouseButtonPress, F.KnobPoint(), F.Switch->Widget().mapToGlobal(F.KnobPoint()), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier, &Pen);
        QApplication::sendEvent(&F.Switch->Widget(), &Press);
        QCOMPARE(F.Log.value(0), QStringLiteral("down b=0 shift=%1 checked=0").arg(TShiftState{ssLeft, ssPen}.Bits()));
        QVERIFY(!F.Switch->Checked());
        QVERIFY(F.Other->hasFocus());
    }

    void doubleClickTogglesOnce()
    {
        Fixture F;
        // What a double click delivers: press, release, double click, release.
        QTest::mouseClick(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, F.KnobPoint());
        QTest::mouseDClick(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, F.KnobPoint());
        QTest::mouseRelease(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, F.KnobPoint());
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Log.count("click checked=1"), 1);
        QCOMPARE(F.Log.count("dblclick checked=1"), 1);
        // The second press arrives after OnDblClick with ssDouble and is ignored.
        const int Dbl = int(F.Log.indexOf("dblclick checked=1"));
        QCOMPARE(F.Log.value(Dbl + 1), QStringLiteral("down b=0 shift=%1 checked=1").arg(TShiftState{ssLeft, ssDouble}.Bits()));
    }

    void spaceReleaseToggles_data()
    {
        QTest::addColumn<int>("Modifiers");
        QTest::newRow("plain") << 0;
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
        QTest::newRow("alt") << int(Qt::AltModifier);
    }
    void spaceReleaseToggles()
    {
        QFETCH(int, Modifiers);
        Fixture F;
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        F.Log.clear();
        QTest::keyClick(&F.Switch->Widget(), Qt::Key_Space, Qt::KeyboardModifiers(Modifiers));
        QVERIFY(F.Switch->Checked());
        // The modifier keys' own releases come too; the space bar's comes once.
        QCOMPARE(F.Log.filter("keyup 32"), QStringList{"keyup 32 checked=1"});
        QTest::keyClick(&F.Switch->Widget(), Qt::Key_Space, Qt::KeyboardModifiers(Modifiers));
        QVERIFY(!F.Switch->Checked());
        QCOMPARE(F.Switch->Text(), QStringLiteral("OFF"));
    }

    void holdingSpaceTogglesOnce()
    {
        Fixture F;
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        QTest::keyPress(&F.Switch->Widget(), Qt::Key_Space);
        for (int I = 0; I < 5; ++I) {
            QKeyEvent Release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(&F.Switch->Widget(), &Release);
            QKeyEvent Press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(&F.Switch->Widget(), &Press);
        }
        QVERIFY(!F.Switch->Checked());
        QTest::keyRelease(&F.Switch->Widget(), Qt::Key_Space);
        QVERIFY(F.Switch->Checked());
    }

    void otherKeysDoNothing()
    {
        Fixture F;
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        F.Log.clear();
        QTest::keyClick(&F.Switch->Widget(), Qt::Key_Return);
        QTest::keyClick(&F.Switch->Widget(), Qt::Key_A);
        QVERIFY(!F.Switch->Checked());
        QCOMPARE(F.Log, (QStringList{"keyup 13 checked=0", "keyup 65 checked=0"}));
    }

    void equalWritesDoNothing_data()
    {
        QTest::addColumn<std::function<void(TCustomDuoflipPrivate&)>>("Write");
        QTest::newRow("OnColor") << std::function<void(TCustomDuoflipPrivate&)>([](TCustomDuoflipPrivate& S) { S.SetOnColor(3982678); });
        QTest::newRow("OffColor") << std::function<void(TCustomDuoflipPrivate&)>([](TCustomDuoflipPrivate& S) { S.SetOffColor(14471105); });
        QTest::newRow("SliderColor") << std::function<void(TCustomDuoflipPrivate&)>([](TCustomDuoflipPrivate& S) { S.SetSliderColor(15133420); });
        QTest::newRow("EmbossedText") << std::function<void(TCustomDuoflipPrivate&)>([](TCustomDuoflipPrivate& S) { S.SetEmbossedText(true); });
        QTest::newRow("Checked") << std::function<void(TCustomDuoflipPrivate&)>([](TCustomDuoflipPrivate& S) { S.SetChecked(false); });
        QTest::newRow("OnText") << std::function<void(TCustomDuoflipPrivate&)>([](TCustomDuoflipPrivate& S) { S.SetOnText("ON"); });
        QTest::newRow("OffText") << std::function<void(TCustomDuoflipPrivate&)>([](TCustomDuoflipPrivate& S) { S.SetOffText("OFF"); });
    }
    void equalWritesDoNothing()
    {
        QFETCH(std::function<void(TCustomDuoflipPrivate&)>, Write);
        // Never shown, so no window-position change computes the slider rectangle: only a
        // write could, and an equal one must not.
        const TestSupport::TScopedSwitch<ProbeSwitch> ScopedHidden;
        ProbeSwitch& Hidden = *ScopedHidden;
        Hidden.SetWidth(61);
        Write(Hidden);
        QVERIFY(Hidden.SliderRect() == TRect{});
        QCOMPARE(Hidden.Invalidations, 0);
        QCOMPARE(Hidden.TextChanges, 0);
        // Shown: no repaint either.
        Fixture F;
        QTRY_VERIFY(F.Switch->Paints > 0);
        QTest::qWait(20);
        const int Paints = F.Switch->Paints;
        Write(*F.Switch);
        QTest::qWait(50);
        QCOMPARE(F.Switch->Paints, Paints);
    }

    void changedWriteRecomputes()
    {
        const TestSupport::TScopedSwitch<ProbeSwitch> ScopedS;
        ProbeSwitch& S = *ScopedS;
        S.SetWidth(61);
        S.SetOffColor(1);
        QVERIFY(S.SliderRect() == (TRect{0, 0, 30, 25}));
        QCOMPARE(S.Invalidations, 1);
    }

    void textWrites()
    {
        const TestSupport::TScopedSwitch<ProbeSwitch> ScopedS;
        ProbeSwitch& S = *ScopedS;
        S.SetOnText("on"); // differs from "ON": comparisons are case-sensitive
        QCOMPARE(S.Invalidations, 1);
        QCOMPARE(S.Text(), QStringLiteral("OFF")); // the switch is off
        S.SetChecked(true);
        QCOMPARE(S.Text(), QStringLiteral("on"));
        S.SetOffText("");
        S.SetChecked(false);
        QCOMPARE(S.Text(), QString());
        QCOMPARE(S.Invalidations, 4);
    }

    void sliderRect_data()
    {
        QTest::addColumn<int>("Width");
        QTest::addColumn<int>("Split");
        QTest::newRow("75") << 75 << 38;
        QTest::newRow("61 ties to even") << 61 << 30;
        QTest::newRow("63") << 63 << 32;
        QTest::newRow("77 ties to even") << 77 << 38;
        QTest::newRow("60") << 60 << 30;
    }
    void sliderRect()
    {
        QFETCH(int, Width);
        QFETCH(int, Split);
        Fixture F(Width, 25);
        QVERIFY(F.Switch->SliderRect() == (TRect{0, 0, Split, 25}));
        F.Switch->SetChecked(true);
        QVERIFY(F.Switch->SliderRect() == (TRect{Split, 0, Width, 25}));
        // The split column belongs to the on half only.
        F.Switch->SetChecked(false);
        QTest::mouseClick(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(Split, 5));
        QVERIFY(!F.Switch->Checked());
        QTest::mouseClick(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(Split - 1, 5));
        QVERIFY(F.Switch->Checked());
    }

    void fontSizeFollowsHeight_data()
    {
        QTest::addColumn<int>("Height");
        QTest::addColumn<int>("Size");
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("24") << 24 << 9;
        QTest::newRow("25") << 25 << 9;
        QTest::newRow("26") << 26 << 9;
        QTest::newRow("30") << 30 << 11;
        QTest::newRow("60") << 60 << 21;
    }
    void fontSizeFollowsHeight()
    {
        QFETCH(int, Height);
        QFETCH(int, Size);
        const TestSupport::TScopedSwitch<ProbeSwitch> ScopedS;
        ProbeSwitch& S = *ScopedS;
        S.Font().SetHeight(-40); // whatever size it had is replaced
        S.SetHeight(Height);
        S.Widget().show();
        QCOMPARE(S.Font().Size(), Size);
        S.Font().SetSize(30);
        S.SetHeight(Height + 3);
        QCOMPARE(S.Font().Size(), (Height + 3) / 3 + 1);
    }

    void hoverFollowsMouseOutsideCapture()
    {
        Fixture F;
        QTest::mouseMove(F.Form.get(), QPoint(250, 150)); // the pointer may already sit on the knob
        const int Before = F.Switch->Invalidations;
        QTest::mouseMove(&F.Switch->Widget(), F.KnobPoint());
        QTRY_VERIFY(F.Switch->MouseHover());
        QCOMPARE(F.Switch->Invalidations, Before + 1);
        QTest::mouseMove(&F.Switch->Widget(), F.OtherHalfPoint());
        QTRY_VERIFY(!F.Switch->MouseHover());
        QTest::mouseMove(&F.Switch->Widget(), F.KnobPoint());
        QTRY_VERIFY(F.Switch->MouseHover());
        // A left press holds the mouse: moving does not change the flag until release.
        QTest::mousePress(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, F.KnobPoint());
        QCOMPARE(TWinControl::GetCaptureControl(), F.Switch);
        QTest::mouseMove(&F.Switch->Widget(), F.OtherHalfPoint());
        QVERIFY(F.Switch->MouseHover());
        QTest::mouseRelease(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, F.OtherHalfPoint());
        QCOMPARE(TWinControl::GetCaptureControl(), nullptr);
        // Leaving the control clears it.
        QTest::mouseMove(&F.Switch->Widget(), F.KnobPoint());
        QTRY_VERIFY(F.Switch->MouseHover());
        QTest::mouseMove(F.Form.get(), QPoint(250, 150));
        QTRY_VERIFY(!F.Switch->MouseHover());
    }

    void rightPressDoesNotCapture()
    {
        Fixture F;
        QTest::mousePress(&F.Switch->Widget(), Qt::RightButton, Qt::NoModifier, F.KnobPoint());
        QCOMPARE(TWinControl::GetCaptureControl(), nullptr);
        QTest::mouseRelease(&F.Switch->Widget(), Qt::RightButton, Qt::NoModifier, F.KnobPoint());
    }

    void focusMovesNotifyEverySwitchAndRepaintThoseWhoseLookChanges()
    {
        Fixture F;
        // The second switch stands in a plain panel of its own, away from the window's origin.
        auto* Panel = new QWidget(F.Form.get());
        Panel->setGeometry(110, 60, 150, 60);
        Panel->show();
        auto* Second = TestSupport::MakeSwitch<ProbeSwitch>(Panel);
        Second->SetParent(Panel);
        Second->SetBounds(20, 15, 75, 25);
        auto* Third = new OtherControl(F.Form.get());
        Third->SetParent(F.Form.get());
        Third->SetBounds(120, 150, 50, 20);
        QTest::qWait(20);
        // Nothing left to paint before the focus moves.
        F.Form->repaint();
        QCoreApplication::processEvents();
        PaintEvents Painted;
        F.Switch->Widget().installEventFilter(&Painted);
        Second->Widget().installEventFilter(&Painted);
        const int A = F.Switch->Invalidations, B = Second->Invalidations;
        Third->SetFocus();
        QTRY_VERIFY(Third->hasFocus());
        QVERIFY(F.Switch->Invalidations > A);
        QVERIFY(Second->Invalidations > B);
        // Neither held the focus nor gains it: the screen already shows what they would paint.
        QCoreApplication::processEvents();
        QVERIFY(!Painted.WholeArea.contains(&F.Switch->Widget()) && !Painted.WholeArea.contains(&Second->Widget()));
        // The one that gains it is painted again over its whole area, the other still not.
        const int C = Second->Invalidations;
        F.Switch->SetFocus();
        QTRY_VERIFY(Painted.WholeArea.contains(&F.Switch->Widget()));
        QVERIFY(Second->Invalidations > C);
        QCoreApplication::processEvents();
        QVERIFY(!Painted.WholeArea.contains(&Second->Widget()));
    }

    // The form hears of each move of the focus that a control takes part in once, however
    // the focus leaves and arrives; a move between two of the host's own widgets is theirs.
    void eachFocusMoveNotifiesEveryControlOnce()
    {
        Fixture F;
        ProbeSwitch* Second = F.AddSwitch(100, 10);
        QLineEdit* Edit = F.AddEdit(100, 100);
        QLineEdit* OtherEdit = F.AddEdit(100, 130);
        TForm OtherForm;
        auto* Elsewhere = new OtherControl(&OtherForm);
        Elsewhere->SetParent(&OtherForm);
        OtherForm.Show();
        OtherForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&OtherForm));
        F.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F.Form.get()));
        QTRY_VERIFY(F.Other->hasFocus());
        const auto FocusIn = [](QWidget* Widget) {
            return [Widget] {
                if (!Widget->isActiveWindow())
                    Widget->activateWindow();
                Widget->setFocus();
            };
        };
        struct TMove {
            const char* Name;
            std::function<void()> Go;
            QWidget* Focused;
            int Notifications;
        };
        const TMove Moves[] = {
            {"control to switch", FocusIn(&F.Switch->Widget()), &F.Switch->Widget(), 1},
            {"switch to switch", FocusIn(&Second->Widget()), &Second->Widget(), 1},
            {"switch to a host's widget", FocusIn(Edit), Edit, 1},
            {"between the host's widgets", FocusIn(OtherEdit), OtherEdit, 0},
            {"host's widget to switch", FocusIn(&F.Switch->Widget()), &F.Switch->Widget(), 1},
            {"to another window", FocusIn(Elsewhere), Elsewhere, 1},
            {"back from another window", FocusIn(&F.Switch->Widget()), &F.Switch->Widget(), 1},
            {"switch to control", FocusIn(F.Other), F.Other, 1},
        };
        for (const TMove& Move : Moves) {
            const int A = F.Switch->FocusNotifications, B = Second->FocusNotifications;
            Move.Go();
            QTRY_VERIFY2(Move.Focused->hasFocus(), Move.Name);
            QCoreApplication::processEvents();
            QVERIFY2(F.Switch->FocusNotifications - A == Move.Notifications, Move.Name);
            QVERIFY2(Second->FocusNotifications - B == Move.Notifications, Move.Name);
        }
    }

    // A handler of the focus's departure that sends it on elsewhere: the form hears of it, and
    // the next move is told as any other.
    void exitHandlerMovesTheFocusOn()
    {
        Fixture F;
        ProbeSwitch* Second = F.AddSwitch(100, 10);
        QLineEdit* Edit = F.AddEdit(100, 100);
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        F.Switch->OnExit = [&](TWinControl*) {
            F.Switch->OnExit = nullptr;
            Edit->setFocus();
        };
        const int A = Second->FocusNotifications;
        Second->SetFocus();
        QTRY_VERIFY(Edit->hasFocus());
        QVERIFY(!Second->Focused() && Second->FocusNotifications > A);
        const int B = Second->FocusNotifications;
        Second->SetFocus();
        QTRY_VERIFY(Second->Widget().hasFocus());
        QCOMPARE(Second->FocusNotifications - B, 1);
    }

    void enabledChangeInvalidatesFirst()
    {
        Fixture F;
        F.Switch->WindowEnabledAtInvalidate.clear();
        F.Switch->SetEnabled(false);
        QVERIFY(!F.Switch->Widget().isEnabled());
        QCOMPARE(F.Switch->WindowEnabledAtInvalidate, std::vector<bool>{true});
        F.Switch->SetEnabled(true);
        QCOMPARE(F.Switch->WindowEnabledAtInvalidate, (std::vector<bool>{true, false}));
        // A disabled switch takes no input.
        F.Switch->SetEnabled(false);
        QTest::mouseClick(&F.Switch->Widget(), Qt::LeftButton, Qt::NoModifier, F.KnobPoint());
        QVERIFY(!F.Switch->Checked());
    }

    void backgroundErasePaintsNothing()
    {
        const TestSupport::TScopedSwitch<ProbeSwitch> ScopedS;
        ProbeSwitch& S = *ScopedS;
        QImage Image(75, 25, QImage::Format_RGB32);
        Image.fill(QColor(1, 2, 3));
        const QImage Before = Image;
        QPainter Painter(&Image);
        TCanvas Canvas(Painter);
        TWMEraseBkgnd Message{Canvas.Handle()};
        S.WMEraseBkgnd(Message);
        Painter.end();
        QCOMPARE(Message.Result, std::intptr_t(1));
        QCOMPARE(GetBkMode(Message.DC), TRANSPARENT);
        QCOMPARE(Image, Before);
    }

    void baseSwitchPaintsNothing()
    {
        const TestSupport::TScopedSwitch<TCustomDuoflipPrivate> ScopedS;
        TCustomDuoflipPrivate& S = *ScopedS;
        S.Widget().resize(75, 25);
        QImage Image(75, 25, QImage::Format_RGB32);
        Image.fill(QColor(1, 2, 3));
        const QImage Before = Image;
        S.Widget().render(&Image, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(Image, Before);
    }
};

DUOFLIP_TEST_MAIN(TestCustomDuoflip)
#include "tst_customduoflip.moc"
