#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main() of a window benchmark: a QApplication on the offscreen platform (unless another is
// asked for), then Google Benchmark's own run.
inline int RunGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
