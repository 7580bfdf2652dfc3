#include "plot/AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Fewer pixels than this between minor grid lines would grey the picture over.
constexpr double kMinorSpacing = 6.0;
// Major ticks come no closer than this, however short their texts, unless the axis is too
// short to have three of them then.
constexpr double kMajorSpacing = 60.0;

// Where `value` lies along the axis; halves keep the difference of huge ends finite.
struct CAxisMap {
    double from;
    double half;  // (to - from) / 2, computed without overflow
    double length;
    double At(double value) const { return (value / 2 - from / 2) / half * length; }
};

// The decade of a step of 1, 2 or 5 times 10^k.
int Decade(double step) {
    return static_cast<int>(std::floor(std::log10(step) + 1e-9));
}

// Numbers this far apart or more are distinct doubles all over [lo, hi].
double Resolution(double lo, double hi) {
    const double largest = std::max(std::fabs(lo), std::fabs(hi));
    return 8 * (largest - std::nextafter(largest, 0.0));
}

}  // namespace

std::string TickText(double value, double step, double largest) {
    if (value == 0) {
        value = 0.0;  // no "-0"
    }
    const int k = Decade(step);
    char text[64];
    if (k >= -5 && k < 15 && largest < 1e15) {
        std::snprintf(text, sizeof text, "%.*f", std::max(0, -k), value);
    } else {
        const double magnitude = std::max(largest, step);
        const int digits = std::clamp(Decade(magnitude) - k + 1, 1, 17);
        std::snprintf(text, sizeof text, "%.*g", digits, value);
    }
    return text;
}

CAxisTicks PlanAxisTicks(double from, double to, int length, const TickTextSpan& span, int gap) {
    CAxisTicks ticks;
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo) || length <= 0) {
        return ticks;
    }
    const CAxisMap map{from, to / 2 - from / 2, static_cast<double>(length)};
    const double halfRange = hi / 2 - lo / 2;
    if (!(halfRange > 0)) {
        return ticks;
    }
    // Steps below this would put ticks too close or between two doubles.
    const double spacing = std::max(1.0, std::min(kMajorSpacing, length / 3.0));
    const double smallest = std::max(halfRange / length * 2 * spacing, Resolution(lo, hi));
    const double largest = std::max(std::fabs(lo), std::fabs(hi));
    const int firstDecade = Decade(smallest) - 1;
    for (int k = firstDecade; k <= 309; ++k) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * std::pow(10.0, k);
            if (!std::isfinite(step)) {
                return ticks;  // no tick fits: the window spans nearly every double
            }
            if (step < smallest) {
                continue;
            }
            const double first = std::ceil(lo / step);
            const double last = std::floor(hi / step);
            std::vector<CAxisTick> major;
            bool fits = true;
            int previousSpan = 0;
            for (double n = first; n <= last && fits; ++n) {
                const double value = n * step;
                if (value < lo || value > hi) {
                    continue;  // rounded out of a window of a few doubles
                }
                CAxisTick tick{value == 0 ? 0.0 : value, map.At(value),
                               TickText(value, step, largest)};
                const int own = span(tick.text);
                if (!major.empty()) {
                    const CAxisTick& before = major.back();
                    fits = std::fabs(tick.position - before.position) >=
                               (previousSpan + own) / 2.0 + gap &&
                           tick.text != before.text;
                }
                previousSpan = own;
                major.push_back(std::move(tick));
            }
            if (!fits) {
                continue;
            }
            ticks.step = step;
            ticks.major = std::move(major);
            // From the start of the axis, the top of a y axis.
            if (from > to) {
                std::reverse(ticks.major.begin(), ticks.major.end());
            }
            // The minor grid: fifths of a 1 or 5 step, quarters of a 2 step.
            const double minor = step / (m == 2.0 ? 4 : 5);
            if (minor >= Resolution(lo, hi) && halfRange / minor * 2 * kMinorSpacing <= length) {
                for (double n = std::ceil(lo / minor), end = std::floor(hi / minor); n <= end;
                     ++n) {
                    ticks.minor.push_back(map.At(n * minor));
                }
                if (from > to) {
                    std::reverse(ticks.minor.begin(), ticks.minor.end());
                }
            }
            return ticks;
        }
    }
    return ticks;
}
