// The full rendering of dense pictures, as the window's paint does it at 800 x 600: a million
// and ten million data points, smooth and noisy (loaded before the timing), and five function
// curves at 200,000 samples each.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "PointFiles.h"
#include "common/BenchScenes.h"
#include "common/GuiBench.h"
#include "curves/ImportData.h"
#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "surface/PainterSurface.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::filesystem::path DataFolder() {
    const char* folder = std::getenv("TARNWICK_BENCH_DATA");
    return folder != nullptr ? folder : "/tmp/tarnwick-bench-data";
}

// Renders the environment's objects in full every iteration.
void RenderEach(benchmark::State& state, CGraphEnvironment& env, int samples) {
    QImage window(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, kWidth, kHeight};
    RenderInFull(state, env, surface, rect, samples);
}

void BM_RenderData(benchmark::State& state, PointShape shape) {
    const int count = static_cast<int>(state.range(0));
    CGraphEnvironment env;
    env.AddObject(BuildImportData(PointFile(DataFolder(), shape, count)));
    RenderEach(state, env, 0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK_CAPTURE(BM_RenderData, Smooth, PointShape::Smooth)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderData, Noisy, PointShape::Noisy)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMillisecond);

void BM_FiveCurves200000Samples(benchmark::State& state) {
    CGraphEnvironment env;
    for (const char* formula :
         {"sin(x)", "cos(3*x)", "x^3-x", "1/x", "sqrt(abs(x))*ln(x^2+1)-tan(x/3)"}) {
        env.AddObject(std::make_unique<COrvImageFunction>(RGB(255, 0, 0), formula));
    }
    RenderEach(state, env, 200'000);
}
BENCHMARK(BM_FiveCurves200000Samples)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
