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
#include <QDebug>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <memory>
#include <tuple>

using Korvane_Duoflip::TCustomDuoflip;
using Korvane_Duoflip::TDuoflip;
using Korvane_Duoflip::TRoundDuoflip;

namespace {

template <typename T>
TDuoflip* MakeSwitch(QWidget* Parent)
{
    return new T(Parent);
}

// A window as a host builds one: a line edit (which has the focus), the switch, a check box,
// in this tab order and in a layout. The switch may be a host's own subclass.
struct THostWindow {
    QPointer<QWidget> Window = new QWidget;
    QLineEdit* Edit = new QLineEdit(Window);
    TDuoflip* Switch;
    QCheckBox* Check = new QCheckBox(QStringLiteral("Other"), Window);

    explicit THostWindow(TDuoflip* (*Make)(QWidget*) = MakeSwitch<TDuoflip>)
        : Switch(Make(Window))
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
    // The middle of the switch's knob, in the window: the middle of its left half while off.
    QPoint Knob() const
    {
        return Switch->mapTo(Window, QPoint(Switch->width() / 4, Switch->height() / 2));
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

// A host's subclass of the switch, as Qt programs extend widgets: it notes each key event as
// it arrives (its event filter sees it first) and once the switch's own handler has returned.
class TKeyNotingSwitch : public TDuoflip {
public:
    explicit TKeyNotingSwitch(QWidget* Parent)
        : TDuoflip(Parent)
    {
        installEventFilter(this);
    }
    QStringList Order;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched == this && Event->type() == QEvent::KeyPress)
            Order << QStringLiteral("press");
        else if (Watched == this && Event->type() == QEvent::KeyRelease)
            Order << QStringLiteral("release");
        return TDuoflip::eventFilter(Watched, Event);
    }
    void keyPressEvent(QKeyEvent* Event) override
    {
        TDuoflip::keyPressEvent(Event);
        Order << QStringLiteral("press handled");
    }
    void keyReleaseEvent(QKeyEvent* Event) override
    {
        TDuoflip::keyReleaseEvent(Event);
        Order << QStringLiteral("release handled");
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

// A switch is a QWidget and one pointer to its private part, which the base holds: a release
// may grow the private part without moving a host's sizes and offsets.
static_assert(sizeof(Korvane_Duoflip::TCustomDuoflip) == sizeof(QWidget) + sizeof(void*));
static_assert(sizeof(Korvane_Duoflip::TDuoflip) == sizeof(Korvane_Duoflip::TCustomDuoflip));
static_assert(sizeof(Korvane_Duoflip::TRoundDuoflip) == sizeof(Korvane_Duoflip::TCustomDuoflip));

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

    // The space bar flips while the switch handles its release: a host sees the press and
    // the release arrive, then toggled, then the switch's own handler return.
    void spaceFlipsWhileTheReleaseIsHandled()
    {
        THostWindow Host(MakeSwitch<TKeyNotingSwitch>);
        QStringList& Order = static_cast<TKeyNotingSwitch*>(Host.Switch)->Order;
        QObject::connect(Host.Switch, &TCustomDuoflip::toggled,
                         [&Order](bool Checked) { Order << QStringLiteral("toggled %1").arg(Checked); });
        QVERIFY(Host.Show());
        QVERIFY(Host.FocusSwitch());
        QTest::keyPress(Host.Handle(), Qt::Key_Space);
        QCOMPARE(Order, (QStringList{QStringLiteral("press"), QStringLiteral("press handled")}));
        QVERIFY(!Host.Switch->isChecked());
        QTest::keyRelease(Host.Handle(), Qt::Key_Space);
        QCOMPARE(Order, (QStringList{QStringLiteral("press"), QStringLiteral("press handled"), QStringLiteral("release"),
                                     QStringLiteral("toggled 1"), QStringLiteral("release handled")}));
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

    void tabFollowsTheFocusPolicy_data()
    {
        QTest::addColumn<int>("Policy");
        QTest::addColumn<bool>("TabStop");
        QTest::newRow("StrongFocus") << int(Qt::StrongFocus) << true;
        QTest::newRow("TabFocus") << int(Qt::TabFocus) << true;
        QTest::newRow("ClickFocus") << int(Qt::ClickFocus) << false;
        QTest::newRow("NoFocus") << int(Qt::NoFocus) << false;
    }
    // Tab and Backtab stop at the switch exactly while its policy has the Tab part, whenever
    // the host sets it.
    void tabFollowsTheFocusPolicy()
    {
        QFETCH(int, Policy);
        QFETCH(bool, TabStop);
        THostWindow Host;
        QVERIFY(Host.Show());
        Host.Switch->setFocusPolicy(Qt::FocusPolicy(Policy));
        QCOMPARE(Host.Switch->focusPolicy(), Qt::FocusPolicy(Policy));
        QTest::keyClick(Host.Handle(), Qt::Key_Tab);
        QTRY_VERIFY((TabStop ? static_cast<QWidget*>(Host.Switch) : Host.Check)->hasFocus());
        Host.Check->setFocus();
        QTRY_VERIFY(Host.Check->hasFocus());
        QTest::keyClick(Host.Handle(), Qt::Key_Backtab);
        QTRY_VERIFY((TabStop ? static_cast<QWidget*>(Host.Switch) : Host.Edit)->hasFocus());
        // Given the Tab part back, it is a stop again.
        Host.Switch->setFocusPolicy(Qt::StrongFocus);
        Host.Edit->setFocus();
        QTRY_VERIFY(Host.Edit->hasFocus());
        QTest::keyClick(Host.Handle(), Qt::Key_Tab);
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

    // ---- the API, as host code and code generated from a .ui file use it ----

    // What HostNames.cpp wrote through every setter, beside the host's own names, reads back
    // through every getter and through Qt's property system, which Designer and uic's code use.
    void everyPropertyBesideTheHostsOwnNames()
    {
        QWidget Window;
        const QList<QWidget*> Switches = HostNames::SwitchesBesideOwnNames(Window);
        QCOMPARE(Switches.size(), 2);
        auto* Square = qobject_cast<TDuoflip*>(Switches[0]);
        auto* Round = qobject_cast<TRoundDuoflip*>(Switches[1]);
        QVERIFY(Square && Round);
        const auto Role = [](QPalette::ColorRole R) { return QGuiApplication::palette().color(QPalette::Active, R); };
        // (switch, property, its getter's value, what was written)
        const std::tuple<TCustomDuoflip*, const char*, QVariant, QVariant> Reads[] = {
            {Square, "checked", Square->isChecked(), true},
            {Square, "onText", Square->onText(), QStringLiteral("Host on")},
            {Square, "offText", Square->offText(), QStringLiteral("none")},
            {Square, "onColor", Square->onColor(), QColor(0, 128, 0)},
            {Square, "offColor", Square->offColor(), QColor(128, 0, 0)},
            {Square, "sliderColor", Square->sliderColor(), QColor(0, 0, 128)},
            {Square, "embossedText", Square->embossedText(), false},
            {Square, "animated", Square->animated(), true},
            {Square, "radius", Square->radius(), 6},
            {Square, "shadow", Square->shadow(), true},
            {Square, "glassEffect", Square->glassEffect(), true},
            {Square, "glassColor", Square->glassColor(), Role(QPalette::Highlight)},
            {Square, "useThemes", Square->useThemes(), true},
            {Round, "checked", Round->isChecked(), true},
            {Round, "onColor", Round->onColor(), Role(QPalette::Highlight)},
            {Round, "offColor", Round->offColor(), Role(QPalette::Base)},
            {Round, "sliderColor", Round->sliderColor(), Role(QPalette::Button)},
            {Round, "disabledColor", Round->disabledColor(), QColor(90, 90, 90)},
            {Round, "sliderWidth", Round->sliderWidth(), 17},
            {Round, "draggable", Round->draggable(), true},
        };
        const auto Fault = [](const char* Name, const char* Route, const QVariant& Value) {
            QString Text;
            QDebug(&Text) << Name << "reads through" << Route << Value;
            return Text.toLocal8Bit();
        };
        for (const auto& [Switch, Name, Read, Written] : Reads) {
            QVERIFY2(Read == Written, Fault(Name, "its getter", Read).constData());
            const QVariant Property = Switch->property(Name);
            QVERIFY2(Property == Written, Fault(Name, "the property system", Property).constData());
        }
        QCOMPARE(Square->geometry(), QRect(0, 0, 90, 30));
        QCOMPARE(Round->sizeHint().height(), 25);
        QCOMPARE(Round->minimumSizeHint(), Round->sizeHint());
    }

    // The pictures the switches keep are held within a limit the host sets, in kilobytes as
    // Qt's pixmap cache's; below it, or with none kept, the switches look exactly as they do
    // with room for all, and a limit below nothing is refused with a warning that names the
    // setter.
    void pictureCacheLimitIsTheHosts()
    {
        const int Default = TCustomDuoflip::pictureCacheLimit();
        const auto Restore = qScopeGuard([Default] { TCustomDuoflip::setPictureCacheLimit(Default); });
        QCOMPARE(Default, 4096);
        QWidget Window;
        auto* Layout = new QVBoxLayout(&Window);
        for (int Row = 0; Row < 4; ++Row) {
            auto* Square = new TDuoflip;
            Square->setOnText(QStringLiteral("On %1").arg(Row));
            Square->setChecked(Row % 2 == 1);
            Layout->addWidget(Square);
            Layout->addWidget(new TRoundDuoflip);
        }
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        const auto Picture = [&Window] {
            QImage Image(Window.size(), QImage::Format_ARGB32_Premultiplied);
            Image.fill(Qt::white);
            Window.render(&Image);
            return Image;
        };
        const QImage Kept = Picture();
        QCOMPARE(Picture(), Kept);
        TCustomDuoflip::setPictureCacheLimit(0);
        QCOMPARE(TCustomDuoflip::pictureCacheLimit(), 0);
        QCOMPARE(Picture(), Kept);
        // Room for a picture or two: the switches take it from each other.
        TCustomDuoflip::setPictureCacheLimit(16);
        QCOMPARE(Picture(), Kept);
        QCOMPARE(Picture(), Kept);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setPictureCacheLimit")));
        TCustomDuoflip::setPictureCacheLimit(-1);
        QCOMPARE(TCustomDuoflip::pictureCacheLimit(), 16);
    }

    // A colour given as a palette role shows the role's colour of the application's palette,
    // after every change of it; a role no colour follows changes nothing and says so.
    void colourRoleFollowsThePalette()
    {
        const QPalette Saved = QGuiApplication::palette();
        const auto Restore = qScopeGuard([&Saved] { QApplication::setPalette(Saved); });
        const auto SetBase = [&Saved](const QColor& Color) {
            QPalette Changed = Saved;
            Changed.setColor(QPalette::Base, Color);
            QApplication::setPalette(Changed);
        };
        const auto Shown = [](QWidget& Switch, const QColor& Color) {
            const QImage Picture = Switch.grab().toImage().convertToFormat(QImage::Format_RGB32);
            int Count = 0;
            for (int Y = 0; Y < Picture.height(); ++Y)
                for (int X = 0; X < Picture.width(); ++X)
                    Count += Picture.pixelColor(X, Y) == Color;
            return Count;
        };
        TRoundDuoflip Switch;
        Switch.resize(Switch.sizeHint());
        Switch.setOffColor(QPalette::Base);
        const QColor First(10, 200, 30), Second(200, 30, 10);
        SetBase(First);
        QCOMPARE(Switch.offColor(), First);
        QVERIFY(Shown(Switch, First) > 100);
        SetBase(Second);
        QCOMPARE(Switch.offColor(), Second);
        QCOMPARE(Shown(Switch, First), 0);
        QVERIFY(Shown(Switch, Second) > 100);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setOffColor")));
        Switch.setOffColor(QPalette::NoRole);
        QCOMPARE(Switch.offColor(), Second);
    }

    // A colour the switch cannot paint as given changes nothing, through its setter and
    // through the property system, and the warning names the setter; an opaque colour of
    // the same kind is taken.
    void colourThatCannotBePaintedIsRefused()
    {
        using TSet = void (*)(TCustomDuoflip&, const QColor&);
        TDuoflip Square;
        TRoundDuoflip Round;
        // (switch, property, its setter)
        const std::tuple<TCustomDuoflip*, const char*, TSet> Setters[] = {
            {&Square, "onColor", [](TCustomDuoflip& S, const QColor& C) { S.setOnColor(C); }},
            {&Square, "offColor", [](TCustomDuoflip& S, const QColor& C) { S.setOffColor(C); }},
            {&Round, "sliderColor", [](TCustomDuoflip& S, const QColor& C) { S.setSliderColor(C); }},
            {&Square, "glassColor", [](TCustomDuoflip& S, const QColor& C) { static_cast<TDuoflip&>(S).setGlassColor(C); }},
            {&Round, "disabledColor",
             [](TCustomDuoflip& S, const QColor& C) { static_cast<TRoundDuoflip&>(S).setDisabledColor(C); }},
        };
        const QColor Refused[] = {QColor(0x0a, 0x14, 0x1e, 0x80), QColor(Qt::transparent), QColor()};
        const QColor Before(1, 2, 3);
        for (const auto& [Switch, Property, Set] : Setters) {
            const QByteArray Name(Property);
            const QByteArray Setter = Switch->metaObject()->className() + QByteArray("::set") + Name.left(1).toUpper() + Name.mid(1);
            const QString Warning = u'^' + QRegularExpression::escape(QLatin1String(Setter)) +
                                    QStringLiteral(": .*; the colour stays as it was$");
            for (const QColor& Colour : Refused) {
                const QByteArray Case = Name + ' ' + Colour.name(QColor::HexArgb).toLatin1();
                Set(*Switch, Before);
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(Warning));
                Set(*Switch, Colour);
                QVERIFY2(Switch->property(Name).value<QColor>() == Before, Case.constData());
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(Warning));
                Switch->setProperty(Name, Colour);
                QVERIFY2(Switch->property(Name).value<QColor>() == Before, Case.constData());
                if (Colour.isValid()) {
                    Set(*Switch, QColor(Colour.rgb()));
                    QVERIFY2(Switch->property(Name).value<QColor>() == QColor(Colour.rgb()), Case.constData());
                }
            }
        }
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
