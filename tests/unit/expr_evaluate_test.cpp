// Evaluation: the meaning of every operator and function at the edges of their domains, and
// the guard errors. Each case is checked with both the fast evaluation and the tree walk.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <utility>

#include "expr/Expression.h"
#include "expr/TextError.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

struct Case {
    const char* formula;
    double x;
    double expected;
};

// Exact comparison that tells -0 from +0 and takes any NaN as equal to any NaN.
::testing::AssertionResult SameValue(double actual, double expected) {
    // The NaN check comes first because NaN never compares equal to itself, so any sign or payload
    // of NaN is accepted on both sides.
    if (std::isnan(actual) && std::isnan(expected)) {
        return ::testing::AssertionSuccess();
    }
    // Equality alone would accept 0.0 against -0.0, so the sign bit is compared as well.
    if (actual == expected && std::signbit(actual) == std::signbit(expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual << ", expected " << expected;
}

// Each case is parsed anew and checked on both paths, Evaluate and the walk from Root(), against
// the same expected value. A formula the parser refuses throws a CTextError out of the loop, which
// fails the test.
void ExpectValues(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const CExpression expression(c.formula);
        EXPECT_TRUE(SameValue(expression.Evaluate(c.x), c.expected))
            << c.formula << " at x = " << c.x;
        EXPECT_TRUE(SameValue(CExpression::EvaluateNode(expression.Root(), c.x), c.expected))
            << c.formula << " at x = " << c.x << " (tree walk)";
    }
}

TEST(ExprEvaluate, FunctionsAtTheEdgesOfTheirDomains) {
    // Rows such as ctg at -0.0 rest on the sign of zero: tan(-0.0) is -0.0, so 1/tan gives -inf,
    // while cot at +0.0 gives +inf.
    ExpectValues({
        {"sqrt(x)", -1.0, kNaN},
        {"sqrt(x)", 2.0, std::sqrt(2.0)},
        {"sqrt(x)", -0.0, -0.0},
        {"log(x)", 100.0, std::log(100.0)},  // natural, not decimal
        {"ln(x)", 100.0, std::log(100.0)},
        {"ln(x)", 1.0, 0.0},
        {"ln(x)", 0.0, -kInf},
        {"ln(x)", -1.0, kNaN},
        {"rand(x)", 2.5, 3.0},  // ceil, no random number
        {"ceil(x)", -2.5, -2.0},
        {"floor(x)", -2.5, -3.0},
        {"cot(x)", 0.0, kInf},
        {"ctg(x)", -0.0, -kInf},
        {"cot(x)", 1.0, 1.0 / std::tan(1.0)},
        {"tg(x)", 1.0, std::tan(1.0)},
        {"asin(x)", 2.0, kNaN},
        {"arccos(x)", -1.0, kPi},
        {"atan(x)", kInf, kPi / 2},
        {"arctg(x)", -1.0, -kPi / 4},
        {"abs(x)", -kInf, kInf},
        {"fabs(x)", -0.0, 0.0},
        {"sinh(x)", -1000.0, -kInf},
        {"cosh(x)", -1000.0, kInf},
        {"tanh(x)", 1000.0, 1.0},
        {"-sin(x)", kPi / 2, -1.0},
        {"sin(x)", kInf, kNaN},
    });
}

// Captureless lambdas convert to plain function pointers, so each name is paired with the C
// library call it must reproduce.
TEST(ExprEvaluate, EveryNameCallsItsFunction) {
    struct Named {
        const char* name;
        double (*reference)(double);
    };
    const Named kNames[] = {
        {"sqrt", [](double a) { return std::sqrt(a); }},
        {"ceil", [](double a) { return std::ceil(a); }},
        {"floor", [](double a) { return std::floor(a); }},
        {"rand", [](double a) { return std::ceil(a); }},
        {"sin", [](double a) { return std::sin(a); }},
        {"cos", [](double a) { return std::cos(a); }},
        {"tan", [](double a) { return std::tan(a); }},
        {"tg", [](double a) { return std::tan(a); }},
        {"cot", [](double a) { return 1.0 / std::tan(a); }},
        {"ctg", [](double a) { return 1.0 / std::tan(a); }},
        {"ln", [](double a) { return std::log(a); }},
        {"abs", [](double a) { return std::fabs(a); }},
        {"fabs", [](double a) { return std::fabs(a); }},
        {"arcsin", [](double a) { return std::asin(a); }},
        {"asin", [](double a) { return std::asin(a); }},
        {"arccos", [](double a) { return std::acos(a); }},
        {"acos", [](double a) { return std::acos(a); }},
        {"arctan", [](double a) { return std::atan(a); }},
        {"atan", [](double a) { return std::atan(a); }},
        {"arctg", [](double a) { return std::atan(a); }},
        {"atg", [](double a) { return std::atan(a); }},
        {"sinh", [](double a) { return std::sinh(a); }},
        {"cosh", [](double a) { return std::cosh(a); }},
        {"tanh", [](double a) { return std::tanh(a); }},
        {"log", [](double a) { return std::log(a); }},
    };
    for (const Named& named : kNames) {
        const std::string formula = std::string(named.name) + "(x)";
        // The negative samples push sqrt, ln and log outside their domains, and asin and acos get
        // 2.5 and -4.25. The expected NaN then matches through SameValue.
        for (double x : {0.3, -0.7, 0.9, 2.5, -4.25}) {
            // The pointer from formula.c_str() stays valid because formula lives until the end of
            // the outer loop body.
            ExpectValues({{formula.c_str(), x, named.reference(x)}});
        }
    }
}

TEST(ExprEvaluate, ArithmeticFollowsIeee754) {
    // The rows also fix precedence. ^ groups to the left, so 2^3^2 is 8^2 = 64. A leading sign
    // binds tighter than ^, so -x^2 at 3 is (-3)^2 = 9, while 0-x^2 gives 0-9 = -9.
    ExpectValues({
        {"1/x", 0.0, kInf},        {"1/x", -0.0, -kInf},
        {"-1/x", 0.0, -kInf},      {"x/x", 0.0, kNaN},
        {"x-x", kInf, kNaN},       {"x*0", kInf, kNaN},
        {"x+1", kNaN, kNaN},       {"x*x", 1e200, kInf},
        {"(-8)^(1/3)", 0.0, kNaN},  // a negative base with a non-integer exponent
        {"x^(1/3)", -8.0, kNaN},   {"(-8)^x", 3.0, -512.0},
        {"0^(-1)", 0.0, kInf},     {"x^(-1)", -0.0, -kInf},
        {"x^0", kNaN, 1.0},  // anything to the power 0 is 1
        {"0^0", 0.0, 1.0},         {"0.1^8", 0.0, 1.0000000000000005e-08},
        {"2^3^2", 0.0, 64.0},  // (2^3)^2
        {"-x^2", 3.0, 9.0},    // (-x)^2
        {"0-x^2", 3.0, -9.0},      {"8-3-2", 0.0, 3.0},
        {"8/4/2", 0.0, 1.0},       {"0.1+0.2", 0.0, 0.1 + 0.2},
    });
}

TEST(ExprEvaluate, NegationIsAppliedAfterTheNodeIsComputed) {
    // A negated difference and the swapped difference differ only in the sign of zero.
    ExpectValues({
        {"-x", 0.0, -0.0},
        {"-(x-1)", 1.0, -0.0},
        {"1-x", 1.0, 0.0},
        {"-(x+1)", -1.0, -0.0},
        {"-x-1", -1.0, 0.0},
        {"-(1)", 0.0, -1.0},
        {"-(0)", 5.0, -0.0},
        {"-(-(x))", 0.0, 0.0},
        {"-(x*0)", 1.0, -0.0},
        {"-abs(x)", 0.0, -0.0},
    });
}

TEST(ExprEvaluate, AnExponentWrittenAsTwoSquaresEveryOtherExponentIsPow) {
    // glibc's pow is not correctly rounded: pow(x, 2) and x * x differ for about one x in 1200
    // (0x1.b53cbc099409p+0 is one). An exponent written as 2 gives the correctly rounded x * x
    // there; any other exponent, even one that comes to 2, stays pow.
    volatile double two = 2.0;  // opaque, so the compiler cannot make pow(x, 2) into x * x
    volatile double three = 3.0;
    std::mt19937_64 random(5u);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    int squares = 0;
    int cubes = 0;
    // The loop stops once 20 distinguishing x of each kind have been checked, or after a million
    // draws.
    for (int i = 0; i < 1000000 && (squares < 20 || cubes < 20); ++i) {
        const double x = unit(random);
        const double viaPow = std::pow(x, two);
        // Only an x where pow(x, 2) and x * x differ can tell the two evaluations apart, so the
        // other draws are skipped.
        if (viaPow != x * x && squares < 20) {
            ++squares;
            // The expected results show that squaring is chosen from the written exponent. 2,
            // (x)^2 and 2.0 give x * x, while (1+1) and (4/2) come to 2 yet must still give pow.
            ExpectValues({{"x^2", x, x * x},
                          {"(x)^2", x, x * x},
                          {"x^2.0", x, x * x},
                          {"-(x^2)", x, -(x * x)},
                          {"x^(1+1)", x, viaPow},
                          {"x^(4/2)", x, viaPow}});
        }
        const double cube = std::pow(x, three);
        // A written 3 must not become x * x * x: where the two disagree, the pow result is the
        // expected one.
        if (cube != x * x * x && cubes < 20) {
            ++cubes;
            ExpectValues({{"x^3", x, cube}});
        }
    }
    // The skip marks the test as skipped when no draw separated pow(x, 2) from x * x, so the
    // square rows never ran. Any cube rows checked earlier still count.
    if (squares == 0) {
        GTEST_SKIP() << "this C library rounds pow(x, 2) like x * x";
    }
}

// EXPECT_EQ compares doubles exactly here, so even a one-ulp difference from 1.0 fails.
TEST(ExprEvaluate, NaturalLogarithmDivisorIsExactlyOne) {
    // ln is defined as log(a) / log(2.718281828459045); computing log(a) alone relies on this.
    EXPECT_EQ(std::log(2.718281828459045), 1.0);
}

TEST(ExprEvaluate, FormulasAgreeWithTheCLibrary) {
    // The formula mixes nested calls, abs, ln, a power and a division, and only the fast
    // evaluation is compared here.
    const CExpression expression("sqrt(abs(x))*ln(x^2+1)-tan(x/3)");
    for (double x : {-7.5, -1.0, -0.25, 0.0, 0.3, 1.0, 2.0, 1e6}) {
        // The expected value uses x * x for x^2, which matches because a written exponent 2
        // squares by multiplication. At x = 0 it is sqrt(0)*log(1)-tan(0) = +0.
        const double expected = std::sqrt(std::fabs(x)) * std::log(x * x + 1.0) - std::tan(x / 3.0);
        EXPECT_TRUE(SameValue(expression.Evaluate(x), expected)) << x;
    }
}

TEST(ExprEvaluate, NodeWalkGuardsAgainstMalformedTrees) {
    auto bad = std::make_unique<ExprNode>();
    // The integer is cast to a kind the walk has no case for, so evaluation must raise rather than
    // return a value.
    bad->kind = static_cast<ExprKind>(8);
    try {
        CExpression::EvaluateNode(bad.get(), 1.0);
        ADD_FAILURE() << "an unknown kind must raise";
    } catch (const CTextError& error) {
        EXPECT_EQ(error.Text(), "错误的运算符");
    }

    // The unknown node deep inside a valid one: the guard still fires.
    ExprNode sum;
    sum.kind = ExprKind::Add;
    // A node built with defaults serves as the constant 0 on the left, so only the right child is
    // malformed.
    sum.left = std::make_unique<ExprNode>();  // the constant 0
    // The move hands ownership of the bad node to sum and leaves bad null, so it is not used
    // again.
    sum.right = std::move(bad);
    try {
        CExpression::EvaluateNode(&sum, 1.0);
        ADD_FAILURE() << "an unknown kind must raise";
    } catch (const CTextError& error) {
        EXPECT_EQ(error.Text(), "错误的运算符");
    }

    try {
        // A null root raises a different message from an unknown kind.
        CExpression::EvaluateNode(nullptr, 1.0);
        ADD_FAILURE() << "a missing tree must raise";
    } catch (const CTextError& error) {
        EXPECT_EQ(error.Text(), "未知表达式错误！");
    }
}

TEST(ExprEvaluate, MovedFromExpressionRaisesAndTheTargetWorks) {
    CExpression source("x*2+1");
    // The move constructor transfers the parsed tree, so target evaluates x*2+1 at 3 as 3*2+1 = 7.
    CExpression target(std::move(source));
    EXPECT_EQ(target.Evaluate(3.0), 7.0);
    // The moved-from source must raise the same message as a null tree instead of reading a tree
    // it no longer owns.
    try {
        (void)source.Evaluate(1.0);  // NOLINT(bugprone-use-after-move): the guard under test
        ADD_FAILURE() << "a moved-from expression must raise";
    } catch (const CTextError& error) {
        EXPECT_EQ(error.Text(), "未知表达式错误！");
    }
    CExpression other("x");
    // Move assignment replaces other's tree for x with target's tree, so the result is 7, not 3.
    other = std::move(target);
    EXPECT_EQ(other.Evaluate(3.0), 7.0);
}

}  // namespace
