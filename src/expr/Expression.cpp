#include "expr/Expression.h"

#include <cmath>

#include "expr/ErrorTexts.h"
#include "expr/Parser.h"
#include "expr/Program.h"
#include "expr/TextError.h"

CExpression::CExpression(std::string_view formula)
    : root_(ParseFormula(formula)), program_(std::make_unique<FlatProgram>(*root_)) {}

CExpression::~CExpression() = default;
CExpression::CExpression(CExpression&&) noexcept = default;
CExpression& CExpression::operator=(CExpression&&) noexcept = default;

double CExpression::Evaluate(double x) const {
    if (!program_) {
        throw CTextError(expr_error::kNoTree);
    }
    return program_->Run(x);
}

double CExpression::EvaluateNode(const ExprNode* node, double x) {
    if (!node) {
        throw CTextError(expr_error::kNoTree);
    }
    double r;
    switch (node->kind) {
        case Constant:
            r = node->value;
            break;
        case Variable:
            r = x;
            break;
        case Function:
            r = node->func(EvaluateNode(node->left.get(), x));
            break;
        case Add:
        case Subtract:
        case Multiply:
        case Divide:
        case Power: {
            // Left before right, as the formula reads.
            const double a = EvaluateNode(node->left.get(), x);
            const double b = EvaluateNode(node->right.get(), x);
            switch (node->kind) {
                case Add:
                    r = a + b;
                    break;
                case Subtract:
                    r = a - b;
                    break;
                case Multiply:
                    r = a * b;
                    break;
                case Divide:
                    r = a / b;
                    break;
                default:
                    r = std::pow(a, b);
                    break;
            }
            break;
        }
        default:
            throw CTextError(expr_error::kWrongOperator);
    }
    return node->negate ? -r : r;
}
