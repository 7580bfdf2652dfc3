// The parser splits a text at the rightmost operator of the weakest kind outside brackets,
// never at the first character, and a sign at the start of a text binds tighter than any
// operator. So a child's text is bracketed exactly when, put beside its operator, one of its
// own operators outside brackets would be taken as the split point instead, or when it would
// start with a sign anywhere but at the start of a text.
#include "expr/FormulaText.h"

#include <charconv>
#include <cmath>

#include "expr/FunctionTable.h"

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// True when one of `ops` stands outside every bracket pair at a position from `from` on.
bool HasTopLevel(std::string_view text, std::string_view ops, std::size_t from) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && i >= from && ops.find(c) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string Bracketed(std::string text) {
    return "(" + text + ")";
}

std::string Print(const ExprNode& node, char variable);

// The node's text without its own sign.
std::string Unsigned(const ExprNode& node, char variable) {
    switch (node.kind) {
        case ExprKind::Variable:
            return std::string(1, variable);
        case ExprKind::Function:
            return std::string(FunctionName(node.func)) + "(" + Print(*node.left, variable) + ")";
        case ExprKind::Add:
        case ExprKind::Subtract: {
            std::string right = Print(*node.right, variable);
            if (HasTopLevel(right, "+-", 0)) {
                right = Bracketed(right);
            }
            const char op = node.kind == ExprKind::Add ? '+' : '-';
            return Print(*node.left, variable) + op + right;
        }
        case ExprKind::Multiply:
        case ExprKind::Divide: {
            std::string left = Print(*node.left, variable);
            if (HasTopLevel(left, "+-", 1)) {
                left = Bracketed(left);
            }
            std::string right = Print(*node.right, variable);
            if (HasTopLevel(right, "+-*/", 0)) {
                right = Bracketed(right);
            }
            const char op = node.kind == ExprKind::Multiply ? '*' : '/';
            return left + op + right;
        }
        case ExprKind::Power: {
            std::string left = Print(*node.left, variable);
            if (HasTopLevel(left, "+-*/", 1)) {
                left = Bracketed(left);
            }
            std::string right = Print(*node.right, variable);
            if (HasTopLevel(right, "+-*/^", 0)) {
                right = Bracketed(right);
            }
            return left + "^" + right;
        }
        case ExprKind::Constant:
            break;
    }
    return NumberText(node.value);
}

// True when a sign written before the product or quotient `node` is taken by its first
// factor without changing the value: -a*b reads (-a)*b, which is -(a*b) exactly. Not when
// that factor is a power (-x^2*3 reads ((-x)^2)*3) or has a sign of its own.
bool SignGoesToFirstFactor(const ExprNode& node) {
    const ExprNode& first = *node.left;
    if (first.negate || (first.kind == ExprKind::Constant && std::signbit(first.value))) {
        return false;
    }
    switch (first.kind) {
        case ExprKind::Power:
            return false;
        case ExprKind::Multiply:
        case ExprKind::Divide:
            return SignGoesToFirstFactor(first);
        default:
            return true;  // an operand, or a sum that its product brackets
    }
}

std::string Print(const ExprNode& node, char variable) {
    if (node.kind == ExprKind::Constant) {
        return NumberText(node.negate ? -node.value : node.value);
    }
    std::string text = Unsigned(node, variable);
    if (!node.negate) {
        return text;
    }
    // Otherwise an operator's sign needs brackets: "-x^2" reads (-x)^2 and "-a+b" (-a)+b.
    const bool operand = node.kind == ExprKind::Variable || node.kind == ExprKind::Function;
    const bool factor = (node.kind == ExprKind::Multiply || node.kind == ExprKind::Divide) &&
                        SignGoesToFirstFactor(node);
    return operand || factor ? "-" + text : "-" + Bracketed(text);
}

}  // namespace

std::string NumberText(double value) {
    if (std::isnan(value)) {
        return "(0/0)";
    }
    if (std::isinf(value)) {
        return value > 0 ? "(1/0)" : "-(1/0)";
    }
    // Fixed notation needs at most 309 integer digits or 1074 decimals.
    char digits[1100];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::fixed);
    const std::string text(digits, result.ptr);
    return std::signbit(value) ? "-" + text : text;
}

char VariableLetter(std::string_view formula) {
    formula = formula.substr(0, formula.find('\0'));
    formula = formula.substr(0, 255);  // what the parser reads
    for (std::size_t i = 0; i < formula.size(); ++i) {
        const char c = formula[i];
        if (c == '#') {
            return c;
        }
        const bool alone = IsLetter(c) && (i == 0 || !IsLetter(formula[i - 1])) &&
                           (i + 1 == formula.size() || !IsLetter(formula[i + 1]));
        if (alone) {
            return c;
        }
    }
    return 'x';
}

std::string FormulaText(const ExprNode& root, char variable) {
    return Print(root, variable);
}
