// A long random run against a window of switches, from a fixed seed: real Qt input (presses,
// releases and double clicks of every button with modifiers, moves, leaves, keys with and
// without auto-repeat), enabled changes and property writes with extreme values, painted as it
// goes. After every event each switch's caption and slider rectangle must agree with its state
// and size, an event that cannot flip a switch flips none, one that can flips at most one,
// and no error may reach the message loop.
#include "DuoflipPrivate.h"
#include "Forms.h"
#include "RoundDuoflipPrivate.h"
#include "TestSupport.h"

#include <QMessageBox>
#include <QWindow>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace Korvane_Duoflip;
using namespace Platform;

namespace {

constexpr std::uint32_t Seed = 0x5EED2024;
// Counted in Qt input events delivered, not in time, so the run ends by itself.
constexpr int InputEventsWanted = 100000;
constexpr int RenderEvery = 64;

// What an action may do to the switches' states.
enum class TFlips {
    None,     // nothing that flips a switch
    AtMostOne // a press or a space-bar release: the one switch it reaches, if any
};

// The window under test: switches of both kinds in different sizes and options.
struct TSoakWindow {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>();
    std::vector<TCustomDuoflipPrivate*> Switches;
    std::vector<TDuoflipPrivate*> Rectangular;
    std::vector<TRoundDuoflipPrivate*> Round;

    TSoakWindow()
    {
        Form->SetClientWidth(800);
        Form->SetClientHeight(600);
        AddDuoflip(10, 10, 75, 25, [](TDuoflipPrivate& S) { S.SetGlassEffect(false); });
        AddDuoflip(10, 50, 120, 40, [](TDuoflipPrivate& S) { S.SetRadius(12); });
        AddDuoflip(10, 110, 75, 25, [](TDuoflipPrivate& S) { S.SetUseThemes(true); });
        AddRound(300, 10, 60, 25, 0);
        AddRound(300, 50, 90, 30, 35);
        AddRound(300, 110, 200, 60, 80);
        Form->Show();
        Form->activateWindow();
    }

    template <typename Setup>
    void AddDuoflip(int X, int Y, int W, int H, Setup Configure)
    {
        auto* S = TDuoflipPrivate::Create(Form.get());
        Place(S, X, Y, W, H);
        Configure(*S);
        Rectangular.push_back(S);
    }
    void AddRound(int X, int Y, int W, int H, std::uint32_t SliderWidth)
    {
        auto* S = TRoundDuoflipPrivate::Create(Form.get());
        Place(S, X, Y, W, H);
        S->SetSliderWidth(SliderWidth);
        Round.push_back(S);
    }
    void Place(TCustomDuoflipPrivate* S, int X, int Y, int W, int H)
    {
        S->SetParent(Form.get());
        S->SetBounds(X, Y, W, H);
        Switches.push_back(S);
    }
};

// The slider rectangle a state and size give: the half the knob is on, split at half the
// width rounded to the nearest, ties to even.
TRect ExpectedSliderRect(const TCustomDuoflipPrivate& S)
{
    const int Half = static_cast<int>(std::nearbyint(S.Width() * 0.5));
    return S.Checked() ? TRect{Half, 0, S.Width(), S.Height()} : TRect{0, 0, Half, S.Height()};
}

QString Describe(const TRect& R)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(R.Left).arg(R.Top).arg(R.Right).arg(R.Bottom);
}

// Drives the window from one random stream and checks it after every action.
class TSoakDriver {
public:
    explicit TSoakDriver(TSoakWindow& Window)
        : InputFlips(Window.Switches.size()), W(Window), Handle(Window.Form->windowHandle())
    {
    }

    int InputEvents = 0;
    int Actions = 0;
    // How often each switch was flipped by input (not by a write of Checked).
    std::vector<int> InputFlips;
    // What the last action was, for the failure message.
    QString Last;

    // Runs one random action; returns the first broken rule, or an empty string.
    QString Step()
    {
        ++Actions;
        Last = QStringLiteral("nothing (no button free or held)");
        const std::vector<bool> Before = States();
        const int Choice = Pick(0, 99);
        TFlips Flips = TFlips::None;
        int Written = -1; // the switch whose Checked was written, if one was
        if (Choice < 16)
            Flips = Press();
        else if (Choice < 30)
            Release();
        else if (Choice < 34)
            Flips = DoubleClick();
        else if (Choice < 52)
            Move();
        else if (Choice < 56)
            Leave();
        else if (Choice < 70)
            Flips = Key();
        else if (Choice < 74)
            SetEnabledOfOne();
        else if (Choice < 77)
            SetBoundsOfOne();
        else if (Choice < 79)
            FocusOne();
        else
            Written = WriteProperty();

        if (Actions % RenderEvery == 0)
            RenderOne();
        if (Actions % 16 == 0)
            QCoreApplication::processEvents();
        return Check(Before, Flips, Written);
    }

    // Lets go of every button still held, so no later test starts with one down.
    void ReleaseAll()
    {
        for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (Held & B)
                QTest::mouseRelease(Handle, B, Qt::NoModifier, QPoint(1, 1));
        Held = {};
    }

private:
    TSoakWindow& W;
    QWindow* Handle;
    std::mt19937 Rng{Seed};
    Qt::MouseButtons Held;
    QImage Canvas;
    // The value of the last write of Checked.
    bool WrittenChecked = false;

    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Rng); }
    bool Chance(int Percent) { return Pick(0, 99) < Percent; }
    template <typename T>
    T& OneOf(std::vector<T>& Items) { return Items[std::size_t(Pick(0, int(Items.size()) - 1))]; }

    std::vector<bool> States() const
    {
        std::vector<bool> S;
        for (const TCustomDuoflipPrivate* Switch : W.Switches)
            S.push_back(Switch->Checked());
        return S;
    }

    Qt::KeyboardModifiers Modifiers()
    {
        // Mostly none, since only a plain press flips a switch.
        if (Chance(60))
            return Qt::NoModifier;
        Qt::KeyboardModifiers M;
        for (Qt::KeyboardModifier K : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            if (Chance(50))
                M |= K;
        return M;
    }

    // A point in window coordinates: on or around a switch (its knob half often), anywhere
    // on the form, or beyond the window's top or left edge.
    QPoint Point()
    {
        const int Where = Pick(0, 9);
        if (Where < 7) {
            const TCustomDuoflipPrivate* S = OneOf(W.Switches);
            const QPoint Local(Pick(-20, std::min(S->Width(), 2000) + 20), Pick(-20, std::min(S->Height(), 2000) + 20));
            return Clamped(S->Widget().mapTo(W.Form.get(), Local));
        }
        if (Where < 9)
            return QPoint(Pick(0, W.Form->width() - 1), Pick(0, W.Form->height() - 1));
        return QPoint(Pick(-300, -1), Pick(-300, 300));
    }
    // QTest warns about points past the window's right or bottom edge; the far side of the
    // left and top edges is outside just the same.
    QPoint Clamped(QPoint P) const
    {
        return QPoint(std::min(P.x(), W.Form->width() - 1), std::min(P.y(), W.Form->height() - 1));
    }

    Qt::MouseButton FreeButton()
    {
        const Qt::MouseButton Buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton B = Buttons[Pick(0, 3)];
        return (Held & B) ? Qt::NoButton : B;
    }

    TFlips Press()
    {
        const Qt::MouseButton B = FreeButton();
        if (B == Qt::NoButton)
            return TFlips::None;
        const QPoint P = Point();
        Last = QStringLiteral("press %1 at (%2, %3)").arg(int(B)).arg(P.x()).arg(P.y());
        QTest::mousePress(Handle, B, Modifiers(), P);
        Held |= B;
        ++InputEvents;
        return TFlips::AtMostOne;
    }

    void Release()
    {
        for (Qt::MouseButton B : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!(Held & B) || Chance(30))
                continue;
            const QPoint P = Point();
            Last = QStringLiteral("release %1 at (%2, %3)").arg(int(B)).arg(P.x()).arg(P.y());
            QTest::mouseRelease(Handle, B, Modifiers(), P);
            Held &= ~Qt::MouseButtons(B);
            ++InputEvents;
            return;
        }
    }

    // Press, release and a second press close enough in time for Qt to make it a double
    // click; the button stays down.
    TFlips DoubleClick()
    {
        if (Held != Qt::NoButton)
            return TFlips::None;
        const Qt::MouseButton B = Chance(80) ? Qt::LeftButton : Qt::RightButton;
        const QPoint P = Point();
        Last = QStringLiteral("double click %1 at (%2, %3)").arg(int(B)).arg(P.x()).arg(P.y());
        QTest::mouseDClick(Handle, B, Modifiers(), P);
        Held |= B;
        InputEvents += 3;
        return TFlips::AtMostOne;
    }

    void Move()
    {
        const QPoint P = Point();
        Last = QStringLiteral("move to (%1, %2)").arg(P.x()).arg(P.y());
        QTest::mouseMove(Handle, P);
        ++InputEvents;
    }

    void Leave()
    {
        TCustomDuoflipPrivate* S = OneOf(W.Switches);
        Last = QStringLiteral("leave %1").arg(S->Widget().objectName());
        QEvent Event(QEvent::Leave);
        QApplication::sendEvent(&S->Widget(), &Event);
        ++InputEvents;
    }

    TFlips Key()
    {
        const Qt::Key Keys[] = {Qt::Key_Space, Qt::Key_Space, Qt::Key_Space, Qt::Key_Return, Qt::Key_A, Qt::Key_Tab, Qt::Key_Escape};
        const Qt::Key K = Keys[Pick(0, 6)];
        const Qt::KeyboardModifiers M = Modifiers();
        const int How = Pick(0, 9);
        Last = QStringLiteral("key %1 mod %2 how %3").arg(int(K)).arg(int(M)).arg(How);
        if (How < 3) {
            QTest::keyPress(Handle, K, M);
            ++InputEvents;
            return TFlips::None;
        }
        if (How < 6) {
            QTest::keyRelease(Handle, K, M);
            ++InputEvents;
            return K == Qt::Key_Space ? TFlips::AtMostOne : TFlips::None;
        }
        if (How < 9) {
            QTest::keyClick(Handle, K, M);
            InputEvents += 2;
            return K == Qt::Key_Space ? TFlips::AtMostOne : TFlips::None;
        }
        // A held key repeating: auto-repeated releases flip nothing.
        if (QWidget* Focus = QApplication::focusWidget()) {
            const QString Text = K == Qt::Key_Space ? QStringLiteral(" ") : QString();
            QKeyEvent Release(QEvent::KeyRelease, K, M, Text, true);
            QApplication::sendEvent(Focus, &Release);
            QKeyEvent Press(QEvent::KeyPress, K, M, Text, true);
            QApplication::sendEvent(Focus, &Press);
            InputEvents += 2;
        }
        return TFlips::None;
    }

    void SetEnabledOfOne()
    {
        TCustomDuoflipPrivate* S = OneOf(W.Switches);
        const bool Value = Chance(70);
        Last = QStringLiteral("%1 enabled %2").arg(S->Widget().objectName()).arg(Value);
        S->SetEnabled(Value);
    }

    // Mostly ordinary sizes, now and then none or a very large one.
    int Extent()
    {
        const int Kind = Pick(0, 9);
        if (Kind == 0)
            return Pick(0, 3);
        if (Kind == 1)
            return Pick(300, 2000);
        return Pick(4, 160);
    }

    void SetBoundsOfOne()
    {
        TCustomDuoflipPrivate* S = OneOf(W.Switches);
        const int X = Pick(0, 700), Y = Pick(0, 550), Wd = Extent(), Ht = Extent();
        Last = QStringLiteral("%1 bounds %2 %3 %4 %5").arg(S->Widget().objectName()).arg(X).arg(Y).arg(Wd).arg(Ht);
        S->SetBounds(X, Y, Wd, Ht);
    }

    void FocusOne()
    {
        TCustomDuoflipPrivate* S = OneOf(W.Switches);
        Last = QStringLiteral("focus %1").arg(S->Widget().objectName());
        S->SetFocus();
    }

    String Text()
    {
        switch (Pick(0, 5)) {
        case 0: return String();
        case 1: return QStringLiteral("ON");
        case 2: return QString(Pick(100, 1000), QChar(0x2588));
        case 3: return QStringLiteral("line\none\ttab");
        case 4: return QStringLiteral("\u00C4\u00DF \u65E5\u672C \u05E2\u05D1");
        default: return QString(1, QChar(Pick(1, 0x52F))); // control characters to Cyrillic
        }
    }

    TColor Color()
    {
        switch (Pick(0, 3)) {
        case 0: return static_cast<TColor>(0xFF000000u | std::uint32_t(Pick(0, 255))); // a system colour, maybe unknown
        case 1: return static_cast<TColor>(Rng());                                         // any 32 bits
        default: return Pick(0, 0xFFFFFF);
        }
    }

    std::uint32_t SliderWidth()
    {
        constexpr std::uint32_t Max = std::numeric_limits<std::uint32_t>::max();
        const std::uint32_t Values[] = {0, 1, 35, 59, 60, 61, 0x7FFFFFFF, 0x80000000u, Max - 1, Max};
        return Chance(50) ? Values[Pick(0, 9)] : std::uint32_t(Pick(0, 400));
    }

    // Writes one property of one switch; returns the switch's index when Checked was written.
    int WriteProperty()
    {
        const int Index = Pick(0, int(W.Switches.size()) - 1);
        TCustomDuoflipPrivate* S = W.Switches[std::size_t(Index)];
        Last = QStringLiteral("%1 property ").arg(S->Widget().objectName());
        switch (Pick(0, 9)) {
        case 0:
        case 1: {
            WrittenChecked = Chance(50);
            Last += QStringLiteral("Checked %1").arg(WrittenChecked);
            S->SetChecked(WrittenChecked);
            return Index;
        }
        case 2: Last += "OnText"; S->SetOnText(Text()); break;
        case 3: Last += "OffText"; S->SetOffText(Text()); break;
        case 4: Last += "OnColor"; S->SetOnColor(Color()); break;
        case 5: Last += "OffColor"; S->SetOffColor(Color()); break;
        case 6: Last += "SliderColor"; S->SetSliderColor(Color()); break;
        case 7: Last += "EmbossedText"; S->SetEmbossedText(Chance(50)); break;
        default: WriteOwnProperty(S); break;
        }
        return -1;
    }

    void WriteOwnProperty(TCustomDuoflipPrivate* S)
    {
        if (auto* D = dynamic_cast<TDuoflipPrivate*>(S)) {
            switch (Pick(0, 4)) {
            case 0: Last += "UseThemes"; D->SetUseThemes(Chance(50)); break;
            case 1: Last += "GlassEffect"; D->SetGlassEffect(Chance(50)); break;
            case 2: Last += "Shadow"; D->SetShadow(Chance(50)); break;
            case 3: Last += "GlassColor"; D->SetGlassColor(Color()); break;
            default: {
                const int Radius = Chance(30) ? 255 : Pick(0, 255);
                Last += QStringLiteral("Radius %1").arg(Radius);
                D->SetRadius(std::uint8_t(Radius));
            }
            }
        } else if (auto* R = dynamic_cast<TRoundDuoflipPrivate*>(S)) {
            if (Chance(70)) {
                const std::uint32_t Value = SliderWidth();
                Last += QStringLiteral("SliderWidth %1").arg(Value);
                R->SetSliderWidth(Value);
            } else {
                Last += "DisabledColor";
                R->SetDisabledColor(Color());
            }
        }
    }

    // One switch painted on its own into an image, as a host or the form tool would.
    void RenderOne()
    {
        TCustomDuoflipPrivate* S = OneOf(W.Switches);
        if (S->Widget().width() == 0 || S->Widget().height() == 0)
            return;
        if (Canvas.size() != S->Widget().size())
            Canvas = QImage(S->Widget().size(), QImage::Format_RGB32);
        Canvas.fill(Qt::magenta);
        S->Widget().render(&Canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    }

    QString Check(const std::vector<bool>& Before, TFlips Flips, int Written)
    {
        const auto Fault = [this](const QString& What) {
            return QStringLiteral("after action %1 (%2 input events), %3: %4").arg(Actions).arg(InputEvents).arg(Last, What);
        };
        int Flipped = 0;
        for (std::size_t I = 0; I < W.Switches.size(); ++I) {
            const TCustomDuoflipPrivate& S = *W.Switches[I];
            const String& Expected = S.Checked() ? S.OnText() : S.OffText();
            if (S.Text() != Expected)
                return Fault(QStringLiteral("switch %1 shows %2 chars, its state gives %3").arg(I).arg(S.Text().size()).arg(Expected.size()));
            if (!(S.SliderRect() == ExpectedSliderRect(S)))
                return Fault(QStringLiteral("switch %1 of %2 x %3 has slider %4, its state gives %5")
                                 .arg(I).arg(S.Width()).arg(S.Height())
                                 .arg(Describe(S.SliderRect()), Describe(ExpectedSliderRect(S))));
            if (int(I) == Written && S.Checked() != WrittenChecked)
                return Fault(QStringLiteral("switch %1 did not take the Checked written").arg(I));
            if (int(I) != Written && S.Checked() != Before[I]) {
                ++Flipped;
                ++InputFlips[I];
            }
        }
        const int Allowed = Flips == TFlips::AtMostOne ? 1 : 0;
        if (Flipped > Allowed)
            return Fault(QStringLiteral("%1 switches flipped, at most %2 may").arg(Flipped).arg(Allowed));
        for (QWidget* Top : QApplication::topLevelWidgets())
            if (auto* Box = qobject_cast<QMessageBox*>(Top))
                return Fault(QStringLiteral("an error reached the message loop: %1").arg(Box->text()));
        return QString();
    }
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void randomInputKeepsSwitchesConsistent()
    {
        TSoakWindow Window;
        QVERIFY(QTest::qWaitForWindowActive(Window.Form.get()));
        for (std::size_t I = 0; I < Window.Switches.size(); ++I)
            Window.Switches[I]->Widget().setObjectName(QStringLiteral("switch%1").arg(I));
        TSoakDriver Driver(Window);
        while (Driver.InputEvents < InputEventsWanted) {
            const QString Fault = Driver.Step();
            if (!Fault.isEmpty()) {
                Driver.ReleaseAll();
                QFAIL(qPrintable(Fault));
            }
        }
        Driver.ReleaseAll();
        QCoreApplication::processEvents();
        // The run really drove every switch: each was flipped by input, not only by writes.
        for (std::size_t I = 0; I < Window.Switches.size(); ++I)
            QVERIFY2(Driver.InputFlips[I] > 0, qPrintable(QStringLiteral("switch %1 never flipped by input").arg(I)));
        qInfo("%d actions, %d input events", Driver.Actions, Driver.InputEvents);
    }
};

DUOFLIP_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
