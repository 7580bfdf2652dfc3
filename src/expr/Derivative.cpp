// Differentiation works on trees built by the simplifying constructors below, so every
// intermediate result is already folded. A subtree without the variable folds to one
// constant computed by the very operations the evaluator would perform, so folding changes
// no value; the sign rules (a + -b = a - b, -a * b = -(a * b)) are exact in IEEE arithmetic.
#include "expr/Derivative.h"

#include <cmath>
#include <utility>
#include <vector>

#include "expr/FormulaText.h"
#include "expr/MathFunctions.h"
#include "expr/Parser.h"
#include "expr/TextError.h"

namespace {

using Node = std::unique_ptr<ExprNode>;

Node Make(ExprKind kind, Node left = nullptr, Node right = nullptr) {
    auto node = std::make_unique<ExprNode>();
    node->kind = kind;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

Node Const(double value) {
    Node node = Make(ExprKind::Constant);
    node->value = value;
    return node;
}

Node Var() {
    return Make(ExprKind::Variable);
}

bool IsConst(const Node& n) {
    return n->kind == ExprKind::Constant;
}

double ValueOf(const Node& n) {
    return n->negate ? -n->value : n->value;
}

bool IsConst(const Node& n, double value) {
    return IsConst(n) && ValueOf(n) == value;
}

Node Neg(Node a) {
    if (IsConst(a)) {
        return Const(-ValueOf(a));
    }
    a->negate = !a->negate;
    return a;
}

// Takes a leading sign off `a`: true when `a` was negative (a negated node or a constant
// with its sign bit set) and is now its magnitude.
bool TakeSign(Node& a) {
    if (IsConst(a)) {
        const double v = ValueOf(a);
        if (std::signbit(v) && !std::isnan(v)) {
            a = Const(-v);
            return true;
        }
        return false;
    }
    if (a->negate) {
        a->negate = false;
        return true;
    }
    return false;
}

bool SameTree(const ExprNode* a, const ExprNode* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a->kind == b->kind && a->negate == b->negate && a->func == b->func &&
           (a->kind != ExprKind::Constant || a->value == b->value) &&
           SameTree(a->left.get(), b->left.get()) && SameTree(a->right.get(), b->right.get());
}

Node Sub(Node a, Node b);

Node Add(Node a, Node b) {
    if (IsConst(a) && IsConst(b)) {
        return Const(ValueOf(a) + ValueOf(b));
    }
    if (IsConst(a, 0)) {
        return b;
    }
    if (IsConst(b, 0)) {
        return a;
    }
    if (TakeSign(b)) {
        return Sub(std::move(a), std::move(b));
    }
    if (TakeSign(a)) {
        return Sub(std::move(b), std::move(a));
    }
    return Make(ExprKind::Add, std::move(a), std::move(b));
}

Node Sub(Node a, Node b) {
    if (IsConst(a) && IsConst(b)) {
        return Const(ValueOf(a) - ValueOf(b));
    }
    if (IsConst(b, 0)) {
        return a;
    }
    if (IsConst(a, 0)) {
        return Neg(std::move(b));
    }
    if (SameTree(a.get(), b.get())) {
        return Const(0);  // u - u, as the rules of calculus cancel it
    }
    if (TakeSign(b)) {
        return Add(std::move(a), std::move(b));
    }
    if (TakeSign(a)) {
        return Neg(Add(std::move(a), std::move(b)));
    }
    return Make(ExprKind::Subtract, std::move(a), std::move(b));
}

Node Mul(Node a, Node b);
Node Div(Node a, Node b);

// a * b for a and b without a sign of their own.
Node UnsignedProduct(Node a, Node b) {
    if (IsConst(a, 1)) {
        return b;
    }
    if (IsConst(b, 1)) {
        return a;
    }
    if (IsConst(b) && !IsConst(a)) {
        std::swap(a, b);  // the factor first: 2*x rather than x*2
    }
    const bool product = b->kind == ExprKind::Multiply && !b->negate;
    const bool quotient = b->kind == ExprKind::Divide && !b->negate;
    if (IsConst(a) && product && IsConst(b->left)) {
        return Mul(Const(ValueOf(a) * ValueOf(b->left)), std::move(b->right));
    }
    // Not 0/v: that is the slope of a step, NaN where v is 0.
    if (IsConst(a) && quotient && IsConst(b->left) && !IsConst(b->left, 0)) {
        return Div(Const(ValueOf(a) * ValueOf(b->left)), std::move(b->right));
    }
    if (quotient && IsConst(b->left, 1)) {
        return Div(std::move(a), std::move(b->right));  // a*(1/v) is a/v
    }
    if (product) {
        return Mul(Mul(std::move(a), std::move(b->left)), std::move(b->right));  // a*(p*q)
    }
    return Make(ExprKind::Multiply, std::move(a), std::move(b));
}

Node Mul(Node a, Node b) {
    if (IsConst(a) && IsConst(b)) {
        return Const(ValueOf(a) * ValueOf(b));
    }
    if (IsConst(a, 0) || IsConst(b, 0)) {
        return Const(0);
    }
    const bool negative = TakeSign(a) != TakeSign(b);
    Node product = UnsignedProduct(std::move(a), std::move(b));
    return negative ? Neg(std::move(product)) : std::move(product);
}

Node Div(Node a, Node b) {
    if (IsConst(a) && IsConst(b)) {
        return Const(ValueOf(a) / ValueOf(b));
    }
    if (IsConst(a, 0)) {
        return Const(0);
    }
    const bool negative = TakeSign(a) != TakeSign(b);
    if (SameTree(a.get(), b.get())) {
        // u/u: 1, as the rules of calculus cancel it (so ln(x)+x/x reads ln(x)+1).
        return negative ? Const(-1) : Const(1);
    }
    if (IsConst(b) && a->kind == ExprKind::Multiply && !a->negate && IsConst(a->left)) {
        // (c*u)/d: (c/d)*u, so 2*x/4 reads 0.5*x.
        Node product = Mul(Const(ValueOf(a->left) / ValueOf(b)), std::move(a->right));
        return negative ? Neg(std::move(product)) : std::move(product);
    }
    Node quotient =
        IsConst(b, 1) ? std::move(a) : Make(ExprKind::Divide, std::move(a), std::move(b));
    return negative ? Neg(std::move(quotient)) : std::move(quotient);
}

Node Pow(Node a, Node b) {
    if (IsConst(a) && IsConst(b)) {
        return Const(std::pow(ValueOf(a), ValueOf(b)));
    }
    // pow(a, 0) and pow(1, b) are 1 for every a and b, NaN included.
    if (IsConst(b, 0) || IsConst(a, 1)) {
        return Const(1);
    }
    if (IsConst(b, 1)) {
        return a;
    }
    return Make(ExprKind::Power, std::move(a), std::move(b));
}

Node Call(MathFunc func, Node argument) {
    if (IsConst(argument)) {
        return Const(func(ValueOf(argument)));
    }
    Node node = Make(ExprKind::Function, std::move(argument));
    node->func = func;
    return node;
}

bool HasVariable(const ExprNode& node) {
    if (node.kind == ExprKind::Variable) {
        return true;
    }
    return (node.left && HasVariable(*node.left)) || (node.right && HasVariable(*node.right));
}

Node S(const ExprNode& node) {
    Node result;
    switch (node.kind) {
        case ExprKind::Constant:
            return Const(node.negate ? -node.value : node.value);
        case ExprKind::Variable:
            result = Var();
            break;
        case ExprKind::Function:
            result = Call(node.func, S(*node.left));
            break;
        case ExprKind::Add:
            result = Add(S(*node.left), S(*node.right));
            break;
        case ExprKind::Subtract:
            result = Sub(S(*node.left), S(*node.right));
            break;
        case ExprKind::Multiply:
            result = Mul(S(*node.left), S(*node.right));
            break;
        case ExprKind::Divide:
            result = Div(S(*node.left), S(*node.right));
            break;
        case ExprKind::Power:
            result = Pow(S(*node.left), S(*node.right));
            break;
    }
    return node.negate ? Neg(std::move(result)) : std::move(result);
}

bool IsStep(const ExprNode& node) {
    return node.kind == ExprKind::Function &&
           (node.func == &expr_math::Floor || node.func == &expr_math::Ceil);
}

// True when the variable occurs in `node` only inside floor and ceil: `node` is constant
// between the jumps of its steps, and its derivative is 0 there, however the steps are
// combined (abs(floor(x)) has the slope 0 on (0, 1), though abs has none at 0).
bool OnlyInSteps(const ExprNode& node) {
    if (IsStep(node) || node.kind == ExprKind::Constant) {
        return true;
    }
    if (node.kind == ExprKind::Variable) {
        return false;
    }
    return (!node.left || OnlyInSteps(*node.left)) && (!node.right || OnlyInSteps(*node.right));
}

// The arguments of the steps of `node` that hold the variable but no further step: where
// one of them crosses an integer, `node` may jump.
void InnermostSteps(const ExprNode& node, std::vector<const ExprNode*>& arguments) {
    if (IsStep(node) && HasVariable(*node.left)) {
        const std::size_t before = arguments.size();
        InnermostSteps(*node.left, arguments);
        if (arguments.size() == before) {
            arguments.push_back(node.left.get());
        }
        return;
    }
    if (node.left) {
        InnermostSteps(*node.left, arguments);
    }
    if (node.right) {
        InnermostSteps(*node.right, arguments);
    }
}

// The slope of a step at u: 0 between the integers, NaN on them, where u - floor(u) is 0
// and 0/0 is NaN. Built directly: the simplifier would fold 0/v to 0.
Node StepSlope(const ExprNode& u) {
    Node gap = Sub(S(u), Call(&expr_math::Floor, S(u)));
    return Make(ExprKind::Divide, Const(0), std::move(gap));
}

// The derivative of a function made of steps: 0 between their jumps, NaN at each.
Node StepsDerivative(const ExprNode& node) {
    std::vector<const ExprNode*> arguments;
    InnermostSteps(node, arguments);
    Node sum;
    for (const ExprNode* u : arguments) {
        Node slope = StepSlope(*u);
        sum = sum ? Make(ExprKind::Add, std::move(sum), std::move(slope)) : std::move(slope);
    }
    return sum ? std::move(sum) : Const(0);
}

Node D(const ExprNode& node);

// f'(u) * u' for the function f of a call; the argument u has the variable.
Node FunctionDerivative(MathFunc f, const ExprNode& u) {
    Node du = D(u);
    if (f == &expr_math::Sqrt) {
        return Div(std::move(du), Mul(Const(2), Call(f, S(u))));
    }
    if (f == &expr_math::Sin) {
        return Mul(Call(&expr_math::Cos, S(u)), std::move(du));
    }
    if (f == &expr_math::Cos) {
        return Neg(Mul(Call(&expr_math::Sin, S(u)), std::move(du)));
    }
    if (f == &expr_math::Tan) {
        return Div(std::move(du), Pow(Call(&expr_math::Cos, S(u)), Const(2)));
    }
    if (f == &expr_math::Cot) {
        return Neg(Div(std::move(du), Pow(Call(&expr_math::Sin, S(u)), Const(2))));
    }
    if (f == &expr_math::Ln) {
        return Div(std::move(du), S(u));
    }
    if (f == &expr_math::Abs) {
        // u/|u| is the sign of u, and NaN at 0 where |u| has no derivative.
        return Mul(Div(S(u), Call(f, S(u))), std::move(du));
    }
    if (f == &expr_math::Asin || f == &expr_math::Acos) {
        Node d = Div(std::move(du), Call(&expr_math::Sqrt, Sub(Const(1), Pow(S(u), Const(2)))));
        return f == &expr_math::Asin ? std::move(d) : Neg(std::move(d));
    }
    if (f == &expr_math::Atan) {
        return Div(std::move(du), Add(Const(1), Pow(S(u), Const(2))));
    }
    if (f == &expr_math::Sinh) {
        return Mul(Call(&expr_math::Cosh, S(u)), std::move(du));
    }
    if (f == &expr_math::Cosh) {
        return Mul(Call(&expr_math::Sinh, S(u)), std::move(du));
    }
    if (f == &expr_math::Tanh) {
        return Div(std::move(du), Pow(Call(&expr_math::Cosh, S(u)), Const(2)));
    }
    return Const(std::nan(""));  // the parser makes no other function
}

// The derivative of `node` without its own sign.
Node UnsignedD(const ExprNode& node) {
    const ExprNode* l = node.left.get();
    const ExprNode* r = node.right.get();
    switch (node.kind) {
        case ExprKind::Variable:
            return Const(1);
        case ExprKind::Function:
            return FunctionDerivative(node.func, *l);
        case ExprKind::Add:
            return Add(D(*l), D(*r));
        case ExprKind::Subtract:
            return Sub(D(*l), D(*r));
        case ExprKind::Multiply:
            return Add(Mul(D(*l), S(*r)), Mul(S(*l), D(*r)));
        case ExprKind::Divide:
            if (!HasVariable(*r)) {
                return Div(D(*l), S(*r));
            }
            return Div(Sub(Mul(D(*l), S(*r)), Mul(S(*l), D(*r))), Pow(S(*r), Const(2)));
        case ExprKind::Power: {
            if (!HasVariable(*r)) {
                // c * u^(c-1) * u'
                const double c = ValueOf(S(*r));
                return Mul(Mul(Const(c), Pow(S(*l), Const(c - 1))), D(*l));
            }
            if (!HasVariable(*l)) {
                // a^v * ln(a) * v'
                return Mul(Mul(Pow(S(*l), S(*r)), Call(&expr_math::Ln, S(*l))), D(*r));
            }
            // u^v * (v' ln(u) + v u'/u)
            Node inner =
                Add(Mul(D(*r), Call(&expr_math::Ln, S(*l))), Div(Mul(S(*r), D(*l)), S(*l)));
            return Mul(Pow(S(*l), S(*r)), std::move(inner));
        }
        case ExprKind::Constant:
            break;
    }
    return Const(0);
}

Node D(const ExprNode& node) {
    // Constant also when the variable cancels out (x/x, x-x).
    if (!HasVariable(node) || IsConst(S(node))) {
        return Const(0);
    }
    if (OnlyInSteps(node)) {
        return StepsDerivative(node);  // floor and ceil of any function, and their combinations
    }
    Node d = UnsignedD(node);
    return node.negate ? Neg(std::move(d)) : std::move(d);
}

}  // namespace

std::unique_ptr<ExprNode> Differentiate(const ExprNode& root) {
    return D(root);
}

std::string DerivativeFormula(std::string_view formula) {
    const std::unique_ptr<ExprNode> tree = ParseFormula(formula);
    return FormulaText(*Differentiate(*tree), VariableLetter(formula));
}
