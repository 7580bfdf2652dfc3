// Definite integrals by adaptive Gauss-Kronrod quadrature (7-point Gauss, 15-point Kronrod
// rule): the interval with the largest error estimate is halved until the estimates together
// are small enough.
#pragma once

#include <functional>

enum class QuadratureFault {
    None,
    NotFinite,      // the function is NaN or infinite at `at`
    NoConvergence,  // halving stopped short of the tolerance; the worst interval holds `at`
};

struct CIntegral {
    double value = 0.0;  // the integral from a to b (negative for b < a)
    double error = 0.0;  // the estimate of |value - exact|
    QuadratureFault fault = QuadratureFault::None;
    double at = 0.0;  // where the fault lies
    int evaluations = 0;
};

// The integral of f from a to b (finite bounds). Stops at the first value that is not a
// finite number. The tolerance is 1e-10 relative or 1e-12 absolute, whichever is larger.
CIntegral IntegrateAdaptive(const std::function<double(double)>& f, double a, double b);
