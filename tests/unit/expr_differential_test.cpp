// The fast evaluation must give the very bits of the plain tree walk. Many random formulas are
// evaluated both ways over ordinary and extreme values of x.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "expr/Expression.h"
#include "expr/TextError.h"

namespace {

bool SameBits(double a, double b) {
    if (a != a && b != b) {
        return true;  // NaNs count as equal whatever their sign and payload
    }
    std::uint64_t bitsA;
    std::uint64_t bitsB;
    std::memcpy(&bitsA, &a, sizeof a);
    std::memcpy(&bitsB, &b, sizeof b);
    return bitsA == bitsB;
}

// Valid formulas of every shape the parser accepts: numbers, any letter or # as the variable,
// every function name in mixed case, brackets, leading signs and all five operators, with
// blanks sprinkled between tokens.
class FormulaGenerator {
public:
    explicit FormulaGenerator(std::uint32_t seed) : random_(seed) {}

    std::string Next() {
        for (;;) {
            std::string formula = Expression(Pick(1, 7), true);
            if (formula.size() <= 255) {
                return formula;
            }
        }
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    std::string Blank() { return Chance(10) ? " " : ""; }

    // `atStart`: the text begins an operand text (the formula or a bracket), where a sign may
    // stand. Elsewhere a sign would follow an operator, which the parser refuses.
    std::string Expression(int depth, bool atStart) {
        const int choice = depth <= 0 ? Pick(0, 1) : Pick(0, 9);
        switch (choice) {
            case 0:
                return Number();
            case 1:
                return Variable();
            case 2:
            case 3:
                return Call(depth);
            case 4:
                return "(" + Expression(depth - 1, true) + ")";
            case 5:
                if (atStart) {
                    return Blank() + (Chance(70) ? "-" : "+") + Blank() +
                           Expression(depth - 1, false);
                }
                return "(" + std::string(Chance(70) ? "-" : "+") + Expression(depth - 1, false) +
                       ")";
            default: {
                static const char kOperators[] = "+-*/^";
                const char op = kOperators[Pick(0, 4)];
                // Small whole exponents are the commonest powers in real formulas.
                const std::string right = op == '^' && Chance(50) ? std::to_string(Pick(0, 4))
                                                                  : Expression(depth - 1, false);
                return Expression(depth - 1, atStart) + Blank() + op + Blank() + right;
            }
        }
    }

    std::string Number() {
        static const char* const kNumbers[] = {
            "0",   "1",   "2",      "3",   "10", "0.5", ".5",    "5.",     ".",
            "1.5", "0.1", "3.1416", "100", "1e", "7",   "0.001", "123456", "1000000000000000"};
        std::string number = kNumbers[Pick(0, std::size(kNumbers) - 1)];
        if (number == "1e") {
            number = std::to_string(Pick(0, 400));  // large enough for overflows with ^
        }
        return number;
    }

    std::string Variable() {
        static const char kLetters[] = "xXtTeEaz#";
        return std::string(1, kLetters[Pick(0, std::size(kLetters) - 2)]);
    }

    std::string Call(int depth) {
        static const char* const kNames[] = {
            "sqrt", "ceil",  "floor", "rand", "sin",    "cos",  "tan",    "tg",   "cot",
            "ctg",  "ln",    "abs",   "fabs", "arcsin", "asin", "arccos", "acos", "arctan",
            "atan", "arctg", "atg",   "sinh", "cosh",   "tanh", "log"};
        std::string name = kNames[Pick(0, std::size(kNames) - 1)];
        for (char& c : name) {
            if (Chance(20)) {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return name + Blank() + "(" + Expression(depth - 1, true) + ")";
    }

    std::mt19937 random_;
};

std::vector<double> SampleXs(std::mt19937& random) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kMin = std::numeric_limits<double>::min();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {
        0.0,   -0.0, 1.0,   -1.0,   2.0,    -2.0,    0.5,
        -0.5,  3.0,  1e300, -1e300, 1e-300, -1e-300, kMax,
        -kMax, kMin, kTiny, -kTiny, kInf,   -kInf,   std::numeric_limits<double>::quiet_NaN()};
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    std::uniform_real_distribution<double> narrow(-4.0, 4.0);
    std::uniform_int_distribution<int> integer(-50, 50);
    for (int i = 0; i < 16; ++i) {
        xs.push_back(wide(random));
        xs.push_back(narrow(random));
        xs.push_back(integer(random));
    }
    return xs;
}

TEST(ExprDifferential, FastEvaluationMatchesTheTreeWalkOnRandomFormulas) {
    FormulaGenerator generator(20240611u);
    std::mt19937 random(7u);
    int mismatches = 0;
    for (int i = 0; i < 10000 && mismatches < 10; ++i) {
        const std::string formula = generator.Next();
        std::unique_ptr<CExpression> expression;
        try {
            expression = std::make_unique<CExpression>(formula);
        } catch (const CTextError& error) {
            ADD_FAILURE() << "the generator made a refused formula: " << formula << " -> "
                          << error.Text();
            ++mismatches;
            continue;
        }
        for (double x : SampleXs(random)) {
            const double fast = expression->Evaluate(x);
            const double walked = CExpression::EvaluateNode(expression->Root(), x);
            if (!SameBits(fast, walked)) {
                ADD_FAILURE() << formula << " at x = " << x << ": " << fast << " vs " << walked;
                ++mismatches;
            }
        }
    }
}

// The rewrites an optimiser is most tempted by (x^2 as x * x, x/3 as x * (1/3), x+0 as x, ...)
// are each wrong for some doubles, often for few of them: many x per formula, drawn so that every
// binade and every mantissa pattern turns up.
TEST(ExprDifferential, TemptingRewritesAreNotMade) {
    static const char* const kFormulas[] = {
        "x^2",  "x^3", "x^4", "x^0.5", "x^(-1)", "x^1",   "x^0",   "(x+1)^2", "2^x",      "x/3",
        "x/10", "x*1", "x+0", "x-0",   "0-x",    "-(-x)", "1/x*x", "x*x*x",   "sqrt(x)^2"};
    std::mt19937_64 random(11u);
    std::uniform_real_distribution<double> wide(-1e6, 1e6);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    std::uniform_int_distribution<int> binade(-1000, 1000);
    for (const char* formula : kFormulas) {
        const CExpression expression(formula);
        int mismatches = 0;
        for (int i = 0; i < 40000 && mismatches < 3; ++i) {
            const double x = i % 2 ? wide(random) : std::ldexp(unit(random), binade(random));
            const double fast = expression.Evaluate(x);
            const double walked = CExpression::EvaluateNode(expression.Root(), x);
            if (!SameBits(fast, walked)) {
                ADD_FAILURE() << formula << " at x = " << x << ": " << fast << " vs " << walked;
                ++mismatches;
            }
        }
    }
}

// Formulas assembled from loose pieces, most of them malformed: the parser must either build a
// tree or raise its message, without touching memory outside the text (the sanitizer build
// checks that), and whatever it builds must evaluate the same both ways.
TEST(ExprDifferential, ArbitraryTextIsRefusedOrEvaluatedConsistently) {
    static const char* const kPieces[] = {
        "x",    "y",  "#",   "(",  ")",    "+",     "-",   "*",     "/",  "^",  "2", ".",
        "5",    " ",  "\t",  "\\", "sin(", "SQRT(", "tg(", "arctg", "ln", "pi", "e", "\xE4\xB8\xAD",
        "\xE4", "\0", "(x)", "1e", "0x",   ",",     "$"};
    std::mt19937 random(99u);
    std::uniform_int_distribution<int> piece(0, std::size(kPieces) - 1);
    std::uniform_int_distribution<int> length(0, 120);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string formula;
        for (int n = length(random); n > 0; --n) {
            const char* p = kPieces[piece(random)];
            formula.append(p, *p ? std::strlen(p) : 1);
        }
        try {
            const CExpression expression(formula);
            ++accepted;
            for (double x : {-2.0, -0.0, 0.5, 3.0, 1e6}) {
                ASSERT_TRUE(SameBits(expression.Evaluate(x),
                                     CExpression::EvaluateNode(expression.Root(), x)))
                    << formula << " at " << x;
            }
        } catch (const CTextError& error) {
            EXPECT_FALSE(error.Text().empty()) << formula;
        }
    }
    EXPECT_GT(accepted, 100);  // the pieces do form formulas often enough to test evaluation
}

}  // namespace
