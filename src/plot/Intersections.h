// Where two function curves cross or touch within the view, labelled the way a curve labels
// its roots: the same refinement of the difference of the two, the same coordinate text.
#pragma once

#include <vector>

#include "surface/Gdi.h"

class CDrawSurface;
class CExpression;
class CGraphEnvironment;

struct CCrossing {
    double x = 0.0;
    double y = 0.0;     // the first curve's value at x
    ScreenPoint label;  // where its label goes
    ScreenPoint at;     // the crossing on the screen
};

// The points where f and g cross (the difference changes sign) or touch (the difference has
// an extremum at zero, within the root tolerance), in the view window of the last Prepare,
// from left to right.
std::vector<CCrossing> FindCrossings(const CGraphEnvironment& env, const CExpression& f,
                                     const CExpression& g);

// Labels the crossings of every pair of listed function curves.
void DrawIntersections(CGraphEnvironment& env, CDrawSurface& dc);
