// An expression tree flattened into a short program for an accumulator machine: the fast form
// of evaluation. Every instruction performs exactly the operations of the tree walk on the same
// operands, so the results are the same bits; only the bookkeeping around them is cheaper.
#pragma once

#include <cstdint>
#include <vector>

#include "expr/ExprNode.h"

class FlatProgram {
public:
    // Compiles the tree built by the parser. Subtrees without the variable are computed here,
    // once, by the tree walk itself.
    explicit FlatProgram(const ExprNode& root);

    // Allocates nothing: the operand stack is a fixed array on the machine stack.
    double Run(double x) const;

    struct Instruction {
        std::uint8_t op;
        double k;    // the constant operand, when the instruction has one
        MathFunc f;  // the function, for calls
    };

private:
    std::vector<Instruction> code;
};
