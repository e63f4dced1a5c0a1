// One of each job the benchmarks time, each done once after a warm-up, for scripts/bench.sh
// to count in instructions under callgrind (--collect-atstart=no
// --toggle-collect=*CountedJOB*, one run per job). The warm-up runs the same job first, so a
// count is the steady state the benchmarks' loops measure: fonts resolved, pictures kept.
#include "BenchApplication.h"
#include "MotionFrame.h"
#include "SwitchProbe.h"

#include "DuoflipPrivate.h"
#include "Main.h"
#include "PictureCache.h"
#include "RoundDuoflipPrivate.h"

#include <QPainter>

namespace {

constexpr QImage::Format Format = QImage::Format_RGB32;

void PaintForm2(Main::TForm2& Form, QImage& Image)
{
    Form.render(&Image);
}

void CopyFrame(const QImage& Source, QImage& Target)
{
    QPainter Painter(&Target);
    Painter.drawImage(0, 0, Source);
}

void LoadForm2()
{
    Main::TForm2 Form;
}

// A switch whose paint a job calls itself: one paint event's work, as on screen, where the
// form's background lies under the switch before it paints.
template <typename T>
struct TOpen : T {
    explicit TOpen(Korvane_Duoflip::TCustomDuoflip& Widget) : T(Widget) {}
    void PaintOnto(QImage& Image)
    {
        QPainter Painter(&Image);
        Platform::TCanvas Canvas(Painter);
        this->PaintWindow(Canvas);
    }
};
using TOpenDuoflip = TOpen<Korvane_Duoflip::TDuoflipPrivate>;
using TOpenRound = TOpen<Korvane_Duoflip::TRoundDuoflipPrivate>;

template <typename T>
void PaintSwitch(T& Switch, QImage& Image)
{
    Image.fill(Qt::white);
    Switch.PaintOnto(Image);
}

// A switch of each kind three ways: still (its kept picture copied), half-way through its
// slide (the kept track copied, the knob drawn over it) and drawn whole, nothing kept.
[[gnu::noinline]] void CountedStillClassic(TOpenDuoflip& S, QImage& I) { PaintSwitch(S, I); }
[[gnu::noinline]] void CountedSlideFrameClassic(TOpenDuoflip& S, QImage& I) { PaintSwitch(S, I); }
[[gnu::noinline]] void CountedDrawnClassic(TOpenDuoflip& S, QImage& I) { PaintSwitch(S, I); }
[[gnu::noinline]] void CountedStillRound(TOpenRound& S, QImage& I) { PaintSwitch(S, I); }
[[gnu::noinline]] void CountedSlideFrameRound(TOpenRound& S, QImage& I) { PaintSwitch(S, I); }
[[gnu::noinline]] void CountedDrawnRound(TOpenRound& S, QImage& I) { PaintSwitch(S, I); }

template <typename T>
void CountSwitch(int Width, void (*Still)(T&, QImage&), void (*Frame)(T&, QImage&), void (*Drawn)(T&, QImage&))
{
    auto* Made = TestSupport::MakeSwitch<T>();
    Bench::TSlidingSwitch Host(Made, Width, 25);
    QImage Image(Width, 25, Format);
    // Each job once first: fonts resolved, the pictures kept.
    PaintSwitch(*Made, Image);
    Still(*Made, Image);
    Platform::TPictureCache::SetCaching(false);
    PaintSwitch(*Made, Image);
    Drawn(*Made, Image);
    Platform::TPictureCache::SetCaching(true);
    if (!Host.HoldHalfway())
        qFatal("the style animates nothing");
    PaintSwitch(*Made, Image);
    Frame(*Made, Image);
}

[[gnu::noinline]] void CountedPaintForm2(Main::TForm2& Form, QImage& Image) { PaintForm2(Form, Image); }
[[gnu::noinline]] void CountedCopyFrame586x392(const QImage& Source, QImage& Target) { CopyFrame(Source, Target); }
[[gnu::noinline]] void CountedLoadForm2() { LoadForm2(); }

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    Bench::PinLook();

    {
        Main::TForm2 Form;
        Bench::ShowAndSettle(Form);
        QImage Image(Form.ClientWidth(), Form.ClientHeight(), Format);
        PaintForm2(Form, Image);
        CountedPaintForm2(Form, Image);
    }

    QImage Source(586, 392, Format);
    Source.fill(Qt::white);
    QImage Target(586, 392, Format);
    CopyFrame(Source, Target);
    CountedCopyFrame586x392(Source, Target);

    LoadForm2();
    CountedLoadForm2();

    CountSwitch<TOpenDuoflip>(75, CountedStillClassic, CountedSlideFrameClassic, CountedDrawnClassic);
    CountSwitch<TOpenRound>(60, CountedStillRound, CountedSlideFrameRound, CountedDrawnRound);
    return 0;
}
