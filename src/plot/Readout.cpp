// Coordinate texts: the labels of the curves and the mouse read-out.
#include <algorithm>
#include <cstdio>

#include "plot/GraphEnvironment.h"
#include "surface/DrawSurface.h"

std::string CGraphEnvironment::FormatReadout(double x, double y) const {
    const int places = std::clamp(decimals, 0, kMaxDecimals);
    char text[256];
    const int length = std::snprintf(text, sizeof text, "(%0.*f, %0.*f)", places, x, places, y);
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof text) {
        return text;
    }
    // A coordinate from about 1e110 on would print hundreds of digits: write such a pair
    // with the same number of significant digits instead, so the text stays short and
    // still reads back as the value.
    std::snprintf(text, sizeof text, "(%.*g, %.*g)", places + 1, x, places + 1, y);
    return text;
}

void CGraphEnvironment::DrawLabel(CDrawSurface& dc, int x, int y, const std::string& text,
                                  ScreenPoint at) {
    // The labels of a highlighted object are drawn once, under its first layer.
    if (highlightLayer == HighlightLayer::Light || highlightLayer == HighlightLayer::Own) {
        return;
    }
    if (IsClearStyle()) {
        // Placed with the others at the end of the scene; the picture has them already when
        // the object is drawn highlighted.
        if (collectingLabels) {
            pendingLabels.push_back({x, y, text, at});
        }
        return;
    }
    dc.TextOut(x, y, text);
    ScreenRect cell{x, y, x, y};
    if (boxObserver) {
        const ScreenPoint size = dc.TextExtent(text);
        cell.right = x + size.x;
        cell.bottom = y + size.y;
    }
    NotifyLabel({cell, text}, x, y);
}

void CGraphEnvironment::NotifyLabel(const CLabelBox& label, int x, int y) {
    if (labelObserver) {
        labelObserver(x, y, label.text);
    }
    if (boxObserver) {
        boxObserver(label);
    }
}
