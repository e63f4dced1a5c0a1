// What one paint costs: each kind of switch at the demo's sizes, still and half-way through
// its slide, the whole demo window beside a plain copy of a frame of its size, and the glass
// gradient beside a plain fill.
#include "BenchApplication.h"
#include "MotionFrame.h"

#include "DuoflipPrivate.h"
#include "Glass.h"
#include "Main.h"
#include "RoundDuoflipPrivate.h"

#include <QPainter>

#include <functional>
#include <memory>

using namespace Korvane_Duoflip;
using namespace Platform;

namespace {

// Every paint goes into an image of this format, as the pixel tests do.
constexpr QImage::Format Format = QImage::Format_RGB32;

// A switch on a shown form, so it has been through its first size and position as on screen.
struct TSwitchOnForm {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>();
    TCustomDuoflipPrivate* Switch = nullptr;

    TSwitchOnForm(TCustomDuoflipPrivate* ASwitch, int Width, int Height)
        : Switch(ASwitch)
    {
        Form->SetClientWidth(Width + 20);
        Form->SetClientHeight(Height + 20);
        Switch->SetParent(Form.get());
        Switch->SetBounds(10, 10, Width, Height);
        Bench::ShowAndSettle(*Form);
    }
};

struct TSwitchCase {
    const char* Name;
    int Width;
    int Height;
    std::function<TCustomDuoflipPrivate*(QWidget* Owner)> Make;
};

TDuoflipPrivate* MakeDuoflip(QWidget* Owner, bool Glass, bool Themes)
{
    auto* S = TDuoflipPrivate::Create(Owner);
    S->SetGlassEffect(Glass);
    S->SetUseThemes(Themes);
    return S;
}

TRoundDuoflipPrivate* MakeRound(QWidget* Owner, std::uint32_t SliderWidth)
{
    auto* S = TRoundDuoflipPrivate::Create(Owner);
    S->SetSliderWidth(SliderWidth);
    return S;
}

const TSwitchCase SwitchCases[] = {
    {"classic_75x25", 75, 25, [](QWidget* O) { return MakeDuoflip(O, false, false); }},
    {"glass_75x25", 75, 25, [](QWidget* O) { return MakeDuoflip(O, true, false); }},
    {"themed_75x25", 75, 25, [](QWidget* O) { return MakeDuoflip(O, false, true); }},
    {"round_60x25", 60, 25, [](QWidget* O) { return MakeRound(O, 0); }},
    {"round_90x30_slider35", 90, 30, [](QWidget* O) { return MakeRound(O, 35); }},
};

void PaintSwitch(benchmark::State& State, const TSwitchCase& Case)
{
    TSwitchOnForm Host(Case.Make(nullptr), Case.Width, Case.Height);
    QImage Image(Case.Width, Case.Height, Format);
    for (auto _ : State) {
        Host.Switch->Widget().render(&Image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::ClobberMemory();
    }
}

// A frame of the knob's slide, held half-way.
void SlideFrame(benchmark::State& State, const TSwitchCase& Case)
{
    Bench::TSlidingSwitch Host(Case.Make(nullptr), Case.Width, Case.Height);
    if (!Host.HoldHalfway()) {
        State.SkipWithError("the style animates nothing");
        return;
    }
    QImage Image(Case.Width, Case.Height, Format);
    for (auto _ : State) {
        Host.Switch->Widget().render(&Image, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::ClobberMemory();
    }
}

// The demo window as built from its stored layout, all 32 switches and the background.
void BM_PaintForm2(benchmark::State& State)
{
    Main::TForm2 Form;
    Bench::ShowAndSettle(Form);
    QImage Image(Form.ClientWidth(), Form.ClientHeight(), Format);
    for (auto _ : State) {
        Form.render(&Image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintForm2)->Unit(benchmark::kMicrosecond);

// The floor for any frame of the window's size: one painter, one opaque image copy.
void BM_CopyFrame586x392(benchmark::State& State)
{
    QImage Source(586, 392, Format);
    Source.fill(Qt::white);
    QImage Target(586, 392, Format);
    for (auto _ : State) {
        QPainter Painter(&Target);
        Painter.drawImage(0, 0, Source);
        Painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFrame586x392)->Unit(benchmark::kMicrosecond);

// The glass of a 75 by 25 switch's body: inside the outline, its upper half lightened.
const TRect GlassRect{2, 2, 73, 23};

void BM_PaintGlass71x21(benchmark::State& State)
{
    QImage Image(75, 25, Format);
    QPainter Painter(&Image);
    TCanvas Canvas(Painter);
    for (auto _ : State) {
        PaintGlass(Canvas, GlassRect, clWhite, 3982678, GlassRect.Height() / 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintGlass71x21);

void BM_FillRect71x21(benchmark::State& State)
{
    QImage Image(75, 25, Format);
    QPainter Painter(&Image);
    TCanvas Canvas(Painter);
    const QRect R(GlassRect.Left, GlassRect.Top, GlassRect.Width(), GlassRect.Height());
    for (auto _ : State) {
        Canvas.Painter().fillRect(R, QColor(0x56, 0xC5, 0x3C));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillRect71x21);

const bool Registered = [] {
    for (const TSwitchCase& Case : SwitchCases)
        benchmark::RegisterBenchmark((std::string("BM_PaintSwitch/") + Case.Name).c_str(), PaintSwitch, Case);
    for (const TSwitchCase& Case : SwitchCases)
        benchmark::RegisterBenchmark((std::string("BM_SlideFrame/") + Case.Name).c_str(), SlideFrame, Case);
    return true;
}();

} // namespace

DUOFLIP_BENCH_MAIN()
