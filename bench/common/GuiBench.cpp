/*
 * Hosts the benchmark library's run inside a Qt GUI application.
 */
#include "GuiBench.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

int RunGuiBenchmarks(int argc, char** argv) {
    // The final 0 leaves any platform already set in the environment in place, so offscreen is
    // only the default.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
