/*
 * Checks how a conic's three fields, the x² and y² coefficients and the constant (each read as a
 * formula), become a black parametric curve. Covered are its x and y formula texts, the refusal
 * messages in field order, the environment keeping one copy of an equal curve, and its list row.
 * The amplitude text inside those formulas must match "%g" where "%g" writes no exponent.
 * Elsewhere it must be plain digits that the formula language reads back to the identical double.
 * A drawing fixture renders a circle and a hyperbola and measures the recorded polylines in screen
 * pixels.
 */
#include <cfloat>
#include <charconv>
#include <cmath>
#include <random>

#include "curves/Conic.h"
#include "curves/ObjectRow.h"
#include "curves_fixture.h"
#include "expr/TextError.h"

namespace {

// Each amplitude is sqrt(constant / coefficient). For example, {"1/4","sqrt(4)","2^3"} gives
// sqrt(8/0.25) = 5.65685 for x and sqrt(8/2) = 2 for y. A negative coefficient on one axis
// switches that axis to 1/cos(t) and the other to tan(t).
TEST(ConicTest, StandardFormsBecomeParametricFormulas) {
    struct Case {
        CConicFields fields;
        const char* x;
        const char* y;
    } cases[] = {
        {{"1", "1", "4"}, "2*cos(t)", "2*sin(t)"},
        {{"0.25", "1", "1"}, "2*cos(t)", "1*sin(t)"},
        {{"1", "-1", "1"}, "1/cos(t)", "1*tan(t)"},   // opens along the x axis
        {{"-1", "1", "1"}, "1*tan(t)", "1/cos(t)"},   // opens along the y axis
        {{"-1", "-1", "1"}, "1*cos(t)", "1*sin(t)"},  // no real points: the circle anyway
        {{"1/4", "sqrt(4)", "2^3"}, "5.65685*cos(t)", "2*sin(t)"},  // fields are formulas
        {{"2", "2", "8"}, "2*cos(t)", "2*sin(t)"},
    };
    // Every case also shares colour 0, t running from -3.15 to 3.15 (just past ±π), and the
    // parametric kind.
    for (const auto& c : cases) {
        const auto conic = BuildConic(c.fields);
        EXPECT_EQ(conic->TextX(), c.x);
        EXPECT_EQ(conic->TextY(), c.y);
        EXPECT_EQ(conic->Color(), 0u);
        EXPECT_EQ(conic->TFrom(), -3.15);
        EXPECT_EQ(conic->TTo(), 3.15);
        EXPECT_EQ(conic->Kind(), PlotType::Param);
    }
}

// Each case must throw. The expected text is the first failing check, so {"0","","(("} reports the
// x coefficient even though the other two fields are also bad.
TEST(ConicTest, ChecksRunInFieldOrderAndStopAtTheFirstFault) {
    struct Case {
        CConicFields fields;
        const char* message;
    } cases[] = {
        {{"0", "", "(("}, "X的系数不能为0！"},
        {{"t", "1", "1"}, "X的系数不能为0！"},  // a lone letter is the variable, here 0
        {{"1", "0", "-4"}, "Y的系数不能为0！"},
        {{"1", "1", "-4"}, "常数项必须大于0！"},
        {{"1", "1", "0"}, "常数项必须大于0！"},
        {{"", "1", "1"}, "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
        {{"1", "(1", "0"}, "解析式出错！C++异常 => 括号不匹配！"},
        {{"1", "1", "1e-3"}, "解析式出错！C++异常 => 缺少运算符！"},
        // Coefficients that are not finite numbers pass the checks but have no formula.
        {{"1", "1", "1/0"}, "未知错误！"},
        {{"sqrt(0-1)", "1", "1"}, "未知错误！"},
    };
    for (const auto& c : cases) {
        try {
            BuildConic(c.fields);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const CTextError& e) {
            EXPECT_EQ(e.Text(), c.message);
        }
    }
}

// {"2","2","8"} produces the same formulas as {"1","1","4"}, so the environment keeps only the
// first. The row shows colour 0 and both formulas.
TEST(ConicTest, TheSameEllipseTypedTwiceIsAddedOnce) {
    CGraphEnvironment env;
    env.AddObject(BuildConic({"1", "1", "4"}));
    env.AddObject(BuildConic({"2", "2", "8"}));
    ASSERT_EQ(env.Objects().size(), 1u);
    const CObjectRow row = DescribeObject(*env.Objects().front());
    EXPECT_EQ(row.kind, "一元参数方程");
    EXPECT_EQ(row.color, "0");
    EXPECT_EQ(row.expression, "x = 2*cos(t), y = 2*sin(t)");
}

// The value a formula "NUMBER*cos(t)" has at t = 0: the number as the formula language reads it.
double ReadBack(const std::string& amplitude) {
    // At t = 0, cos(t) is 1, so the result is the amplitude exactly as the formula language parsed
    // it.
    return CExpression(amplitude + "*cos(t)").Evaluate(0);
}

// Where "%g" uses no exponent its six significant digits are kept, so 123456.7 becomes 123457.
// Where "%g" would use an exponent, the text is a plain decimal instead, as 2.5e-7 becomes
// 0.00000025.
TEST(ConicAmplitudeTest, PercentGWhereItNeedsNoExponentAndExactDecimalsElsewhere) {
    struct Case {
        double amplitude;
        const char* text;
    } cases[] = {
        {2, "2"},
        {0.5, "0.5"},
        {std::sqrt(2.0), "1.41421"},  // six significant digits, as "%g" writes it
        {123456.7, "123457"},
        {0.0001, "0.0001"},
        {0.00001, "0.00001"},
        {2.5e-7, "0.00000025"},
        {1234567, "1234567"},
        {1e20, "100000000000000000000"},
        {std::sqrt(1e-11), "0.000003162277660168379"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmplitudeText(c.amplitude), c.text);
    }
}

TEST(ConicAmplitudeTest, ExponentFormAmplitudesReadBackToTheSameValue) {
    // Every amplitude a conic can have: square roots of finite ratios, from the root of the
    // smallest subnormal to the root of the largest double.
    std::vector<double> amplitudes = {std::sqrt(DBL_TRUE_MIN),
                                      std::sqrt(DBL_MIN),
                                      std::sqrt(DBL_MAX),
                                      1e-5,
                                      9.999999e-5,
                                      1e6,
                                      999999.5};
    // A fixed seed keeps the 2000 random amplitudes the same on every run. Exponents from -161 to
    // 154 roughly span the square roots of the smallest subnormal and the largest double.
    std::mt19937_64 random(20240604);
    std::uniform_real_distribution<double> exponent(-161.0, 154.0);
    for (int i = 0; i < 2000; ++i) {
        amplitudes.push_back(std::pow(10.0, exponent(random)));
    }
    for (double a : amplitudes) {
        const std::string text = AmplitudeText(a);
        char g[64];
        std::snprintf(g, sizeof g, "%g", a);
        // If "%g" has no exponent the text must equal it. Otherwise the text must be only digits
        // and a point, fit with "*cos(t)" within 255 characters, and read back to the identical
        // double.
        if (std::string(g).find('e') == std::string::npos) {
            EXPECT_EQ(text, g);
            continue;
        }
        EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text;
        EXPECT_LE(text.size() + std::string("*cos(t)").size(), 255u) << text;
        EXPECT_EQ(ReadBack(text), a) << text;
    }
}

// sqrt(1/1e11) ≈ 3.16e-6 is outside the range "%g" writes plainly, so all its digits are written
// out. A y coefficient of "0-1" makes a hyperbola with amplitude sqrt(1e13). GetX(0) must equal
// the exact root.
TEST(ConicAmplitudeTest, ATinyConicDrawsWithItsExactAmplitude) {
    const auto small = BuildConic({"100000000000", "1", "1"});
    EXPECT_EQ(small->TextX(), "0.000003162277660168379*cos(t)");
    EXPECT_EQ(small->GetX(0), std::sqrt(1 / 1e11));
    const auto large = BuildConic({"1", "0-1", "10000000000000"});
    EXPECT_EQ(large->TextX(), "3162277.6601683795/cos(t)");
    EXPECT_EQ(large->GetX(0), std::sqrt(1e13));
}

// Draw renders one conic and returns only its polylines. WorldX maps a screen column back to world
// x in the view the fixture prepared.
class ConicDrawingTest : public PlotFixture {
protected:
    void SetUp() override { PrepareStart(); }
    std::vector<CRecordedOp> Draw(const CConicFields& fields) {
        const auto conic = BuildConic(fields);
        conic->Draw(env, dc, false);
        return OpsOfKind(CRecordedOp::Polyline);
    }
    double WorldX(int screenX) const {
        double x;
        double y;
        env.ScreenToWorld(x, y, ScreenPoint{screenX, 0});
        return x;
    }
};

// The pen is black and one pixel wide. Points every 0.05 radians around the radius-2 circle must
// lie within 1.5 pixels of a drawn segment.
TEST_F(ConicDrawingTest, CircleOfRadiusTwoIsBlackAndClosed) {
    const auto lines = Draw({"1", "1", "4"});
    ASSERT_FALSE(lines.empty());
    for (const auto& op : lines) {
        EXPECT_EQ(op.pen, (CPen{0, 1}));
    }
    for (double angle = 0; angle < 2 * M_PI; angle += 0.05) {
        ScreenPoint p;
        env.WorldToScreen(p, WorldPoint{2 * std::cos(angle), 2 * std::sin(angle), 0}, false);
        EXPECT_LE(DistanceToLines(lines, p), 1.5) << angle;
    }
}

// Vertices (1, 0) and (-1, 0) sit at columns 480 and 320, so column 400 is x = 0. Each polyline
// stays on one side of it, and no point lies nearer than 0.98 to the y axis, so no segment joins
// the branches.
TEST_F(ConicDrawingTest, HyperbolaBranchesAreNotJoined) {
    const auto lines = Draw({"1", "-1", "1"});
    ASSERT_FALSE(lines.empty());
    for (const auto& op : lines) {
        const bool left = op.points.front().x < 400;
        for (const auto& p : op.points) {
            EXPECT_EQ(p.x < 400, left);
            EXPECT_GE(std::fabs(WorldX(p.x)), 0.98) << "nothing between the vertices";
        }
    }
    EXPECT_LE(DistanceToLines(lines, ScreenPoint{480, 300}), 1.5) << "vertex (1, 0)";
    EXPECT_LE(DistanceToLines(lines, ScreenPoint{320, 300}), 1.5) << "vertex (-1, 0)";
}

}  // namespace
