// The settings file as a start and a close use it, on a file grown to 10 MB by lines the program
// does not own: the four values read at start, and the four written at close.
//
//   build/bench/bench_settings_file --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/settings/IniFile.h"

namespace {

QString BigSettingsFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("navarune.ini"));
    QByteArray text =
        "[WindowPosition]\nLeft=1\nTop=2\n[AppSetting]\nmode=0\nSaveFile=/x\n[Other]\n";
    while (text.size() < 10 * 1024 * 1024)
        text += "key" + QByteArray::number(text.size()) + "=a value of some other program\n";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
    return path;
}

void BM_StartReads(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = BigSettingsFile(dir);
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetIniData(path, "WindowPosition", "Left", "0"));
        benchmark::DoNotOptimize(GetIniData(path, "WindowPosition", "Top", "0"));
        benchmark::DoNotOptimize(GetIniData(path, "AppSetting", "SaveFile", ""));
        benchmark::DoNotOptimize(GetIniData(path, "AppSetting", "mode", "0"));
        state.PauseTiming();
        QFile file(path);  // another program's change: the next start reads the file anew
        if (file.open(QIODevice::Append)) file.write(";\n");
        state.ResumeTiming();
    }
}

void BM_CloseWrites(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = BigSettingsFile(dir);
    int n = 0;
    for (auto _ : state) {
        ++n;
        SetIniData(path, "WindowPosition", "Left", QString::number(n));
        SetIniData(path, "WindowPosition", "Top", QString::number(n));
        SetIniData(path, "AppSetting", "mode", QString::number(n % 2));
        SetIniData(path, "AppSetting", "SaveFile", QStringLiteral("/saves/%1").arg(n));
    }
}

}  // namespace

BENCHMARK(BM_StartReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloseWrites)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
