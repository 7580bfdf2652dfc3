// Fewer vertices for a polyline drawn with a wide smooth pen: the vertices within a fraction
// of a pixel of the line through their neighbours go (Douglas-Peucker), so that the round
// joins are worked out where the line bends rather than at every pixel.
#pragma once

#include <span>
#include <vector>

#include "surface/Gdi.h"

// The vertices of `points` to keep, in order: the ends, and every vertex farther than
// `tolerance` pixels from the simplified line.
std::vector<ScreenPoint> SimplifyPolyline(std::span<const ScreenPoint> points, double tolerance);
