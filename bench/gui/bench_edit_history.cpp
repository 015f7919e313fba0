// What the window does after each edit for the changes view and the edit history: working out
// what a write would store (ParamSafe on copies, gathering, encoding into a copy of the loaded
// bytes and comparing field by field), taking a snapshot of the whole window, and comparing two
// snapshots. And the history as the player uses it, on the shown window: the resident memory
// that 1,000 actions add (typing into spin boxes, picks of hulls), and one undo (Ctrl+Z, the menu
// item) and redo of the last of them. Run on the offscreen platform unless a platform is set.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "GuiBenchmarkMain.h"
#include "LoadedWindow.h"
#include "ResidentMemory.h"
#include "core/fields/WriteChanges.h"
#include "gui/controls/uctUDText.h"
#include "gui/document/OpenSave.h"
#include "gui/document/PendingWrite.h"
#include "gui/history/WindowSnapshot.h"
#include "gui/window/frmMain.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

namespace {

// The loaded window with one edit, so that the rows are not empty.
struct EditedWindow : LoadedWindow {
    EditedWindow() { window->findChild<uctUDText*>(QStringLiteral("uctParam(0)"))->setValue(12); }
};

void ChangesViewRows(benchmark::State& state) {
    EditedWindow loaded;
    for (auto _ : state) {
        const PendingWrite pending = loaded.save().GatherWindowValues();
        const WriteChanges changes =
            ChangesOfWrite(loaded.save().Document().Image(), pending.data, pending.options);
        benchmark::DoNotOptimize(changes.rows.size());
    }
}
BENCHMARK(ChangesViewRows)->Unit(benchmark::kMicrosecond);

// The scope is found once per window; taking, comparing and restoring run on every edit.
void FindSnapshotScope(benchmark::State& state) {
    EditedWindow loaded;
    for (auto _ : state) {
        WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(loaded.controls());
        benchmark::DoNotOptimize(scope);
    }
}
BENCHMARK(FindSnapshotScope)->Unit(benchmark::kMicrosecond);

void TakeSnapshot(benchmark::State& state) {
    EditedWindow loaded;
    const WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(loaded.controls());
    for (auto _ : state) {
        WindowSnapshot shot = WindowSnapshot::Take(scope, loaded.state());
        benchmark::DoNotOptimize(shot);
    }
}
BENCHMARK(TakeSnapshot)->Unit(benchmark::kMicrosecond);

void CompareSnapshots(benchmark::State& state) {
    EditedWindow loaded;
    const WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(loaded.controls());
    const WindowSnapshot first = WindowSnapshot::Take(scope, loaded.state());
    const WindowSnapshot second = WindowSnapshot::Take(scope, loaded.state());
    for (auto _ : state) benchmark::DoNotOptimize(first == second);
}
BENCHMARK(CompareSnapshots)->Unit(benchmark::kMicrosecond);

void RestoreSnapshot(benchmark::State& state) {
    EditedWindow loaded;
    const WindowSnapshot::Scope scope = WindowSnapshot::Scope::Of(loaded.controls());
    const WindowSnapshot shot = WindowSnapshot::Take(scope, loaded.state());
    for (auto _ : state) shot.Restore(scope, loaded.state());
}
BENCHMARK(RestoreSnapshot)->Unit(benchmark::kMicrosecond);

// The shown window with the rich save, and the player's actions on it: action k types a new
// value into one of the five abilities in turn (a run of typing into a box ends when the next
// box is typed into); every tenth picks another hull for a ship, which changes some twenty
// controls of its frame.
struct HistoryWindow {
    WindowFixture h;
    int actions = 0;

    HistoryWindow() { h.startWithSave(h.putSave(RichSaveImage())); }

    void Act() {
        const int k = actions++;
        if (k % 10 == 9) {
            SelectionBox* hull = h.Box("cmbShipkb", (k / 10) % 8);
            WindowFixture::pick(hull, (hull->SelectedPosition() + 1) % hull->EntryCount());
        } else {
            WindowFixture::type(h.Spin("uctParam", k % 5), QString::number(10 + k % 80));
        }
        QCoreApplication::processEvents();
    }
    // Makes sure the last action is closed, as the next input would.
    void Settle() { QCoreApplication::processEvents(); }
};

// The resident memory that count actions add, in a program of its own (this one, started again
// with --memory-of-actions), so that nothing an earlier benchmark freed is there to be reused.
// Before it counts, each box the actions use has been used once (a hull box makes its list on
// its first pick), so that what the actions add is what the window keeps of them.
long MemoryOfActionsProgram(int argc, char** argv, int count) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HistoryWindow window;
    for (int k = 0; k < 80; ++k) window.Act();
    window.Settle();
    const long before = ResidentKb();
    for (int k = 0; k < count; ++k) window.Act();
    window.Settle();
    const long after = ResidentKb();
    if (!window.h.Menu("mnuUndo")->isEnabled()) return 1;
    std::printf("%ld\n", after - before);
    return 0;
}

// Counters: kB of resident memory the actions added, in all and per action.
void MemoryOfActions(benchmark::State& state) {
    for (auto _ : state) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--memory-of-actions"), QString::number(state.range(0))});
        bool ok = false;
        const long kB = process.waitForFinished(300000) && process.exitCode() == 0
                            ? process.readAllStandardOutput().trimmed().toLong(&ok)
                            : 0;
        if (!ok) {
            state.SkipWithError("the actions were not made");
            break;
        }
        state.counters["rss_growth_kB"] = double(kB);
        state.counters["kB_per_action"] = double(kB) / double(state.range(0));
    }
}
BENCHMARK(MemoryOfActions)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One undo of the last of n actions, each time redone (not timed) for the next.
void UndoOne(benchmark::State& state) {
    HistoryWindow window;
    for (int k = 0; k < state.range(0); ++k) window.Act();
    window.Settle();
    QAction* undo = window.h.Menu("mnuUndo");
    QAction* redo = window.h.Menu("mnuRedo");
    for (auto _ : state) {
        undo->trigger();
        state.PauseTiming();
        redo->trigger();
        state.ResumeTiming();
    }
    if (!undo->isEnabled()) state.SkipWithError("nothing to undo");
}
BENCHMARK(UndoOne)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void RedoOne(benchmark::State& state) {
    HistoryWindow window;
    for (int k = 0; k < state.range(0); ++k) window.Act();
    window.Settle();
    QAction* undo = window.h.Menu("mnuUndo");
    QAction* redo = window.h.Menu("mnuRedo");
    for (auto _ : state) {
        state.PauseTiming();
        undo->trigger();
        state.ResumeTiming();
        redo->trigger();
    }
    if (!undo->isEnabled()) state.SkipWithError("nothing to undo");
}
BENCHMARK(RedoOne)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--memory-of-actions") == 0) {
        return int(MemoryOfActionsProgram(argc, argv, std::atoi(argv[2])));
    }
    return RunGuiBenchmarks(argc, argv);
}
