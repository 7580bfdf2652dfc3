/*
 * Draws the polar curve as a plane curve. The inherited radius formula is evaluated at the angle
 * and turned into Cartesian x and y. Draw hands the object and its angle range to DrawCurveRange,
 * as parametric curves do.
 */
#include "curves/PolarCurve.h"
#include "curves/ObjectRow.h"

#include <cmath>

#include "plot/GraphEnvironment.h"
#include "surface/DrawSurface.h"

COrvImagePolar::COrvImagePolar(COLORREF c, std::string_view text, double from, double to)
    : COrvImageFunction(c, text), tFrom(from), tTo(to) {}

// Each coordinate evaluates the formula on its own, so a point costs two evaluations. For example,
// r = 2 at x = π/2 gives x ≈ 0 and y = 2.
double COrvImagePolar::GetX(double x) const {
    const double r = expression.Evaluate(x);
    return r * std::cos(x);
}

double COrvImagePolar::GetY(double x) const {
    const double r = expression.Evaluate(x);
    return r * std::sin(x);
}

std::optional<CInterval> COrvImagePolar::XBounds(CInterval t) const {
    const std::optional<CInterval> r = expression.Enclose(t);
    const std::optional<CInterval> c = EncloseCos(t);
    // Bounds on r·cos t exist only when both factors can be enclosed; otherwise none are given.
    return r && c ? EncloseProduct(*r, *c) : std::nullopt;
}

int COrvImagePolar::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) {
    CScopedPen pen(dc, CPen{color, env.CurveWidth()});
    DrawCurveRange(this, *this, color, env, dc, tFrom, tTo, highlight);
    return 0;
}

std::optional<CLegendEntry> COrvImagePolar::LegendEntry() const {
    return CLegendEntry{Color(), DescribeObject(*this).expression};
}
