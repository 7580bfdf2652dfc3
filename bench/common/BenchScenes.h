// What the rendering benchmarks share: the ten functions they draw and the loop that renders a
// picture in full on every iteration.
#pragma once

#include <benchmark/benchmark.h>

#include "plot/GraphEnvironment.h"

class CDrawSurface;

// Adds the ten reference functions to `env`, all in `color`.
void AddTenFunctions(CGraphEnvironment& env, COLORREF color);

// Renders `env`'s objects in full onto `surface` every iteration: the window -5..5 by -3..3,
// `samples` samples (0: one a pixel column), four decimals.
void RenderInFull(benchmark::State& state, CGraphEnvironment& env, CDrawSurface& surface,
                  const ScreenRect& rect, int samples = 0);
