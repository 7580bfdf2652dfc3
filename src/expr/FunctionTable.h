// The library of named functions a formula may call (sin, ln, sqrt, ...).
#pragma once

#include <string_view>

#include "expr/ExprNode.h"

// The function of the first table entry whose name equals `name` without regard to ASCII
// letter case, or nullptr.
MathFunc LookupFunction(std::string_view name);
