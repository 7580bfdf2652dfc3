// Helpers of the curve tests: a plane curve that counts and records its evaluations, and
// views of what a drawing put on the recording surface.
#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include "PlotFixture.h"
#include "curves/CurveRange.h"

// A curve given by two functions of t, recording every parameter value asked for.
class CRecordingCurve : public CPlaneCurve {
public:
    CRecordingCurve(std::function<double(double)> x, std::function<double(double)> y)
        : x_(std::move(x)), y_(std::move(y)) {}
    double GetX(double t) const override {
        xs.push_back(t);
        return x_(t);
    }
    double GetY(double t) const override {
        ++yCalls;
        return y_(t);
    }
    std::optional<CInterval> XBounds(CInterval t) const override {
        return xBounds ? xBounds(t) : std::nullopt;
    }
    std::size_t Evaluations() const { return xs.size() + yCalls; }

    // Bounds of x over a parameter interval, for a curve whose x is known to have them.
    std::function<std::optional<CInterval>(CInterval)> xBounds;
    mutable std::vector<double> xs;  // the parameter of every GetX, in order
    mutable std::size_t yCalls = 0;

private:
    std::function<double(double)> x_;
    std::function<double(double)> y_;
};

// The largest step between neighbouring points of one polyline, on either axis.
inline long long LargestStep(const std::vector<CRecordedOp>& polylines) {
    long long largest = 0;
    for (const auto& op : polylines) {
        for (std::size_t i = 1; i < op.points.size(); ++i) {
            const long long dx =
                std::llabs(static_cast<long long>(op.points[i].x) - op.points[i - 1].x);
            const long long dy =
                std::llabs(static_cast<long long>(op.points[i].y) - op.points[i - 1].y);
            largest = std::max({largest, dx, dy});
        }
    }
    return largest;
}

// The largest gap between the end of one polyline and the start of the next.
inline long long LargestGapBetween(const std::vector<CRecordedOp>& polylines) {
    long long largest = 0;
    for (std::size_t k = 1; k < polylines.size(); ++k) {
        const ScreenPoint a = polylines[k - 1].points.back();
        const ScreenPoint b = polylines[k].points.front();
        largest = std::max({largest, std::llabs(static_cast<long long>(a.x) - b.x),
                            std::llabs(static_cast<long long>(a.y) - b.y)});
    }
    return largest;
}

inline std::vector<ScreenPoint> AllPoints(const std::vector<CRecordedOp>& ops) {
    std::vector<ScreenPoint> points;
    for (const auto& op : ops) {
        points.insert(points.end(), op.points.begin(), op.points.end());
    }
    return points;
}

// The distance from `p` to the nearest segment of the polylines, in pixels.
inline double DistanceToLines(const std::vector<CRecordedOp>& polylines, ScreenPoint p) {
    double nearest = INFINITY;
    for (const auto& op : polylines) {
        for (std::size_t i = 0; i < op.points.size(); ++i) {
            const double ax = op.points[i].x;
            const double ay = op.points[i].y;
            const double bx = i + 1 < op.points.size() ? op.points[i + 1].x : ax;
            const double by = i + 1 < op.points.size() ? op.points[i + 1].y : ay;
            const double lengthSquared = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
            double k = lengthSquared == 0
                           ? 0
                           : ((p.x - ax) * (bx - ax) + (p.y - ay) * (by - ay)) / lengthSquared;
            k = std::clamp(k, 0.0, 1.0);
            nearest =
                std::min(nearest, std::hypot(ax + k * (bx - ax) - p.x, ay + k * (by - ay) - p.y));
        }
    }
    return nearest;
}
