/*
 * Parses a formula once into a tree, keeps that tree as the root, and flattens it into a
 * FlatProgram that Evaluate runs for each x. EvaluateNode walks the same tree recursively as the
 * reference result. After a move, the moved-from object has neither a tree nor a program.
 */
#include "expr/Expression.h"

#include <cmath>

#include "expr/ErrorTexts.h"
#include "expr/Parser.h"
#include "expr/Program.h"
#include "expr/TextError.h"

// The program is built from *root, so root must be set first; the members are declared in that
// order, which makes the initializer run in that order.
CExpression::CExpression(std::string_view formula)
    : root(ParseFormula(formula)), program(std::make_unique<FlatProgram>(*root)) {}

CExpression::~CExpression() = default;
CExpression::CExpression(CExpression&&) noexcept = default;
CExpression& CExpression::operator=(CExpression&&) noexcept = default;

double CExpression::Evaluate(double x) const {
    if (!program) {
        throw CTextError(expr_error::kNoTree);
    }
    return program->Run(x);
}

double CExpression::EvaluateNode(const ExprNode* node, double x) {
    if (!node) {
        throw CTextError(expr_error::kNoTree);
    }
    double r;
    switch (node->kind) {
        case ExprKind::Constant:
            r = node->value;
            break;
        case ExprKind::Variable:
            r = x;
            break;
        case ExprKind::Function:
            r = node->func(EvaluateNode(node->left.get(), x));
            break;
        case ExprKind::Add:
        case ExprKind::Subtract:
        case ExprKind::Multiply:
        case ExprKind::Divide:
        case ExprKind::Power: {
            // Left before right, as the formula reads.
            const double a = EvaluateNode(node->left.get(), x);
            const double b = EvaluateNode(node->right.get(), x);
            switch (node->kind) {
                case ExprKind::Add:
                    r = a + b;
                    break;
                case ExprKind::Subtract:
                    r = a - b;
                    break;
                case ExprKind::Multiply:
                    r = a * b;
                    break;
                case ExprKind::Divide:
                    r = a / b;
                    break;
                default:
                    // A node x^2 with a literal 2 gives x*x here, the same bits the flat program
                    // gives.
                    r = IsSquareOfLiteralTwo(*node) ? a * a : std::pow(a, b);
                    break;
            }
            break;
        }
        default:
            // Reached only by a kind byte outside the enum's eight values.
            throw CTextError(expr_error::kWrongOperator);
    }
    // The sign comes after the operation: a negated x^2 node at x=3 gives r=9 and then -9.
    return node->negate ? -r : r;
}
