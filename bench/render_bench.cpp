// The full rendering of a picture: frame, grid, axes and ten labelled function curves, with the
// copy into a window as the window's paint does it, and without it as the command line does.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <span>
#include <string_view>

#include "common/BenchScenes.h"
#include "common/GuiBench.h"
#include "plot/GraphEnvironment.h"
#include "surface/PainterSurface.h"

namespace {

// Every iteration renders the ten functions in full in `style`, as the window's paint does.
void FullRenderTenFunctions(benchmark::State& state, PictureStyle style) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    CGraphEnvironment env;
    AddTenFunctions(env, RGB(255, 0, 0));
    CDisplayOptions display;
    display.style = style;
    env.SetDisplayOptions(display);
    QImage window(width, height, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, width, height};
    RenderInFull(state, env, surface, rect);
}

void BM_FullRenderTenFunctions(benchmark::State& state) {
    FullRenderTenFunctions(state, PictureStyle::Classic);
}
BENCHMARK(BM_FullRenderTenFunctions)
    ->Args({1920, 1080})
    ->Args({800, 600})
    ->Unit(benchmark::kMillisecond);

// The same in the clear style: numbered axes, two grids, placed labels, smooth wide curves.
void BM_FullRenderTenFunctionsClear(benchmark::State& state) {
    FullRenderTenFunctions(state, PictureStyle::Clear);
}
BENCHMARK(BM_FullRenderTenFunctionsClear)
    ->Args({1920, 1080})
    ->Args({800, 600})
    ->Unit(benchmark::kMillisecond);

// A target that only makes the picture, as the command line renders: no copy into a window.
class CNoWindow : public CDrawSurface {
public:
    explicit CNoWindow(CDrawSurface& maker) : maker(maker) {}
    void Polyline(std::span<const ScreenPoint>) override {}
    void Polygon(std::span<const ScreenPoint>) override {}
    void Rectangle(int, int, int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void BitBlt(const ScreenRect&, const QImage&) override {}
    std::unique_ptr<CDrawSurface> CreateCompatible(QImage& picture, int width,
                                                   int height) override {
        return maker.CreateCompatible(picture, width, height);
    }

protected:
    void DrawLine(ScreenPoint, ScreenPoint) override {}

private:
    CDrawSurface& maker;
};

// The same full rendering without the copy into a window: the picture alone.
void BM_FullRenderTenFunctionsOffscreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    CGraphEnvironment env;
    AddTenFunctions(env, RGB(255, 0, 0));
    QImage pixel(1, 1, QImage::Format_RGB32);
    QPainter painter(&pixel);
    CPainterSurface maker(painter);
    CNoWindow surface(maker);
    const ScreenRect rect{0, 0, width, height};
    RenderInFull(state, env, surface, rect);
}
BENCHMARK(BM_FullRenderTenFunctionsOffscreen)
    ->Args({1920, 1080})
    ->Args({800, 600})
    ->Unit(benchmark::kMillisecond);

void BM_CachedPaint(benchmark::State& state) {
    CGraphEnvironment env;
    AddTenFunctions(env, 0);
    QImage window(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, 1920, 1080};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &surface, rect, -5, 5, 3, -3, 0, 4);
    env.Render();
    for (auto _ : state) {
        env.Prepare(nullptr, &surface, rect, -5, 5, 3, -3, 0, 4);
        env.Render();
    }
}
BENCHMARK(BM_CachedPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
