// Leak detection: many repaints of every kind of switch and many loads of the demo window.
// Under the sanitizer build LeakSanitizer reports whatever is left unreleased at exit; in any
// build the resident memory after the loop must stay within a generous bound of what it was
// after a warm-up, which only a leak of every paint or every load could break.
#include "DuoflipPrivate.h"
#include "Forms.h"
#include "Main.h"
#include "RoundDuoflipPrivate.h"
#include "TestSupport.h"

#include <QFile>

#include <functional>
#include <memory>

using namespace Korvane_Duoflip;
using namespace Platform;

namespace {

// AddressSanitizer keeps freed memory in quarantine, so there the resident set grows whether
// or not anything leaks; LeakSanitizer's report at exit is the check in that build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentSetMeansLeaks = false;
#else
constexpr bool ResidentSetMeansLeaks = true;
#endif

// Far above what allocator caches and fragmentation hold back, far below what hundreds of
// leaked paints (each draws through bitmaps and paths) or forms (32 switches each) would leave.
constexpr qint64 GrowthBoundKiB = 20 * 1024;

// The resident set of this process in KiB, from the kernel's own count.
qint64 ResidentKiB()
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    // Files of /proc report no size, so they are read to the end rather than tested for it.
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Lets Qt finish what destroyed windows leave for the event loop (deferred deletions).
void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs Body WarmUp times, then Rounds times, and fails if the resident set grew by more than
// the bound between the two.
void ExpectNoGrowth(const char* What, int WarmUp, int Rounds, const std::function<void(int)>& Body)
{
    for (int I = 0; I < WarmUp; ++I)
        Body(I);
    Settle();
    const qint64 Before = ResidentKiB();
    QVERIFY2(Before > 0, "VmRSS is not readable from /proc/self/status");
    for (int I = 0; I < Rounds; ++I)
        Body(I);
    Settle();
    const qint64 After = ResidentKiB();
    qInfo("%s: resident %lld KiB after warm-up, %lld KiB after %d more", What, Before, After, Rounds);
    if (!ResidentSetMeansLeaks)
        return;
    QVERIFY2(After - Before <= GrowthBoundKiB,
             qPrintable(QStringLiteral("%1: resident memory grew by %2 KiB").arg(What).arg(After - Before)));
}

} // namespace

class TestLeaks : public QObject {
    Q_OBJECT
private slots:
    void repaintsOfEveryKindOfSwitch()
    {
        TForm Form;
        Form.SetClientWidth(400);
        Form.SetClientHeight(300);
        std::vector<TCustomDuoflipPrivate*> Switches;
        const auto Add = [&](TCustomDuoflipPrivate* S, int Y, int W, int H) {
            S->SetParent(&Form);
            S->SetBounds(10, Y, W, H);
            Switches.push_back(S);
        };
        auto* Classic = TDuoflipPrivate::Create(&Form);
        Classic->SetGlassEffect(false);
        Classic->SetRadius(8);
        Add(Classic, 10, 75, 25);
        Add(TDuoflipPrivate::Create(&Form), 40, 75, 25); // glass
        auto* Themed = TDuoflipPrivate::Create(&Form);
        Themed->SetUseThemes(true);
        Add(Themed, 70, 75, 25);
        Add(TRoundDuoflipPrivate::Create(&Form), 100, 60, 25);
        auto* Oblong = TRoundDuoflipPrivate::Create(&Form);
        Oblong->SetSliderWidth(35);
        Add(Oblong, 130, 90, 30);
        Form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));

        QImage Image(90, 30, QImage::Format_RGB32);
        ExpectNoGrowth("repaints", 50, 1500, [&](int Round) {
            for (TCustomDuoflipPrivate* S : Switches) {
                // Every state a paint can meet: on and off, enabled and disabled, focused.
                S->SetChecked(Round % 2 == 0);
                S->SetEnabled(Round % 5 != 0);
                if (Round % 7 == 0)
                    S->SetFocus();
                S->Widget().render(&Image, QPoint(), QRegion(), QWidget::RenderFlags());
            }
            // And through the window's own backing store, as on screen.
            Form.repaint();
        });
    }

    void loadsOfTheDemoWindow()
    {
        ExpectNoGrowth("form loads", 20, 300, [](int Round) {
            auto Form = std::make_unique<Main::TForm2>();
            // Every third one is shown and painted too, so its window and backing store are
            // made and released.
            if (Round % 3 == 0) {
                Form->Show();
                Form->repaint();
            }
        });
    }
};

DUOFLIP_TEST_MAIN(TestLeaks)
#include "tst_leaks.moc"
