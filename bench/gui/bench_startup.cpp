// Start-up cost of the main window: building every control, and filling every selection box
// (about 6,600 entries). Run on the offscreen platform unless a platform is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "GuiBenchmarkMain.h"
#include "gui/window/frmMain.h"
#include "support/WindowProbe.h"

namespace {

void BuildWindow(benchmark::State& state) {
    for (auto _ : state) {
        frmMain window;
        frmMain* built = &window;
        benchmark::DoNotOptimize(built);
    }
}
BENCHMARK(BuildWindow)->Unit(benchmark::kMillisecond);

void BuildWindowAndFillBoxes(benchmark::State& state) {
    for (auto _ : state) {
        frmMain window;
        frmMainProbe::FillSelectionBoxes(window);
        frmMain* filled = &window;
        benchmark::DoNotOptimize(filled);
    }
}
BENCHMARK(BuildWindowAndFillBoxes)->Unit(benchmark::kMillisecond);

void FillBoxes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<frmMain>();
        state.ResumeTiming();
        frmMainProbe::FillSelectionBoxes(*window);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FillBoxes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
