// Moving and scaling the view window (the settings g_xFrom .. g_yBottom): the arrow keys,
// and beyond them the mouse wheel and dragging with the left button.
#pragma once

#include "surface/Gdi.h"

struct CViewWindow {
    double xFrom = 0.0;
    double xTo = 0.0;
    double yTop = 0.0;
    double yBottom = 0.0;
    friend bool operator==(const CViewWindow&, const CViewWindow&) = default;
};

CViewWindow CurrentViewWindow();
void SetViewWindow(const CViewWindow& window);

// One arrow key (a Qt key code): pans the window by a tenth of its span, or with Shift
// scales both bounds of one axis by 1.2 about 0. False, and nothing changed, for any other
// key.
bool StepViewWindow(int key, bool shift);

// The window scaled by 1.2 per notch (positive notches zoom in) about the world point under
// pixel p of a client area width x height, so that point stays under the pointer. False, and
// nothing changed, when the result would not be a usable window (empty or not finite).
bool ZoomViewWindow(double notches, ScreenPoint p, int width, int height);

// `start` moved with the pointer by (dx, dy) pixels of a client area width x height: the
// picture follows the pointer. False, and nothing changed, when the result is not usable.
bool DragViewWindow(const CViewWindow& start, int dx, int dy, int width, int height);
