// The library of named functions a formula may call (sin, ln, sqrt, ...).
#pragma once

#include <string_view>

#include "expr/ExprNode.h"

// The function of the first table entry whose name equals `name` without regard to ASCII
// letter case, or nullptr.
MathFunc LookupFunction(std::string_view name);

// The name a formula calls `func` by: the first table entry with that function ("ceil" for
// ceil and rand alike, "tan" for tan and tg); empty for a function not in the table.
std::string_view FunctionName(MathFunc func);
