// Named arrows in world coordinates: a black line from a start point to an end point, a
// filled dart at the end and the name beside it. The frame draws its axes this way, and the
// user's plane vectors look exactly like them.
#pragma once

#include <string_view>

#include "plot/WorldPoint.h"
#include "surface/Gdi.h"

class CDrawSurface;
class CGraphEnvironment;

// The line, the name at the tip (15-point "Times New Roman") and the dart, in that order.
// The surface's pen, brush and font are as they were afterwards.
void DrawArrow(const CGraphEnvironment& env, CDrawSurface& dc, std::string_view name,
               const WorldPoint& start, const WorldPoint& end);

// The filled dart at tip `t` pointing away from `q`: 26 pixels long, 16 wide, notched 10
// pixels deep, whatever the zoom. Nothing is drawn when the two points coincide.
void DrawArrowHead(CDrawSurface& dc, ScreenPoint t, ScreenPoint q);
