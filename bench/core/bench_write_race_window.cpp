// The time a save written by the game can still be lost: from the write's last check that the
// file holds the bytes it read, to the end of the rename that replaces it. Measured through the
// atomic-file seam, per write.
//
//   build/bench/bench_write_race_window --benchmark_repetitions=10
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "core/base/AtomicFile.h"
#include "core/savedata/SaveFile.h"
#include "support/SaveImageBuilder.h"

namespace {

// Manual time: from just after the last check to the end of the rename. The counter
// WithCheckUs: from before the check's read of the file to the same end (an upper bound).
void BM_RaceWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    SaveImageBuilder().fleet({0, 1, 2, 3}).writeTo(path);
    ReadResult read = ReadSaveData(path);
    QElapsedTimer timer;
    qint64 beforeCheck = 0, afterCheck = 0, renamed = 0;
    const AtomicFileFault clock([&](AtomicFile::Step step, const QString& file) {
        if (file != path) return QString();
        if (step == AtomicFile::Step::Sync) {
            timer.start();
            beforeCheck = 0;
        }
        if (step == AtomicFile::Step::Commit) afterCheck = timer.nsecsElapsed();
        if (step == AtomicFile::Step::Committed) renamed = timer.nsecsElapsed();
        return QString();
    });
    qint32 money = 0;
    double withCheck = 0;
    for (auto _ : state) {
        read.data.Money = ++money;
        const SaveResult written = WriteSaveData(path, read.data, read.options);
        if (!written.ok()) {
            state.SkipWithError("write failed");
            break;
        }
        PruneAfterWrite(path, written);
        state.SetIterationTime(double(renamed - afterCheck) / 1e9);
        withCheck += double(renamed - beforeCheck) / 1e3;
    }
    state.counters["WithCheckUs"] = benchmark::Counter(withCheck / double(state.iterations()));
}

}  // namespace

BENCHMARK(BM_RaceWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
