// The save file on the window: loading a save into the window (read, decode, every value shown
// with the rules it sets off), and the write cycle of 書込 (ParamSafe, gathering the controls,
// the atomic write, the reload). Run on the offscreen platform unless a platform is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "GuiBenchmarkMain.h"
#include "app/RichSave.h"
#include "app/StartUp.h"
#include "savedata/SaveFile.h"
#include "savedata/window/LoadSaveFile.h"
#include "savedata/window/SaveBinding.h"
#include "savedata/window/WriteSaveFile.h"
#include "ui/frmMain.h"

namespace {

// A started window with the rich save loaded, its settings and save in a temporary folder.
struct LoadedWindow {
    QTemporaryDir folder;
    std::unique_ptr<frmMain> window = std::make_unique<frmMain>();
    int messages = 0;

    LoadedWindow() {
        const QString save = folder.filePath(QStringLiteral("SAVEDATA.CDS"));
        WriteFileBytes(save, RichSaveImage());
        window->SetIniFilePath(folder.filePath(QStringLiteral("navarune.ini")));
        window->MessageHandler = [this](const QString&) { ++messages; };
        window->FileDialogHandler = [](const FileDialogSettings&) { return QString(); };
        StartMainWindow(*window);
        window->SavePath = save;
        LoadSaveFile(*window);
    }
};

void LoadIntoWindow(benchmark::State& state) {
    LoadedWindow loaded;
    for (auto _ : state) {
        LoadSaveFile(*loaded.window);
        benchmark::DoNotOptimize(loaded.window->LoadingFlag);
    }
    if (loaded.window->LoadingFlag != 0 || loaded.messages != 0) state.SkipWithError("load failed");
}
BENCHMARK(LoadIntoWindow)->Unit(benchmark::kMillisecond);

// Only the showing of the values, without the file: the share of the controls and rules.
void ShowValues(benchmark::State& state) {
    LoadedWindow loaded;
    const ReadResult read = ReadSaveData(loaded.window->SavePath);
    for (auto _ : state) {
        ShowSaveValues(*loaded.window, read.data, read.options);
    }
}
BENCHMARK(ShowValues)->Unit(benchmark::kMillisecond);

void WriteCycle(benchmark::State& state) {
    LoadedWindow loaded;
    for (auto _ : state) {
        WriteSaveFile(*loaded.window);
    }
    if (loaded.messages != int(state.iterations())) state.SkipWithError("a write failed");
}
BENCHMARK(WriteCycle)->Unit(benchmark::kMillisecond);

void GatherValues(benchmark::State& state) {
    LoadedWindow loaded;
    for (auto _ : state) {
        SaveData data = loaded.window->LoadedSaveData;
        SaveOptions options = loaded.window->LoadedSaveOptions;
        GatherSaveData(*loaded.window, data, options);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(GatherValues)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
