/*
 * Holds the scene setup and timing loop that the rendering benchmarks share. Each iteration marks
 * the environment dirty, sets the paint rectangle, prepares it for the window -5..5 by 3..-3 and
 * renders, so no pass can reuse an earlier one.
 */
#include "BenchScenes.h"

#include <memory>

#include "plot/FunctionCurve.h"

void AddTenFunctions(CGraphEnvironment& env, COLORREF color) {
    for (const char* formula : {"sin(x)", "cos(x)", "tan(x)", "x^2", "ln(x)", "sqrt(x)", "1/x",
                                "x^3-x", "abs(x)", "floor(x)"}) {
        // Each formula becomes its own object, and the environment takes it over through the
        // unique_ptr.
        env.AddObject(std::make_unique<COrvImageFunction>(color, formula));
    }
}

void RenderInFull(benchmark::State& state, CGraphEnvironment& env, CDrawSurface& surface,
                  const ScreenRect& rect, int samples) {
    for (auto _ : state) {
        env.MarkDirty();  // every iteration renders in full
        env.SetPaintRect(rect);
        env.Prepare(nullptr, &surface, rect, -5, 5, 3, -3, samples, 4);
        env.Render();
    }
}
