// Fewer vertices for the clear style's wide curves: what goes lies within the tolerance of
// what is drawn, the ends and the bends stay, and a long line costs linear work.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "surface/PolylineSimplifier.h"

namespace {

// The distance of p from the polyline through `line`.
double DistanceFrom(ScreenPoint p, const std::vector<ScreenPoint>& line) {
    double best = 1e300;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double ax = line[i].x, ay = line[i].y;
        const double dx = line[i + 1].x - ax, dy = line[i + 1].y - ay;
        const double l2 = dx * dx + dy * dy;
        double t = l2 == 0 ? 0 : ((p.x - ax) * dx + (p.y - ay) * dy) / l2;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (ax + t * dx), p.y - (ay + t * dy)));
    }
    return best;
}

TEST(PolylineSimplifierTest, DroppedVerticesLieNearTheLineThatIsDrawn) {
    std::vector<ScreenPoint> sine;
    for (int x = 0; x < 1920; ++x) {
        sine.push_back({x, static_cast<int>(std::trunc(540 - 180 * std::sin((x - 960) / 192.0)))});
    }
    for (const double tolerance : {0.35, 0.75, 2.0}) {
        const std::vector<ScreenPoint> kept = SimplifyPolyline(sine, tolerance);
        EXPECT_EQ(kept.front(), sine.front());
        EXPECT_EQ(kept.back(), sine.back());
        EXPECT_LT(kept.size(), sine.size());
        for (const ScreenPoint p : sine) {
            EXPECT_LE(DistanceFrom(p, kept), tolerance + 1e-9) << p.x << ", " << p.y;
        }
    }
    EXPECT_LT(SimplifyPolyline(sine, 0.5).size(), sine.size() / 3);
}

TEST(PolylineSimplifierTest, SharpTurnsAndShortLinesStay) {
    // A spike that turns back keeps its tip; two points and one stay as they are.
    const std::vector<ScreenPoint> spike{{0, 0}, {1, 0}, {2, 0}, {3, 50}, {4, 0}, {5, 0}};
    const std::vector<ScreenPoint> kept = SimplifyPolyline(spike, 0.75);
    EXPECT_EQ(kept, (std::vector<ScreenPoint>{{0, 0}, {2, 0}, {3, 50}, {4, 0}, {5, 0}}));
    const std::vector<ScreenPoint> back{{0, 0}, {10, 0}, {5, 0}};
    EXPECT_EQ(SimplifyPolyline(back, 0.75), back);
    const std::vector<ScreenPoint> two{{0, 0}, {7, 3}};
    EXPECT_EQ(SimplifyPolyline(two, 0.75), two);
    EXPECT_TRUE(SimplifyPolyline({}, 0.75).empty());
}

}  // namespace
