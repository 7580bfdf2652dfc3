// The symbolic derivative: known derivatives written in their simplified form and checked by
// value against central differences, the text written back for the parser's quirks, and
// random formulas whose derivative text parses and matches a numerical derivative wherever the
// formula is smooth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "expr/Derivative.h"
#include "expr/Expression.h"
#include "expr/FormulaText.h"
#include "expr/MathFunctions.h"
#include "expr/Parser.h"
#include "expr/TextError.h"

namespace {

bool SameBits(double a, double b) {
    if (std::isnan(a) && std::isnan(b)) {
        return true;
    }
    std::uint64_t bitsA;
    std::uint64_t bitsB;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

// The derivative of f at x from central differences, extrapolated (Richardson), when f is
// finite around x and the estimates with two step sizes agree, i.e. f is smooth there.
std::optional<double> NumericalDerivative(const CExpression& f, double x) {
    const double h = 1e-4 * std::max(1.0, std::fabs(x));
    const double values[] = {f.Evaluate(x - h), f.Evaluate(x + h), f.Evaluate(x - h / 2),
                             f.Evaluate(x + h / 2), f.Evaluate(x)};
    for (double v : values) {
        if (!std::isfinite(v)) {
            return std::nullopt;
        }
    }
    const double coarse = (values[1] - values[0]) / (2 * h);
    const double fine = (values[3] - values[2]) / h;
    // What rounding alone makes of the difference quotients.
    const double noise = 1e-13 * (std::fabs(values[4]) + std::fabs(values[0]) + 1) / h;
    if (!std::isfinite(coarse) || !std::isfinite(fine) ||
        std::fabs(coarse - fine) > 1e-4 * (1 + std::fabs(fine)) + noise) {
        return std::nullopt;  // a kink, a jump or a pole near x
    }
    return (4 * fine - coarse) / 3;
}

// Points that are neither integers nor simple fractions, where floor and abs have kinks.
std::vector<double> SamplePoints() {
    std::vector<double> xs;
    for (int k = 0; k < 40; ++k) {
        xs.push_back(-3.93 + 0.1979 * k);
    }
    return xs;
}

// Checks f' against f at every sample point where f is smooth; returns how many were checked.
int CheckAgainstDifferences(const std::string& formula, const std::string& derivative) {
    const CExpression f(formula);
    const CExpression d(derivative);
    int checked = 0;
    for (double x : SamplePoints()) {
        const std::optional<double> numerical = NumericalDerivative(f, x);
        if (!numerical) {
            continue;
        }
        ++checked;
        const double symbolic = d.Evaluate(x);
        const double h = 1e-4 * std::max(1.0, std::fabs(x));
        const double tolerance =
            1e-5 * (1 + std::fabs(*numerical)) + 1e-11 * std::fabs(f.Evaluate(x)) / h;
        EXPECT_NEAR(symbolic, *numerical, tolerance)
            << "f = " << formula << ", f' = " << derivative << ", x = " << x;
    }
    return checked;
}

struct CKnownDerivative {
    const char* formula;
    const char* derivative;  // as written back: simplified, in the formula's letter
};

// Every function of the table, the rules of sums, products, quotients and powers, and the
// parser's quirks (a leading sign binds tighter than ^; ^ groups from the left).
const CKnownDerivative kKnown[] = {
    {"x", "1"},
    {"5", "0"},
    {"3*x+1", "3"},
    {"x^2", "2*x"},
    {"x^3-3*x", "3*x^2-3"},
    {"2-x^2", "-2*x"},
    {"-x^2", "2*x"},  // (-x)^2
    {"-(x^2)", "-2*x"},
    {"x^2^3", "6*x^2^2*x"},  // (x^2)^3
    {"x^0.5", "0.5*x^(-0.5)"},
    {"1/x", "-1/x^2"},
    {"x/3", "0.3333333333333333"},
    {"(x+1)/(x-1)", "(x-1-(x+1))/(x-1)^2"},
    {"x*sin(x)", "sin(x)+x*cos(x)"},
    {"(x-1)*(x-2)*(x-3)", "(x-2+(x-1))*(x-3)+(x-1)*(x-2)"},
    {"sqrt(x)", "1/(2*sqrt(x))"},
    {"sqrt(x^2+1)", "2*x/(2*sqrt(x^2+1))"},
    {"sin(x)", "cos(x)"},
    {"sin(2*x)", "2*cos(2*x)"},
    {"-sin(x)", "-cos(x)"},
    {"cos(x)", "-sin(x)"},
    {"cos(x^2)", "-2*sin(x^2)*x"},
    {"tan(x)", "1/cos(x)^2"},
    {"tg(x)", "1/cos(x)^2"},
    {"cot(x)", "-1/sin(x)^2"},
    {"ctg(3*x)", "-3/sin(3*x)^2"},
    {"ln(x)", "1/x"},
    {"log(x^2+1)", "2*x/(x^2+1)"},
    {"abs(x)", "x/abs(x)"},
    {"fabs(sin(x))", "sin(x)/abs(sin(x))*cos(x)"},
    {"asin(x)", "1/sqrt(1-x^2)"},
    {"arcsin(x/2)", "0.5/sqrt(1-(x/2)^2)"},
    {"acos(x)", "-1/sqrt(1-x^2)"},
    {"atan(x)", "1/(1+x^2)"},
    {"arctg(2*x)", "2/(1+(2*x)^2)"},
    {"sinh(x)", "cosh(x)"},
    {"cosh(x)", "sinh(x)"},
    {"tanh(x)", "1/cosh(x)^2"},
    {"floor(x)", "0/(x-floor(x))"},
    {"ceil(x)", "0/(x-floor(x))"},
    {"rand(2*x)", "0/(2*x-floor(2*x))"},
    {"abs(floor(x))+ceil(x^2)", "0/(x-floor(x))+0/(x^2-floor(x^2))"},
    {"2^x", "0.6931471805599453*2^x"},
    {"x^x", "x^x*(ln(x)+1)"},
    {"(x^2+1)^sin(x)", "(x^2+1)^sin(x)*(cos(x)*ln(x^2+1)+2*sin(x)*x/(x^2+1))"},
    {"sin(x)^2+cos(x)^2", "2*sin(x)*cos(x)-2*cos(x)*sin(x)"},
    {"x-(-x)", "2"},
    // The formula's own letter, whichever it is.
    {"t^2", "2*t"},
    {"SIN(T)", "cos(T)"},
    {"#^2", "2*#"},
};

}  // namespace

TEST(ExprDerivative, KnownDerivativesHaveTheirSimplifiedTextAndTheRightValues) {
    for (const auto& known : kKnown) {
        SCOPED_TRACE(known.formula);
        std::string derivative;
        ASSERT_NO_THROW(derivative = DerivativeFormula(known.formula));
        EXPECT_EQ(derivative, known.derivative);
        // asin and acos are defined on [-1, 1] only, which holds ten of the points.
        EXPECT_GE(CheckAgainstDifferences(known.formula, derivative), 10) << derivative;
    }
}

TEST(ExprDerivative, ConstantsHaveTheDerivativeZero) {
    for (const char* formula : {"5", "2^3^2", "sin(2)+ln(3)", "-(4)", "0/0"}) {
        EXPECT_EQ(DerivativeFormula(formula), "0") << formula;
    }
}

TEST(ExprDerivative, StepsAndKinksHaveNoDerivativeWhereTheyJumpOrBend) {
    const CExpression floorSlope(DerivativeFormula("floor(x)"));
    const CExpression ceilSlope(DerivativeFormula("ceil(3*x)"));
    const CExpression absSlope(DerivativeFormula("abs(x-1)"));
    for (double x : {-2.0, -1.0, 0.0, 1.0, 5.0, 1e6}) {
        EXPECT_TRUE(std::isnan(floorSlope.Evaluate(x))) << x;
        EXPECT_EQ(floorSlope.Evaluate(x + 0.25), 0.0) << x;
        EXPECT_TRUE(std::isnan(ceilSlope.Evaluate(x / 3))) << x;
        EXPECT_EQ(ceilSlope.Evaluate(x / 3 + 0.1), 0.0) << x;
    }
    EXPECT_TRUE(std::isnan(absSlope.Evaluate(1.0)));
    EXPECT_EQ(absSlope.Evaluate(3.0), 1.0);
    EXPECT_EQ(absSlope.Evaluate(-3.0), -1.0);
}

TEST(ExprDerivative, ABadFormulaGivesTheParsersText) {
    const struct {
        const char* formula;
        const char* error;
    } cases[] = {
        {"sin(x", "括号不匹配！"}, {"pi*x", "pi"}, {"", "构造失败！可能是您输入的表达式有误！"}};
    for (const auto& c : cases) {
        try {
            DerivativeFormula(c.formula);
            ADD_FAILURE() << c.formula << " was accepted";
        } catch (const CTextError& e) {
            EXPECT_EQ(e.Text(), c.error) << c.formula;
        }
    }
}

// Numbers come back from the text to the bit, the infinities and NaN included.
TEST(FormulaText, NumbersAreWrittenAsPlainDecimalsThatReadBackExactly) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.1, "0.1"},
                 {-2, "-2"},
                 {1e-7, "0.0000001"},
                 {1e22, "10000000000000000000000"},
                 {1.0 / 3, "0.3333333333333333"},
                 {-0.0, "-0"},
                 {std::numeric_limits<double>::infinity(), "(1/0)"},
                 {-std::numeric_limits<double>::infinity(), "-(1/0)"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text);
        EXPECT_TRUE(SameBits(CExpression(NumberText(c.value)).Evaluate(0), c.value)) << c.text;
    }
    EXPECT_TRUE(std::isnan(CExpression(NumberText(std::nan(""))).Evaluate(0)));
    const double tiny = std::numeric_limits<double>::min();
    EXPECT_GT(NumberText(tiny).size(), 255u);  // too long for a formula, never cut silently
}

TEST(FormulaText, TheVariableLetterIsTheFirstLoneLetter) {
    EXPECT_EQ(VariableLetter("sin(t)+t"), 't');
    EXPECT_EQ(VariableLetter("A^2"), 'A');
    EXPECT_EQ(VariableLetter("2*#"), '#');
    EXPECT_EQ(VariableLetter("sin x"), 'x');  // lone as typed, blanks included
    EXPECT_EQ(VariableLetter("3"), 'x');
}

// Trees the parser would misread without brackets: each text reads back with the same value.
TEST(FormulaText, TextReadsBackAsTheSameTree) {
    for (const char* formula :
         {"-x^2",      "-(x^2)",   "(-x)^2",      "2^(x^2)",  "x^2^3",       "2*(-3)*x", "x/(2*x)",
          "x-(x-1)",   "x-(-x)",   "(x+1)*(x-1)", "-(x+1)*3", "-x*3",        "-(x^2)*3", "sin(-x)",
          "-sin(x)^2", "x^(-0.5)", "(1/0)*x",     "-(x/3)/x", "1/(x/(x+1))", "-(-x)"}) {
        const auto tree = ParseFormula(formula);
        const std::string text = FormulaText(*tree, 'x');
        const CExpression back(text);
        for (double x : {-2.5, -1.0, -0.3, 0.0, 0.7, 2.0, 3.5}) {
            EXPECT_TRUE(SameBits(back.Evaluate(x), CExpression::EvaluateNode(tree.get(), x)))
                << formula << " written as " << text << " at x = " << x;
        }
    }
}

namespace {

bool HasVariableIn(const ExprNode* node) {
    return node != nullptr && (node->kind == ExprKind::Variable ||
                               HasVariableIn(node->left.get()) || HasVariableIn(node->right.get()));
}

// True when every part of the formula has a finite value at x: its value is not an
// artefact of infinities (2^(1/(x-x)) is 0 everywhere, but it has no derivative).
bool EveryPartFinite(const ExprNode* node, double x) {
    if (node == nullptr) {
        return true;
    }
    return std::isfinite(CExpression::EvaluateNode(node, x)) &&
           EveryPartFinite(node->left.get(), x) && EveryPartFinite(node->right.get(), x);
}

// True when at x every function and power of the formula is applied where it has a
// derivative itself, so that the chain rule holds: sqrt(floor(x)) is constant on (0, 1), but
// sqrt has no derivative at 0, and neither has the formula by the rules of calculus.
bool ChainRuleHolds(const ExprNode* node, double x) {
    if (node == nullptr) {
        return true;
    }
    const double u = node->left ? CExpression::EvaluateNode(node->left.get(), x) : 0;
    bool holds = true;
    if (node->kind == ExprKind::Function) {
        const MathFunc f = node->func;
        if (f == &expr_math::Sqrt || f == &expr_math::Ln) {
            holds = u > 0;
        } else if (f == &expr_math::Abs) {
            holds = u != 0;
        } else if (f == &expr_math::Asin || f == &expr_math::Acos) {
            holds = std::fabs(u) < 1;
        }
    } else if (node->kind == ExprKind::Power) {
        holds = u > 0 || (u < 0 && !HasVariableIn(node->right.get()));
    }
    return holds && ChainRuleHolds(node->left.get(), x) && ChainRuleHolds(node->right.get(), x);
}

// True when no floor or ceil of the formula steps within [x - h, x + h] and none has an
// integer argument at x, where their slope is NaN by definition. (A steep staircase looks
// smooth to finite differences: its average slope is not its derivative.)
bool NoStepNear(const ExprNode* node, double x, double h) {
    if (node == nullptr) {
        return true;
    }
    if (node->kind == ExprKind::Function &&
        (node->func == &expr_math::Floor || node->func == &expr_math::Ceil)) {
        const double at = CExpression::EvaluateNode(node->left.get(), x);
        if (at == std::floor(at)) {
            return false;
        }
        for (double t : {x - h, x - h / 2, x + h / 2, x + h}) {
            if (std::floor(CExpression::EvaluateNode(node->left.get(), t)) != std::floor(at)) {
                return false;
            }
        }
    }
    return NoStepNear(node->left.get(), x, h) && NoStepNear(node->right.get(), x, h);
}

// Formulas of every function of the table, the five operators, signs, brackets, numbers and
// powers with constant and variable exponents, in the spelling users type.
class RandomFormula {
public:
    explicit RandomFormula(std::uint32_t seed) : random(seed) {}

    std::string Next() {
        for (;;) {
            std::string formula = Expression(Pick(1, 4));
            if (formula.size() <= 120) {
                return formula;
            }
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::string Expression(int depth) {
        switch (depth <= 0 ? Pick(0, 1) : Pick(0, 8)) {
            case 0:
                return Number();
            case 1:
                return "x";
            case 2:
            case 3: {
                static const char* const kNames[] = {
                    "sqrt",  "ceil", "floor", "rand", "sin",  "cos",  "tan",  "tg",
                    "cot",   "ctg",  "ln",    "abs",  "fabs", "asin", "acos", "atan",
                    "arctg", "sinh", "cosh",  "tanh", "log",  "SIN",  "Cos"};
                return std::string(kNames[Pick(0, std::size(kNames) - 1)]) + "(" +
                       Expression(depth - 1) + ")";
            }
            case 4:
                return "-(" + Expression(depth - 1) + ")";
            case 5:
                // A constant exponent, or a variable one over a base that stays positive.
                return Pick(0, 1) ? "(" + Expression(depth - 1) + ")^" + Number()
                                  : "(x^2+" + Number() + ")^(" + Expression(depth - 1) + ")";
            default: {
                static const char kOperators[] = "+-*/";
                return "(" + Expression(depth - 1) + ")" + kOperators[Pick(0, 3)] + "(" +
                       Expression(depth - 1) + ")";
            }
        }
    }

    std::string Number() {
        static const char* const kNumbers[] = {"1", "2", "3", "0.5", "1.5", "0.1", "10", "2.25"};
        return kNumbers[Pick(0, std::size(kNumbers) - 1)];
    }

    std::mt19937 random;
};

}  // namespace

TEST(ExprDerivative, RandomFormulasHaveDerivativesThatParseAndMatchWhereSmooth) {
    RandomFormula generator(20260101u);
    int compared = 0;
    int failures = 0;
    for (int i = 0; i < 3000 && failures < 10; ++i) {
        const std::string formula = generator.Next();
        SCOPED_TRACE(formula);
        const auto tree = ParseFormula(formula);
        const auto derivative = Differentiate(*tree);
        const std::string text = FormulaText(*derivative, 'x');
        if (text.size() > 255) {
            continue;  // refused with a message when drawn (checked with the builder)
        }
        std::unique_ptr<CExpression> parsed;
        try {
            parsed = std::make_unique<CExpression>(text);
        } catch (const CTextError& e) {
            ADD_FAILURE() << "f' = " << text << " does not parse: " << e.Text();
            ++failures;
            continue;
        }
        const CExpression f(formula);
        for (double x : SamplePoints()) {
            // The text means exactly the tree that was differentiated.
            const double fromText = parsed->Evaluate(x);
            if (!SameBits(fromText, CExpression::EvaluateNode(derivative.get(), x))) {
                ADD_FAILURE() << "f' = " << text << " reads back differently at x = " << x;
                ++failures;
            }
            const std::optional<double> numerical = NumericalDerivative(f, x);
            const double h = 1e-4 * std::max(1.0, std::fabs(x));
            if (!numerical || !EveryPartFinite(tree.get(), x - h) ||
                !EveryPartFinite(tree.get(), x) || !EveryPartFinite(tree.get(), x + h) ||
                !NoStepNear(tree.get(), x, h) || !ChainRuleHolds(tree.get(), x)) {
                continue;
            }
            ++compared;
            const double tolerance =
                1e-4 * (1 + std::fabs(*numerical)) + 1e-11 * std::fabs(f.Evaluate(x)) / h;
            if (!(std::fabs(fromText - *numerical) <= tolerance)) {
                ADD_FAILURE() << "f' = " << text << " at x = " << x << ": " << fromText
                              << ", numerically " << *numerical;
                ++failures;
            }
        }
    }
    EXPECT_GT(compared, 20000);  // most points of most formulas are smooth
}
