#include "shell/ViewNavigation.h"

#include <Qt>
#include <algorithm>
#include <cmath>

#include "shell/ShellGlobals.h"

namespace {

constexpr double kScaleStep = 1.2;
// One wheel event never scales by more than this many notches: a flood of wheel data must
// not throw the window out of range.
constexpr double kMaxNotches = 10.0;

bool IsUsable(const CViewWindow& w) {
    return std::isfinite(w.xFrom) && std::isfinite(w.xTo) && std::isfinite(w.yTop) &&
           std::isfinite(w.yBottom) && std::isfinite(w.xTo - w.xFrom) &&
           std::isfinite(w.yTop - w.yBottom) && w.xFrom != w.xTo && w.yTop != w.yBottom;
}

bool SetIfUsable(const CViewWindow& w) {
    if (!IsUsable(w)) {
        return false;
    }
    SetViewWindow(w);
    return true;
}

}  // namespace

CViewWindow CurrentViewWindow() {
    return {g_xFrom, g_xTo, g_yTop, g_yBottom};
}

void SetViewWindow(const CViewWindow& window) {
    g_xFrom = window.xFrom;
    g_xTo = window.xTo;
    g_yTop = window.yTop;
    g_yBottom = window.yBottom;
}

bool StepViewWindow(int key, bool shift) {
    const double dx = (g_xTo - g_xFrom) / 10;
    const double dy = (g_yTop - g_yBottom) / 10;
    switch (key) {
        case Qt::Key_Left:
            if (shift) {
                g_xFrom *= kScaleStep;
                g_xTo *= kScaleStep;
            } else {
                g_xFrom -= dx;
                g_xTo -= dx;
            }
            return true;
        case Qt::Key_Right:
            if (shift) {
                g_xFrom /= kScaleStep;
                g_xTo /= kScaleStep;
            } else {
                g_xFrom += dx;
                g_xTo += dx;
            }
            return true;
        case Qt::Key_Up:
            if (shift) {
                g_yTop /= kScaleStep;
                g_yBottom /= kScaleStep;
            } else {
                g_yTop += dy;
                g_yBottom += dy;
            }
            return true;
        case Qt::Key_Down:
            if (shift) {
                g_yTop *= kScaleStep;
                g_yBottom *= kScaleStep;
            } else {
                g_yTop -= dy;
                g_yBottom -= dy;
            }
            return true;
        default:
            return false;
    }
}

bool ZoomViewWindow(double notches, ScreenPoint p, int width, int height) {
    if (width <= 0 || height <= 0 || !std::isfinite(notches)) {
        return false;
    }
    const double factor = std::pow(kScaleStep, std::clamp(notches, -kMaxNotches, kMaxNotches));
    const CViewWindow w = CurrentViewWindow();
    // The world point under the pointer, as the read-out computes it.
    const double x = w.xFrom + p.x * ((w.xTo - w.xFrom) / width);
    const double y = w.yTop - p.y * ((w.yTop - w.yBottom) / height);
    return SetIfUsable({x - (x - w.xFrom) / factor, x + (w.xTo - x) / factor,
                        y + (w.yTop - y) / factor, y - (y - w.yBottom) / factor});
}

bool DragViewWindow(const CViewWindow& start, int dx, int dy, int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    const double shiftX = dx * ((start.xTo - start.xFrom) / width);
    const double shiftY = dy * ((start.yTop - start.yBottom) / height);
    return SetIfUsable(
        {start.xFrom - shiftX, start.xTo - shiftX, start.yTop + shiftY, start.yBottom + shiftY});
}
