/*
 * Maps the names a formula may call to the expr_math functions and back, through one constant
 * table scanned linearly in both directions. Several names share one function, so going from name
 * to function to name gives the first entry's spelling: "log" sits after "ln", so Ln is named
 * "ln", and "rand" comes after "ceil", so Ceil is named "ceil".
 */
#include "expr/FunctionTable.h"

#include "base/Text.h"
#include "expr/MathFunctions.h"

namespace {

struct NamedFunction {
    std::string_view name;
    MathFunc func;
};

// Searched in this order; the first whole-name match wins. Note "log" is the natural
// logarithm, like "ln", not the decimal one.
constexpr NamedFunction kFunctions[] = {
    {"sqrt", &expr_math::Sqrt},   {"ceil", &expr_math::Ceil},   {"floor", &expr_math::Floor},
    {"rand", &expr_math::Ceil},   {"sin", &expr_math::Sin},     {"cos", &expr_math::Cos},
    {"tan", &expr_math::Tan},     {"tg", &expr_math::Tan},      {"cot", &expr_math::Cot},
    {"ctg", &expr_math::Cot},     {"ln", &expr_math::Ln},       {"abs", &expr_math::Abs},
    {"fabs", &expr_math::Abs},    {"arcsin", &expr_math::Asin}, {"asin", &expr_math::Asin},
    {"arccos", &expr_math::Acos}, {"acos", &expr_math::Acos},   {"arctan", &expr_math::Atan},
    {"atan", &expr_math::Atan},   {"arctg", &expr_math::Atan},  {"atg", &expr_math::Atan},
    {"sinh", &expr_math::Sinh},   {"cosh", &expr_math::Cosh},   {"tanh", &expr_math::Tanh},
    {"log", &expr_math::Ln},
};

}  // namespace

MathFunc LookupFunction(std::string_view name) {
    for (const NamedFunction& entry : kFunctions) {
        if (EqualsIgnoreCase(entry.name, name)) {
            return entry.func;
        }
    }
    // No entry matched. Callers must check for nullptr before calling the result.
    return nullptr;
}

std::string_view FunctionName(MathFunc func) {
    for (const NamedFunction& entry : kFunctions) {
        if (entry.func == func) {
            return entry.name;
        }
    }
    // Only a function pointer that appears in no table entry reaches here.
    return {};
}
