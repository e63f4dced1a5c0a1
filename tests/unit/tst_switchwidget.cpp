// The switches as Qt widgets in a plain Qt window: their properties, the toggled signal and
// its place among the framework's events, size hints in Qt's layouts, Qt's enabled state,
// what assistive technology sees, and the round switch's focus mark.
#include "DuoflipPrivate.h"
#include "RoundDuoflipPrivate.h"
#include "SwitchProbe.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <functional>

using namespace Korvane_Duoflip;
using namespace Platform;
using namespace TestSupport;

namespace {

// A plain Qt window, shown and active: a container holding the switch at (10, 10), and a line
// edit outside it that holds the focus.
template <typename T>
struct THosted {
    // Host has to be declared first: members are initialised in declaration order, and the
    // container, the switch and the line edit below take it, or a child of it, as their parent.
    QWidget Host;
    QWidget* Container = new QWidget(&Host);
    T* Switch = NewSwitch<T>(Container);
    QLineEdit* Other = new QLineEdit(&Host);
    QStringList Log;

    // Shows the window and settles the focus on the line edit first, and connects the handlers
    // only then, so the log starts without the events of the set-up. A test that moves the focus
    // itself still has to clear the log before it compares.
    THosted()
    {
        Host.resize(300, 200);
        Container->setGeometry(0, 0, 200, 100);
        Switch->SetParent(Container);
        Switch->SetBounds(10, 10, 75, 25);
        Other->setGeometry(10, 150, 100, 20);
        Host.show();
        Host.activateWindow();
        // Activation is asynchronous, and a widget has the focus only in the active window, so the
        // focus request below waits for it.
        QVERIFY(QTest::qWaitForWindowActive(&Host));
        // Keeps the focus off the switch, so that a first press on it also brings an enter event.
        // The press row of toggledOncePerChange counts on that.
        Other->setFocus();
        QTRY_VERIFY(Other->hasFocus());
        // The signal and the framework's handlers write to one list, which is what lets a test
        // compare their order and not just their number. The bool prints as 0 or 1, so switching
        // on logs "toggled 1".
        QObject::connect(&Switch->Q(), &TCustomDuoflip::toggled, [this](bool On) { Log << QStringLiteral("toggled %1").arg(On); });
        Switch->OnEnter = [this](TWinControl*) { Log << "enter"; };
        Switch->OnMouseDown = [this](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "down"; };
        Switch->OnClick = [this](TWinControl*) { Log << "click"; };
        Switch->OnMouseUp = [this](TWinControl*, TMouseButton, TShiftState, int, int) { Log << "up"; };
        Switch->OnKeyUp = [this](TWinControl*, std::uint16_t& Key, TShiftState) { Log << QStringLiteral("keyup %1").arg(Key); };
    }
    // Read afresh at each call, because the knob changes sides with the state: a second press has
    // to aim at where the knob stands by then.
    QPoint KnobPoint() const { return ToQRect(Switch->SliderRect()).center(); }
};

using TSwitchAction = std::function<void(THosted<TDuoflipPrivate>&)>;
using TSwitchRead = std::function<QVariant(const TCustomDuoflipPrivate&)>;
using TSwitchMaker = std::function<TCustomDuoflipPrivate*(QWidget*)>;

// Packs the making of a switch into a function that a data row can store. The result is typed as
// the common base class, so one test body serves both the rectangular and the round switch.
template <typename T>
TSwitchMaker Maker(std::function<void(T&)> Setup = {})
{
    // Setup is captured by value because the maker outlives the call that built it. It runs after
    // SetParent, so the settings land on a switch that already has its parent. The test for an
    // empty function is needed: calling an empty std::function throws.
    return [Setup](QWidget* Parent) {
        T* S = NewSwitch<T>(Parent);
        S->SetParent(Parent);
        if (Setup)
            Setup(*S);
        return S;
    };
}

// A switch that logs its enabled notification: the window's and its own state when the switch
// invalidates (its handler's own part) and the window's once the inherited handler has run.
class TEnabledProbe : public TDuoflipPrivate {
public:
    using TDuoflipPrivate::TDuoflipPrivate;
    QStringList Log;
    void Invalidate() override
    {
        // Logged before the inherited call, so the entry holds the state at the moment of the
        // request. "window" is the effective state, which a disabled container also turns off;
        // "own" is the switch's own flag.
        Log << QStringLiteral("invalidate window=%1 own=%2").arg(EffectivelyEnabled()).arg(Enabled());
        TDuoflipPrivate::Invalidate();
    }

protected:
    // The inherited handler runs first and invalidates on its way, so "invalidate" comes before
    // "handled" in the log. Logging before the inherited call would turn the order round and break
    // the expected lists.
    void CMEnabledChanged() override
    {
        TDuoflipPrivate::CMEnabledChanged();
        Log << QStringLiteral("handled window=%1").arg(EffectivelyEnabled());
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the test of the same name. The tests build their own window or switch, so one may change
// text, focus or enabled state without putting it back for the next.
class TestSwitchWidget : public QObject {
    Q_OBJECT
private slots:
    // Qt's item delegates and data mappers find the value to edit through the user property, and
    // bindings watch its notify signal. The second half writes through that property and looks for
    // the full effect: state, caption and knob.
    void checkedIsTheNotifyingUserProperty()
    {
        THosted<TDuoflipPrivate> F;
        const QMetaProperty User = F.Switch->Widget().metaObject()->userProperty();
        QCOMPARE(User.name(), "checked");
        QCOMPARE(User.notifySignal().name(), QByteArray("toggled"));
        QCOMPARE(F.Switch->Widget().property("checked").typeId(), QMetaType::Bool);
        QVERIFY(F.Switch->Widget().setProperty("checked", true));
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Switch->Text(), QStringLiteral("ON"));
        // On a switch 75 wide the knob of the on state runs from 38, half the width rounded up, to
        // the right edge.
        QVERIFY(F.Switch->SliderRect() == (TRect{38, 0, 75, 25}));
        QCOMPARE(F.Switch->Widget().property("checked"), QVariant(true));
    }

    // A row names the Qt property, the value written through it, how to read the result from the
    // switch and what to expect there. The written value must differ from the default, since the
    // test recognises a setter by the work a changing write sets off.
    void propertiesGoThroughTheSetters_data()
    {
        QTest::addColumn<TSwitchMaker>("Make");
        QTest::addColumn<QByteArray>("Name");
        QTest::addColumn<QVariant>("Written");
        QTest::addColumn<TSwitchRead>("Read");
        QTest::addColumn<QVariant>("Expected");
        const auto Rect = Maker<TDuoflipPrivate>();
        const auto Round = Maker<TRoundDuoflipPrivate>();
        // The getter belongs to the derived class while the row's reader receives the base, hence
        // the cast down. It is valid only if the row also builds its switch with the matching
        // maker: Rect with AsRect, Round with AsRound.
        const auto AsRect = [](auto Get) {
            return TSwitchRead([Get](const TCustomDuoflipPrivate& S) { return QVariant::fromValue(Get(static_cast<const TDuoflipPrivate&>(S))); });
        };
        const auto AsRound = [](auto Get) {
            return TSwitchRead([Get](const TCustomDuoflipPrivate& S) { return QVariant::fromValue(Get(static_cast<const TRoundDuoflipPrivate&>(S))); });
        };
        QTest::newRow("onText") << Rect << QByteArray("onText") << QVariant("An") << TSwitchRead([](const TCustomDuoflipPrivate& S) { return QVariant(S.OnText()); }) << QVariant("An");
        QTest::newRow("offText") << Round << QByteArray("offText") << QVariant("Aus") << TSwitchRead([](const TCustomDuoflipPrivate& S) { return QVariant(S.Text()); }) << QVariant("Aus");
        // The switch holds colours as numbers with red in the lowest byte, so QColor(1, 2, 3)
        // becomes 0x030201. Blue, in the glassColor row, becomes 0xFF0000 for the same reason.
        QTest::newRow("onColor") << Rect << QByteArray("onColor") << QVariant(QColor(1, 2, 3)) << TSwitchRead([](const TCustomDuoflipPrivate& S) { return QVariant(S.OnColor()); }) << QVariant(0x030201);
        QTest::newRow("offColor") << Round << QByteArray("offColor") << QVariant(QColor(10, 20, 30)) << TSwitchRead([](const TCustomDuoflipPrivate& S) { return QVariant(S.OffColor()); }) << QVariant(0x1E140A);
        QTest::newRow("sliderColor") << Rect << QByteArray("sliderColor") << QVariant(QColor(Qt::red)) << TSwitchRead([](const TCustomDuoflipPrivate& S) { return QVariant(S.SliderColor()); }) << QVariant(0x0000FF);
        QTest::newRow("embossedText") << Round << QByteArray("embossedText") << QVariant(false) << TSwitchRead([](const TCustomDuoflipPrivate& S) { return QVariant(S.EmbossedText()); }) << QVariant(false);
        QTest::newRow("radius") << Rect << QByteArray("radius") << QVariant(7) << AsRect([](const TDuoflipPrivate& S) { return int(S.Radius()); }) << QVariant(7);
        // Held to the top of the range and not cut to its low byte, which would make 44 of 300.
        QTest::newRow("radius held to a byte") << Rect << QByteArray("radius") << QVariant(300) << AsRect([](const TDuoflipPrivate& S) { return int(S.Radius()); }) << QVariant(255);
        QTest::newRow("shadow") << Rect << QByteArray("shadow") << QVariant(false) << AsRect([](const TDuoflipPrivate& S) { return S.Shadow(); }) << QVariant(false);
        QTest::newRow("glassEffect") << Rect << QByteArray("glassEffect") << QVariant(false) << AsRect([](const TDuoflipPrivate& S) { return S.GlassEffect(); }) << QVariant(false);
        QTest::newRow("glassColor") << Rect << QByteArray("glassColor") << QVariant(QColor(0, 0, 255)) << AsRect([](const TDuoflipPrivate& S) { return S.GlassColor(); }) << QVariant(0xFF0000);
        QTest::newRow("useThemes") << Rect << QByteArray("useThemes") << QVariant(true) << AsRect([](const TDuoflipPrivate& S) { return S.UseThemes(); }) << QVariant(true);
        QTest::newRow("disabledColor") << Round << QByteArray("disabledColor") << QVariant(QColor(0, 255, 0)) << AsRound([](const TRoundDuoflipPrivate& S) { return S.DisabledColor(); }) << QVariant(0x00FF00);
        // The getter returns an unsigned value, so the expected variant is unsigned too, while the
        // property is written as an int. The read-back check at the end of the test therefore
        // compares this row with the written value.
        QTest::newRow("sliderWidth") << Round << QByteArray("sliderWidth") << QVariant(30) << AsRound([](const TRoundDuoflipPrivate& S) { return S.SliderWidth(); }) << QVariant(30u);
    }
    void propertiesGoThroughTheSetters()
    {
        QFETCH(TSwitchMaker, Make);
        QFETCH(QByteArray, Name);
        QFETCH(QVariant, Written);
        QFETCH(TSwitchRead, Read);
        QFETCH(QVariant, Expected);
        QWidget Host;
        TCustomDuoflipPrivate* S = Make(&Host);
        // Never shown, so only a changing write brings the slider rectangle up to the width.
        S->SetWidth(63);
        // Shows that the rectangle is still out of date before the write. Without this check the
        // same comparison after the write could pass although no setter had run.
        QVERIFY(S->SliderRect() != (TRect{0, 0, 32, 25}));
        QVERIFY(S->Widget().setProperty(Name, Written));
        QCOMPARE(Read(*S), Expected);
        // The knob of the off state takes half of the 63 pixels, rounded up to 32.
        QVERIFY(S->SliderRect() == (TRect{0, 0, 32, 25}));
        // Qt reads back what was written, or what the switch held it to.
        QVariant Back = S->Widget().property(Name);
        // The property may come back in a type other than the one written, so it is converted
        // before the comparison.
        QVERIFY(Back.convert(Written.metaType()));
        // With equal types the switch's own value counts: a radius written as 300 has to read back
        // as 255. With different types, as for a colour written as QColor and held as a number,
        // the written value is the one that can be compared.
        QCOMPARE(Back, Expected.metaType() == Written.metaType() ? Expected : Written);
    }

    // A system colour is a symbolic value that stands for a palette entry. The property has to
    // show it as a real colour without losing the symbol when that same colour is written back.
    void colourPropertiesKeepSystemColours()
    {
        QWidget Host;
        auto* S = TDuoflipPrivate::Create(&Host);
        S->SetOnColor(clBtnFace);
        const QColor Shown = S->Widget().property("onColor").value<QColor>();
        QCOMPARE(Shown, QApplication::palette().color(QPalette::Button));
        // A tool writing back what it read leaves the system colour; another colour replaces it.
        S->Widget().setProperty("onColor", Shown);
        QCOMPARE(S->OnColor(), clBtnFace);
        S->Widget().setProperty("onColor", QColor(1, 2, 3));
        QCOMPARE(S->OnColor(), 0x030201);
        // What the switch cannot paint as given leaves the colour as it was, and says so.
        for (const QColor& Refused : {QColor(4, 5, 6, 100), QColor()}) {
            // Registered anew for each refused colour and before the write, because one call
            // covers one message. Qt Test also fails the test if the announced warning never
            // comes, so this checks that the refusal is reported.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setOnColor: .*stays as it was")));
            S->Widget().setProperty("onColor", Refused);
            QCOMPARE(S->OnColor(), 0x030201);
        }
    }

    // Act must flip the switch whatever its state, because the test runs it twice. Events lists
    // what the framework logs after the signal on the first run; the two rows that set the state
    // from code expect nothing there.
    void toggledOncePerChange_data()
    {
        QTest::addColumn<TSwitchAction>("Act");
        QTest::addColumn<QStringList>("Events");
        QTest::newRow("press on the knob") << TSwitchAction([](THosted<TDuoflipPrivate>& F) {
            ClickThroughWindow(*F.Switch, F.KnobPoint());
        }) << QStringList{"enter", "down", "click", "up"};
        QTest::newRow("space bar") << TSwitchAction([](THosted<TDuoflipPrivate>& F) {
            QTest::keyClick(&F.Switch->Widget(), Qt::Key_Space);
        }) << QStringList{"keyup 32"};
        QTest::newRow("SetChecked") << TSwitchAction([](THosted<TDuoflipPrivate>& F) { F.Switch->SetChecked(!F.Switch->Checked()); })
                                    << QStringList{};
        QTest::newRow("setProperty") << TSwitchAction([](THosted<TDuoflipPrivate>& F) {
            F.Switch->Widget().setProperty("checked", !F.Switch->Checked());
        }) << QStringList{};
    }
    void toggledOncePerChange()
    {
        QFETCH(TSwitchAction, Act);
        QFETCH(QStringList, Events);
        THosted<TDuoflipPrivate> F;
        // Only the space bar row starts with the focus on the switch. The focus is given before
        // the log is cleared, so the enter event it brings does not count among the events of the
        // key.
        if (!Events.isEmpty() && Events.first() == "keyup 32") {
            F.Switch->SetFocus();
            QTRY_VERIFY(F.Switch->Widget().hasFocus());
        }
        F.Log.clear();
        QSignalSpy Spy(&F.Switch->Q(), &TCustomDuoflip::toggled);
        Act(F);
        // The signal comes with the change, before every framework event of the same input.
        QCOMPARE(F.Log, QStringList{"toggled 1"} + Events);
        // The second run goes back to off. Only its first entry is compared, because the switch
        // may already have the focus by now, and then a press brings no enter event.
        F.Log.clear();
        Act(F);
        QCOMPARE(F.Log.first(), QStringLiteral("toggled 0"));
        // The spy covers both runs: one signal for each change, carrying the new state.
        QCOMPARE(Spy.count(), 2);
        QCOMPARE(Spy.at(0).at(0), QVariant(true));
        QCOMPARE(Spy.at(1).at(0), QVariant(false));
    }

    void noToggledForEqualWritesOrWhileLoading()
    {
        const TestSupport::TScopedSwitch<TDuoflipPrivate> ScopedS;
        TDuoflipPrivate& S = *ScopedS;
        QSignalSpy Spy(&S.Q(), &TCustomDuoflip::toggled);
        // A new switch is off, so this write and the one through the property change nothing and
        // must stay silent.
        S.SetChecked(false);
        S.Widget().setProperty("checked", false);
        QCOMPARE(Spy.count(), 0);
        // A loader restores the stored state; nothing changed that anyone has seen.
        S.SetLoading(true);
        S.SetChecked(true);
        QVERIFY(S.Checked());
        QCOMPARE(S.Text(), QStringLiteral("ON"));
        QCOMPARE(Spy.count(), 0);
        // Ends the loading state; from here on a change is announced again. The count of one below
        // belongs to the switch-off alone, as the change made while loading is not announced late.
        S.Loaded();
        S.SetChecked(false);
        QCOMPARE(Spy.count(), 1);
    }

    // DefaultNear is given only for switches with their default settings. An invalid QSize leaves
    // out the comparison with a fixed width, since the width of a longer caption depends on the
    // font.
    void sizeHintsHoldTheCaption_data()
    {
        QTest::addColumn<TSwitchMaker>("Make");
        QTest::addColumn<QSize>("DefaultNear");
        QTest::newRow("rectangular") << Maker<TDuoflipPrivate>() << QSize(75, 25);
        QTest::newRow("rectangular, long caption") << Maker<TDuoflipPrivate>([](TDuoflipPrivate& S) { S.SetOffText("Disengaged"); }) << QSize();
        QTest::newRow("rectangular, themed") << Maker<TDuoflipPrivate>([](TDuoflipPrivate& S) { S.SetUseThemes(true); S.SetOffText("Disengaged"); }) << QSize();
        QTest::newRow("round") << Maker<TRoundDuoflipPrivate>() << QSize(60, 25);
        QTest::newRow("round, long caption") << Maker<TRoundDuoflipPrivate>([](TRoundDuoflipPrivate& S) { S.SetOffText("Disengaged"); }) << QSize();
        QTest::newRow("round, wide knob") << Maker<TRoundDuoflipPrivate>([](TRoundDuoflipPrivate& S) { S.SetSliderWidth(40); }) << QSize();
    }
    void sizeHintsHoldTheCaption()
    {
        QFETCH(TSwitchMaker, Make);
        QFETCH(QSize, DefaultNear);
        // Serves only as a shown window with a container; the switch under test is the one Make
        // adds to it.
        THosted<TDuoflipPrivate> F;
        TCustomDuoflipPrivate* S = Make(F.Container);
        const QSize Hint = S->Widget().sizeHint();
        QVERIFY(Hint.isValid());
        QCOMPARE(Hint.height(), 25);
        QCOMPARE(S->Widget().minimumSizeHint(), Hint);
        // The fixed policy makes a layout keep the hint in both directions. Without it, spare room
        // in the window could stretch the switch.
        QCOMPARE(S->Widget().sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        // The defaults ask for their default sizes, give or take the substitute font.
        if (DefaultNear.isValid())
            QVERIFY2(qAbs(Hint.width() - DefaultNear.width()) <= 3, qPrintable(QString::number(Hint.width())));
        // At its hint the off caption shows whole, as wide as on a switch with room to spare.
        const auto CaptionWidth = [S](int Width) {
            // Sizes the switch first and then takes its picture with and without the caption. The
            // area where the two differ is the caption as drawn, cut off or not.
            S->Widget().resize(Width, 25);
            return CaptionPictures(*S, [](TCustomDuoflipPrivate& C) { return Render(C); });
        };
        const String Off = S->OffText();
        const TCaptionPictures AtHint = CaptionWidth(Hint.width());
        // Embossing and the off caption are set again so that the second measurement starts from
        // the same settings as the first. The caption was read before the first one for this
        // purpose.
        S->SetEmbossedText(true);
        S->SetOffText(Off);
        const TCaptionPictures Roomy = CaptionWidth(Hint.width() + 200);
        const QRect Shown = DifferenceBounds(AtHint.Plain, AtHint.Blank);
        // Two empty rectangles have equal widths, so without this check a caption that is not
        // drawn at all would pass.
        QVERIFY(!Shown.isEmpty());
        QCOMPARE(Shown.width(), DifferenceBounds(Roomy.Plain, Roomy.Blank).width());
    }

    // A font the host gives the widget through Qt is the caption's own: its family and style
    // are drawn and measured; its size follows the switch's height, as every caption's does.
    void hostFontIsTheCaptions()
    {
        THosted<TDuoflipPrivate> F;
        const QImage Before = Render(*F.Switch);
        const int HeightBefore = F.Switch->Font().Height();
        QFont Serif(QStringLiteral("DejaVu Serif"));
        // Far from the caption's own size, so a size taken over from the host would show in the
        // height compared below.
        Serif.setPixelSize(40);
        Serif.setItalic(true);
        F.Switch->Widget().setFont(Serif);
        QCOMPARE(F.Switch->Font().Name(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(F.Switch->Font().Style(), TFontStyles{fsItalic});
        // The host's font ends the inheritance from the parent; otherwise the parent's font could
        // replace it again.
        QVERIFY(!F.Switch->ParentFont());
        QCOMPARE(F.Switch->Font().Height(), HeightBefore);
        QVERIFY(Render(*F.Switch) != Before);
        // The framework's own writes still reach the widget, without being taken back.
        F.Switch->Font().SetStyle({fsBold});
        // Setting the style replaces the whole set, so italic has to go when bold comes.
        QVERIFY(F.Switch->Widget().font().bold() && !F.Switch->Widget().font().italic());
    }

    // The rows offer the switch spare room in different ways. In the grid, the label makes the
    // column wider than the switch, so a switch that filled its cell would be caught.
    void layoutsKeepTheHint_data()
    {
        QTest::addColumn<std::function<void(QWidget&, QWidget*)>>("Place");
        using TPlace = std::function<void(QWidget&, QWidget*)>;
        QTest::newRow("QVBoxLayout") << TPlace([](QWidget& Host, QWidget* S) { (new QVBoxLayout(&Host))->addWidget(S); });
        QTest::newRow("QHBoxLayout with stretch") << TPlace([](QWidget& Host, QWidget* S) {
            auto* L = new QHBoxLayout(&Host);
            L->addWidget(S);
            L->addStretch();
        });
        QTest::newRow("QFormLayout") << TPlace([](QWidget& Host, QWidget* S) { (new QFormLayout(&Host))->addRow("Power", S); });
        QTest::newRow("QGridLayout") << TPlace([](QWidget& Host, QWidget* S) {
            auto* L = new QGridLayout(&Host);
            L->addWidget(S, 0, 0);
            L->addWidget(new QLabel("a label wider than the switch"), 1, 0);
        });
    }
    void layoutsKeepTheHint()
    {
        QFETCH(std::function<void(QWidget&, QWidget*)>, Place);
        QWidget Host;
        auto* S = TRoundDuoflipPrivate::Create(&Host);
        S->SetParent(&Host);
        // The switch stays off throughout, so the on caption is not the one displayed. The hint
        // must make room for it all the same, or the switch would have to grow when toggled.
        S->SetOnText("Running");
        Place(Host, &S->Widget());
        Host.resize(600, 400);
        Host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Host));
        QTRY_COMPARE(S->Widget().size(), S->Widget().sizeHint());
        QVERIFY(S->Widget().width() >= 60);
        // The caption's size follows the height of the switch, so an unchanged font size also
        // shows that the layout did not pull the switch taller.
        QCOMPARE(S->Font().Size(), 9);
        // Another caption asks again.
        S->SetOnText("Running at full speed");
        QTRY_COMPARE(S->Widget().size(), S->Widget().sizeHint());
        // The comparison above would also hold if neither the hint nor the switch had changed.
        // This one shows that the longer caption really widened them.
        QVERIFY(S->Widget().width() > 100);
    }

    void qtDisabledLooksLikeEnabledFalse_data()
    {
        QTest::addColumn<TSwitchMaker>("Make");
        QTest::newRow("classic, glass") << Maker<TDuoflipPrivate>([](TDuoflipPrivate& S) { S.SetChecked(true); });
        QTest::newRow("classic, rounded") << Maker<TDuoflipPrivate>([](TDuoflipPrivate& S) { S.SetGlassEffect(false); S.SetRadius(8); });
        QTest::newRow("themed") << Maker<TDuoflipPrivate>([](TDuoflipPrivate& S) { S.SetUseThemes(true); });
        QTest::newRow("round") << Maker<TRoundDuoflipPrivate>([](TRoundDuoflipPrivate& S) { S.SetChecked(true); });
    }
    // Takes one picture of the switch disabled by its own property and expects the same picture
    // from Qt's two routes: disabling the widget, which also clears the switch's own flag, and
    // disabling its container, which leaves that flag set.
    void qtDisabledLooksLikeEnabledFalse()
    {
        QFETCH(TSwitchMaker, Make);
        THosted<TDuoflipPrivate> F;
        TCustomDuoflipPrivate* S = Make(F.Container);
        // Below the fixture's own switch, which ends at y = 35, so the two do not overlap.
        S->SetBounds(10, 40, 75, 25);
        const QImage Enabled = Render(*S);
        S->SetEnabled(false);
        const QImage Disabled = Render(*S);
        // If both states looked alike, the comparisons below would prove nothing.
        QVERIFY(Disabled != Enabled);
        S->SetEnabled(true);

        S->Widget().setEnabled(false);
        QCOMPARE(Render(*S), Disabled);
        QVERIFY(!S->Enabled());
        S->Widget().setEnabled(true);
        QVERIFY(S->Enabled());
        QCOMPARE(Render(*S), Enabled);

        F.Container->setEnabled(false);
        QCOMPARE(Render(*S), Disabled);
        QVERIFY(S->Enabled()); // its own flag is still set
        F.Container->setEnabled(true);
        QCOMPARE(Render(*S), Enabled);
    }

    void enabledStaysInStepAndInputFollows()
    {
        THosted<TDuoflipPrivate> F;
        // The property and Qt's own-state flag are one.
        F.Switch->SetEnabled(false);
        QVERIFY(!F.Switch->Widget().isEnabled());
        // Qt sets this attribute on a widget that was disabled itself, as opposed to one that is
        // off only because its parent is.
        QVERIFY(F.Switch->Widget().testAttribute(Qt::WA_ForceDisabled));
        F.Switch->Widget().setEnabled(true);
        QVERIFY(F.Switch->Enabled());
        // Under a disabled container: each side still writes the flag, the window stays off.
        F.Container->setEnabled(false);
        F.Switch->Widget().setEnabled(false);
        QVERIFY(!F.Switch->Enabled());
        // Sets the own flag again while the container is still off. That is why enabling the
        // container alone is enough to bring the switch back further down.
        F.Switch->SetEnabled(true);
        QVERIFY(!F.Switch->Widget().isEnabled());
        ClickThroughWindow(*F.Switch, F.KnobPoint());
        QVERIFY(!F.Switch->Checked());
        F.Container->setEnabled(true);
        QVERIFY(F.Switch->Widget().isEnabled());
        // The same press as before now toggles, so the earlier one failed because of the disabled
        // state and not because it missed the knob.
        ClickThroughWindow(*F.Switch, F.KnobPoint());
        QVERIFY(F.Switch->Checked());
    }

    // OwnFlagFollows tells whether the route writes the switch's own flag. The container route
    // changes only the effective state.
    void enabledNotificationOrderOnBothRoutes_data()
    {
        QTest::addColumn<std::function<void(THosted<TEnabledProbe>&, bool)>>("Set");
        QTest::addColumn<bool>("OwnFlagFollows");
        using TSet = std::function<void(THosted<TEnabledProbe>&, bool)>;
        QTest::newRow("Enabled property") << TSet([](THosted<TEnabledProbe>& F, bool On) { F.Switch->SetEnabled(On); }) << true;
        QTest::newRow("QWidget::setEnabled") << TSet([](THosted<TEnabledProbe>& F, bool On) { F.Switch->Widget().setEnabled(On); }) << true;
        QTest::newRow("container") << TSet([](THosted<TEnabledProbe>& F, bool On) { F.Container->setEnabled(On); }) << false;
    }
    void enabledNotificationOrderOnBothRoutes()
    {
        QFETCH(std::function<void(THosted<TEnabledProbe>&, bool)>, Set);
        QFETCH(bool, OwnFlagFollows);
        THosted<TEnabledProbe> F;
        F.Switch->Log.clear();
        // The switch invalidates while the window still reads as before; then it changes.
        Set(F, false);
        // Switched off by its own flag, the switch logs own=0 while the window still reads 1.
        // Through the container the flag is never touched, so that row expects own=1.
        QCOMPARE(F.Switch->Log, (QStringList{QStringLiteral("invalidate window=1 own=%1").arg(!OwnFlagFollows),
                                             "handled window=0"}));
        F.Switch->Log.clear();
        Set(F, true);
        // On the way back the rows agree: the flag is either set already when the switch
        // invalidates, or was never cleared.
        QCOMPARE(F.Switch->Log, (QStringList{"invalidate window=0 own=1", "handled window=1"}));
    }

    void accessibleRoleNameAndState()
    {
        THosted<TDuoflipPrivate> F;
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(&F.Switch->Widget());
        QVERIFY(A);
        QCOMPARE(A->role(), QAccessible::CheckBox);
        // Without a name or a hint, the caption; a hint outranks it, the host's name both.
        QCOMPARE(A->text(QAccessible::Name), QStringLiteral("OFF"));
        F.Switch->SetHint("Main power");
        QCOMPARE(A->text(QAccessible::Name), QStringLiteral("Main power"));
        F.Switch->Widget().setAccessibleName("Power");
        QCOMPARE(A->text(QAccessible::Name), QStringLiteral("Power"));

        // The state is a copy taken at this moment. It has to be fetched again after the changes
        // below, whereas the interface itself stays usable throughout.
        QAccessible::State State = A->state();
        QVERIFY(State.checkable && !State.checked && State.focusable && !State.focused && !State.disabled);
        F.Switch->SetChecked(true);
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        State = A->state();
        QVERIFY(State.checked && State.focused);
        F.Container->setEnabled(false);
        QVERIFY(A->state().disabled);

        // A control that cannot be checked is a plain client area.
        auto* Plain = new TPlainControl(&F.Host);
        Plain->SetText("Panel");
        QAccessibleInterface* P = QAccessible::queryAccessibleInterface(Plain);
        QCOMPARE(P->role(), QAccessible::Client);
        QCOMPARE(P->text(QAccessible::Name), QStringLiteral("Panel"));
        QVERIFY(!P->state().checkable);
        // Without a checked state there is nothing to toggle, so assistive technology must not be
        // offered the action.
        QVERIFY(!P->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    }

    // The state-changed event each toggle sends reaches a screen reader only through a real
    // accessibility bus, which Qt's offscreen platform has none of: the end-to-end test of the
    // demo listens for it there.
    void accessibleToggle()
    {
        THosted<TDuoflipPrivate> F;
        QSignalSpy Spy(&F.Switch->Q(), &TCustomDuoflip::toggled);
        QAccessibleActionInterface* Actions = QAccessible::queryAccessibleInterface(&F.Switch->Widget())->actionInterface();
        QVERIFY(Actions);
        const QString Toggle = QAccessibleActionInterface::toggleAction();
        const QString Press = QAccessibleActionInterface::pressAction();
        QVERIFY(Actions->actionNames().contains(Toggle) && Actions->actionNames().contains(Press));

        Actions->doAction(Toggle);
        QVERIFY(F.Switch->Checked());
        QCOMPARE(F.Switch->Text(), QStringLiteral("ON"));
        // Press does the same as toggle here, so the second request takes the switch back to off.
        Actions->doAction(Press);
        QVERIFY(!F.Switch->Checked());
        QCOMPARE(Spy.count(), 2);
        // No click: like the space bar, the action is no mouse input.
        QVERIFY(!F.Log.contains("click"));

        // Disabled, the switch takes no request either.
        F.Container->setEnabled(false);
        Actions->doAction(Toggle);
        QVERIFY(!F.Switch->Checked());
        // The count stays at the two earlier toggles, so the refused request did not send a signal
        // either.
        QCOMPARE(Spy.count(), 2);
    }

    void focusedRoundSwitchShowsARing()
    {
        TShownSwitch<TRoundDuoflipPrivate> F;
        // Taken while the switch does not have the focus, as the base for both comparisons below.
        const QImage Unfocused = F.Grab();
        F.Switch->SetFocus();
        QTRY_VERIFY(F.Switch->Widget().hasFocus());
        const QImage Focused = F.Grab();
        // A ring one pixel inside the body, which stands one pixel inside the client area:
        // along the straight top it is the highlight colour, whole.
        const QRect Ring = DifferenceBounds(Unfocused, Focused);
        // The ring's outer edge lies two pixels inside a 75 by 25 client area on each side: 75 - 4
        // = 71 wide and 25 - 4 = 21 high. An exact match also means that nothing outside the
        // ring's bounds changes with the focus.
        QCOMPARE(Ring, QRect(2, 2, 71, 21));
        // Column 37 is the middle of the width, away from the round ends, where smoothed edges
        // would mix colours. Rows 2 and 22 are the first and last rows of the ring.
        QCOMPARE(PixelColor(Focused, 37, 2), ColorToRGB(clHighlight));
        QCOMPARE(PixelColor(Focused, 37, 22), ColorToRGB(clHighlight));
        // Without the focus, the switch looks as before.
        F.Other->SetFocus();
        QTRY_VERIFY(F.Other->hasFocus());
        QCOMPARE(F.Grab(), Unfocused);
    }
};

// The test class with its Q_OBJECT macro is defined in this source file and not in a header, so
// the moc output has to be included here, after the class.
DUOFLIP_TEST_MAIN(TestSwitchWidget)
#include "tst_switchwidget.moc"
