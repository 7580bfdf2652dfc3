#include "surface/DrawSurface.h"

#include <algorithm>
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

ScreenPoint CDrawSurface::TextExtent(std::string_view text) {
    // At 96 dpi: an em of the point size, half of it for a Latin character, all of it for the
    // others (CJK), and a little leading.
    const int em = std::max(1, font.pointSize10 * 96 / 720);
    int width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            width += (em + 1) / 2;
        } else if (byte >= 0xC0) {
            width += em;  // the lead byte of a wider character; its other bytes add nothing
        }
    }
    return {width, em + em / 4};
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
