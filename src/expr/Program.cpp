// The machine keeps the latest result in a register (the accumulator) and earlier ones on a
// small stack. Leaves that are the variable or a constant are folded into the instruction that
// uses them, so a typical operator costs one dispatch and no stack traffic, and every library
// function is called directly by name.
//
// What may differ from the tree walk, and why the results are still the same bits:
// - subtrees without the variable become constants computed by the tree walk itself;
// - an operator's operands may be computed in the other order (everything is pure);
// - a function is called by name, but it is the very function the tree points at.
// - a power with the exponent written as 2 is a * a in both (IsSquareOfLiteralTwo).
// Nothing else is rewritten. In particular a power with any other exponent stays pow: x^3 is not
// x * x * x. A negation cannot move into its operands either: -(a + b) and -a - b differ in the
// sign of zero.
#include "expr/Program.h"

#include <cmath>

#include "expr/ErrorTexts.h"
#include "expr/Expression.h"
#include "expr/MathFunctions.h"
#include "expr/TextError.h"

namespace {

// Only leaves push (at most one each), and a formula of 255 bytes has at most 128 leaves.
constexpr int kStackCapacity = 256;

// The library functions called by name: each has an op for an argument in the accumulator and
// one for the argument x.
#define TARNWICK_FUNCTIONS(X) \
    X(Sqrt)                   \
    X(Ceil)                   \
    X(Floor)                  \
    X(Sin)                    \
    X(Cos)                    \
    X(Tan)                    \
    X(Cot)                    \
    X(Ln)                     \
    X(Abs)                    \
    X(Asin)                   \
    X(Acos)                   \
    X(Atan)                   \
    X(Sinh)                   \
    X(Cosh)                   \
    X(Tanh)

// In the order of the node kinds Add to Power.
#define TARNWICK_BINARY_OPERATORS(X) X(Add) X(Subtract) X(Multiply) X(Divide) X(Power)

// Where the operands a and b of a binary operator come from, in the order of Mode below.
#define TARNWICK_MODES(X, name)                       \
    X(name##StackAcc, a = *--top; b = acc)            \
    X(name##AccConst, a = acc; b = in->k)             \
    X(name##ConstAcc, a = in->k; b = acc)             \
    X(name##AccVar, a = acc; b = x)                   \
    X(name##VarAcc, a = x; b = acc)                   \
    X(name##VarConst, *top++ = acc; a = x; b = in->k) \
    X(name##ConstVar, *top++ = acc; a = in->k; b = x) \
    X(name##VarVar, *top++ = acc; a = x; b = x)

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

#define TARNWICK_ENUM_MODE(name, fetch) k##name,
#define TARNWICK_ENUM_BINARY(name) TARNWICK_MODES(TARNWICK_ENUM_MODE, name)
#define TARNWICK_ENUM_FUNCTION(name) k##name, k##name##OfVar,

enum Op : std::uint8_t {
    kReturn,
    kPushConst,
    kPushVar,
    kPushNegVar,
    kNegate,
    kCall,                                      // acc = f(acc), for a function outside the library
    kCallOfVar,                                 // push acc; acc = f(x)
    kSquare,                                    // acc = acc * acc
    TARNWICK_FUNCTIONS(TARNWICK_ENUM_FUNCTION)  //
    TARNWICK_BINARY_OPERATORS(TARNWICK_ENUM_BINARY)  //
    kOpCount,
};

static_assert(kOpCount <= 256);
static_assert(int{kSubtractStackAcc} == int{kAddStackAcc} + int{kModeCount} &&
              int{kPowerVarVar} == int{kAddStackAcc} + 5 * int{kModeCount} - 1);

constexpr std::uint8_t BinaryOp(ExprKind kind, Mode mode) {
    const int offset = static_cast<int>(kind) - static_cast<int>(ExprKind::Add);
    return static_cast<std::uint8_t>(kAddStackAcc + offset * kModeCount + mode);
}

bool ContainsVariable(const ExprNode& node) {
    return node.kind == ExprKind::Variable || (node.left && ContainsVariable(*node.left)) ||
           (node.right && ContainsVariable(*node.right));
}

class Compiler {
public:
    explicit Compiler(std::vector<FlatProgram::Instruction>& output) : code(output) {}

    // Emits code that pushes the accumulator and leaves the node's value in it.
    void Emit(const ExprNode& node) {
        if (!ContainsVariable(node)) {
            Push(kPushConst, Fold(node));
            return;
        }
        switch (node.kind) {
            case ExprKind::Variable:
                Push(node.negate ? kPushNegVar : kPushVar);
                return;
            case ExprKind::Function:
                EmitCall(node);
                break;
            default:
                EmitBinary(node);
                break;
        }
        if (node.negate) {
            Append(kNegate);
        }
    }

    int MaxDepth() const { return maxDepth; }

private:
    // How an operand can be folded into the instruction of its parent.
    enum class Leaf { kNone, kConst, kVar };

    static Leaf LeafOf(const ExprNode& node) {
        if (!ContainsVariable(node)) {
            return Leaf::kConst;
        }
        return node.kind == ExprKind::Variable && !node.negate ? Leaf::kVar : Leaf::kNone;
    }

    static double Fold(const ExprNode& node) { return CExpression::EvaluateNode(&node, 0.0); }

    void EmitCall(const ExprNode& node) {
        const bool ofVar = LeafOf(*node.left) == Leaf::kVar;
        if (!ofVar) {
            Emit(*node.left);
        }
        std::uint8_t op = ofVar ? kCallOfVar : kCall;
#define TARNWICK_MATCH_FUNCTION(name)          \
    if (node.func == &expr_math::name) {       \
        op = ofVar ? k##name##OfVar : k##name; \
    }
        TARNWICK_FUNCTIONS(TARNWICK_MATCH_FUNCTION)
#undef TARNWICK_MATCH_FUNCTION
        if (ofVar) {
            Push(op, 0.0, node.func);
        } else {
            Append(op, 0.0, node.func);
        }
    }

    void EmitBinary(const ExprNode& node) {
        if (IsSquareOfLiteralTwo(node)) {
            EmitSquare(*node.left);
            return;
        }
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
            Append(BinaryOp(node.kind, kAccConst), Fold(right));
        } else if (r == Leaf::kVar) {
            Emit(left);
            Append(BinaryOp(node.kind, kAccVar));
        } else if (l == Leaf::kConst) {
            Emit(right);
            Append(BinaryOp(node.kind, kConstAcc), Fold(left));
        } else if (l == Leaf::kVar) {
            Emit(right);
            Append(BinaryOp(node.kind, kVarAcc));
        } else {
            Emit(left);
            Emit(right);
            Append(BinaryOp(node.kind, kStackAcc));
            --depth;
        }
    }

    // a * a, with a computed once.
    void EmitSquare(const ExprNode& base) {
        if (LeafOf(base) == Leaf::kVar) {
            Push(BinaryOp(ExprKind::Multiply, kVarVar));
        } else {
            Emit(base);
            Append(kSquare);
        }
    }

    // An instruction that first pushes the accumulator.
    void Push(std::uint8_t op, double k = 0.0, MathFunc f = nullptr) {
        Append(op, k, f);
        if (++depth > maxDepth) {
            maxDepth = depth;
        }
    }

    void Append(std::uint8_t op, double k = 0.0, MathFunc f = nullptr) {
        code.push_back({op, k, f});
    }

    std::vector<FlatProgram::Instruction>& code;
    int depth = 0;
    int maxDepth = 0;
};

}  // namespace

FlatProgram::FlatProgram(const ExprNode& root) {
    Compiler compiler(code);
    compiler.Emit(root);
    code.push_back({kReturn, 0.0, nullptr});
    if (compiler.MaxDepth() > kStackCapacity) {
        throw CTextError(expr_error::kConstructionFailed);  // cannot happen for 255 bytes
    }
}

// Threaded dispatch (a GNU extension that GCC and Clang share): every handler jumps straight to
// the next one, which the branch predictor follows far better than one shared switch.
double FlatProgram::Run(double x) const {
#define TARNWICK_LABEL_MODE(name, fetch) &&Op##name,
#define TARNWICK_LABEL_BINARY(name) TARNWICK_MODES(TARNWICK_LABEL_MODE, name)
#define TARNWICK_LABEL_FUNCTION(name) &&Op##name, &&Op##name##OfVar,
    static const void* const kHandlers[] = {
        &&OpReturn,
        &&OpPushConst,
        &&OpPushVar,
        &&OpPushNegVar,
        &&OpNegate,
        &&OpCall,
        &&OpCallOfVar,
        &&OpSquare,
        TARNWICK_FUNCTIONS(TARNWICK_LABEL_FUNCTION)       //
        TARNWICK_BINARY_OPERATORS(TARNWICK_LABEL_BINARY)  //
    };
    static_assert(sizeof kHandlers / sizeof kHandlers[0] == kOpCount);

    double stack[kStackCapacity];
    double* top = stack;  // the next free slot
    double acc = 0.0;     // the first instruction pushes this unused value
    const Instruction* in = code.data();

#define TARNWICK_NEXT goto* kHandlers[(++in)->op]

    goto* kHandlers[in->op];

OpReturn:
    return acc;
OpPushConst:
    *top++ = acc;
    acc = in->k;
    TARNWICK_NEXT;
OpPushVar:
    *top++ = acc;
    acc = x;
    TARNWICK_NEXT;
OpPushNegVar:
    *top++ = acc;
    acc = -x;
    TARNWICK_NEXT;
OpNegate:
    acc = -acc;
    TARNWICK_NEXT;
OpCall:
    acc = in->f(acc);
    TARNWICK_NEXT;
OpCallOfVar:
    *top++ = acc;
    acc = in->f(x);
    TARNWICK_NEXT;
OpSquare:
    acc = acc * acc;
    TARNWICK_NEXT;

#define TARNWICK_FUNCTION_HANDLERS(name) \
    Op##name : {                         \
        acc = expr_math::name(acc);      \
        TARNWICK_NEXT;                   \
    }                                    \
    Op##name##OfVar : {                  \
        *top++ = acc;                    \
        acc = expr_math::name(x);        \
        TARNWICK_NEXT;                   \
    }
    TARNWICK_FUNCTIONS(TARNWICK_FUNCTION_HANDLERS)

#define TARNWICK_MODE_HANDLER(name, fetch) \
    Op##name : {                           \
        double a;                          \
        double b;                          \
        fetch;                             \
        acc = TARNWICK_RESULT;             \
        TARNWICK_NEXT;                     \
    }
#define TARNWICK_RESULT (a + b)
    TARNWICK_MODES(TARNWICK_MODE_HANDLER, Add)
#undef TARNWICK_RESULT
#define TARNWICK_RESULT (a - b)
    TARNWICK_MODES(TARNWICK_MODE_HANDLER, Subtract)
#undef TARNWICK_RESULT
#define TARNWICK_RESULT (a * b)
    TARNWICK_MODES(TARNWICK_MODE_HANDLER, Multiply)
#undef TARNWICK_RESULT
#define TARNWICK_RESULT (a / b)
    TARNWICK_MODES(TARNWICK_MODE_HANDLER, Divide)
#undef TARNWICK_RESULT
#define TARNWICK_RESULT std::pow(a, b)
    TARNWICK_MODES(TARNWICK_MODE_HANDLER, Power)
#undef TARNWICK_RESULT
}
