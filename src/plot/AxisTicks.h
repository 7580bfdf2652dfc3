// The numbered ticks of an axis in the clear style: values at steps of 1, 2 or 5 times a
// power of ten, the smallest step whose texts fit side by side without touching, and the
// finer steps of the minor grid between them.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CAxisTick {
    double value = 0.0;
    double position = 0.0;  // pixels from the start of the axis
    std::string text;
};

struct CAxisTicks {
    double step = 0.0;  // between major ticks; 0 when the axis has none
    std::vector<CAxisTick> major;
    std::vector<double> minor;  // positions of the minor grid lines, the major ones included
};

// How many pixels a tick text takes along the axis (its width on x, its height on y).
using TickTextSpan = std::function<int(const std::string& text)>;

// The ticks of an axis whose pixel 0 shows `from` and pixel `length` shows `to` (`from` may be
// the larger, as on a y axis drawn from the top). Texts keep at least `gap` pixels apart.
// Windows of any size are handled: a huge one without overflow, one narrower than the
// numbers can tell apart with a single tick or none.
CAxisTicks PlanAxisTicks(double from, double to, int length, const TickTextSpan& span, int gap = 8);

// The text of a tick at `value` on an axis with ticks `step` apart whose largest value in
// magnitude is `largest`: plain decimals as many as the step needs, or powers of ten for
// very large or very small numbers. Never "-0".
std::string TickText(double value, double step, double largest);
