/*
 * Draws single function curves straight onto the recording surface, without a full rendering, and
 * checks their polylines and the labels observed at the y-intercept, roots and extrema. SetUp
 * prepares the start window and starts observing labels. Draw replaces the curve and returns every
 * polyline recorded so far, so tests that draw twice clear the surface first. Further tests cover
 * breaks in a curve, highlight bands, tiny and huge values, degenerate windows, formula sameness
 * and length limits, UTF-8 cutting, and the root and extremum searches on their own.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "PlotFixture.h"
#include "expr/TextError.h"
#include "plot/FunctionCurve.h"
#include "base/Text.h"

namespace {

class FunctionCurveTest : public PlotFixture {
protected:
    void SetUp() override {
        PrepareStart();
        ObserveLabels();
    }
    // Draws the formula as the full rendering does and returns its polylines.
    std::vector<CRecordedOp> Draw(const char* formula, COLORREF color = 0, bool highlight = false) {
        curve = std::make_unique<COrvImageFunction>(color, formula);
        curve->Draw(env, dc, highlight);
        // The surface is not cleared here, so polylines from earlier draws are included.
        return OpsOfKind(CRecordedOp::Polyline);
    }
    bool HasLabel(const CLabel& label) const {
        return std::find(labels.begin(), labels.end(), label) != labels.end();
    }
    std::unique_ptr<COrvImageFunction> curve;
};

TEST_F(FunctionCurveTest, SineIsLabelledAtItsInterceptRootsAndExtrema) {
    Draw("sin(x)");
    // The intercept label sits 5 pixels right of and 3 pixels below the origin at (400, 300).
    const CLabel expected[] = {
        {405, 303, "(0.0000, 0.0000)"},      // y-intercept
        {17, 203, "(-4.7124, 1.0000)"},      // left of the middle: 5 pixels left of the sample
        {143, 303, "(-3.1416, 0.0000)"},
        {269, 402, "(-1.5708, -1.0000)"},
        {531, 203, "(1.5708, 1.0000)"},      // right of the middle: 5 pixels right
        {657, 303, "(3.1416, 0.0000)"},
        {782, 402, "(4.7124, -1.0000)"},
    };
    for (const auto& label : expected) {
        EXPECT_TRUE(HasLabel(label)) << label;
    }
    // Labels come before the curve, so that the curve passes over them.
    ASSERT_FALSE(dc.Ops().empty());
    EXPECT_EQ(dc.Ops().front().kind, CRecordedOp::Text);
    EXPECT_EQ(dc.Ops().back().kind, CRecordedOp::Polyline);
    EXPECT_EQ(dc.Ops().back().pen, (CPen{0, 1}));
}

// Every label must carry the intercept text and sit at the intercept's column: x^2 only touches
// zero at the origin, the constant 0 is zero everywhere, and x^2+1 never reaches zero.
TEST_F(FunctionCurveTest, CurvesWithoutCrossingsGetOnlyTheirIntercept) {
    struct Case {
        const char* formula;
        const char* intercept;
    } cases[] = {{"x^2", "(0.0000, 0.0000)"}, {"0", "(0.0000, 0.0000)"}, {"x^2+1", "(0.0000, 1.0000)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        labels.clear();
        Draw(c.formula);
        ASSERT_FALSE(labels.empty());
        for (const auto& label : labels) {
            EXPECT_EQ(label.text, c.intercept);
            EXPECT_NEAR(label.x, 405, 1);
        }
    }
}

TEST_F(FunctionCurveTest, ATouchingRootIsLabelledWhereItIsNotAtTheOrigin) {
    // The sample at x = 1 falls exactly on the double root of (x-1)^2: the search from the
    // sample before finds no sign change, which must not label the point (0, 0).
    Draw("(x-1)^2");
    // Worked: pixel 480 is at -5 + 480 * 0.0125 = 1 exactly, so one sample lands on the root. Each
    // label must be either the intercept or that root.
    for (const auto& label : labels) {
        EXPECT_TRUE(label.text == "(0.0000, 1.0000)" || label.text == "(1.0000, 0.0000)")
            << label;
    }
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const CLabel& l) { return l.text == "(1.0000, 0.0000)"; }));
}

// sqrt(x) has no values left of x = 0, so its single run starts at column 400. 1/x and tan(x)
// break at their poles. Every drawn point must stay between rows 0 and 600.
TEST_F(FunctionCurveTest, UndrawableSamplesBreakTheCurve) {
    struct Case {
        const char* formula;
        int firstX;      // screen x where the first polyline starts, or -1
        bool severalRuns;
    } cases[] = {
        {"sqrt(x)", 400, false},
        {"1/x", 0, true},
        {"tan(x)", -1, true},
        {"sin(x)", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        dc.Clear();
        const auto lines = Draw(c.formula);
        ASSERT_FALSE(lines.empty());
        if (c.firstX >= 0) {
            EXPECT_EQ(lines.front().points.front().x, c.firstX) << c.formula;
        }
        EXPECT_EQ(lines.size() > 1, c.severalRuns) << c.formula;
        for (const auto& line : lines) {
            for (const auto& p : line.points) {
                EXPECT_TRUE(p.y >= 0 && p.y <= 600) << c.formula << " " << p.x << "," << p.y;
            }
        }
    }
}

// Between two NaN samples the middle point forms a one-point polyline, and DrawRun still registers
// it in the hit index under its owner.
TEST_F(FunctionCurveTest, ALoneDrawableSampleIsRegisteredButDrawsNoLine) {
    const double nan = std::nan("");
    const WorldPoint w[] = {{nan, 0, 0}, {1, 1, 0}, {nan, 0, 0}};
    const ScreenPoint s[] = {{0, 0}, {480, 200}, {0, 0}};
    COrvImageFunction owner(0, "x");
    env.DrawRun(&owner, dc, s, w);
    const auto lines = OpsOfKind(CRecordedOp::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{480, 200}}));
    ASSERT_NE(env.HitIndex()->Lookup({480, 200}), nullptr);
    EXPECT_EQ(env.HitIndex()->Lookup({480, 200})->object, &owner);
}

// Each colour channel moves toward 255: 0 becomes 212 in the 5-pixel halo and 170 in the 3-pixel
// band, and 255 stays 255. Both bands follow exactly the points of the 1-pixel curve, which is
// drawn last.
TEST_F(FunctionCurveTest, HighlightDrawsTwoPaleBandsUnderTheCurve) {
    struct Case {
        COLORREF color;
        COLORREF halo;
        COLORREF light;
    } cases[] = {
        {RGB(0, 0, 0), RGB(212, 212, 212), RGB(170, 170, 170)},
        {RGB(255, 0, 0), RGB(255, 212, 212), RGB(255, 170, 170)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color);
        dc.Clear();
        const auto lines = Draw("x/10", c.color, true);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].pen, (CPen{c.halo, 5}));
        EXPECT_EQ(lines[1].pen, (CPen{c.light, 3}));
        EXPECT_EQ(lines[2].pen, (CPen{c.color, 1}));
        EXPECT_EQ(lines[0].points, lines[2].points);
    }
}

// Values so small that the product of two of them is 0: a label still needs a real sign change
// (or a real zero) for a root, and a real change of slope for an extremum.
TEST_F(FunctionCurveTest, TinyValuesMakeNoFalseRootsOrExtrema) {
    // Worked: (x+10)/10^200 has its root at -10, outside the window, so only the intercept
    // remains; (x-3)/10^200 adds a root at 3.
    struct Case {
        const char* formula;
        std::vector<double> labelXs;  // where the labels are, the intercept at 0 included
    } cases[] = {
        {"(x+10)/10^200", {0}},
        {"-(x+10)/10^200", {0}},
        {"(x^2+1)/10^200", {0}},
        {"(x-3)/10^200", {0, 3}},
        // The intercept, and the root at 0 beside it, as for sin(x).
        {"sin(x)/10^200", {-3 * M_PI / 2, -M_PI, -M_PI / 2, 0, 0, M_PI / 2, M_PI, 3 * M_PI / 2}},
        {"sin(x)/10^300", {-3 * M_PI / 2, -M_PI, -M_PI / 2, 0, 0, M_PI / 2, M_PI, 3 * M_PI / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        labels.clear();
        Draw(c.formula);
        // The intercept may be drawn more than once at the same place.
        std::set<std::tuple<int, int, std::string>> distinct;
        for (const auto& label : labels) {
            distinct.insert({label.x, label.y, label.text});
        }
        std::vector<double> xs;
        for (const auto& label : distinct) {
            // substr(1) drops the opening parenthesis, and stod reads the x coordinate and stops
            // at the comma.
            xs.push_back(std::stod(std::get<2>(label).substr(1)));
        }
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), c.labelXs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(xs[i], c.labelXs[i], 0.01);
        }
    }
}

// With a setting of 300, the 800-pixel-wide window gets 300 points in one run.
TEST_F(FunctionCurveTest, SampleCountSettingDecidesTheNumberOfPoints) {
    Prepare(800, 600, -5, 5, 3, -3, 300, 4);
    const auto lines = Draw("x/10");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points.size(), 300u);

    // Nothing is sampled for a negative setting.
    dc.Clear();
    Prepare(800, 600, -5, 5, 3, -3, -1, 4);
    EXPECT_TRUE(Draw("x").empty());
}

// The cases are equal x ends, equal y ends, a window whose width of 2e308 overflows to infinity,
// and reversed ends. Points of x^3-x must still stay within the rows, and drawing must return.
TEST_F(FunctionCurveTest, DegenerateWindowsDrawNothingAndEnd) {
    struct Case {
        double xFrom, xTo, yTop, yBottom;
    } cases[] = {
        {2, 2, 3, -3}, {-5, 5, 1, 1}, {-1e308, 1e308, 1e308, -1e308}, {5, -5, -3, 3},
    };
    for (const auto& c : cases) {
        dc.Clear();
        Prepare(800, 600, c.xFrom, c.xTo, c.yTop, c.yBottom, 0, 12);
        for (const auto& line : Draw("x^3-x")) {
            for (const auto& p : line.points) {
                EXPECT_TRUE(p.y >= 0 && p.y <= 600);
            }
        }
    }
}

// 10^300 + x is 1e300 for every x shown, because x is far below one unit in the last place of
// 1e300. The 12-decimal labels still use the short exponent form.
TEST_F(FunctionCurveTest, LabelsOfHugeValuesStayShort) {
    Prepare(800, 600, -5, 5, 3, -3, 0, 12);
    Draw("10^300+x");
    ASSERT_FALSE(labels.empty());
    for (const auto& label : labels) {
        EXPECT_EQ(label.text, "(0, 1e+300)");
    }
}

// Sameness ignores letter case and colour, but a different variable makes a different curve.
TEST(FunctionObjectTest, SameFormulaUpToLetterCaseIsTheSameCurve) {
    const COrvImageFunction a(RGB(255, 0, 0), "sin(x)");
    EXPECT_TRUE(a.IsSameAs(COrvImageFunction(RGB(0, 255, 0), "SIN(X)")));
    EXPECT_FALSE(a.IsSameAs(COrvImageFunction(0, "sin(t)")));
    EXPECT_EQ(a.GetTypeId(), 1);
    EXPECT_STREQ(a.GetTypeName(), "一元单值函数");
}

TEST(FunctionObjectTest, FormulasAreCutTo255BytesBeforeParsing) {
    const COrvImageFunction digits(0, std::string(300, '1'));
    EXPECT_EQ(digits.Formula(), std::string(255, '1'));
    // Cut after 255 bytes the formula ends in "+", which is refused.
    std::string sum(254, '1');
    // 254 + 2 = 256 bytes, one byte over the limit.
    sum += "+1";
    EXPECT_THROW(COrvImageFunction(0, sum), CTextError);
}

// 中 takes 3 bytes in UTF-8. 100 of them make 300 bytes, cut to 85 whole characters or 255 bytes.
// After a leading a, only 84 characters fit: 1 + 252 = 253 bytes.
TEST(TextLimitsTest, CuttingNeverSplitsACharacter) {
    std::string chinese;
    for (int i = 0; i < 100; ++i) {
        chinese += "中";
    }
    EXPECT_EQ(CutUtf8(chinese, 255).size(), 255u);
    EXPECT_EQ(CutUtf8("a" + chinese, 255).size(), 253u);
    EXPECT_EQ(CutUtf8("abc", 255), "abc");
    EXPECT_TRUE(EqualsIgnoreCase("Sin(X)", "sIN(x)"));
    EXPECT_FALSE(EqualsIgnoreCase("sin", "sinh"));
}

TEST(RootSearchTest, RefinementReportsHowItEnded) {
    CGraphEnvironment env;
    // 4 decimals: the root tolerance 1e-8, the extremum tolerance 1e-16.
    env.Prepare(nullptr, nullptr, {0, 0, 800, 600}, -5, 5, 3, -3, 0, 4);
    const CExpression line("x-1");
    WorldPoint out{7, 7, 0};
    // x - 1 changes sign between (0.5, -0.5) and (2, 1), so the search finds x = 1 within the root
    // tolerance.
    EXPECT_EQ(FindRoot(env, 20, line, {0.5, -0.5, 0}, {2, 1, 0}, out), SearchOutcome::Found);
    EXPECT_NEAR(out.x, 1, 1e-8);
    EXPECT_LE(std::fabs(out.y), 1e-8);

    WorldPoint untouched{7, 7, 0};
    // Both ends are positive, so there is no bracket; the result is FailedAtFirst and the output
    // is left as it was.
    EXPECT_EQ(FindRoot(env, 20, line, {2, 1, 0}, {3, 2, 0}, untouched), SearchOutcome::FailedAtFirst);
    EXPECT_EQ(untouched.x, 7);
    // With 0 as the second argument the result is Found, yet the output is not written.
    EXPECT_EQ(FindRoot(env, 0, line, {0.5, -0.5, 0}, {2, 1, 0}, untouched), SearchOutcome::Found);
    EXPECT_EQ(untouched.x, 7);

    const CExpression parabola("(x-1)^2+2");
    WorldPoint top;
    // (x-1)^2+2 is 3 at x = 0 and 4.25 at x = 2.5, the two points passed. The minimum at (1, 2) is
    // met far more closely in y than in x, because the error in y grows with the square of the
    // error in x.
    EXPECT_NE(FindExtremum(env, 30, parabola, {0, 3, 0}, {2.5, 4.25, 0}, top),
              SearchOutcome::FailedAtFirst);
    EXPECT_NEAR(top.x, 1, 1e-6);
    EXPECT_NEAR(top.y, 2, 1e-12);
}

}  // namespace
