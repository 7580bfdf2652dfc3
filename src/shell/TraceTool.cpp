/*
 * Keeps the traced curve only as a pointer plus a pixel column, and recomputes the point from them
 * on every request through Point, so the read-out, the cross and its repaint rectangle follow any
 * change of the view window. MouseMove picks the curve nearest the pointer. Step moves the column,
 * first taking the curve nearest the view's middle when nothing listed is traced. Draw and
 * CrossRect both go through Point, so a disabled tool or a curve no longer listed draws and
 * repaints nothing.
 */
#include "shell/TraceTool.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "shell/ShellGlobals.h"

namespace {

// The cross is 2 * 5 + 1 = 11 pixels wide and high, its middle pixel on the point.
constexpr int kCrossArm = 5;  // pixels on each side of the point

}  // namespace

QRect CTraceTool::CrossRect() const {
    const std::optional<CTracePoint> point = Point();
    // Far off the picture (INT_MIN stands for a point off it): nothing to repaint.
    constexpr int kFar = 1 << 24;
    if (!point || point->screen.x < -kFar || point->screen.x > kFar ||
        point->screen.y < -kFar || point->screen.y > kFar) {
        return {};
    }
    // A point at (100, 40) gives the 11 x 11 rectangle from (95, 35), covering both arms' end
    // pixels.
    return {point->screen.x - kCrossArm, point->screen.y - kCrossArm, 2 * kCrossArm + 1,
            2 * kCrossArm + 1};
}

void CTraceTool::SetEnabled(bool on) {
    enabled = on;
    if (!on) {
        // With no function, the next Step starts again from the middle of the view.
        function = nullptr;
    }
}

QString CTraceTool::ReadoutText(const CTracePoint& point) {
    return QString::fromStdString(theEnvironment.FormatReadout(point.x, point.y)) +
           QStringLiteral("  y = ") + QString::fromStdString(point.function->Formula());
}

std::optional<QString> CTraceTool::MouseMove(ScreenPoint p) {
    const std::optional<CTracePoint> point = TraceNearest(theEnvironment, p);
    if (!point) {
        // Forgetting the curve on a miss makes a later Step restart from the middle, not from the
        // last curve.
        function = nullptr;
        return std::nullopt;
    }
    function = point->function;
    column = point->column;
    return ReadoutText(*point);
}

std::optional<QString> CTraceTool::Step(int columns, const ScreenRect& client) {
    // The pointer is not owned, so it is only compared against the list until IsListed confirms
    // the curve still exists.
    if (function == nullptr || !theEnvironment.IsListed(function)) {
        const ScreenPoint middle{client.Width() / 2, client.Height() / 2};
        const std::optional<CTracePoint> start = TraceNearest(theEnvironment, middle);
        if (!start) {
            function = nullptr;
            return std::nullopt;
        }
        function = start->function;
        column = start->column;
    }
    // Keeps the column in 0..width-1; the max with 0 keeps the range valid for a zero-width view,
    // where the column becomes 0. With width 640, column 639 plus 1 stays 639.
    column = std::clamp(column + columns, 0, std::max(client.Width() - 1, 0));
    const std::optional<CTracePoint> point = Point();
    // Step does not check `enabled`, so Point can be empty here even with a curve chosen; the
    // moved column is kept either way.
    if (!point) {
        return std::nullopt;
    }
    return ReadoutText(*point);
}

std::optional<CTracePoint> CTraceTool::Point() const {
    if (!enabled || function == nullptr || !theEnvironment.IsListed(function)) {
        return std::nullopt;
    }
    return TraceAt(theEnvironment, *function, column);
}

void CTraceTool::Draw(QPainter& painter) const {
    const std::optional<CTracePoint> point = Point();
    // Without a device the height is 0, so only points within an arm's length of the top row are
    // drawn.
    const int height = painter.device() != nullptr ? painter.device()->height() : 0;
    // Only the vertical range is tested; a cross whose arm still reaches into the picture is
    // drawn.
    if (!point || point->screen.y < -kCrossArm || point->screen.y > height + kCrossArm) {
        return;  // off the picture
    }
    const int x = point->screen.x;
    const int y = point->screen.y;
    painter.save();
    // Antialiasing off keeps the one-pixel arms on whole pixels; save and restore hand the painter
    // back unchanged.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(x - kCrossArm, y, x + kCrossArm, y);
    painter.drawLine(x, y - kCrossArm, x, y + kCrossArm);
    painter.restore();
}
