// Tracing a function curve with the pointer: the point of a curve at a pixel column, and the
// function whose point there lies nearest to a pointer.
#pragma once

#include <optional>

#include "surface/Gdi.h"

class CGraphEnvironment;
class COrvImageFunction;

struct CTracePoint {
    const COrvImageFunction* function = nullptr;
    int column = 0;
    double x = 0.0;
    double y = 0.0;
    ScreenPoint screen;  // (column, the row of y); the row is INT_MIN far off the picture
};

// The point of `function` at pixel column `column` of the view of the last Prepare; nothing
// where the function has no finite value.
std::optional<CTracePoint> TraceAt(const CGraphEnvironment& env, const COrvImageFunction& function,
                                   int column);

// Among the listed function curves (not polar ones), the point at the pointer's column that
// lies nearest to the pointer vertically; the newest curve wins a tie.
std::optional<CTracePoint> TraceNearest(const CGraphEnvironment& env, ScreenPoint pointer);
