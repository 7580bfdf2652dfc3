/*
 * Checks polar curves from end to end: drawing a formula r over an angle range into a recording
 * surface and reading back the polylines, merging equal curves in the graph environment, the list
 * row text, and building a curve from dialog text fields. In the fixture, radius 1 at angle 0
 * lands on screen (480, 300) and radius -1 lands on (320, 300), so the centre sits at (400, 300)
 * with 80 pixels per unit across.
 */
#include <cmath>

#include "curves/ObjectRow.h"
#include "curves/PolarCurve.h"
#include "curves/PolarInput.h"
#include "curves_fixture.h"
#include "expr/TextError.h"

namespace {

class PolarCurveTest : public PlotFixture {
protected:
    void SetUp() override { PrepareStart(); }
    // The recording surface is cleared first, so the returned polylines belong to this one curve
    // alone.
    std::vector<CRecordedOp> Draw(const char* formula, double from, double to) {
        dc.Clear();
        COrvImagePolar curve(RGB(255, 0, 0), formula, from, to);
        curve.Draw(env, dc, false);
        return OpsOfKind(CRecordedOp::Polyline);
    }
    ScreenPoint Screen(double x, double y) const {
        ScreenPoint p;
        env.WorldToScreen(p, WorldPoint{x, y, 0}, false);
        return p;
    }
    ScreenPoint OnUnitCircle(double angle) const {
        return Screen(std::cos(angle), std::sin(angle));
    }
};

// Angle 5 stays short of a full turn (about 6.28), so the unit-circle point at 5.7 lies more than
// 20 pixels from the drawing. 6.3 passes the full turn, so every angle sampled every 0.05 must lie
// within 1.5 pixels of it.
TEST_F(PolarCurveTest, DefaultRangeDrawsAnArcAndSixPointThreeClosesIt) {
    const auto arc = Draw("1", 0, 5);
    ASSERT_FALSE(arc.empty());
    EXPECT_EQ(arc.front().points.front(), (ScreenPoint{480, 300}));
    EXPECT_EQ(arc.back().points.back(), OnUnitCircle(5));
    EXPECT_LT(LargestStep(arc), 5);
    EXPECT_LE(LargestGapBetween(arc), 1);
    EXPECT_GT(DistanceToLines(arc, OnUnitCircle(5.7)), 20) << "the arc stays open";

    const auto circle = Draw("1", 0, 6.3);
    for (double angle = 0; angle < 2 * M_PI; angle += 0.05) {
        EXPECT_LE(DistanceToLines(circle, OnUnitCircle(angle)), 1.5) << angle;
    }
}

TEST_F(PolarCurveTest, NegativeRadiusLiesOppositeTheAngle) {
    // The formula 0-1 gives radius -1, so at angle 0 the point is world (-1, 0), screen (320,
    // 300), the mirror of (480, 300).
    const auto ops = Draw("0-1", 0, 1);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().points.front(), (ScreenPoint{320, 300}));
    EXPECT_EQ(ops.back().points.back(), Screen(-std::cos(1), -std::sin(1)));
}

// A range given as 5 to 0 is drawn from angle 5 upward over its length to 10, not down to 0.
TEST_F(PolarCurveTest, BackwardRangeRunsUpwardFromItsStart) {
    const auto ops = Draw("1", 5, 0);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front().points.front(), OnUnitCircle(5));
    EXPECT_EQ(ops.back().points.back(), OnUnitCircle(10));
}

// The formula's single variable may be written x or t, and both draw the same polylines point for
// point.
TEST_F(PolarCurveTest, AnyLoneLetterIsTheAngle) {
    const auto inX = Draw("2*x", 0, 10);
    const auto inT = Draw("2*t", 0, 10);
    ASSERT_EQ(inX.size(), inT.size());
    for (std::size_t i = 0; i < inX.size(); ++i) {
        EXPECT_EQ(inX[i].points, inT[i].points);
    }
}

// The second polar curve has another colour, another range and an upper-case formula, yet it
// merges with the first. Only the function of the same formula adds a second object.
TEST(PolarObjectTest, SameFormulaWhateverTheRangeIsTheSameCurve) {
    CGraphEnvironment env;
    env.AddObject(std::make_unique<COrvImagePolar>(0, "x", 0, 5));
    env.AddObject(std::make_unique<COrvImagePolar>(RGB(0, 0, 255), "X", -1, 1));
    env.AddObject(std::make_unique<COrvImageFunction>(0, "x"));
    EXPECT_EQ(env.Objects().size(), 2u) << "a function of the same formula is another kind";
    EXPECT_FALSE(COrvImagePolar(0, "x", 0, 5).IsSameAs(COrvImageFunction(0, "x")));
}

// %g keeps six significant digits: 1234567 becomes 1.23457e+06 and 0.1234567 becomes 0.123457.
// RGB(255, 0, 0) is shown as the hex of its value without leading zeros.
TEST(PolarObjectTest, ListRowShowsTheRangeWithPercentG) {
    struct Case {
        double from;
        double to;
        const char* expression;
    } cases[] = {
        {0, 6.28, "[0, 6.28] r = sin(4*x)"},
        {-0.00001, 1234567, "[-1e-05, 1.23457e+06] r = sin(4*x)"},
        {0.1234567, -3, "[0.123457, -3] r = sin(4*x)"},
    };
    for (const auto& c : cases) {
        const CObjectRow row =
            DescribeObject(COrvImagePolar(RGB(255, 0, 0), "sin(4*x)", c.from, c.to));
        EXPECT_EQ(row.kind, "一元极坐标方程");
        EXPECT_EQ(row.color, "ff");
        EXPECT_EQ(row.expression, c.expression);
    }
}

// Range fields keep their leading number and ignore the rest: abc gives 0 and 6.3xyz gives 6.3.
// Colour text that is not hex gives 0.
TEST(PolarInputTest, FieldsAreReadAsTheDialogReadsThem) {
    const auto rose = BuildPolar({"sin(4*x)", kPolarDefaultTFrom, kPolarDefaultTTo, "FF"});
    EXPECT_EQ(rose->TFrom(), 0);
    EXPECT_EQ(rose->TTo(), 5);
    EXPECT_EQ(rose->Color(), RGB(255, 0, 0));
    EXPECT_EQ(rose->Kind(), PlotType::Polar);
    const auto odd = BuildPolar({"1", "abc", "6.3xyz", "not hex"});
    EXPECT_EQ(odd->TFrom(), 0);
    EXPECT_EQ(odd->TTo(), 6.3);
    EXPECT_EQ(odd->Color(), 0u);

    for (const auto& [formula, message] :
         {std::pair{"", "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
          std::pair{"sin(4x)", "解析式出错！C++异常 => 缺少运算符！"}}) {
        // Each formula must throw, and the error text must equal the dialog's message exactly.
        try {
            BuildPolar({formula, "0.0", "5.0", "FF"});
            ADD_FAILURE() << formula << " accepted";
        } catch (const CTextError& e) {
            EXPECT_EQ(e.Text(), message);
        }
    }
}

}  // namespace
