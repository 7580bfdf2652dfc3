// Turns a formula text into an expression tree.
#pragma once

#include <memory>
#include <string_view>

#include "expr/ExprNode.h"

// The tree of `formula`, never null. Throws CTextError with the message for a formula that
// cannot be drawn. Only the first 255 bytes are read, and the text ends at a NUL byte.
std::unique_ptr<ExprNode> ParseFormula(std::string_view formula);
