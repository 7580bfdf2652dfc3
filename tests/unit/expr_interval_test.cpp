// Bounds of a formula over an interval hold every value the evaluation gives inside it: drawing
// relies on them to leave out stretches of curves that cannot reach the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "expr/Expression.h"
#include "expr/Interval.h"

namespace {

// Every operator and every library function, alone and combined, with poles, domain edges
// and turning points inside some of the intervals drawn below.
const char* const kFormulas[] = {
    "x",
    "-x",
    "x+3",
    "2-x",
    "x*x*x",
    "x^2",
    "-x^2",
    "x^3",
    "x^(-2)",
    "x^0.5",
    "2^x",
    "x^x",
    "1/x",
    "(x+1)/(x-2)",
    "sqrt(x)",
    "ceil(x)",
    "floor(x)",
    "rand(x)",
    "sin(x)",
    "cos(x)",
    "tan(x)",
    "cot(x)",
    "ln(x)",
    "log(x)",
    "abs(x)",
    "asin(x)",
    "acos(x)",
    "atan(x)",
    "sinh(x)",
    "cosh(x)",
    "tanh(x)",
    "sin(7*x)^2",
    "5.2*cos(9*x)",
    "6-60*sin(x)^2",
    "2.828*tan(x)",
    "2/cos(x)",
    "-(x-1)^2+x",
    "ln(x^2+1)",
    "sqrt(abs(x))*ln(x^2+1)-tan(x/3)",
    "sin(1/x)",
    "x*sin(x)",
};

TEST(ExprInterval, BoundsHoldEveryValueEvaluatedInside) {
    std::mt19937_64 random(41u);
    std::uniform_real_distribution<double> centre(-20.0, 20.0);
    std::uniform_int_distribution<int> scale(-30, 4);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int bounded = 0;
    for (const char* formula : kFormulas) {
        const CExpression expression(formula);
        for (int k = 0; k < 300; ++k) {
            const double a = centre(random);
            const double b = a + std::ldexp(unit(random), scale(random));
            const std::optional<CInterval> bounds = expression.Enclose(CInterval{a, b});
            if (!bounds) {
                continue;
            }
            ++bounded;
            ASSERT_LE(bounds->lo, bounds->hi) << formula;
            for (int i = 0; i <= 64; ++i) {
                const double x = i == 64 ? b : a + (b - a) * i / 64;
                const double v = expression.Evaluate(x);
                ASSERT_TRUE(std::isfinite(v) && bounds->lo <= v && v <= bounds->hi)
                    << formula << " over [" << a << ", " << b << "] at " << x << ": " << v
                    << " outside [" << bounds->lo << ", " << bounds->hi << "]";
            }
        }
    }
    EXPECT_GT(bounded, 5000);  // most intervals get bounds
}

struct CNoBoundsCase {
    const char* formula;
    double lo;
    double hi;
};

// Where a value is not finite, or not a number, somewhere inside: no bounds at all.
TEST(ExprInterval, NoBoundsAcrossAPoleOrOutsideTheDomain) {
    const CNoBoundsCase cases[] = {
        {"1/x", -1, 1},     {"tan(x)", 1, 2},      {"cot(x)", -0.5, 0.5}, {"ln(x)", -1, 2},
        {"sqrt(x)", -1, 1}, {"asin(x)", 0.5, 1.5}, {"x^0.5", -2, 2},      {"sinh(x)", 700, 720},
        {"x^(-2)", -1, 1},  {"2/cos(x)", 1, 2},    {"(-8)^x", 0, 1},
    };
    for (const CNoBoundsCase& c : cases) {
        EXPECT_FALSE(CExpression(c.formula).Enclose(CInterval{c.lo, c.hi})) << c.formula;
    }
}

TEST(ExprInterval, BoundsAreTightEnoughToShowAStretchStaysAside) {
    // x = t over [10, 11]: within a hair of the interval itself.
    const auto line = CExpression("x").Enclose(CInterval{10, 11});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->lo, 10);
    EXPECT_EQ(line->hi, 11);
    const auto wave = CExpression("6-sin(x)").Enclose(CInterval{0, 10});
    ASSERT_TRUE(wave);
    EXPECT_NEAR(wave->lo, 5, 1e-9);
    EXPECT_NEAR(wave->hi, 7, 1e-9);
}

}  // namespace
