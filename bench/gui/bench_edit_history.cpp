// What the window does after each edit for the changes view and the edit history: working out
// what a write would store (ParamSafe on copies, gathering, encoding into a copy of the loaded
// bytes and comparing field by field), taking a snapshot of the whole window, and comparing two
// snapshots. Run on the offscreen platform unless a platform is set.
#include <benchmark/benchmark.h>

#include "GuiBenchmarkMain.h"
#include "LoadedWindow.h"
#include "core/fields/WriteChanges.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/PendingWrite.h"
#include "gui/document/SaveFlowContext.h"
#include "gui/history/WindowSnapshot.h"
#include "gui/window/frmMain.h"

namespace {

// The loaded window with one edit, so that the rows are not empty.
struct EditedWindow : LoadedWindow {
    EditedWindow() { window->findChild<uctUDText*>(QStringLiteral("uctParam(0)"))->setValue(12); }
};

void ChangesViewRows(benchmark::State& state) {
    EditedWindow loaded;
    SaveFlowContext flow = loaded.flow();
    for (auto _ : state) {
        const PendingWrite pending = GatherPendingWrite(flow.controls, flow.state);
        const WriteChanges changes =
            ChangesOfWrite(flow.state.Loaded.image(), pending.data, pending.options);
        benchmark::DoNotOptimize(changes.rows.size());
    }
}
BENCHMARK(ChangesViewRows)->Unit(benchmark::kMicrosecond);

// The scope is found once per window; taking, comparing and restoring run on every edit.
void FindSnapshotScope(benchmark::State& state) {
    EditedWindow loaded;
    SaveFlowContext flow = loaded.flow();
    for (auto _ : state) {
        WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(flow.controls);
        benchmark::DoNotOptimize(scope);
    }
}
BENCHMARK(FindSnapshotScope)->Unit(benchmark::kMicrosecond);

void TakeSnapshot(benchmark::State& state) {
    EditedWindow loaded;
    SaveFlowContext flow = loaded.flow();
    const WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(flow.controls);
    for (auto _ : state) {
        WindowSnapshot shot = WindowSnapshot::Take(scope, flow.state);
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(TakeSnapshot)->Unit(benchmark::kMicrosecond);

void CompareSnapshots(benchmark::State& state) {
    EditedWindow loaded;
    SaveFlowContext flow = loaded.flow();
    const WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(flow.controls);
    const WindowSnapshot first = WindowSnapshot::Take(scope, flow.state);
    const WindowSnapshot second = WindowSnapshot::Take(scope, flow.state);
    for (auto _ : state) benchmark::DoNotOptimize(first == second);
}
BENCHMARK(CompareSnapshots)->Unit(benchmark::kMicrosecond);

void RestoreSnapshot(benchmark::State& state) {
    EditedWindow loaded;
    SaveFlowContext flow = loaded.flow();
    const WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(flow.controls);
    const WindowSnapshot shot = WindowSnapshot::Take(scope, flow.state);
    for (auto _ : state) shot.Restore(scope, flow.state);
}
BENCHMARK(RestoreSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
