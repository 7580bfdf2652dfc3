// Bounds of a formula's values over a whole interval of its variable, safe against the rounding
// of every operation: each step's result is widened by far more than the error of the double
// operation or library function behind it. Drawing uses them to prove that a stretch of a curve
// stays beyond an edge of the picture, so that refining it could not put a point into view.
#pragma once

#include <optional>

#include "expr/ExprNode.h"

// The closed interval [lo, hi] of finite doubles.
struct CInterval {
    double lo = 0.0;
    double hi = 0.0;
};

// An interval that holds every value the evaluation of `node` gives for a variable in `x`, or
// nothing where no finite bound is found: a pole, a value outside a function's domain, an
// overflow, or a function it does not know.
std::optional<CInterval> Enclose(const ExprNode& node, CInterval x);

// The same for a product and for the cosine and the sine.
std::optional<CInterval> EncloseProduct(CInterval a, CInterval b);
std::optional<CInterval> EncloseCos(CInterval a);
std::optional<CInterval> EncloseSin(CInterval a);

// `x` widened by enough that the parameters a subdivision of it computes stay within.
CInterval WidenParameterRange(double a, double b);
