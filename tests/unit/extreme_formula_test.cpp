// Formulas that fill the 255 bytes with signs and brackets: each is refused with its message
// or evaluates the same through the fast program and the tree walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expr/ErrorTexts.h"
#include "expr/Expression.h"
#include "expr/TextError.h"

namespace {

// The message for `formula`, or "" when it parses.
std::string ParseError(const std::string& formula) {
    try {
        // Braces make a temporary that is built and dropped at once; with parentheses the line
        // would instead declare a variable named formula and parse nothing.
        CExpression{formula};
        return "";
    } catch (const CTextError& e) {
        // Construction throws CTextError on a refused formula, so returning normally above is what
        // gives the empty string.
        return e.Text();
    }
}

// Times copies of piece joined end to end; zero or fewer times gives the empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(ExtremeFormulaTest, LongRunsOfSignsAndBracketsEndInTheirMessage) {
    struct Case {
        const char* what;
        std::string formula;
        std::string message;
    } cases[] = {
        {"254 unary minus signs before x", std::string(254, '-') + "x", expr_error::kIncomplete},
        {"255 unary minus signs", std::string(255, '-'), expr_error::kIncomplete},
        {"x and 253 minus signs", "x-" + std::string(253, '-'), expr_error::kIncomplete},
        {"255 opening brackets", std::string(255, '('), expr_error::kBracketsUnbalanced},
        {"255 closing brackets", std::string(255, ')'), expr_error::kBracketsUnbalanced},
        {"127 empty bracket pairs, nested", std::string(127, '(') + std::string(127, ')'),
         expr_error::kConstructionFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Keeps each case within the 255 bytes that are read, so the message comes from the whole
        // formula.
        ASSERT_LE(c.formula.size(), 255u);
        EXPECT_EQ(ParseError(c.formula), c.message);
    }
}

TEST(ExtremeFormulaTest, FullLengthNestingEvaluatesLikeTheTreeWalk) {
    struct Case {
        const char* what;
        std::string formula;
        double x;
        double expected;
    } cases[] = {
        // 63 signed brackets around x and a sum: 255 bytes.
        {"signed brackets", Repeat("-(", 63) + "x" + std::string(63, ')') + "+1", 2.0, -1.0},
        {"nested sines", Repeat("sin(", 50) + "x" + std::string(50, ')'), 0.0, 0.0},
        {"power tower of 127", "x" + Repeat("^x", 127), 1.0, 1.0},
        {"huge constants", "10^308*10-" + std::string(240, '9'), 0.0, HUGE_VAL},
    };
    // Signed brackets flip the sign 63 times, an odd count, so -2+1 gives -1. In huge constants,
    // 10^308*10 passes the largest double and becomes infinite; subtracting the 240-digit constant
    // leaves it infinite, equal to HUGE_VAL.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.formula.size(), 255u);
        const CExpression expression(c.formula);
        const double fast = expression.Evaluate(c.x);
        EXPECT_EQ(fast, c.expected);
        // The same tree from Root, walked node by node, must give exactly the result of Evaluate.
        EXPECT_EQ(fast, CExpression::EvaluateNode(expression.Root(), c.x));
    }
}

}  // namespace
