// What loading the demo's stored layout costs: the window built from its resource with its
// 32 switches, then destroyed, never shown.
#include "BenchApplication.h"

#include "Main.h"

namespace {

void BM_LoadForm2(benchmark::State& State)
{
    for (auto _ : State) {
        Main::TForm2 Form;
        benchmark::DoNotOptimize(Form.Duoflip16);
    }
}
BENCHMARK(BM_LoadForm2)->Unit(benchmark::kMicrosecond);

} // namespace

DUOFLIP_BENCH_MAIN()
