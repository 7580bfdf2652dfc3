// Definite integrals by adaptive Gauss-Kronrod: known values within the stated error, and
// poles and undefined stretches reported with where they lie instead of a number.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "expr/Expression.h"
#include "expr/Quadrature.h"

namespace {

CIntegral Integrate(const char* formula, double a, double b) {
    const CExpression f(formula);
    return IntegrateAdaptive([&f](double x) { return f.Evaluate(x); }, a, b);
}

}  // namespace

TEST(Quadrature, KnownIntegralsLieWithinTheStatedError) {
    constexpr double pi = std::numbers::pi;
    constexpr double e = std::numbers::e;
    const struct {
        const char* formula;
        double a;
        double b;
        double exact;
    } cases[] = {
        {"x^2", 0, 3, 9},
        {"x^3-3*x", 0, 1.5, -2.109375},
        {"x^5-2*x", -1, 2, 7.5},
        {"3", -2, 5, 21},
        {"x", 1, 0, -0.5},  // backwards: the negative
        {"sin(x)", 0, 2 * pi, 0},
        {"sin(x)", 0, pi, 2},
        {"cos(x)^2", 0, pi, pi / 2},
        {"1/x", 1, e, 1},
        {"sqrt(x)", 0, 1, 2.0 / 3},
        {"sqrt(x)", 0, 1e-6, 2.0 / 3 * 1e-9},  // near 0, where sqrt is steepest
        {"1/sqrt(x)", 0, 1, 2},                // integrable singularity at an end
        {"ln(x)", 0, 1, -1},
        {"abs(x)", -1, 2, 2.5},
        {"floor(x)", 0, 3.5, 4.5},  // jumps inside
        {"1/(1+x^2)", -1000, 1000, 2 * std::atan(1000.0)},
        {"sin(50*x)", 0, 1, (1 - std::cos(50.0)) / 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const CIntegral i = Integrate(c.formula, c.a, c.b);
        ASSERT_EQ(i.fault, QuadratureFault::None) << "at " << i.at;
        EXPECT_LE(std::fabs(i.value - c.exact), i.error) << i.value;
        // The error estimate is what was asked for: about ten digits.
        EXPECT_LE(i.error, 1e-9 * std::max(1.0, std::fabs(c.exact)));
    }
}

TEST(Quadrature, EqualBoundsGiveZero) {
    const CIntegral i = Integrate("1/x", 0, 0);
    EXPECT_EQ(i.fault, QuadratureFault::None);
    EXPECT_EQ(i.value, 0);
    EXPECT_EQ(i.error, 0);
}

TEST(Quadrature, PolesAndUndefinedValuesAreFaultsWithTheirPlace) {
    constexpr double pi = std::numbers::pi;
    const struct {
        const char* formula;
        double a;
        double b;
        QuadratureFault fault;  // None: either fault will do
        double near;            // where the fault lies
        double within;
    } cases[] = {
        {"1/x", -1, 1, QuadratureFault::NotFinite, 0, 0},  // a node on the pole
        {"1/(x-0.5)", 0, 1, QuadratureFault::NotFinite, 0.5, 0},
        // No node on the pole: halving closes in on it until it cannot go on (or a value
        // overflows); either way the place is found.
        {"1/x", -1, 2, QuadratureFault::None, 0, 1e-3},
        {"1/x", 0, 1, QuadratureFault::None, 0, 1e-3},  // divergent at an end
        {"1/x^2", -1, 2, QuadratureFault::None, 0, 1e-3},
        {"tan(x)", 0, 2, QuadratureFault::NoConvergence, pi / 2, 1e-3},
        {"sqrt(x)", -1, 1, QuadratureFault::NotFinite, -0.5, 0.5},  // undefined left of 0
        {"ln(x-3)", 0, 5, QuadratureFault::NotFinite, 1.5, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const CIntegral i = Integrate(c.formula, c.a, c.b);
        if (c.fault == QuadratureFault::None) {
            EXPECT_NE(i.fault, QuadratureFault::None);
        } else {
            EXPECT_EQ(i.fault, c.fault);
        }
        EXPECT_NEAR(i.at, c.near, c.within);
    }
}
