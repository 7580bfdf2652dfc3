/*
 * Finds a function curve's point at a pixel column. It turns the column into world x, evaluates
 * the expression there and maps (x, y) back to the screen. TraceNearest does this for every
 * function object and keeps the one closest to the pointer.
 */
#include "plot/Trace.h"

#include <cmath>

#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"

std::optional<CTracePoint> TraceAt(const CGraphEnvironment& env, const COrvImageFunction& function,
                                   int column) {
    double x = 0;
    double unused = 0;
    env.ScreenToWorld(x, unused, ScreenPoint{column, 0});
    const double y = function.Expression().Evaluate(x);
    if (!std::isfinite(y)) {
        return std::nullopt;
    }
    CTracePoint point{&function, column, x, y, {}};
    env.WorldToScreen(point.screen, WorldPoint{x, y, 0}, false);
    // Keeps the column that was asked for, whatever the round trip through world x gives.
    point.screen.x = column;
    return point;
}

std::optional<CTracePoint> TraceNearest(const CGraphEnvironment& env, ScreenPoint pointer) {
    std::optional<CTracePoint> nearest;
    double distance = 0;
    for (const auto& object : env.Objects()) {
        if (object->Kind() != PlotType::Function) {
            continue;
        }
        const auto point = TraceAt(env, static_cast<const COrvImageFunction&>(*object), pointer.x);
        if (!point) {
            continue;
        }
        // Measured in world units: a row far off the picture has no pixel number.
        const double d = std::fabs(point->y - (env.YTop() - pointer.y * env.YPerPixel()));
        // A strict < keeps the earlier of two objects that are equally near.
        if (!nearest || d < distance) {
            nearest = point;
            distance = d;
        }
    }
    return nearest;
}
