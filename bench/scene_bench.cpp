// The full rendering of the reference scene with every kind of object, and the drawing of
// curves that jump at every scale, whose subdivision is bounded.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <memory>

#include "common/BenchScenes.h"
#include "common/GuiBench.h"
#include "curves/Conic.h"
#include "curves/ImportData.h"
#include "curves/ParamCurve.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "curves/Vector.h"
#include "plot/GraphEnvironment.h"
#include "surface/PainterSurface.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kImportedPoints = 100'000;

// 100,000 points of a noisy wave across the view, written once per run.
const std::string& ImportedFile() {
    // Written on first use and shared by every benchmark and by main's cleanup. The process id
    // keeps runs that happen at the same time from sharing a file.
    static const std::string path = [] {
        const std::string p = "/tmp/tarnwick-bench-scene-" + std::to_string(getpid()) + ".txt";
        std::FILE* file = std::fopen(p.c_str(), "w");
        std::fprintf(file, "%d\n", kImportedPoints);
        for (int i = 0; i < kImportedPoints; ++i) {
            // x covers -5 up to 4.9999 in steps of 0.0001, across the whole view. (i % 13) * 0.02
            // adds a sawtooth of up to 0.24 to a sine of amplitude 2.
            const double x = -5 + i * (10.0 / kImportedPoints);
            std::fprintf(file, "%.6f %.6f\n", x, 2 * std::sin(3 * x) + (i % 13) * 0.02);
        }
        std::fclose(file);
        return p;
    }();
    return path;
}

// Stacks up the ten functions, two conics, a 3D parametric curve, a polar curve, two vectors and
// the imported points.
void AddReferenceScene(CGraphEnvironment& env) {
    AddTenFunctions(env, RGB(255, 0, 0));
    env.AddObject(BuildConic({"1", "1", "4"}));
    env.AddObject(BuildConic({"1", "-1", "1"}));
    env.AddObject(
        std::make_unique<COrvImageParam3D>(RGB(0, 128, 0), "cos(t)", "sin(t)", "t/4", -5, 5));
    // The range 0..6.3 runs just past 2π, so the polar curve closes.
    env.AddObject(std::make_unique<COrvImagePolar>(RGB(0, 0, 255), "sin(4*x)", 0, 6.3));
    env.AddObject(std::make_unique<COrvImageVector>("v", WorldPoint{0, 0, 0}, WorldPoint{1, 1, 0}));
    env.AddObject(
        std::make_unique<COrvImageVector>("w", WorldPoint{-1, 2, 0}, WorldPoint{3, -1, 0}));
    env.AddObject(BuildImportData(ImportedFile()));
}

void BM_FullRenderReferenceScene(benchmark::State& state) {
    CGraphEnvironment env;
    AddReferenceScene(env);
    QImage window(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, kWidth, kHeight};
    RenderInFull(state, env, surface, rect);
}
// Fifteen repetitions with aggregates only report the mean, median and spread, not each run, which
// steadies a long rendering against noise.
BENCHMARK(BM_FullRenderReferenceScene)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// One plane curve drawn alone onto a 1920 x 1080 picture, as the full rendering draws it.
void DrawAlone(benchmark::State& state, const char* x, const char* y, double from, double to) {
    // The curve is never added to env. The environment only serves as the prepared view that Draw
    // maps through.
    CGraphEnvironment env;
    COrvImageParam curve(0, x, y, from, to);
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Antialiasing is on, so its cost is part of every stroke timed.
    painter.setRenderHint(QPainter::Antialiasing);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, kWidth, kHeight};
    // Prepare runs once, before the loop, so only the curve's own Draw is timed.
    env.Prepare(nullptr, &surface, rect, -5, 5, 3, -3, 0, 4);
    for (auto _ : state) {
        curve.Draw(env, surface, false);
    }
}

void BM_DrawCircle(benchmark::State& state) {
    DrawAlone(state, "cos(t)", "sin(t)", -5, 5);
}
BENCHMARK(BM_DrawCircle)->Unit(benchmark::kMillisecond);

void BM_DrawHyperbolaOneOverT(benchmark::State& state) {
    // The curve jumps at t = 0, where 1/t changes sign without bound.
    DrawAlone(state, "t", "1/t", -5, 5);
}
BENCHMARK(BM_DrawHyperbolaOneOverT)->Unit(benchmark::kMillisecond);

void BM_DrawSinOfOneOverT(benchmark::State& state) {
    DrawAlone(state, "t", "sin(1/t)", -5, 5);
}
BENCHMARK(BM_DrawSinOfOneOverT)->Unit(benchmark::kMillisecond);

// The whole range jumps at every scale: the sample budget is what ends it.
void BM_DrawSinOfOneOverTNearZero(benchmark::State& state) {
    // Here |1/t| is at least 100, so sin(1/t) swings ever faster toward t = 0.
    DrawAlone(state, "t", "sin(1/t)", -0.01, 0.01);
}
BENCHMARK(BM_DrawSinOfOneOverTNearZero)->Unit(benchmark::kMillisecond);

void BM_DrawTanOfOneOverT(benchmark::State& state) {
    // tan(1/t) has poles wherever 1/t = π/2 + kπ, and they crowd together without end toward t =
    // 0.
    DrawAlone(state, "t", "tan(1/t)", -5, 5);
}
BENCHMARK(BM_DrawTanOfOneOverT)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int result = RunGuiBenchmarks(argc, argv);
    // If no benchmark ran, this call writes the file first and then removes it.
    std::remove(ImportedFile().c_str());
    return result;
}
