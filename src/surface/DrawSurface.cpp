#include "surface/DrawSurface.h"

#include <utility>

CPen CDrawSurface::SelectPen(const CPen& newPen) {
    return std::exchange(pen, newPen);
}

CBrush CDrawSurface::SelectBrush(const CBrush& newBrush) {
    return std::exchange(brush, newBrush);
}

CFontSpec CDrawSurface::SelectFont(const CFontSpec& newFont) {
    return std::exchange(font, newFont);
}

BkMode CDrawSurface::SetBkMode(BkMode mode) {
    return std::exchange(bkMode, mode);
}

void CDrawSurface::LineTo(int x, int y) {
    const ScreenPoint to{x, y};
    DrawLine(position, to);
    position = to;
}

void CDrawSurface::GridLines(std::span<const int> rows, std::span<const int> columns, int width,
                             int height) {
    for (int y : rows) {
        MoveTo(0, y);
        LineTo(width, y);
    }
    for (int x : columns) {
        MoveTo(x, 0);
        LineTo(x, height);
    }
}
