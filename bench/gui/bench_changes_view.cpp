// The changes view (編集 → 変更点) while the player types: one refresh of the open view with few
// and with many rows (what a write would store, its rows in the window's order, the list brought
// up to date), and one keystroke into a number box with the view open and with it closed. Run on
// the offscreen platform unless a platform is set.
//
//   build/bench/bench_changes_view --benchmark_repetitions=11
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QTreeWidget>

#include "GuiBenchmarkMain.h"
#include "gui/controls/SelectionBox.h"
#include "gui/controls/uctUDText.h"
#include "support/RichSave.h"
#include "support/WindowFixture.h"

namespace {

// The shown window with the rich save; with many rows, every number box of the tabs holds
// another value than the file's (about 125 rows).
struct ViewWindow {
    WindowFixture h;
    QTimer* refresh = nullptr;
    QTreeWidget* list = nullptr;

    ViewWindow(bool open, bool manyRows) {
        h.startWithSave(h.putSave(RichSaveImage()));
        if (manyRows) {
            for (uctUDText* spin : h.window->findChildren<uctUDText*>()) {
                const double was = spin->value();
                spin->setValue(was - 1);
                if (spin->value() == was) spin->setValue(was + 1);
            }
            for (SelectionBox* box : h.window->findChildren<SelectionBox*>())
                if (box->EntryCount() > 1)
                    WindowFixture::pick(box, (box->SelectedPosition() + 1) % box->EntryCount());
        } else {
            h.Spin("uctParam", 1)->setValue(h.Spin("uctParam", 1)->value() - 1);
        }
        if (open) h.Click("mnuChanges");
        refresh = h.window->findChild<QTimer*>(QStringLiteral("changesRefresh"));
        list = h.window->findChild<QTreeWidget*>(QStringLiteral("lstChanges"));
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 100 && refresh->isActive(); ++i) QCoreApplication::processEvents();
    }
    int rows() const { return list ? list->topLevelItemCount() : 0; }
};

void Refresh(benchmark::State& state) {
    ViewWindow window(true, state.range(0) != 0);
    for (auto _ : state) {
        window.refresh->start();
        window.Settle();
    }
    state.counters["rows"] = window.rows();
}
BENCHMARK(Refresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A digit typed into a number box, and everything that follows in the window until it settles.
void Keystroke(benchmark::State& state) {
    ViewWindow window(state.range(0) != 0, true);
    uctUDText* spin = window.h.Spin("uctParam", 0);
    int k = 0;
    for (auto _ : state) {
        WindowFixture::type(spin, QString::number(10 + (k++ % 2)));
        window.Settle();
    }
    state.counters["rows"] = window.rows();
}
BENCHMARK(Keystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
