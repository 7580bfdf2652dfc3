// The symbolic derivative of a formula: the parsed tree differentiated by the rules of
// calculus, simplified, and written back as formula text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "expr/ExprNode.h"

// The derivative of the function `root` describes, with respect to its variable: constants
// folded, 0 and 1 dropped where they change nothing, signs gathered. Where the function has
// no derivative (floor and ceil at integers, abs at 0) the result is NaN.
std::unique_ptr<ExprNode> Differentiate(const ExprNode& root);

// The formula text of the derivative of `formula`, with the formula's own variable letter.
// Throws CTextError with the parser's text for a formula that does not parse.
std::string DerivativeFormula(std::string_view formula);
