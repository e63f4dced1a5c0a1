// The switches in a plain Qt program, as a Qt developer meets them: a QApplication of the
// host's own, a line edit, a check box and a push button around them, Qt's own input routes
// (presses and keys delivered through the window, as the platform delivers them) and Qt's
// own API. Built against the installed package; under the sanitizers, a switch touched after
// a slot deleted it fails the suite.
//
// With --switch-on-worker-thread the program makes a switch on a worker thread and exits;
// with --hold-space it shows a window whose switch has the focus and prints each toggle, for
// the end-to-end tests on a real X server; --motion does the same with a sliding, draggable
// switch.
#include <Duoflip/Duoflip.h>
#include <Duoflip/RoundDuoflip.h>

#include "HostNames.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>

using Korvane_Duoflip::TCustomDuoflip;
using Korvane_Duoflip::TDuoflip;
using Korvane_Duoflip::TRoundDuoflip;

namespace {

// A window as a host builds one: a line edit (which has the focus), the switch, a check box,
// in this tab order and in a layout.
struct THostWindow {
    QPointer<QWidget> Window = new QWidget;
    QLineEdit* Edit = new QLineEdit(Window);
    TDuoflip* Switch = new TDuoflip(Window);
    QCheckBox* Check = new QCheckBox(QStringLiteral("Other"), Window);

    THostWindow()
    {
        auto* Rows = new QVBoxLayout(Window);
        Rows->addWidget(Edit);
        Rows->addWidget(Switch);
        Rows->addWidget(Check);
    }
    ~THostWindow() { delete Window; }
    THostWindow(const THostWindow&) = delete;
    THostWindow& operator=(const THostWindow&) = delete;

    // Shown, active, with the focus on the line edit.
    bool Show()
    {
        Window->show();
        Window->activateWindow();
        if (!QTest::qWaitForWindowActive(Window))
            return false;
        Edit->setFocus();
        return QTest::qWaitFor([this] { return Edit->hasFocus(); });
    }
    QWindow* Handle() const { return Window->windowHandle(); }
    // The middle of the switch's knob, in the window.
    QPoint Knob() const
    {
        const Platform::TRect& R = Switch->SliderRect();
        return Switch->mapTo(Window, QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2));
    }
    // A left click on the knob through the window, the route the platform's presses take.
    void ClickKnob(Qt::KeyboardModifiers Modifiers = Qt::NoModifier) const
    {
        QTest::mouseClick(Handle(), Qt::LeftButton, Modifiers, Knob());
    }
    bool FocusSwitch() const
    {
        Switch->setFocus();
        return QTest::qWaitFor([this] { return Switch->hasFocus(); });
    }
};

// How a test makes the switch flip.
enum class TRoute { Press, Space, SetChecked, SetProperty, AccessibleToggle };

void Flip(THostWindow& Host, TRoute Route)
{
    switch (Route) {
    case TRoute::Press:
        Host.ClickKnob();
        break;
    case TRoute::Space:
        QTest::keyClick(Host.Handle(), Qt::Key_Space);
        break;
    case TRoute::SetChecked:
        Host.Switch->setChecked(true);
        break;
    case TRoute::SetProperty:
        Host.Switch->setProperty("checked", true);
        break;
    case TRoute::AccessibleToggle: {
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Host.Switch);
        QVERIFY(Accessible && Accessible->actionInterface());
        Accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
}

// The child process's part of the thread test.
int MakeSwitchOnWorkerThread(int argc, char** argv)
{
    QApplication App(argc, argv);
    std::unique_ptr<QThread> Worker(QThread::create([] { TDuoflip Switch; }));
    Worker->start();
    Worker->wait();
    std::puts("made a switch on a worker thread");
    return 0;
}

// The program the end-to-end test drives: a switch with the focus, each toggle on stdout.
// With --motion the switch slides and can be dragged, and the program first prints where
// the knob's middle and the switch lie in the window ("knob X Y", "switch X Y W H").
int ShowForEndToEnd(int argc, char** argv, bool Motion)
{
    QApplication App(argc, argv);
    THostWindow Host;
    Host.Window->setWindowTitle(QStringLiteral("Duoflip host"));
    Host.Switch->setAnimated(Motion);
    Host.Switch->setDraggable(Motion);
    QObject::connect(Host.Switch, &TCustomDuoflip::toggled, [](bool Checked) {
        std::printf("toggled %d\n", Checked ? 1 : 0);
        std::fflush(stdout);
    });
    Host.Window->show();
    Host.Switch->setFocus();
    if (Motion) {
        // Once the layout has placed the switch.
        QTimer::singleShot(0, Host.Switch, [&Host] {
            const QPoint Knob = Host.Knob();
            const QRect At(Host.Switch->mapTo(Host.Window, QPoint()), Host.Switch->size());
            std::printf("knob %d %d\nswitch %d %d %d %d\n", Knob.x(), Knob.y(), At.x(), At.y(), At.width(),
                        At.height());
            std::fflush(stdout);
        });
    }
    return App.exec();
}

} // namespace

Q_DECLARE_METATYPE(TRoute)

class HostTest : public QObject {
    Q_OBJECT

private slots:
    // ---- lifetime: a slot of toggled may delete the switch or its window ----

    void toggledSlotDeletes_data()
    {
        QTest::addColumn<TRoute>("Route");
        QTest::addColumn<bool>("WholeWindow");
        QTest::addColumn<bool>("Later");
        const std::pair<const char*, TRoute> Routes[] = {
            {"press", TRoute::Press},
            {"space", TRoute::Space},
            {"setChecked", TRoute::SetChecked},
            {"setProperty", TRoute::SetProperty},
            {"accessible toggle", TRoute::AccessibleToggle},
        };
        for (const auto& [Name, Route] : Routes) {
            QTest::addRow("%s deletes the switch", Name) << Route << false << false;
            QTest::addRow("%s deletes the window", Name) << Route << true << false;
        }
        QTest::addRow("press, deleteLater") << TRoute::Press << false << true;
    }
    void toggledSlotDeletes()
    {
        QFETCH(TRoute, Route);
        QFETCH(bool, WholeWindow);
        QFETCH(bool, Later);
        THostWindow Host;
        QVERIFY(Host.Show());
        if (Route == TRoute::Space)
            QVERIFY(Host.FocusSwitch());
        QPointer<QWidget> Victim = WholeWindow ? Host.Window.data() : static_cast<QWidget*>(Host.Switch);
        QPointer<TDuoflip> Switch = Host.Switch;
        int Toggles = 0;
        QObject::connect(Host.Switch, &TCustomDuoflip::toggled, [&] {
            ++Toggles;
            if (Later)
                Victim->deleteLater();
            else
                delete Victim;
        });
        Flip(Host, Route);
        QCOMPARE(Toggles, 1);
        QTRY_VERIFY(!Victim);
        QVERIFY(!Switch);
        // Whatever the input left queued runs with the switch gone.
        QTest::qWait(50);
        if (!WholeWindow) {
            QVERIFY(Host.Window);
            QVERIFY(Host.Edit->isVisible());
        }
    }

    // ---- keys ----

    void shortcutTakesTheSpaceBar()
    {
        THostWindow Host;
        auto* Shortcut = new QShortcut(QKeySequence(Qt::Key_Space), Host.Window);
        QSignalSpy Activated(Shortcut, &QShortcut::activated);
        QSignalSpy Toggled(Host.Switch, &TCustomDuoflip::toggled);
        QVERIFY(Host.Show());
        QVERIFY(Host.FocusSwitch());
        QTest::keyClick(Host.Handle(), Qt::Key_Space);
        QCOMPARE(Activated.count(), 1);
        QCOMPARE(Toggled.count(), 0);
        QVERIFY(!Host.Switch->isChecked());
    }

    void spacePressedElsewhereFlipsNothing()
    {
        THostWindow Host;
        QSignalSpy Toggled(Host.Switch, &TCustomDuoflip::toggled);
        QVERIFY(Host.Show());
        QTest::keyPress(Host.Handle(), Qt::Key_Space);
        QTest::keyClick(Host.Handle(), Qt::Key_Tab);
        QTRY_VERIFY(Host.Switch->hasFocus());
        QTest::keyRelease(Host.Handle(), Qt::Key_Space);
        QCOMPARE(Toggled.count(), 0);
        QVERIFY(!Host.Switch->isChecked());
        // The next whole press and release of its own flips it.
        QTest::keyClick(Host.Handle(), Qt::Key_Space);
        QCOMPARE(Toggled.count(), 1);
    }

    void spaceFlipsAtTheReleaseBeforeOnKeyUp()
    {
        THostWindow Host;
        QStringList Order;
        QObject::connect(Host.Switch, &TCustomDuoflip::toggled,
                         [&Order](bool Checked) { Order << QStringLiteral("toggled %1").arg(Checked); });
        Host.Switch->OnKeyDown = [&Order](Platform::TWinControl*, std::uint16_t&, Platform::TShiftState) {
            Order << QStringLiteral("OnKeyDown");
        };
        Host.Switch->OnKeyUp = [&Order](Platform::TWinControl*, std::uint16_t&, Platform::TShiftState) {
            Order << QStringLiteral("OnKeyUp");
        };
        QVERIFY(Host.Show());
        QVERIFY(Host.FocusSwitch());
        QTest::keyPress(Host.Handle(), Qt::Key_Space);
        QCOMPARE(Order, QStringList{QStringLiteral("OnKeyDown")});
        QVERIFY(!Host.Switch->isChecked());
        QTest::keyRelease(Host.Handle(), Qt::Key_Space);
        QCOMPARE(Order, (QStringList{QStringLiteral("OnKeyDown"), QStringLiteral("toggled 1"), QStringLiteral("OnKeyUp")}));
        QVERIFY(Host.Switch->isChecked());
    }

    // ---- focus policy ----

    void pressAndFocusPolicy_data()
    {
        QTest::addColumn<int>("Policy"); // -1: the switch's own default
        QTest::addColumn<bool>("TakesFocus");
        QTest::newRow("default") << -1 << true;
        QTest::newRow("NoFocus") << int(Qt::NoFocus) << false;
        QTest::newRow("TabFocus") << int(Qt::TabFocus) << false;
        QTest::newRow("ClickFocus") << int(Qt::ClickFocus) << true;
    }
    void pressAndFocusPolicy()
    {
        QFETCH(int, Policy);
        QFETCH(bool, TakesFocus);
        THostWindow Host;
        if (Policy >= 0)
            Host.Switch->setFocusPolicy(Qt::FocusPolicy(Policy));
        else
            QCOMPARE(Host.Switch->focusPolicy(), Qt::StrongFocus);
        QVERIFY(Host.Show());
        Host.ClickKnob();
        QVERIFY(Host.Switch->isChecked());
        QTest::qWait(20);
        QCOMPARE(Host.Switch->hasFocus(), TakesFocus);
        QCOMPARE(Host.Edit->hasFocus(), !TakesFocus);
        // Space goes where the focus went: to the line edit, not to the switch.
        if (!TakesFocus) {
            QTest::keyClick(Host.Handle(), Qt::Key_Space);
            QVERIFY(Host.Switch->isChecked());
            QCOMPARE(Host.Edit->text(), QStringLiteral(" "));
        }
    }

    void tabStopIsTheTabPartOfThePolicy()
    {
        THostWindow Host;
        QVERIFY(Host.Switch->TabStop());
        Host.Switch->SetTabStop(false);
        QCOMPARE(Host.Switch->focusPolicy(), Qt::ClickFocus);
        Host.Switch->setFocusPolicy(Qt::TabFocus);
        QVERIFY(Host.Switch->TabStop());
        Host.Switch->setFocusPolicy(Qt::NoFocus);
        QVERIFY(!Host.Switch->TabStop());
        Host.Switch->SetTabStop(true);
        QCOMPARE(Host.Switch->focusPolicy(), Qt::TabFocus);
        Host.Switch->setFocusPolicy(Qt::ClickFocus);
        QVERIFY(!Host.Switch->TabStop());

        // Tab passes by a switch without a tab stop.
        QVERIFY(Host.Show());
        QTest::keyClick(Host.Handle(), Qt::Key_Tab);
        QTRY_VERIFY(Host.Check->hasFocus());
        Host.Switch->SetTabStop(true);
        QTest::keyClick(Host.Handle(), Qt::Key_Backtab);
        QTRY_VERIFY(Host.Switch->hasFocus());
    }

    void shiftClickNeitherFlipsNorFocuses()
    {
        THostWindow Host;
        QVERIFY(Host.Show());
        Host.ClickKnob(Qt::ShiftModifier);
        QTest::qWait(20);
        QVERIFY(!Host.Switch->isChecked());
        QVERIFY(Host.Edit->hasFocus());
    }

    // ---- the Qt-style API, as code generated from a .ui file uses it ----

    void qtStyleAccessors()
    {
        QWidget Window;
        auto* Square = new TDuoflip(&Window);
        Square->setObjectName(QStringLiteral("square"));
        Square->setOnText(QStringLiteral("An"));
        Square->setOffText(QStringLiteral("Aus"));
        Square->setOnColor(QColor(0, 128, 0));
        Square->setOffColor(QColor(128, 0, 0));
        Square->setSliderColor(QColor(0, 0, 128));
        Square->setEmbossedText(false);
        Square->setRadius(6);
        Square->setShadow(true);
        Square->setGlassEffect(true);
        Square->setGlassColor(QColor(200, 200, 255));
        Square->setUseThemes(true);
        Square->setChecked(true);
        QVERIFY(Square->isChecked());
        QCOMPARE(Square->onText(), QStringLiteral("An"));
        QCOMPARE(Square->offText(), QStringLiteral("Aus"));
        QCOMPARE(Square->onColor(), QColor(0, 128, 0));
        QCOMPARE(Square->offColor(), QColor(128, 0, 0));
        QCOMPARE(Square->sliderColor(), QColor(0, 0, 128));
        QVERIFY(!Square->embossedText());
        QCOMPARE(Square->radius(), 6);
        QVERIFY(Square->shadow());
        QVERIFY(Square->glassEffect());
        QCOMPARE(Square->glassColor(), QColor(200, 200, 255));
        QVERIFY(Square->useThemes());
        // The framework's side reads the same state.
        QVERIFY(Square->Checked());
        QCOMPARE(Square->OnText(), QStringLiteral("An"));
        QCOMPARE(int(Square->Radius()), 6);
        QCOMPARE(Square->OnColor(), Platform::QColorToColor(QColor(0, 128, 0)));

        auto* Round = new TRoundDuoflip(&Window);
        Round->setDisabledColor(QColor(90, 90, 90));
        Round->setSliderWidth(17);
        QCOMPARE(Round->disabledColor(), QColor(90, 90, 90));
        QCOMPARE(Round->sliderWidth(), 17);
        QCOMPARE(Round->SliderWidth(), 17u);
        // And so does Qt's property system, which Designer and QML use.
        QCOMPARE(Round->property("sliderWidth").toInt(), 17);
        QCOMPARE(Square->property("onText").toString(), QStringLiteral("An"));
        QCOMPARE(Square->property("radius").toInt(), 6);
        QCOMPARE(Square->property("checked").toBool(), true);
    }

    void integerWritesAreClamped_data()
    {
        QTest::addColumn<int>("Written");
        QTest::addColumn<int>("Radius");
        QTest::addColumn<int>("SliderWidth");
        QTest::newRow("negative") << -5 << 0 << 0;
        QTest::newRow("beyond a byte") << 300 << 255 << 300;
        QTest::newRow("in range") << 12 << 12 << 12;
    }
    void integerWritesAreClamped()
    {
        QFETCH(int, Written);
        QFETCH(int, Radius);
        QFETCH(int, SliderWidth);
        TDuoflip Square;
        TRoundDuoflip Round;
        Square.setRadius(Written);
        Round.setSliderWidth(Written);
        QCOMPARE(Square.radius(), Radius);
        QCOMPARE(Round.sliderWidth(), SliderWidth);
        Square.setProperty("radius", Written);
        Round.setProperty("sliderWidth", Written);
        QCOMPARE(Square.radius(), Radius);
        QCOMPARE(Round.sliderWidth(), SliderWidth);
    }

    void toggleSlotOnAButton()
    {
        QWidget Window;
        auto* Button = new QPushButton(QStringLiteral("Flip"), &Window);
        auto* Switch = new TRoundDuoflip(&Window);
        QObject::connect(Button, &QPushButton::clicked, Switch, &TCustomDuoflip::toggle);
        QSignalSpy Toggled(Switch, &TCustomDuoflip::toggled);
        Button->click();
        QVERIFY(Switch->isChecked());
        Button->click();
        QVERIFY(!Switch->isChecked());
        QCOMPARE(Toggled.count(), 2);
        QCOMPARE(Toggled.at(0).at(0).toBool(), true);
        QCOMPARE(Toggled.at(1).at(0).toBool(), false);
    }

    // ---- installed headers ----

    void hostNamesBesideTheSwitches()
    {
        QWidget Window;
        const QList<QWidget*> Switches = HostNames::SwitchesBesideOwnNames(Window);
        QCOMPARE(Switches.size(), 2);
        auto* Square = qobject_cast<TDuoflip*>(Switches[0]);
        auto* Round = qobject_cast<TRoundDuoflip*>(Switches[1]);
        QVERIFY(Square && Round);
        QCOMPARE(Square->onText(), QStringLiteral("Host on"));
        QCOMPARE(Square->onColor(), QColor(0, 255, 0));
        QCOMPARE(Square->Font().Size(), 11);
        QCOMPARE(Round->offText(), QStringLiteral("none"));
        QCOMPARE(Round->OffColor(), Platform::clFuchsia);
    }

    void everyFreeFunctionLinksAndWorks()
    {
        QWidget Window;
        const QStringList Failures = HostNames::CallEveryFreeFunction(Window);
        QVERIFY2(Failures.isEmpty(), qPrintable(Failures.join(QStringLiteral("; "))));
    }

    // ---- threads ----

    void switchOnAWorkerThreadAsserts()
    {
#ifndef DUOFLIP_LIBRARY_ASSERTS
        QSKIP("the installed library was built without assertions");
#else
        QProcess Child;
        Child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--switch-on-worker-thread")});
        QVERIFY(Child.waitForFinished(60000));
        const QString Output = QString::fromLocal8Bit(Child.readAllStandardOutput() + Child.readAllStandardError());
        QCOMPARE(Child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(Output.contains(QStringLiteral("create and use them on the GUI thread only")), qPrintable(Output));
        QVERIFY(!Output.contains(QStringLiteral("made a switch on a worker thread")));
#endif
    }
};

int main(int argc, char** argv)
{
    const QByteArray Mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (Mode == "--switch-on-worker-thread")
        return MakeSwitchOnWorkerThread(argc, argv);
    if (Mode == "--hold-space" || Mode == "--motion")
        return ShowForEndToEnd(argc, argv, Mode == "--motion");
    QApplication App(argc, argv);
    HostTest Suite;
    return QTest::qExec(&Suite, argc, argv);
}

#include "tst_host.moc"
