// A top-down splitter rather than a grammar: each text is split at the operator that binds
// weakest (the rightmost one outside brackets, so equal operators group from the left), and
// both sides are parsed the same way. Operands are the variable, a decimal number, a function
// call, a bracketed text or a signed operand.
//
// Texts are views into one fixed working buffer; every recursion works on a strictly shorter
// piece of it, so the depth is bounded by the formula length and nothing is read outside it.
#include "expr/Parser.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

#include "expr/ErrorTexts.h"
#include "expr/FunctionTable.h"
#include "expr/TextError.h"

namespace {

constexpr std::size_t kWorkingCapacity = 256;  // 255 bytes and a terminator
constexpr std::size_t kMaxFormulaBytes = kWorkingCapacity - 1;
constexpr char kVariableMarker = '#';

// ASCII only: bytes of multi-byte characters are neither letters nor digits.
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void Raise(const char* text) {
    throw CTextError(text);
}
[[noreturn]] void Raise(std::string_view text) {
    throw CTextError(std::string(text));
}

bool CheckBrackets(std::string_view text) {
    int depth = 0;
    for (char c : text) {
        if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

std::string_view StripOuterBrackets(std::string_view text) {
    while (text.size() >= 2 && text.front() == '(' && text.back() == ')' &&
           CheckBrackets(text.substr(1, text.size() - 2))) {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

// The position of the operator to split at, or npos. The first character is never a split
// point, so a leading sign stays with its operand.
std::size_t FindSplitOperator(std::string_view text) {
    for (std::string_view operators : {"+-", "*/", "^"}) {
        int depth = 0;  // counts brackets passed while walking leftwards
        for (std::size_t i = text.size(); i-- > 1;) {
            const char c = text[i];
            if (c == ')') {
                ++depth;
            } else if (c == '(') {
                --depth;
            } else if (depth == 0 && operators.find(c) != std::string_view::npos) {
                return i;
            }
        }
    }
    return std::string_view::npos;
}

ExprKind KindOfOperator(char c) {
    switch (c) {
        case '+':
            return ExprKind::Add;
        case '-':
            return ExprKind::Subtract;
        case '*':
            return ExprKind::Multiply;
        case '/':
            return ExprKind::Divide;
        default:
            return ExprKind::Power;
    }
}

std::unique_ptr<ExprNode> Parse(std::string_view text);

// An operand or argument that yields nothing would leave a hole in the tree.
std::unique_ptr<ExprNode> ParseOperand(std::string_view text) {
    std::unique_ptr<ExprNode> node = Parse(text);
    if (!node) {
        Raise(expr_error::kIncomplete);
    }
    return node;
}

// Digits, then optionally a point and digits; a point alone is 0. Exponents, hexadecimal and
// inf/nan are not numbers here, and the value must not depend on the C locale.
std::unique_ptr<ExprNode> ParseNumber(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    std::size_t digitsEnd = end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        if (end > digitsEnd + 1) {
            digitsEnd = end;  // the fraction has digits, so the point is part of the number
        }
    }
    if (end != text.size()) {
        Raise(expr_error::kMissingOperator);
    }
    // A leading 0 makes ".5" and "." well-formed for from_chars; a bare trailing point was
    // left out above.
    std::array<char, kWorkingCapacity + 1> digits{};
    digits[0] = '0';
    text.copy(digits.data() + 1, digitsEnd);
    auto node = std::make_unique<ExprNode>();
    node->kind = ExprKind::Constant;
    std::from_chars(digits.data(), digits.data() + 1 + digitsEnd, node->value,
                    std::chars_format::fixed);
    return node;
}

std::unique_ptr<ExprNode> ParseCall(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        Raise(text);  // a name without an argument: the user sees what could not be read
    }
    std::size_t close = open + 1;
    for (int depth = 1; close < text.size(); ++close) {
        if (text[close] == '(') {
            ++depth;
        } else if (text[close] == ')' && --depth == 0) {
            break;
        }
    }
    if (close >= text.size()) {
        Raise(expr_error::kBracketsUnbalanced);  // unreachable for a balanced text
    }
    if (close + 1 != text.size()) {
        Raise(expr_error::kMissingOperator);
    }
    // The argument comes first, so its errors win over an unknown name.
    std::unique_ptr<ExprNode> argument = ParseOperand(text.substr(open + 1, close - open - 1));
    const std::string_view name = text.substr(0, open);
    const MathFunc func = LookupFunction(name);
    if (!func) {
        Raise(name);
    }
    auto node = std::make_unique<ExprNode>();
    node->kind = ExprKind::Function;
    node->left = std::move(argument);
    node->func = func;
    return node;
}

// Null when the text yields no tree (empty, or starting with a character no operand starts
// with); the caller decides whether that is an error.
std::unique_ptr<ExprNode> Parse(std::string_view text) {
    if (!CheckBrackets(text)) {
        Raise(expr_error::kBracketsUnbalanced);
    }
    text = StripOuterBrackets(text);

    if (const std::size_t at = FindSplitOperator(text); at != std::string_view::npos) {
        auto node = std::make_unique<ExprNode>();
        node->kind = KindOfOperator(text[at]);
        // Left before right: an error on the left is the one reported.
        node->left = ParseOperand(text.substr(0, at));
        node->right = ParseOperand(text.substr(at + 1));
        return node;
    }

    if (text.empty()) {
        return nullptr;
    }
    const char first = text.front();
    if (first == kVariableMarker) {
        if (text.size() > 1) {
            Raise(expr_error::kMissingOperator);
        }
        auto node = std::make_unique<ExprNode>();
        node->kind = ExprKind::Variable;
        return node;
    }
    if (first == '+') {
        return Parse(text.substr(1));
    }
    if (first == '-') {
        std::unique_ptr<ExprNode> node = Parse(text.substr(1));
        if (!node) {
            Raise(expr_error::kIncomplete);
        }
        node->negate = !node->negate;
        return node;
    }
    if (IsDigit(first) || first == '.') {
        return ParseNumber(text);
    }
    if (IsLetter(first)) {
        return ParseCall(text);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ExprNode> ParseFormula(std::string_view formula) {
    formula = formula.substr(0, formula.find('\0'));
    formula = formula.substr(0, kMaxFormulaBytes);

    // Blanks go; a letter standing alone (neighbours as typed, blanks included) is the
    // variable, whichever letter it is; letters of longer names stay.
    std::array<char, kWorkingCapacity> working{};
    std::size_t length = 0;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == ' ') {
            continue;
        }
        const bool alone = IsLetter(c) && (i == 0 || !IsLetter(formula[i - 1])) &&
                           (i + 1 == formula.size() || !IsLetter(formula[i + 1]));
        working[length++] = alone ? kVariableMarker : c;
    }

    std::unique_ptr<ExprNode> root = Parse(std::string_view(working.data(), length));
    if (!root) {
        Raise(expr_error::kConstructionFailed);
    }
    return root;
}
