// Curves that leave the picture sideways and come back: the adaptive drawing puts every point
// into the picture that the plain subdivision (every two neighbours five pixels apart refined,
// with one of them within the height of the picture) puts there. Whatever it saves beyond the
// side edges must not change a point inside.
#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "curves/Conic.h"
#include "curves/ParamCurve.h"
#include "curves/PolarCurve.h"
#include "curves_fixture.h"

namespace {

using PixelSet = std::set<std::pair<int, int>>;

bool InPicture(ScreenPoint p, int width, int height) {
    return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
}

// The plain subdivision, without any shortcut or budget: the points of every run it draws
// that are drawable and inside the picture.
class CPlainSubdivision {
public:
    CPlainSubdivision(const CGraphEnvironment& env, const CPlaneCurve& curve, int width, int height)
        : env(env), curve(curve), width(width), height(height) {}

    PixelSet Draw(double a, double b) {
        Refine(a, b, 0);
        return points;
    }

private:
    void Refine(double a, double b, int depth) {
        const double step = std::fabs(b - a) / 7;
        double t[8];
        WorldPoint w[8];
        ScreenPoint s[8];
        for (int i = 0; i < 8; ++i) {
            t[i] = a + i * step;
            w[i] = WorldPoint{curve.GetX(t[i]), curve.GetY(t[i]), 0};
            env.WorldToScreen(s[i], w[i], false);
        }
        int start = 0;
        for (int i = 1; i < 8; ++i) {
            const bool jump = std::llabs(static_cast<long long>(s[i].x) - s[i - 1].x) >= 5 ||
                              std::llabs(static_cast<long long>(s[i].y) - s[i - 1].y) >= 5;
            if (jump && (env.IsInVerticalRange(s[i]) || env.IsInVerticalRange(s[i - 1]))) {
                Keep(s, w, start, i);
                if (depth < kMaxCurveDepth) {
                    Refine(t[i] - step, t[i], depth + 1);
                }
                start = i;
            }
        }
        Keep(s, w, start, 8);
    }

    void Keep(const ScreenPoint* s, const WorldPoint* w, int from, int to) {
        if (to - from < 2) {
            return;
        }
        for (int i = from; i < to; ++i) {
            if (std::isfinite(w[i].x) && std::isfinite(w[i].y) && InPicture(s[i], width, height)) {
                points.insert({s[i].x, s[i].y});
            }
        }
    }

    const CGraphEnvironment& env;
    const CPlaneCurve& curve;
    int width;
    int height;
    PixelSet points;
};

class CurveBeyondTheSideEdges : public PlotFixture {
protected:
    // The drawable points inside the picture of every polyline drawn.
    PixelSet Drawn() const {
        PixelSet points;
        for (const auto& op : dc.Ops()) {
            if (op.kind == CRecordedOp::Polyline) {
                for (const ScreenPoint p : op.points) {
                    if (InPicture(p, 800, 600)) {
                        points.insert({p.x, p.y});
                    }
                }
            }
        }
        return points;
    }
};

TEST_F(CurveBeyondTheSideEdges, TheConicThatLeavesRightAndBelowKeepsItsPointsNearTheEdge) {
    PrepareStart();
    const auto conic = BuildConic({"-1/4", "2", "2"});
    conic->Draw(env, dc, false);
    const PixelSet drawn = Drawn();
    EXPECT_EQ(drawn, CPlainSubdivision(env, *conic, 800, 600).Draw(conic->TFrom(), conic->TTo()));
    EXPECT_TRUE(drawn.count({795, 501}));
}

struct CParamCase {
    const char* name;
    const char* x;
    const char* y;
    double from;
    double to;
};

const CParamCase kParamCases[] = {
    // Out beyond the right edge and back in, between samples that both lie beyond it.
    {"BackFromTheRight", "6-60*sin(t)^2", "sin(t)", -3.15, 3.15},
    {"AcrossBothEdges", "5.2*cos(9*t)", "2*sin(t)", -3.15, 3.15},
    {"DipsFromTheLeft", "-5.6+0.9*sin(17*t)^2", "t/2", -5, 5},
    {"WideLoops", "(t^2-4)*3", "sin(3*t)*2", -4, 4},
    {"Hyperbola", "2/cos(t)", "tan(t)", -3.15, 3.15},
};

TEST_F(CurveBeyondTheSideEdges, ParametricCurvesKeepEveryPointOfThePlainSubdivision) {
    PrepareStart();
    for (const CParamCase& c : kParamCases) {
        SCOPED_TRACE(c.name);
        dc.Clear();
        COrvImageParam curve(0, c.x, c.y, c.from, c.to);
        curve.Draw(env, dc, false);
        EXPECT_EQ(Drawn(), CPlainSubdivision(env, curve, 800, 600).Draw(c.from, c.to));
    }
}

TEST_F(CurveBeyondTheSideEdges, PolarCurvesKeepEveryPointOfThePlainSubdivision) {
    PrepareStart();
    for (const char* formula : {"5.3+0.5*sin(20*x)", "6*cos(3*x)", "4.9+x/10"}) {
        SCOPED_TRACE(formula);
        dc.Clear();
        COrvImagePolar curve(0, formula, 0, 6.3);
        curve.Draw(env, dc, false);
        EXPECT_EQ(Drawn(), CPlainSubdivision(env, curve, 800, 600).Draw(0, 6.3));
    }
}

}  // namespace
