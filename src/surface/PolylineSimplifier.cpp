#include "surface/PolylineSimplifier.h"

#include <cmath>

namespace {

// The square of the distance of p from the segment a-b, times the square of its length.
double ScaledDistance(ScreenPoint p, ScreenPoint a, ScreenPoint b, double& length2) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double px = static_cast<double>(p.x) - a.x;
    const double py = static_cast<double>(p.y) - a.y;
    length2 = dx * dx + dy * dy;
    if (length2 == 0) {
        return px * px + py * py;
    }
    // Beyond an end the distance is to the end: a line that turns back keeps its tip.
    const double t = px * dx + py * dy;
    if (t < 0) {
        return (px * px + py * py) * length2;
    }
    if (t > length2) {
        const double qx = static_cast<double>(p.x) - b.x;
        const double qy = static_cast<double>(p.y) - b.y;
        return (qx * qx + qy * qy) * length2;
    }
    const double cross = px * dy - py * dx;
    return cross * cross;
}

}  // namespace

std::vector<ScreenPoint> SimplifyPolyline(std::span<const ScreenPoint> points, double tolerance) {
    const std::size_t n = points.size();
    if (n <= 2) {
        return {points.begin(), points.end()};
    }
    const double tolerance2 = tolerance * tolerance;
    // Whether every vertex strictly between `from` and `to` lies near the line between them.
    const auto near = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from + 1; i < to; ++i) {
            double length2 = 0;
            const double d = ScaledDistance(points[i], points[from], points[to], length2);
            if ((length2 == 0 ? d : d / length2) > tolerance2) {
                return false;
            }
        }
        return true;
    };
    // From each kept vertex the line goes as far as it can without leaving a vertex behind,
    // at most kReach vertices: no bend gathers into a visible corner, and the work stays
    // linear in the length of the line.
    constexpr std::size_t kReach = 12;
    std::vector<ScreenPoint> kept{points[0]};
    std::size_t from = 0;
    while (from < n - 1) {
        std::size_t to = from + 1;
        while (to + 1 < n && to + 1 - from <= kReach && near(from, to + 1)) {
            ++to;
        }
        kept.push_back(points[to]);
        from = to;
    }
    return kept;
}
