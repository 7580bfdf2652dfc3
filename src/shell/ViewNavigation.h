// Moving and scaling the view window: the arrow keys, and beyond them the mouse wheel and
// dragging with the left button. Each gives the settings with the new window (the sample
// count and decimals as they were), or nothing when the input leaves the window alone.
#pragma once

#include <optional>

#include "plot/ViewSettings.h"
#include "surface/Gdi.h"

// One arrow key (a Qt key code): pans the window by a tenth of its span, or with Shift
// scales both bounds of one axis by 1.2 about 0. Nothing for any other key.
std::optional<CViewSettings> SteppedWindow(const CViewSettings& settings, int key, bool shift);

// The window scaled by 1.2 per notch (positive notches zoom in) about the world point under
// pixel p of a client area width x height, so that point stays under the pointer. Nothing
// when the result would not be a usable window (empty or not finite).
std::optional<CViewSettings> ZoomedWindow(const CViewSettings& settings, double notches,
                                          ScreenPoint p, int width, int height);

// `start` moved with the pointer by (dx, dy) pixels of a client area width x height: the
// picture follows the pointer. Nothing when the result is not usable.
std::optional<CViewSettings> DraggedWindow(const CViewSettings& start, int dx, int dy, int width,
                                           int height);
