#include "surface/DrawSurface.h"

#include <utility>

CPen CDrawSurface::SelectPen(const CPen& pen) {
    return std::exchange(pen_, pen);
}

CBrush CDrawSurface::SelectBrush(const CBrush& brush) {
    return std::exchange(brush_, brush);
}

CFontSpec CDrawSurface::SelectFont(const CFontSpec& font) {
    return std::exchange(font_, font);
}

BkMode CDrawSurface::SetBkMode(BkMode mode) {
    return std::exchange(bkMode_, mode);
}

void CDrawSurface::LineTo(int x, int y) {
    const ScreenPoint to{x, y};
    DrawLine(position_, to);
    position_ = to;
}
