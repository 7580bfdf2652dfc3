// Tracing a function curve with the pointer: the read-out shows (x, f(x)) of the function
// curve nearest the pointer at its column and a small cross marks that point over the
// picture (never in it); Ctrl+Left and Ctrl+Right step along the same curve by one pixel
// column.
#pragma once

#include <QRect>
#include <QString>
#include <optional>

#include "plot/Trace.h"

class QPainter;

class CTraceTool {
public:
    bool IsEnabled() const { return enabled; }
    // Switching off forgets the traced point.
    void SetEnabled(bool on);

    // The pointer moved to p: traces the nearest function there. The read-out text, or
    // nothing when no function has a value at the pointer's column.
    std::optional<QString> MouseMove(ScreenPoint p);
    // One pixel column to the right (+1) or left (-1) along the traced curve, kept within
    // the view `client`; before anything is traced, the curve nearest the middle of the view
    // is taken. The read-out text, or nothing when there is no curve or it has no value there.
    std::optional<QString> Step(int columns, const ScreenRect& client);

    // The traced point in the current view window, if the curve is still listed and has a
    // value at its column.
    std::optional<CTracePoint> Point() const;
    // The cross over the picture, at the traced point.
    void Draw(QPainter& painter) const;
    // The pixels the cross covers; empty when there is none.
    QRect CrossRect() const;

    // "(x, f(x))  y = formula".
    static QString ReadoutText(const CTracePoint& point);

private:
    bool enabled = false;
    const COrvImageFunction* function = nullptr;  // not owned; checked against the list
    int column = 0;
};
