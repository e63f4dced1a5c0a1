// The benchmarks' start-up. Google Benchmark's own main cannot make a QApplication, and the
// switches cannot paint without one, so each benchmark program starts here: a headless
// application on the offscreen platform with the same pinned style and palette as the tests,
// so a figure measures exactly the drawing the pixel tests check.
#pragma once

#include "Forms.h"
#include "OffscreenLook.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace Bench {

inline int RunBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Google Benchmark takes its flags first and leaves Qt the rest (e.g. -platform).
    benchmark::Initialize(&argc, argv);
    QApplication App(argc, argv);
    PinLook();
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Shows a form on the offscreen platform and lets the events of showing arrive.
inline void ShowAndSettle(Platform::TForm& Form)
{
    Form.Show();
    WaitUntilExposed(Form);
}

} // namespace Bench

#define DUOFLIP_BENCH_MAIN()                         \
    int main(int argc, char** argv)                  \
    {                                                \
        return Bench::RunBenchmarks(argc, argv);     \
    }
