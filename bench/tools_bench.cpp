// The costs the tools add: the intersection labels of ten curves in a full-HD picture (every
// pair's difference sampled and refined), a symbolic derivative written back as text, and an
// integral with an end singularity that the adaptive quadrature must halve deeply.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "common/BenchScenes.h"
#include "common/GuiBench.h"
#include "expr/Derivative.h"
#include "expr/Expression.h"
#include "expr/Quadrature.h"
#include "plot/GraphEnvironment.h"
#include "surface/PainterSurface.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void RenderTenFunctions(benchmark::State& state, bool intersections) {
    CGraphEnvironment env;
    AddTenFunctions(env, RGB(255, 0, 0));
    env.SetDisplayOptions({intersections});
    QImage window(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, kWidth, kHeight};
    RenderInFull(state, env, surface, rect);
}

// The same picture without and with the labels: the difference is what they cost.
void BM_RenderTenFunctions(benchmark::State& state) {
    RenderTenFunctions(state, false);
}
BENCHMARK(BM_RenderTenFunctions)->Unit(benchmark::kMillisecond);

void BM_RenderTenFunctionsWithIntersections(benchmark::State& state) {
    RenderTenFunctions(state, true);
}
BENCHMARK(BM_RenderTenFunctionsWithIntersections)->Unit(benchmark::kMillisecond);

void BM_DerivativeFormula(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DerivativeFormula("(x^2+1)^sin(x)*ln(abs(x)+1)/(1+tanh(x/2)^2)-sqrt(x^4+1)"));
    }
}
BENCHMARK(BM_DerivativeFormula)->Unit(benchmark::kMicrosecond);

void BM_IntegrateEndSingularity(benchmark::State& state) {
    const CExpression f("1/sqrt(x)");
    for (auto _ : state) {
        benchmark::DoNotOptimize(IntegrateAdaptive([&f](double x) { return f.Evaluate(x); }, 0, 1));
    }
}
BENCHMARK(BM_IntegrateEndSingularity)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
