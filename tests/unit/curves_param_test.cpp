/*
 * Checks the plane parametric curve and the adaptive routine that draws it, together with how
 * curve objects compare, describe themselves and are built from dialog text. Most tests call
 * Prepare or PrepareStart for a window, then draw either a whole object with DrawObject or a
 * recording curve with DrawRange, which calls DrawCurveRange directly, keeps the number of samples
 * it reports and returns the polylines. The recording curve shows the exact parameters the routine
 * asks for, and the helpers in the fixture measure steps, gaps and distances in the resulting
 * pixels. The last tests need no drawing and cover identity, the list row and how BuildParam reads
 * and refuses its fields.
 */
#include <cmath>
#include <functional>
#include <memory>

#include "curves/ObjectRow.h"
#include "curves/ParamCurve.h"
#include "curves/ParamCurve3D.h"
#include "curves/ParamInput.h"
#include "curves/PolarCurve.h"
#include "curves_fixture.h"
#include "expr/TextError.h"

namespace {

class ParamCurveTest : public PlotFixture {
protected:
    // Projects a plane point the way the plane curves do, giving the pixel each test expects.
    ScreenPoint Screen(double x, double y) const {
        ScreenPoint p;
        env.WorldToScreen(p, WorldPoint{x, y, 0}, false);
        return p;
    }
    // Draws `curve` through the adaptive routine and returns its polylines.
    std::vector<CRecordedOp> DrawRange(const CPlaneCurve& curve, double a, double b,
                                       long long budget = kMaxCurveSamples) {
        dc.Clear();
        // The hover entries of the drawn points go to owner, and the return value is the number of
        // samples taken, which tests compare with the recorded evaluations.
        samplesTaken = DrawCurveRange(&owner, curve, RGB(0, 0, 255), env, dc, a, b, false, budget);
        return OpsOfKind(CRecordedOp::Polyline);
    }
    std::vector<CRecordedOp> DrawObject(COrvImageObject& object) {
        dc.Clear();
        object.Draw(env, dc, false);
        return OpsOfKind(CRecordedOp::Polyline);
    }

    // The range of owner plays no part; only its address matters.
    COrvImageParam owner{0, "t", "t", 0, 1};  // the object the drawn points belong to
    long long samplesTaken = 0;
};

double Identity(double t) {
    return t;
}

TEST_F(ParamCurveTest, CircleIsClosedSmoothAndWithoutGapsAtEverySize) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Prepare(width, height, -5, 5, 3, -3, 0, 4);
        COrvImageParam circle(RGB(0, 0, 255), "cos(t)", "sin(t)", -5, 5);
        const auto lines = DrawObject(circle);
        ASSERT_FALSE(lines.empty()) << width;
        for (const auto& op : lines) {
            EXPECT_EQ(op.pen, (CPen{RGB(0, 0, 255), 1})) << width;
        }
        // Refinement stops only when neighbours lie within four pixels, and every run starts
        // where the one before it ended.
        EXPECT_LT(LargestStep(lines), 5) << width;
        // A gap of at most one pixel allows the rounding of a shared end point when a run ends and
        // the next one starts.
        EXPECT_LE(LargestGapBetween(lines), 1) << width;
        EXPECT_EQ(lines.front().points.front(), Screen(std::cos(-5), std::sin(-5))) << width;
        EXPECT_EQ(lines.back().points.back(), Screen(std::cos(5), std::sin(5))) << width;
        // -5 ... 5 is more than a turn: the circle is closed.
        for (double angle = 0; angle < 2 * M_PI; angle += 0.05) {
            // 0.05 radians is about 5 pixels on a unit circle 80 pixels across per unit, so the
            // probes lie close together around the whole circle.
            EXPECT_LE(DistanceToLines(lines, Screen(std::cos(angle), std::sin(angle))), 1.5)
                << width << " at angle " << angle;
        }
        // CPen{} is taken as the pen selected before drawing.
        EXPECT_EQ(dc.Pen(), CPen{}) << "the previous pen is selected back";
    }
}

TEST_F(ParamCurveTest, EightSamplesPerCallAndRefinementBetweenTheTwoNeighbours) {
    PrepareStart();
    CRecordingCurve curve([](double t) { return std::cos(t); },
                          [](double t) { return std::sin(t); });
    DrawRange(curve, -5, 5);
    ASSERT_GE(curve.xs.size(), 16u);
    for (int i = 0; i < 8; ++i) {
        // The first call samples both ends and six points between them, so the step is (5 - (-5))
        // / 7 = 10/7.
        EXPECT_DOUBLE_EQ(curve.xs[i], -5 + i * 10.0 / 7) << i;
    }
    // Samples 0 and 1 lie 10/7 apart, far more than five pixels: the interval between them is
    // sampled next, eight times from sample 0 on.
    EXPECT_DOUBLE_EQ(curve.xs[8], -5);
    // The second step is a seventh of the first interval: (10/7) / 7 = 10/49.
    EXPECT_DOUBLE_EQ(curve.xs[9], -5 + 10.0 / 49);
    // Each sample asks for x and y once each, so the count of x parameters equals the count of y
    // calls, and both equal the samples reported.
    EXPECT_EQ(curve.yCalls, curve.xs.size());
    EXPECT_EQ(static_cast<long long>(curve.xs.size()), samplesTaken);
}

TEST_F(ParamCurveTest, BackwardRangeRunsUpwardFromItsStart) {
    PrepareStart();
    CRecordingCurve curve(Identity, [](double) { return 0.0; });
    DrawRange(curve, 5, -5);
    // From 5 down to -5, the recorded parameters run from 5 up to 5 + 10 = 15, as the test name
    // states.
    EXPECT_EQ(*std::min_element(curve.xs.begin(), curve.xs.end()), 5);
    EXPECT_NEAR(*std::max_element(curve.xs.begin(), curve.xs.end()), 15, 1e-12);
}

TEST_F(ParamCurveTest, EqualRangeEndsGiveEightEqualSamples) {
    PrepareStart();
    COrvImageParam point(0, "cos(t)", "sin(t)", 1, 1);
    const auto lines = DrawObject(point);
    ASSERT_EQ(lines.size(), 1u);
    // With no width to the range, the eight first samples all land on one pixel and refinement
    // adds none.
    EXPECT_EQ(lines[0].points, std::vector<ScreenPoint>(8, Screen(std::cos(1), std::sin(1))));
}

TEST_F(ParamCurveTest, JumpIsLeftOpenAndEachBranchRunsUpToTheEdge) {
    PrepareStart();
    COrvImageParam hyperbola(0, "t", "1/t", -5, 5);
    const auto lines = DrawObject(hyperbola);
    ASSERT_FALSE(lines.empty());
    int lowestLeft = 0;
    int highestRight = 600;
    for (const auto& op : lines) {
        // x = t puts t = 0 in the middle column, 400, so a point's side of that column tells its
        // branch.
        const bool left = op.points.front().x < 400;
        for (const auto& p : op.points) {
            EXPECT_EQ(p.x < 400, left) << "a line joins the two branches";
            // Points outside 0 ... 600 would mean a branch was drawn past the top or bottom edge.
            EXPECT_TRUE(p.y >= 0 && p.y <= 600) << p.y;
            if (left) {
                lowestLeft = std::max(lowestLeft, p.y);
            } else {
                highestRight = std::min(highestRight, p.y);
            }
        }
    }
    EXPECT_LT(LargestStep(lines), 5);
    // t < 0 runs down to the bottom edge, t > 0 comes down from the top edge.
    EXPECT_GT(lowestLeft, 594);
    EXPECT_LT(highestRight, 6);
}

struct BoundCase {
    const char* what;
    std::function<double(double)> y;
    double from;
    double to;
};

// Curves with poles, endless oscillation or stretches where y is not a number, each chosen to draw
// subdivision toward the trouble spot.
const BoundCase kJumpingCurves[] = {
    {"1/t", [](double t) { return 1 / t; }, -5, 5},
    {"sin(1/t)", [](double t) { return std::sin(1 / t); }, -5, 5},
    {"sin(1/t) near 0", [](double t) { return std::sin(1 / t); }, -0.01, 0.01},
    {"tan(1/t)", [](double t) { return std::tan(1 / t); }, -1, 1},
    {"NaN at both ends", [](double t) { return std::sqrt(1 - t * t); }, -5, 5},
    {"NaN on one side", [](double t) { return std::sqrt(t); }, -5, 5},
};

TEST_F(ParamCurveTest, SubdivisionStaysWithinItsSampleBudget) {
    Prepare(1920, 1080, -5, 5, 3, -3, 0, 4);
    for (const auto& c : kJumpingCurves) {
        CRecordingCurve curve(Identity, c.y);
        DrawRange(curve, c.from, c.to);
        EXPECT_LE(samplesTaken, kMaxCurveSamples) << c.what;
        // Each sample calls GetX and GetY once, so the evaluations are exactly twice the samples.
        EXPECT_EQ(curve.Evaluations(), static_cast<std::size_t>(2 * samplesTaken)) << c.what;
        // A budget of 8 is only the first eight samples, so even the smallest budget tested is
        // kept.
        for (long long budget : {8LL, 100LL, 5000LL}) {
            CRecordingCurve small(Identity, c.y);
            DrawRange(small, c.from, c.to, budget);
            EXPECT_LE(small.Evaluations(), static_cast<std::size_t>(2 * budget))
                << c.what << " with a budget of " << budget;
        }
    }
}

TEST_F(ParamCurveTest, RangesThatAreNotFiniteStayWithinTheBudget) {
    PrepareStart();
    const double inf = INFINITY;
    // -1e308 to 1e308 is finite, but the width 2e308 overflows a double to infinity, like the
    // ranges with infinite or NaN ends.
    for (const auto& [from, to] : {std::pair{-inf, inf}, std::pair{0.0, inf},
                                   std::pair{std::nan(""), 1.0}, std::pair{-1e308, 1e308}}) {
        CRecordingCurve curve([](double t) { return std::sin(t); },
                              [](double t) { return std::cos(3 * t); });
        DrawRange(curve, from, to);
        EXPECT_LE(curve.Evaluations(), static_cast<std::size_t>(2 * kMaxCurveSamples)) << from;
    }
}

TEST_F(ParamCurveTest, SubdivisionStopsAtItsDepthLimit) {
    // The edge of an undefined stretch at 0 is chased toward 0, where doubles are dense: with
    // no depth limit the steps would go on shrinking down to the smallest subnormal.
    Prepare(1920, 1080, -5, 5, 3, -3, 0, 4);
    for (const auto& c : kJumpingCurves) {
        CRecordingCurve curve(Identity, c.y);
        DrawRange(curve, c.from, c.to);
        double finest = INFINITY;
        for (std::size_t i = 1; i < curve.xs.size(); ++i) {
            const double step = std::fabs(curve.xs[i] - curve.xs[i - 1]);
            // Zero steps come from parameters sampled twice, as when a refined interval starts at
            // a sample already taken, and would hide the real finest step.
            if (step != 0) {
                finest = std::min(finest, step);
            }
        }
        EXPECT_GT(finest, 1e-40) << c.what;
    }
    CRecordingCurve edge(Identity, [](double t) { return std::sqrt(t); });
    DrawRange(edge, -5, 5);
    double closest = -INFINITY;  // the sample nearest 0 on the undefined side
    for (double t : edge.xs) {
        if (t < 0) {
            closest = std::max(closest, t);
        }
    }
    // Refinement near the edge reaches parameters within 1e-20 of 0, far finer than a pixel.
    EXPECT_GT(closest, -1e-20) << "the edge is chased far below a pixel";
    EXPECT_LT(closest, -1e-40) << "but not on down to the smallest subnormal";
}

TEST_F(ParamCurveTest, ZoomedInLineIsRefinedWhereItCanBeSeen) {
    // A window 0.002 wide over a range 10 long: refining the stretches beyond the side edges
    // would spend the budget where nothing can be seen.
    Prepare(1920, 1080, -0.001, 0.001, 1, -1, 0, 4);
    // y stays within the height of the picture over the whole range.
    CRecordingCurve curve(Identity, [](double t) { return t / 10; });
    // Since x = t, the x bounds of a parameter interval are the interval itself; the routine is
    // given them to tell which stretches lie beyond the side edges.
    curve.xBounds = [](CInterval t) { return std::optional<CInterval>(t); };
    const auto lines = DrawRange(curve, -5, 5);
    // 5000 samples is far below what refining the whole range to four pixels would take at this
    // zoom.
    EXPECT_LT(samplesTaken, 5000);
    std::vector<CRecordedOp> visible;
    for (const auto& op : lines) {
        CRecordedOp part = op;
        part.points.clear();
        for (const ScreenPoint p : op.points) {
            // Ten pixels of slack on each side keep the points just past the edges, where the
            // visible line leaves the window.
            if (p.x >= -10 && p.x <= 1930) {
                part.points.push_back(p);
            }
        }
        if (!part.points.empty()) {
            visible.push_back(part);
        }
    }
    EXPECT_LT(LargestStep(visible), 5);
    for (int x = 0; x <= 1920; x += 40) {
        // y = t/10 stays within 0.0001 of 0 across the window, so the line runs along the middle
        // row, 540 of 1080.
        EXPECT_LE(DistanceToLines(lines, ScreenPoint{x, 540}), 1.5) << x;
    }
}

TEST_F(ParamCurveTest, AStretchThatJumpsEverywhereLeavesTheRestSmooth) {
    // x = t, y = sin(1/t): the budget goes to the neighbourhood of 0, but not all of it.
    Prepare(1920, 1080, -5, 5, 3, -3, 0, 4);
    CRecordingCurve curve(Identity, [](double t) { return std::sin(1 / t); });
    const auto lines = DrawRange(curve, -5, 5);
    // Beyond 0.5 on either side, sin(1/t) changes slowly enough to be drawn within four pixels.
    const int leftOfSmooth = Screen(-0.5, 0).x;
    const int rightOfSmooth = Screen(0.5, 0).x;
    long long largest = 0;
    for (const auto& op : lines) {
        for (std::size_t i = 1; i < op.points.size(); ++i) {
            const ScreenPoint p = op.points[i - 1];
            const ScreenPoint q = op.points[i];
            // A segment is checked only when both of its ends lie in one smooth stretch, so
            // segments that reach into the oscillating middle are left out.
            const bool smooth = (p.x <= leftOfSmooth && q.x <= leftOfSmooth) ||
                                (p.x >= rightOfSmooth && q.x >= rightOfSmooth);
            if (smooth) {
                largest = std::max({largest, static_cast<long long>(std::abs(q.x - p.x)),
                                    static_cast<long long>(std::abs(q.y - p.y))});
            }
        }
    }
    EXPECT_LT(largest, 5);
    for (double t = 0.5; t <= 5; t += 0.01) {
        // Probes every 0.01 across both smooth stretches check that the budget spent near 0 left
        // them fully drawn.
        EXPECT_LE(DistanceToLines(lines, Screen(t, std::sin(1 / t))), 1.5) << t;
        EXPECT_LE(DistanceToLines(lines, Screen(-t, std::sin(-1 / t))), 1.5) << -t;
    }
}

TEST(ParamObjectTest, SameFormulasWhateverTheCaseRangeOrColourMakeTheSameCurve) {
    const COrvImageParam curve(0, "t", "t*t", -5, 5);
    struct Case {
        std::unique_ptr<COrvImageObject> other;
        bool same;
    } cases[] = {
        {std::make_unique<COrvImageParam>(RGB(0, 0, 255), "T", "T*T", 0, 1), true},
        {std::make_unique<COrvImageParam>(0, "t", "t*t ", -5, 5), false},
        {std::make_unique<COrvImageParam>(0, "t*t", "t", -5, 5), false},
        {std::make_unique<COrvImageParam3D>(0, "t", "t*t", "0", -5, 5), false},
        {std::make_unique<COrvImagePolar>(0, "t", -5, 5), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(curve.IsSameAs(*c.other), c.same) << DescribeObject(*c.other).expression;
        // Comparing both ways checks that identity does not depend on which object asks.
        EXPECT_EQ(c.other->IsSameAs(curve), c.same) << DescribeObject(*c.other).expression;
    }

    CGraphEnvironment env;
    env.AddObject(std::make_unique<COrvImageParam>(0, "t", "t*t", -5, 5));
    RenderOnce(env);
    env.AddObject(std::make_unique<COrvImageParam>(RGB(0, 255, 0), "T", "t*T", 0, 1));
    EXPECT_EQ(env.Objects().size(), 1u);
    // The refused duplicate leaves the environment as rendered: not dirty and still holding the
    // first curve.
    EXPECT_FALSE(env.IsDirty());
    EXPECT_EQ(static_cast<const COrvImageParam&>(*env.Objects().front()).TFrom(), -5);
}

TEST(ParamObjectTest, KindTextsAndListRow) {
    const COrvImageParam curve(RGB(255, 0, 0), "cos(t)", "sin(t)", -5, 5);
    EXPECT_EQ(curve.GetTypeId(), 2);
    EXPECT_STREQ(curve.Label(), "Param Equation");
    const CObjectRow row = DescribeObject(curve);
    EXPECT_EQ(row.kind, "一元参数方程");
    EXPECT_EQ(row.color, "ff");
    EXPECT_EQ(row.expression, "x = cos(t), y = sin(t)");
}

TEST(ParamInputTest, FieldsAreReadAsTheDialogReadsThem) {
    const auto curve =
        BuildParam(PlotType::Param, {"cos(t)", "sin(t)", "ignored(", "-2.5abc", "x", "ff0000"});
    EXPECT_EQ(curve->Kind(), PlotType::Param);
    // A number is read from the start of the text, so "-2.5abc" gives -2.5.
    EXPECT_EQ(curve->TFrom(), -2.5);
    EXPECT_EQ(curve->TTo(), 0);  // text that is not a number is 0
    // The colour text is read as the hex of the colour value, so "ff0000" is RGB(0, 0, 255), and
    // text that is not hex, such as "zz", gives 0.
    EXPECT_EQ(curve->Color(), RGB(0, 0, 255));
    EXPECT_EQ(BuildParam(PlotType::Param, {"t", "t", "", "0", "1", "zz"})->Color(), 0u);

    // Formula fields hold 119 bytes.
    std::string longFormula = "t";
    // Grows the formula by two characters at a time until it is 141 characters long, well past the
    // 119 kept.
    while (longFormula.size() < 140) {
        longFormula += "+t";
    }
    const auto cut = BuildParam(PlotType::Param, {longFormula, "t", "", "0", "1", "FF"});
    EXPECT_EQ(cut->TextX(), longFormula.substr(0, 119));
}

TEST(ParamInputTest, FirstRefusedFormulaIsReportedInFieldOrder) {
    struct Case {
        PlotType kind;
        CParamFields fields;
        const char* message;
    } cases[] = {
        {PlotType::Param,
         {"t", "", "", "-5.0", "5.0", "FF"},
         "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
        {PlotType::Param, {"(t", "2t", "", "-5.0", "5.0", "FF"}, "解析式出错！C++异常 => 括号不匹配！"},
        {PlotType::Param, {"t", "2t", "", "-5.0", "5.0", "FF"}, "解析式出错！C++异常 => 缺少运算符！"},
        {PlotType::Param3D,
         {"t", "t", "t+", "-5.0", "5.0", "FF"},
         "解析式出错！C++异常 => 表达式不完整！"},
        {PlotType::Param3D,
         {"t", "t", "", "-5.0", "5.0", "FF"},
         "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
    };
    for (const auto& c : cases) {
        try {
            BuildParam(c.kind, c.fields);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const CTextError& e) {
            EXPECT_EQ(e.Text(), c.message);
        }
    }
    // The plane kind never reads the z field.
    EXPECT_EQ(BuildParam(PlotType::Param, {"t", "t", "(", "0", "1", "FF"})->Kind(), PlotType::Param);
}

}  // namespace
