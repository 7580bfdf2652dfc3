/*
 * Pure functions that turn an arrow key, wheel notches or a drag into a new window, with no state
 * between calls. The wheel and drag results pass through IfUsable, which refuses a window that is
 * empty or not finite. The arrow keys return their window without that test.
 */
#include "shell/ViewNavigation.h"

#include <Qt>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kScaleStep = 1.2;
// One wheel event never scales by more than this many notches: a flood of wheel data must
// not throw the window out of range.
constexpr double kMaxNotches = 10.0;

// The spans are tested as well as the bounds: -1e308 and 1e308 are both finite, but their
// difference overflows to infinity.
std::optional<CViewSettings> IfUsable(const CViewSettings& w) {
    const bool usable = std::isfinite(w.xFrom) && std::isfinite(w.xTo) &&
                        std::isfinite(w.yTop) && std::isfinite(w.yBottom) &&
                        std::isfinite(w.xTo - w.xFrom) && std::isfinite(w.yTop - w.yBottom) &&
                        w.xFrom != w.xTo && w.yTop != w.yBottom;
    if (!usable) {
        return std::nullopt;
    }
    return w;
}

}  // namespace

std::optional<CViewSettings> SteppedWindow(const CViewSettings& settings, int key, bool shift) {
    CViewSettings w = settings;
    const double dx = (w.xTo - w.xFrom) / 10;
    const double dy = (w.yTop - w.yBottom) / 10;
    switch (key) {
        case Qt::Key_Left:
            if (shift) {
                // Scales about 0, not about the middle: Shift+Left turns x from -5..5 into -6..6,
                // and Shift+Right divides by 1.2.
                w.xFrom *= kScaleStep;
                w.xTo *= kScaleStep;
            } else {
                // Pans by a tenth of the span: x from -5..5 becomes -6..4.
                w.xFrom -= dx;
                w.xTo -= dx;
            }
            return w;
        case Qt::Key_Right:
            if (shift) {
                w.xFrom /= kScaleStep;
                w.xTo /= kScaleStep;
            } else {
                w.xFrom += dx;
                w.xTo += dx;
            }
            return w;
        case Qt::Key_Up:
            if (shift) {
                // Shift+Up divides both y bounds by 1.2, narrowing the range about 0; Shift+Down
                // widens it.
                w.yTop /= kScaleStep;
                w.yBottom /= kScaleStep;
            } else {
                w.yTop += dy;
                w.yBottom += dy;
            }
            return w;
        case Qt::Key_Down:
            if (shift) {
                w.yTop *= kScaleStep;
                w.yBottom *= kScaleStep;
            } else {
                w.yTop -= dy;
                w.yBottom -= dy;
            }
            return w;
        default:
            return std::nullopt;
    }
}

std::optional<CViewSettings> ZoomedWindow(const CViewSettings& settings, double notches,
                                          ScreenPoint p, int width, int height) {
    if (width <= 0 || height <= 0 || !std::isfinite(notches)) {
        return std::nullopt;
    }
    // The clamp caps one event at 1.2^10, about 6.19, in either direction; negative notches give a
    // factor below 1 and zoom out.
    const double factor = std::pow(kScaleStep, std::clamp(notches, -kMaxNotches, kMaxNotches));
    CViewSettings w = settings;
    // The world point under the pointer, as the read-out computes it.
    const double x = w.xFrom + p.x * ((w.xTo - w.xFrom) / width);
    const double y = w.yTop - p.y * ((w.yTop - w.yBottom) / height);
    // Each bound's distance from the fixed point is divided by the factor: x = 0, window -5..5,
    // one notch gives about -4.17..4.17.
    w.xFrom = x - (x - settings.xFrom) / factor;
    w.xTo = x + (settings.xTo - x) / factor;
    w.yTop = y + (settings.yTop - y) / factor;
    w.yBottom = y - (y - settings.yBottom) / factor;
    return IfUsable(w);
}

std::optional<CViewSettings> DraggedWindow(const CViewSettings& start, int dx, int dy, int width,
                                           int height) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // Converts pixels to world units; x is subtracted because moving the pointer right pulls the
    // window left, and y is added because screen y grows downward.
    const double shiftX = dx * ((start.xTo - start.xFrom) / width);
    const double shiftY = dy * ((start.yTop - start.yBottom) / height);
    CViewSettings w = start;
    w.xFrom -= shiftX;
    w.xTo -= shiftX;
    w.yTop += shiftY;
    w.yBottom += shiftY;
    return IfUsable(w);
}
