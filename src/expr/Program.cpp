// The machine keeps the latest result in a register (the accumulator) and earlier ones on a
// small stack. Leaves that are the variable or a constant are folded into the instruction that
// uses them, so a typical operator costs one dispatch and no stack traffic.
//
// What may be changed against the tree walk, and why it is exact:
// - subtrees without the variable become constants computed by the tree walk itself;
// - an operator's operands may be computed in the other order (everything is pure);
// - sqrt, fabs, ceil and floor are called inline: IEEE-754 defines them exactly.
// Nothing else is rewritten: pow(x, 2) is not always x * x with this C library, and a negation
// cannot move into its operands (-(a + b) and -a - b differ in the sign of zero).
#include "expr/Program.h"

#include <cmath>

#include "expr/ErrorTexts.h"
#include "expr/Expression.h"
#include "expr/MathFunctions.h"
#include "expr/TextError.h"

namespace {

// A formula of 255 bytes has at most 128 leaves, and only leaves push.
constexpr int kStackCapacity = 256;

enum Op : std::uint8_t {
    kReturn,
    kPushConst,
    kPushVar,
    kPushNegVar,
    kNegate,
    kCall,     // acc = f(acc)
    kCallVar,  // push acc; acc = f(x)
    kSqrt,
    kAbs,
    kCeil,
    kFloor,
    kBinaryBase,
};

// Where the two operands of a binary operator come from.
enum Mode : std::uint8_t {
    kStackAcc,  // a = popped, b = acc
    kAccConst,  // a = acc, b = k
    kConstAcc,  // a = k, b = acc
    kAccVar,    // a = acc, b = x
    kVarAcc,    // a = x, b = acc
    kVarConst,  // push acc; a = x, b = k
    kConstVar,  // push acc; a = k, b = x
    kVarVar,    // push acc; a = x, b = x
    kModeCount,
};

constexpr std::uint8_t BinaryOp(std::uint8_t kind, Mode mode) {
    return static_cast<std::uint8_t>(kBinaryBase + (kind - Add) * kModeCount + mode);
}

bool ContainsVariable(const ExprNode& node) {
    return node.kind == Variable || (node.left && ContainsVariable(*node.left)) ||
           (node.right && ContainsVariable(*node.right));
}

class Compiler {
public:
    explicit Compiler(std::vector<FlatProgram::Instruction>& code) : code_(code) {}

    void Emit(const ExprNode& node) {
        if (!ContainsVariable(node)) {
            Push(kPushConst, CExpression::EvaluateNode(&node, 0.0));
            return;
        }
        switch (node.kind) {
            case Variable:
                Push(node.negate ? kPushNegVar : kPushVar);
                return;
            case Function:
                EmitCall(node);
                break;
            default:
                EmitBinary(node);
                break;
        }
        if (node.negate) {
            Add(kNegate);
        }
    }

    int MaxDepth() const { return maxDepth_; }

private:
    // How an operand can be folded into the instruction of its parent.
    enum class Leaf { kNone, kConst, kVar };

    static Leaf LeafOf(const ExprNode& node) {
        if (!ContainsVariable(node)) {
            return Leaf::kConst;
        }
        return node.kind == Variable && !node.negate ? Leaf::kVar : Leaf::kNone;
    }

    void EmitCall(const ExprNode& node) {
        if (LeafOf(*node.left) == Leaf::kVar) {
            Push(kCallVar, 0.0, node.func);
            return;
        }
        Emit(*node.left);
        if (node.func == &expr_math::Sqrt) {
            Add(kSqrt);
        } else if (node.func == &expr_math::Abs) {
            Add(kAbs);
        } else if (node.func == &expr_math::Ceil) {
            Add(kCeil);
        } else if (node.func == &expr_math::Floor) {
            Add(kFloor);
        } else {
            Add(kCall, 0.0, node.func);
        }
    }

    void EmitBinary(const ExprNode& node) {
        const ExprNode& left = *node.left;
        const ExprNode& right = *node.right;
        const Leaf l = LeafOf(left);
        const Leaf r = LeafOf(right);
        if (l == Leaf::kVar && r == Leaf::kConst) {
            Push(BinaryOp(node.kind, kVarConst), Fold(right));
        } else if (l == Leaf::kConst && r == Leaf::kVar) {
            Push(BinaryOp(node.kind, kConstVar), Fold(left));
        } else if (l == Leaf::kVar && r == Leaf::kVar) {
            Push(BinaryOp(node.kind, kVarVar));
        } else if (r == Leaf::kConst) {
            Emit(left);
            Add(BinaryOp(node.kind, kAccConst), Fold(right));
        } else if (r == Leaf::kVar) {
            Emit(left);
            Add(BinaryOp(node.kind, kAccVar));
        } else if (l == Leaf::kConst) {
            Emit(right);
            Add(BinaryOp(node.kind, kConstAcc), Fold(left));
        } else if (l == Leaf::kVar) {
            Emit(right);
            Add(BinaryOp(node.kind, kVarAcc));
        } else {
            Emit(left);
            Emit(right);
            Add(BinaryOp(node.kind, kStackAcc));
            --depth_;
        }
    }

    static double Fold(const ExprNode& node) { return CExpression::EvaluateNode(&node, 0.0); }

    // An instruction that first pushes the accumulator.
    void Push(std::uint8_t op, double k = 0.0, MathFunc f = nullptr) {
        Add(op, k, f);
        if (++depth_ > maxDepth_) {
            maxDepth_ = depth_;
        }
    }

    void Add(std::uint8_t op, double k = 0.0, MathFunc f = nullptr) { code_.push_back({op, k, f}); }

    std::vector<FlatProgram::Instruction>& code_;
    int depth_ = 0;
    int maxDepth_ = 0;
};

}  // namespace

FlatProgram::FlatProgram(const ExprNode& root) {
    Compiler compiler(code_);
    compiler.Emit(root);
    code_.push_back({kReturn, 0.0, nullptr});
    if (compiler.MaxDepth() > kStackCapacity) {
        throw CTextError(expr_error::kConstructionFailed);  // cannot happen for 255 bytes
    }
}

double FlatProgram::Run(double x) const {
    double stack[kStackCapacity];
    double* top = stack;  // the next free slot
    double acc = 0.0;

// One case per operand mode of a binary operator computing `result` from a and b.
#define TARNWICK_BINARY_CASES(kind, result) \
    case BinaryOp(kind, kStackAcc): {       \
        const double a = *--top, b = acc;   \
        acc = (result);                     \
        break;                              \
    }                                       \
    case BinaryOp(kind, kAccConst): {       \
        const double a = acc, b = in->k;    \
        acc = (result);                     \
        break;                              \
    }                                       \
    case BinaryOp(kind, kConstAcc): {       \
        const double a = in->k, b = acc;    \
        acc = (result);                     \
        break;                              \
    }                                       \
    case BinaryOp(kind, kAccVar): {         \
        const double a = acc, b = x;        \
        acc = (result);                     \
        break;                              \
    }                                       \
    case BinaryOp(kind, kVarAcc): {         \
        const double a = x, b = acc;        \
        acc = (result);                     \
        break;                              \
    }                                       \
    case BinaryOp(kind, kVarConst): {       \
        *top++ = acc;                       \
        const double a = x, b = in->k;      \
        acc = (result);                     \
        break;                              \
    }                                       \
    case BinaryOp(kind, kConstVar): {       \
        *top++ = acc;                       \
        const double a = in->k, b = x;      \
        acc = (result);                     \
        break;                              \
    }                                       \
    case BinaryOp(kind, kVarVar): {         \
        *top++ = acc;                       \
        const double a = x, b = x;          \
        acc = (result);                     \
        break;                              \
    }

    for (const Instruction* in = code_.data();; ++in) {
        switch (in->op) {
            case kReturn:
                return acc;
            case kPushConst:
                *top++ = acc;
                acc = in->k;
                break;
            case kPushVar:
                *top++ = acc;
                acc = x;
                break;
            case kPushNegVar:
                *top++ = acc;
                acc = -x;
                break;
            case kNegate:
                acc = -acc;
                break;
            case kCall:
                acc = in->f(acc);
                break;
            case kCallVar:
                *top++ = acc;
                acc = in->f(x);
                break;
            case kSqrt:
                acc = expr_math::Sqrt(acc);
                break;
            case kAbs:
                acc = expr_math::Abs(acc);
                break;
            case kCeil:
                acc = expr_math::Ceil(acc);
                break;
            case kFloor:
                acc = expr_math::Floor(acc);
                break;
                TARNWICK_BINARY_CASES(Add, a + b)
                TARNWICK_BINARY_CASES(Subtract, a - b)
                TARNWICK_BINARY_CASES(Multiply, a * b)
                TARNWICK_BINARY_CASES(Divide, a / b)
                TARNWICK_BINARY_CASES(Power, std::pow(a, b))
            default:
                break;  // every compiled op is handled above
        }
    }
#undef TARNWICK_BINARY_CASES
}
