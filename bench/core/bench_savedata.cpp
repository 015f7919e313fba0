// The save file core: decoding and encoding an image, and the file round trip (read, patch,
// atomic commit) beside its floor, a plain read and a write to a temporary file with fsync and
// rename. Targets: decoding plus encoding under 50 µs; the round trip within 1.5 times the floor.
//
//   build/bench/bench_savedata --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>  // fsync: the floor's one platform call

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "core/savedata/SaveFile.h"
#include "core/savedata/SaveImage.h"
#include "support/SaveImageBuilder.h"

namespace {

constexpr int FileSize = 150000;

// A save with a full fleet, names and every option set, so that every step of the writer runs.
QByteArray BenchImage() {
    SaveImageBuilder builder;
    builder.fleet({0, 1, 2, 3, 4, 5, 6, 7}).resize(FileSize);
    builder.text(95, QStringLiteral("ドン・フェルナンド")).text(114, QStringLiteral("デ・ソウザ"));
    for (int k = 0; k < 8; ++k)
        builder.text(SaveImageBuilder::ShipRecord(k), QStringLiteral("サン・ガブリエル"));
    return builder;
}

bool WriteImage(const QString& path, const QByteArray& image) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(image) == image.size();
}

void Edit(DecodedSave& save) {
    save.data.Money += 1;
    save.options.SponsorTreatment = SponsorTreatment::MaxIntimacy;
    save.options.SlaveReported = true;
    save.options.TavernFix = true;
}

void BM_DecodeSaveImage(benchmark::State& state) {
    const QByteArray image = BenchImage();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeSaveImage(image));
}
BENCHMARK(BM_DecodeSaveImage);

void BM_EncodeSaveImage(benchmark::State& state) {
    QByteArray image = BenchImage();
    DecodedSave save = DecodeSaveImage(image);
    Edit(save);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeSaveImage(image, save.data, save.options));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeSaveImage);

void BM_DecodeAndEncode(benchmark::State& state) {
    QByteArray image = BenchImage();
    for (auto _ : state) {
        DecodedSave save = DecodeSaveImage(image);
        Edit(save);
        benchmark::DoNotOptimize(EncodeSaveImage(image, save.data, save.options));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeAndEncode)->Unit(benchmark::kMicrosecond);

// The files live beside the build, on the same disk as real saves: /tmp may be a RAM disk.
QString BenchFolder() { return QDir::currentPath(); }

void BM_FileRoundTrip(benchmark::State& state) {
    QTemporaryDir dir(BenchFolder() + QStringLiteral("/bench_savedata-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    if (!WriteImage(path, BenchImage())) return state.SkipWithError("cannot write the save");
    for (auto _ : state) {
        ReadResult read = ReadSaveData(path);
        read.data.Money += 1;
        const SaveResult written = WriteSaveData(path, read.data, read.options);
        if (!written.ok()) return state.SkipWithError("write failed");
        PruneAfterWrite(path, written);  // as the editor does, after its message
    }
}
BENCHMARK(BM_FileRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What any safe rewrite of the file costs: read it, write a temporary copy, fsync, rename.
void BM_FileFloor(benchmark::State& state) {
    QTemporaryDir dir(BenchFolder() + QStringLiteral("/bench_savedata-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("SAVEDATA.CDS"));
    const QString temporary = dir.filePath(QStringLiteral("SAVEDATA.CDS.new"));
    if (!WriteImage(path, BenchImage())) return state.SkipWithError("cannot write the save");
    for (auto _ : state) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) return state.SkipWithError("cannot read");
        QByteArray image = in.readAll();
        in.close();
        image[153] = static_cast<char>(image[153] + 1);
        QFile out(temporary);
        if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.flush() ||
            ::fsync(out.handle()) != 0)
            return state.SkipWithError("cannot write the copy");
        out.close();
        if (std::rename(QFile::encodeName(temporary).constData(),
                        QFile::encodeName(path).constData()) != 0)
            return state.SkipWithError("cannot rename");
    }
}
BENCHMARK(BM_FileFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
