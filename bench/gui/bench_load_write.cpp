// The save file on the window: loading a save into the window (read, decode, every value shown
// with the rules it sets off), and the write cycle of 書込 (ParamSafe, gathering the controls,
// the atomic write, the reload). Run on the offscreen platform unless a platform is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "GuiBenchmarkMain.h"
#include "LoadedWindow.h"
#include "app/StartUp.h"
#include "core/savedata/SaveFile.h"
#include "gui/document/SaveBinding.h"
#include "gui/window/frmMain.h"
#include "support/RecordingPrompts.h"
#include "support/RichSave.h"
#include "support/WindowProbe.h"

namespace {

void LoadIntoWindow(benchmark::State& state) {
    LoadedWindow loaded;
    for (auto _ : state) {
        frmMainProbe::LoadSaveFile(*loaded.window);
        benchmark::DoNotOptimize(loaded.state().LoadingFlag);
    }
    if (loaded.state().LoadingFlag != 0 || loaded.messages() != 0)
        state.SkipWithError("load failed");
}
BENCHMARK(LoadIntoWindow)->Unit(benchmark::kMillisecond);

// Only the showing of the values, without the file: the share of the controls and rules.
void ShowValues(benchmark::State& state) {
    LoadedWindow loaded;
    const ReadResult read = ReadSaveData(loaded.save().Path());
    const SaveBinding binding(loaded.controls());
    for (auto _ : state) {
        binding.ShowValues(read.data, read.options);
    }
}
BENCHMARK(ShowValues)->Unit(benchmark::kMillisecond);

void WriteCycle(benchmark::State& state) {
    LoadedWindow loaded;
    for (auto _ : state) {
        loaded.save().Write();
    }
    if (loaded.messages() != int(state.iterations())) state.SkipWithError("a write failed");
}
BENCHMARK(WriteCycle)->Unit(benchmark::kMillisecond);

// The binding is built once with the window, as the window's own is.
void GatherValues(benchmark::State& state) {
    LoadedWindow loaded;
    const SaveBinding binding(loaded.controls());
    for (auto _ : state) {
        SaveData data = loaded.save().Document().Data();
        SaveOptions options = loaded.save().Document().Options();
        binding.Gather(data, options);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(GatherValues)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
