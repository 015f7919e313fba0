// The changes view's model, which the window runs again after each edit: a write encoded into a
// copy of the loaded image, both images decoded and compared field by field, and the rows
// given their captions and texts. Target: well under a millisecond, so that the view can follow
// every keystroke.
//
//   build/bench/bench_changes --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "core/fields/WriteChanges.h"
#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

namespace {

// A save with a full fleet and names, written once, so that only the edits make rows.
QByteArray BenchImage() {
    SaveImageBuilder builder;
    builder.fleet({0, 1, 2, 3, 4, 5, 6, 7});
    builder.text(95, QStringLiteral("ドン・フェルナンド")).text(114, QStringLiteral("デ・ソウザ"));
    QByteArray image = builder;
    const DecodedSave read = DecodeSaveImage(image);
    EncodeSaveImage(image, read.data, read.options);
    return image;
}

void BM_DiffSaveImages(benchmark::State& state) {
    const QByteArray before = BenchImage();
    QByteArray after = before;
    after[153] = char(after[153] + 1);
    for (auto _ : state) benchmark::DoNotOptimize(DiffSaveImages(before, after));
}
BENCHMARK(BM_DiffSaveImages);

// One typed value: one row.
void BM_ChangesOfWrite_OneEdit(benchmark::State& state) {
    const QByteArray image = BenchImage();
    DecodedSave save = DecodeSaveImage(image);
    save.data.Money += 1;
    for (auto _ : state) benchmark::DoNotOptimize(ChangesOfWrite(image, save.data, save.options));
    state.counters["rows"] = double(ChangesOfWrite(image, save.data, save.options).rows.size());
}
BENCHMARK(BM_ChangesOfWrite_OneEdit);

// A sponsor option and the first ship removed: every sponsor and every ship moves.
void BM_ChangesOfWrite_ManyRows(benchmark::State& state) {
    const QByteArray image = BenchImage();
    DecodedSave save = DecodeSaveImage(image);
    save.options.SponsorTreatment = SponsorTreatment::MaxIntimacy;
    save.data.Ships[0].Hull = HullNone;
    for (auto _ : state) benchmark::DoNotOptimize(ChangesOfWrite(image, save.data, save.options));
    state.counters["rows"] = double(ChangesOfWrite(image, save.data, save.options).rows.size());
}
BENCHMARK(BM_ChangesOfWrite_ManyRows);

}  // namespace

BENCHMARK_MAIN();
