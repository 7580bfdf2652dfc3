// One node of a parsed formula: an operator, a function call, a number or the variable.
#pragma once

#include <cstdint>
#include <memory>

using MathFunc = double (*)(double);

enum class ExprKind : std::uint8_t {
    Constant = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4,
    Power = 5,
    Function = 6,
    Variable = 7,
};

struct ExprNode {
    std::unique_ptr<ExprNode> left;   // first operand, or the argument of a function call
    std::unique_ptr<ExprNode> right;  // second operand
    ExprKind kind = ExprKind::Constant;
    bool negate = false;      // the result is negated after it has been computed
    double value = 0.0;       // Constant
    MathFunc func = nullptr;  // Function
};

// A power whose exponent is written as the number 2: both evaluations compute it as a * a, the
// correctly rounded square, where the C library's pow may be off by one unit in the last place.
// Every other power, a folded 1+1 included, is pow.
inline bool IsSquareOfLiteralTwo(const ExprNode& node) {
    return node.kind == ExprKind::Power && node.right && node.right->kind == ExprKind::Constant &&
           !node.right->negate && node.right->value == 2.0;
}
