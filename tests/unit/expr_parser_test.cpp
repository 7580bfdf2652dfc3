// The formula parser: accepted texts and the trees they give, refused texts and the message
// each raises, names, and the limits of the working text.
#include <gtest/gtest.h>

#include <stdlib.h>    // mkdtemp, setenv, unsetenv
#include <sys/wait.h>  // WEXITSTATUS

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expr/Expression.h"
#include "expr/FunctionTable.h"
#include "expr/TextError.h"

namespace {

const std::string kBrackets = "括号不匹配！";
const std::string kIncomplete = "表达式不完整！";
const std::string kMissingOperator = "缺少运算符！";
const std::string kFailed = "构造失败！可能是您输入的表达式有误！";

std::string FunctionName(MathFunc f) {
    for (const char* name : {"sqrt", "ceil", "floor", "sin", "cos", "tan", "cot", "ln", "abs",
                             "asin", "acos", "atan", "sinh", "cosh", "tanh"}) {
        if (LookupFunction(name) == f) {
            return name;
        }
    }
    return "?";
}

// The tree as an S-expression: operators prefix, the variable as x, a leading - for a set
// negate flag.
std::string TreeText(const ExprNode* node) {
    if (!node) {
        return "<null>";
    }
    std::string text = node->negate ? "-" : "";
    switch (node->kind) {
        case ExprKind::Constant: {
            char digits[32];
            text.append(digits, std::to_chars(digits, digits + sizeof digits, node->value).ptr);
            return text;
        }
        case ExprKind::Variable:
            return text + "x";
        case ExprKind::Function:
            return text + "(" + FunctionName(node->func) + " " + TreeText(node->left.get()) + ")";
        default: {
            static const char* const kSymbols[] = {"", "+", "-", "*", "/", "^"};
            return text + "(" + kSymbols[static_cast<int>(node->kind)] + " " + TreeText(node->left.get()) + " " +
                   TreeText(node->right.get()) + ")";
        }
    }
}

// The tree text of an accepted formula, or "error: " and the message.
std::string Outcome(std::string_view formula) {
    try {
        CExpression expression(formula);
        return TreeText(expression.Root());
    } catch (const CTextError& error) {
        return "error: " + error.Text();
    }
}

struct Case {
    std::string_view formula;
    std::string expected;
};

void ExpectOutcomes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Outcome(c.formula), c.expected) << "formula: " << c.formula;
    }
}

std::string Error(const std::string& text) {
    return "error: " + text;
}

TEST(ExprParser, AnyLoneLetterIsTheVariable) {
    ExpectOutcomes({
        {"x^2", "(^ x 2)"},
        {"X^2", "(^ x 2)"},
        {"t^2", "(^ x 2)"},
        {"a^2", "(^ x 2)"},
        {"#^2", "(^ x 2)"},
        {"e", "x"},  // no constant e
        {"E", "x"},
        {"SIN(X)", "(sin x)"},
        {"x*(y+z)", "(* x (+ x x))"},
    });
}

TEST(ExprParser, OperatorsGroupFromTheLeftAtEachLevel) {
    ExpectOutcomes({
        {"8-3-2", "(- (- 8 3) 2)"},
        {"8-3+2", "(+ (- 8 3) 2)"},
        {"8/4/2", "(/ (/ 8 4) 2)"},
        {"8/4*2", "(* (/ 8 4) 2)"},
        {"2^3^2", "(^ (^ 2 3) 2)"},
        {"1+2*3", "(+ 1 (* 2 3))"},
        {"2*3+1", "(+ (* 2 3) 1)"},
        {"2*3^2", "(* 2 (^ 3 2))"},
        {"2^3*2", "(* (^ 2 3) 2)"},
        {"(1+2)*3", "(* (+ 1 2) 3)"},
        {"2^(3^2)", "(^ 2 (^ 3 2))"},
        {"(x)*(x)", "(* x x)"},
        {"((x))", "x"},
        {"((x+1))", "(+ x 1)"},
        {"sin(x)^2", "(^ (sin x) 2)"},
    });
}

TEST(ExprParser, LeadingSignBindsTighterThanEveryOperator) {
    ExpectOutcomes({
        {"-x^2", "(^ -x 2)"},
        {"-2-3", "(- -2 3)"},
        {"-x*2", "(* -x 2)"},
        {"-(x^2)", "-(^ x 2)"},
        {"-(x+1)", "-(+ x 1)"},
        {"-sin(x)", "-(sin x)"},
        {"-(-x)", "x"},  // each sign flips the flag
        {"-(-(-x))", "-x"},
        {"+x", "x"},
        {"x*(-x)", "(* x -x)"},
        {"sin(-x)", "(sin -x)"},
        {"x^(-2)", "(^ x -2)"},
    });
}

TEST(ExprParser, NumbersAreDigitsWithAnOptionalPointAndFraction) {
    ExpectOutcomes({
        {"0", "0"},
        {"007", "7"},
        {"1.5", "1.5"},
        {".5", "0.5"},
        {"5.", "5"},
        {".", "0"},  // a point alone reads as 0
        {"3.14159", "3.14159"},
        {"0.1", "0.1"},
        {"123456789012345678901234567890", "1.2345678901234568e+29"},
        {"2 3", "23"},  // blanks are dropped before anything else
        {"1 . 5", "1.5"},
    });
}

// LC_NUMERIC set to German, with its decimal comma, while it lives. A fresh machine has no
// such locale installed, so it is compiled from glibc's locale sources (Debian's locales
// package) with localedef into a temporary folder, which LOCPATH names to setlocale.
class CCommaLocale {
public:
    CCommaLocale() {
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        savedNumeric = numeric ? numeric : "C";
        if (const char* locpath = std::getenv("LOCPATH")) {
            savedLocpath = locpath;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-locale-XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            problem = "no temporary folder for the locale";
            return;
        }
        folder = pattern;
        // One byte per character is enough for the numbers and builds in a fraction of the
        // time UTF-8 takes.
        const std::string command = "localedef -i de_DE -f ISO-8859-1 '" +
                                    (folder / "de_DE").string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        setenv("LOCPATH", folder.c_str(), 1);
        if (std::setlocale(LC_NUMERIC, "de_DE") == nullptr) {
            problem = "localedef -i de_DE failed (exit status " +
                      std::to_string(WEXITSTATUS(status)) +
                      "); the locales package has its sources (scripts/install-deps)";
        } else if (std::string(std::localeconv()->decimal_point) != ",") {
            problem = "de_DE has no decimal comma";
        }
    }
    ~CCommaLocale() {
        std::setlocale(LC_NUMERIC, savedNumeric.c_str());
        if (savedLocpath) {
            setenv("LOCPATH", savedLocpath->c_str(), 1);
        } else {
            unsetenv("LOCPATH");
        }
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    CCommaLocale(const CCommaLocale&) = delete;
    CCommaLocale& operator=(const CCommaLocale&) = delete;

    // Empty when the locale is in force, otherwise why it is not.
    const std::string& Problem() const { return problem; }

private:
    std::string savedNumeric;
    std::optional<std::string> savedLocpath;
    std::filesystem::path folder;
    std::string problem;
};

TEST(ExprParser, NumbersDoNotDependOnTheCLocale) {
    std::string halfOutcome;
    std::string piOutcome;
    {
        const CCommaLocale comma;
        ASSERT_EQ(comma.Problem(), "");
        halfOutcome = Outcome("0.5");
        piOutcome = Outcome("3.25*x");
    }
    EXPECT_EQ(halfOutcome, "0.5");
    EXPECT_EQ(piOutcome, "(* 3.25 x)");
}

TEST(ExprParser, BlanksAreDroppedButSeparateLetters) {
    ExpectOutcomes({
        {" x + 1 ", "(+ x 1)"},
        {"sin (x)", "(sin x)"},
        {"s in(x)", Error(kMissingOperator)},  // s stands alone and becomes the variable
        {"sin x", Error("sin#")},              // x stands alone; no brackets, no call
        {"x y", Error(kMissingOperator)},
        {"x\t+1", Error(kMissingOperator)},  // a tab is no blank
    });
}

TEST(ExprParser, FunctionNamesMatchWholeAndIgnoreCase) {
    ExpectOutcomes({
        {"sin(x)", "(sin x)"},        {"Sin(x)", "(sin x)"},
        {"SQRT(x)", "(sqrt x)"},      {"tg(x)", "(tan x)"},
        {"TG(x)", "(tan x)"},         {"arctg(x)", "(atan x)"},
        {"ArcTg(x)", "(atan x)"},     {"atg(x)", "(atan x)"},
        {"ctg(x)", "(cot x)"},        {"sinh(x)", "(sinh x)"},
        {"fabs(x)", "(abs x)"},       {"log(x)", "(ln x)"},  // natural, the same function as ln
        {"rand(x)", "(ceil x)"},      {"sin(sin(x))", "(sin (sin x))"},
        {"sinx(x)", Error("sinx")},   {"si(x)", Error("si")},
        {"arc(x)", Error("arc")},     {"tgh(x)", Error("tgh")},
        {"log10(x)", Error("log10")}, {"exp(x)", Error("exp")},
        {"sin中(x)", Error("sin中")},
    });
}

TEST(ExprParser, LookupFunctionComparesWholeNamesWithoutCase) {
    EXPECT_EQ(LookupFunction("SiN"), LookupFunction("sin"));
    EXPECT_EQ(LookupFunction("tg"), LookupFunction("tan"));
    EXPECT_EQ(LookupFunction("arctg"), LookupFunction("atan"));
    EXPECT_EQ(LookupFunction("rand"), LookupFunction("ceil"));
    EXPECT_EQ(LookupFunction("log"), LookupFunction("ln"));
    EXPECT_NE(LookupFunction("sinh"), LookupFunction("sin"));
    EXPECT_NE(LookupFunction("arctg"), LookupFunction("tg"));
    for (std::string_view name : {"", "si", "sinus", "sin ", "lg", "pi", "e"}) {
        EXPECT_EQ(LookupFunction(name), nullptr) << name;
    }
}

TEST(ExprParser, RefusesUnbalancedBrackets) {
    ExpectOutcomes({
        {"(x+1", Error(kBrackets)},
        {")x(", Error(kBrackets)},
        {"x)", Error(kBrackets)},
        {"sin(x))", Error(kBrackets)},
        {"((x)", Error(kBrackets)},
        {"(", Error(kBrackets)},
    });
}

TEST(ExprParser, RefusesFormulasWithoutATree) {
    ExpectOutcomes({
        {"", Error(kFailed)},
        {"   ", Error(kFailed)},
        {"*x", Error(kFailed)},
        {"/x", Error(kFailed)},
        {"^x", Error(kFailed)},
        {"(x)(x)", Error(kFailed)},
        {"((x)(x))", Error(kFailed)},
        {"(x)2", Error(kFailed)},
        {"()", Error(kFailed)},
        {"+", Error(kFailed)},
        {"$x", Error(kFailed)},
        {"中", Error(kFailed)},
    });
}

TEST(ExprParser, RefusesAnEmptyOperand) {
    ExpectOutcomes({
        {"-", Error(kIncomplete)},
        {"x*(-)", Error(kIncomplete)},
        {"x+", Error(kIncomplete)},
        {"x*", Error(kIncomplete)},
        {"2*-3", Error(kIncomplete)},  // split at the -, leaving 2* on the left
        {"x^-2", Error(kIncomplete)},
        {"--x", Error(kIncomplete)},  // split into - and x; the lone - has no operand
        {"-+x", Error(kIncomplete)},
        {"+-x", Error(kIncomplete)},
        {"++x", Error(kIncomplete)},
        {"x++1", Error(kIncomplete)},
        {"sin()", Error(kIncomplete)},
        {"sin(())", Error(kIncomplete)},
        {"(x)(x)+1", Error(kIncomplete)},
        {"1+(x)(x)", Error(kIncomplete)},
        {"x*()", Error(kIncomplete)},
        {"x+*1", Error(kIncomplete)},
    });
}

TEST(ExprParser, RefusesAnOperandFollowedByMoreText) {
    ExpectOutcomes({
        {"2x", Error(kMissingOperator)},
        {"x2", Error(kMissingOperator)},
        {"x(x+1)", Error(kMissingOperator)},
        {"sin(x)cos(x)", Error(kMissingOperator)},
        {"sin(x)2", Error(kMissingOperator)},
        {"1e-3", Error(kMissingOperator)},  // the lone e is the variable: 1x - 3
        {"1e5", Error(kMissingOperator)},
        {"0x10", Error(kMissingOperator)},
        {"x\\2", Error(kMissingOperator)},  // a backslash is no operator
        {"1.2.3", Error(kMissingOperator)},
        {"..5", Error(kMissingOperator)},
        {"x.5", Error(kMissingOperator)},
        {"ln(x,2)", Error(kMissingOperator)},
        {"a中", Error(kMissingOperator)},
        {"2(x)", Error(kMissingOperator)},
    });
}

TEST(ExprParser, ANameWithoutBracketsOrUnknownIsTheMessage) {
    ExpectOutcomes({
        {"pi", Error("pi")},
        {"PI", Error("PI")},
        {"xy", Error("xy")},
        {"inf", Error("inf")},
        {"nan", Error("nan")},
        {"(pi)", Error("pi")},  // the text left after the brackets are stripped
        {"sinh x", Error("sinh#")},
        {"foo(x)", Error("foo")},
        {"x+pi*2", Error("pi")},
    });
}

TEST(ExprParser, TheFirstErrorInReadingOrderIsRaised) {
    ExpectOutcomes({
        {"foo(pi)", Error("pi")},  // the argument before the name
        {"foo(bar(x))", Error("bar")},
        {"foo()", Error(kIncomplete)},
        {"foo(x)+2x", Error("foo")},  // the left operand before the right one
        {"2x+foo(x)", Error(kMissingOperator)},
        {"pi+sin x", Error("pi")},
        {"*x+foo(x)", Error(kIncomplete)},
        {"foo(x)2", Error(kMissingOperator)},  // found before the call is read
        {"foo(x)+(1", Error(kBrackets)},       // brackets are checked on the whole text first
    });
}

TEST(ExprParser, OnlyTheFirst255BytesAreRead) {
    // "1+1+...+1" of exactly 255 bytes: 128 ones.
    std::string ones = "1";
    while (ones.size() < 255) {
        ones += "+1";
    }
    ASSERT_EQ(ones.size(), 255u);
    EXPECT_EQ(CExpression(ones).Evaluate(0.0), 128.0);
    EXPECT_EQ(CExpression(ones + "+1+1").Evaluate(0.0), 128.0);
    EXPECT_EQ(CExpression(ones + "*").Evaluate(0.0), 128.0);  // the dangling * is not read
}

TEST(ExprParser, TextEndsAtANulByte) {
    using namespace std::string_view_literals;
    EXPECT_EQ(Outcome("x+1\0+foo"sv), "(+ x 1)");
    EXPECT_EQ(Outcome("\0x"sv), Error(kFailed));
}

TEST(ExprParser, DeepNestingWithinTheLimitWorks) {
    // 127 bracket pairs around x fill 255 bytes.
    const std::string brackets = std::string(127, '(') + "x" + std::string(127, ')');
    EXPECT_EQ(Outcome(brackets), "x");
    // 83 signed brackets, 250 bytes: the flag flips 83 times.
    std::string signs = "x";
    for (int i = 0; i < 83; ++i) {
        signs = "-(" + signs + ")";
    }
    EXPECT_EQ(CExpression(signs).Evaluate(2.0), -2.0);
    // 50 nested calls, 251 bytes.
    std::string calls = "x";
    for (int i = 0; i < 50; ++i) {
        calls = "abs(" + calls + ")";
    }
    EXPECT_EQ(CExpression(calls).Evaluate(-3.0), 3.0);
    // A chain of 127 operators is as deep as the tree gets.
    std::string chain = "x";
    while (chain.size() < 253) {
        chain += "^x";
    }
    EXPECT_EQ(CExpression(chain).Evaluate(1.0), 1.0);
}

TEST(ExprParser, CutMultiByteCharactersStayInTheMessage) {
    // The cut may fall inside a character; its remaining bytes are not letters.
    const std::string name = "sin" + std::string("\xE4\xB8", 2);
    EXPECT_EQ(Outcome(name), Error(name));
    EXPECT_EQ(Outcome("x+\xE4"), Error(kIncomplete));
}

}  // namespace
