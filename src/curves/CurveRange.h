// The adaptive drawing of a plane curve given by coordinate functions of a parameter: eight
// samples per step, refined wherever two neighbouring samples lie five pixels or more apart.
// Parametric and polar curves draw through it.
#pragma once

#include <optional>

#include "expr/Interval.h"
#include "surface/Gdi.h"

class CGraphEnvironment;
class CDrawSurface;
class COrvImageObject;

// The coordinates of a plane curve at parameter t.
class CPlaneCurve {
public:
    virtual ~CPlaneCurve() = default;
    virtual double GetX(double t) const = 0;
    virtual double GetY(double t) const = 0;
    // Bounds of GetX over the parameters in t, where they can be proven; nothing otherwise.
    virtual std::optional<CInterval> XBounds(CInterval) const { return std::nullopt; }

protected:
    CPlaneCurve() = default;
    CPlaneCurve(const CPlaneCurve&) = default;
    CPlaneCurve& operator=(const CPlaneCurve&) = default;
};

// Refinement stops at this depth: 7^40 is about 2^112, finer than a double resolves except
// right next to 0, so only a chase toward a pole or the edge of an undefined stretch reaches
// it, which would otherwise go on down to the smallest subnormal step.
inline constexpr int kMaxCurveDepth = 40;
// At most this many samples per curve and draw. A smooth curve across a 1920 x 1080 view
// takes a few thousand; only curves that jump at every scale (sin(1/t) near 0) reach it.
inline constexpr long long kMaxCurveSamples = 1 << 18;

// Draws `curve` for t from a upward in steps of |b - a| / 7 (a range typed backwards runs
// upward too), as `object` in `color`, and returns the number of samples taken. Two
// neighbouring samples five pixels or more apart are refined with eight samples between them,
// unless neither lies within the height of the picture, or the curve provably stays beyond one
// side edge all the way between them (XBounds), so that refining puts nothing into view. The
// budget is shared fairly between the stretches to refine, so a curve that jumps at every scale
// near one point cannot starve the smooth rest of it; where the depth or the budget runs out the
// curve is left open between the two samples, as it is across a jump.
long long DrawCurveRange(COrvImageObject* object, const CPlaneCurve& curve, COLORREF color,
                         CGraphEnvironment& env, CDrawSurface& dc, double a, double b,
                         bool highlight, long long budget = kMaxCurveSamples);
