// A formula parsed once into a tree and then evaluated many times for values of the free
// variable. Construction throws CTextError with the parser's message for a bad formula.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "expr/ExprNode.h"
#include "expr/Interval.h"

class FlatProgram;

class CExpression {
public:
    // `formula` is at most 255 bytes; the owners cut longer texts before they get here.
    explicit CExpression(std::string_view formula);
    ~CExpression();
    CExpression(CExpression&&) noexcept;
    CExpression& operator=(CExpression&&) noexcept;

    // The value for x. Never allocates; mathematical faults give NaN or an infinity. Throws
    // CTextError only for an expression that was moved from.
    double Evaluate(double x) const;

    // Bounds of every value Evaluate gives for x in `x` (see Enclose), or nothing.
    std::optional<CInterval> Enclose(CInterval x) const {
        return root ? ::Enclose(*root, x) : std::nullopt;
    }

    // The plain recursive walk of the tree, the reference that Evaluate must agree with bit
    // for bit. Throws CTextError for a null node or a node of an unknown kind.
    static double EvaluateNode(const ExprNode* node, double x);

    const ExprNode* Root() const { return root.get(); }

private:
    std::unique_ptr<ExprNode> root;
    std::unique_ptr<FlatProgram> program;  // the tree flattened for fast evaluation
};
