// Writing an expression tree back as a formula in the program's own syntax, bracketed so
// that the parser reads the text back into a tree with the same values.
#pragma once

#include <string>
#include <string_view>

#include "expr/ExprNode.h"

// The formula text of `root` with `variable` as the letter of the variable.
std::string FormulaText(const ExprNode& root, char variable);

// A number as the formula language reads it back exactly: a plain decimal without exponent
// ("0.1", "-2", "100000000000000000000"); the infinities and NaN as "(1/0)", "-(1/0)" and
// "(0/0)", which evaluate to them.
std::string NumberText(double value);

// The letter `formula` writes its variable with: the first letter standing alone (or '#');
// 'x' when the formula has no variable.
char VariableLetter(std::string_view formula);
