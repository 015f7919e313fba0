// One write of the save, step by step, beside its floor: the least any safe rewrite of the file
// costs, as plain system calls (read it, write a temporary copy, fsync it, rename it over the
// file). The write's steps are timed through the atomic-file seam, which each write passes at
// fixed moments; the time between two of those moments is one counter (µs per write):
//
//   start>backup.Open    backup folder, lock (in it), stale files, read, encode, backup name
//   backup.*             the backup as a copy (an atomic file of its own), where one is made
//   >save.Open           from the backup's end (or from start) to the new file's open: the
//                        backup as a hard link to the old file (its data synced only when the
//                        old file changed lately)
//   save.Open>save.Ownership    the temporary file made
//   save.Ownership>save.Write   its owner and permissions given
//   save.Write>save.Sync the bytes written and synced
//   save.Sync>save.Commit       from the sync to the commit, which follows at once
//   save.Commit>save.Committed  the exchange, the comparison of what was swapped out, the folder
//   save.Committed>end   unlocking
//   prune (after the message)   the pruning, which follows the write (the player does not
//                        wait for it), timed apart and not in the write's time
//   flushes              the flushes to disk a write and the pruning after it make (files,
//                        data, folders)
//
// BM_Write models the usual case: the save was written by the game some time before the editor
// writes it (each write's old file is taken to have changed an hour earlier, FileAgeShift, as
// no program can make a file), so the old file's data are on the disk already. BM_WriteJustChanged
// writes a save changed a moment before, whose data the write syncs as well. Twenty backups are
// there before, so that every write's pruning removes one. Each write starts in a millisecond
// after the one the write before started in (NextMillisecond, untimed), as a player's writes
// do: a backup is named after the millisecond its write began, and back-to-back writes, faster
// than one a millisecond, would push each name ahead of the clock, until every write looked at
// the twenty taken names before its own.
//
// After the run it prints each write's median against the floor's, and the ratio. The machine
// this runs on may be shared: run them interleaved and repeated, and read medians only.
//
//   build/bench/bench_write_steps --benchmark_repetitions=21
//   --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/AtomicFile.h"
#include "core/base/FileSystem.h"
#include "core/savedata/SaveBackup.h"
#include "core/savedata/SaveFile.h"
#include "support/SaveImageBuilder.h"

namespace {

constexpr int FileSize = 150000;
using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Waits, busy, until the wall clock has passed the millisecond since, so that the processor
// stays as warm as in a run of writes one after the other.
void NextMillisecond(qint64 since) {
    while (QDateTime::currentMSecsSinceEpoch() <= since) {
    }
}

// The files live beside the build, on the same disk as real saves: /tmp may be a RAM disk.
QString BenchFolder() { return QDir::currentPath(); }

SaveImageBuilder BenchImage() {
    SaveImageBuilder builder;
    builder.fleet({0, 1, 2, 3, 4, 5, 6, 7}).resize(FileSize);
    builder.text(95, QStringLiteral("ドン・フェルナンド")).text(114, QStringLiteral("デ・ソウザ"));
    return builder;
}

const char* StepName(AtomicFile::Step step) {
    switch (step) {
        case AtomicFile::Step::None:
            return "None";
        case AtomicFile::Step::Open:
            return "Open";
        case AtomicFile::Step::Ownership:
            return "Ownership";
        case AtomicFile::Step::Write:
            return "Write";
        case AtomicFile::Step::Sync:
            return "Sync";
        case AtomicFile::Step::Commit:
            return "Commit";
        case AtomicFile::Step::Committed:
            return "Committed";
    }
    return "?";
}

// The write as the window makes it: the values read once, one field changed per write, twenty
// backups already there so that every write prunes one; the old file written long before
// (changedLately false) or a moment before.
void WriteSteps(benchmark::State& state, bool changedLately) {
    QTemporaryDir dir(BenchFolder() + QStringLiteral("/bench_write_steps-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    if (!BenchImage().writeTo(path)) return state.SkipWithError("cannot write the save");
    ReadResult read = ReadSaveData(path);
    for (int i = 0; i < BackupsKept; ++i) {
        read.data.Money = -i;
        const SaveResult written = WriteSaveData(path, read.data, read.options);
        if (!written.ok()) return state.SkipWithError("write failed");
        PruneAfterWrite(path, written);
    }

    std::vector<std::pair<std::string, Clock::time_point>> marks;
    const AtomicFileFault clock([&](AtomicFile::Step step, const QString& file) {
        marks.emplace_back(std::string(file == path ? "save." : "backup.") + StepName(step),
                           Clock::now());
        return QString();
    });
    std::map<std::string, double> steps;
    double flushes = 0;
    const SyncWatch watch([&](SyncKind, const QString&) { ++flushes; });
    std::optional<FileAgeShift> longBefore;
    if (!changedLately) longBefore.emplace(2 * WrittenBackSeconds);
    qint32 money = 0;
    qint64 lastStart = 0;
    for (auto _ : state) {
        NextMillisecond(lastStart);
        lastStart = QDateTime::currentMSecsSinceEpoch();
        read.data.Money = ++money;
        marks.clear();
        marks.emplace_back("start", Clock::now());
        const SaveResult written = WriteSaveData(path, read.data, read.options);
        marks.emplace_back("end", Clock::now());
        if (!written.ok()) return state.SkipWithError("write failed");
        const auto pruneStart = Clock::now();
        PruneAfterWrite(path, written);
        steps["prune (after the message)"] += Microseconds(Clock::now() - pruneStart);
        state.SetIterationTime(
            std::chrono::duration<double>(marks.back().second - marks.front().second).count());
        for (size_t i = 1; i < marks.size(); ++i)
            steps[marks[i - 1].first + ">" + marks[i].first] +=
                Microseconds(marks[i].second - marks[i - 1].second);
    }
    for (const auto& [name, total] : steps)
        state.counters[name] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["flushes"] = benchmark::Counter(flushes, benchmark::Counter::kAvgIterations);
}

void BM_Write(benchmark::State& state) { WriteSteps(state, false); }
BENCHMARK(BM_Write)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_WriteJustChanged(benchmark::State& state) { WriteSteps(state, true); }
BENCHMARK(BM_WriteJustChanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor, as plain system calls.
void BM_WriteFloor(benchmark::State& state) {
    QTemporaryDir dir(BenchFolder() + QStringLiteral("/bench_write_steps-XXXXXX"));
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("SAVEDATA.CDS")));
    const QByteArray temporary = path + ".new";
    if (!BenchImage().writeTo(QFile::decodeName(path)))
        return state.SkipWithError("cannot write the save");
    std::vector<char> image(FileSize + 1);
    double read = 0, write = 0, sync = 0, rename = 0;
    qint64 lastStart = 0;
    for (auto _ : state) {
        NextMillisecond(lastStart);  // paced as the writes are
        lastStart = QDateTime::currentMSecsSinceEpoch();
        const auto t0 = Clock::now();
        const int in = ::open(path.constData(), O_RDONLY);
        const ssize_t size = in < 0 ? -1 : ::read(in, image.data(), image.size());
        if (in >= 0) ::close(in);
        if (size != FileSize) return state.SkipWithError("cannot read");
        image[153] = char(image[153] + 1);
        const auto t1 = Clock::now();
        const int out = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::write(out, image.data(), size_t(size)) != size)
            return state.SkipWithError("cannot write the copy");
        const auto t2 = Clock::now();
        if (::fsync(out) != 0) return state.SkipWithError("cannot sync");
        ::close(out);
        const auto t3 = Clock::now();
        if (std::rename(temporary.constData(), path.constData()) != 0)
            return state.SkipWithError("cannot rename");
        const auto t4 = Clock::now();
        read += Microseconds(t1 - t0);
        write += Microseconds(t2 - t1);
        sync += Microseconds(t3 - t2);
        rename += Microseconds(t4 - t3);
        state.SetIterationTime(std::chrono::duration<double>(t4 - t0).count());
    }
    state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
    state.counters["write"] = benchmark::Counter(write, benchmark::Counter::kAvgIterations);
    state.counters["sync"] = benchmark::Counter(sync, benchmark::Counter::kAvgIterations);
    state.counters["rename"] = benchmark::Counter(rename, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WriteFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Keeps the console output and notes each benchmark's median time (or its one run's time), to
// print the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name)))
                times_[name] = run.GetAdjustedRealTime();
            if (median) medians_[name] = true;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (!times_.count("BM_WriteFloor") || times_["BM_WriteFloor"] <= 0) return;
        const double floor = times_["BM_WriteFloor"];
        for (const auto& [name, what] :
             {std::pair<std::string, const char*>{"BM_Write", "write"},
              {"BM_WriteJustChanged", "write of a save changed just before"}}) {
            if (times_.count(name))
                std::printf("%s %.1f µs, floor %.1f µs: %.2f× the floor\n", what, times_[name],
                            floor, times_[name] / floor);
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
