/*
 * Draws named arrows: the line and name with scoped pen and font, then a dart built in pixels from
 * the direction alone, so zoom never changes its size.
 */
#include "plot/Arrow.h"

#include <cmath>

#include "plot/GraphEnvironment.h"
#include "plot/ScreenMath.h"
#include "surface/DrawSurface.h"

namespace {

const CFontSpec kNameFont{"Times New Roman", 150};
constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace

void DrawArrow(const CGraphEnvironment& env, CDrawSurface& dc, std::string_view name,
               const WorldPoint& start, const WorldPoint& end) {
    ScreenPoint p1;
    ScreenPoint p2;
    env.WorldToScreen(p1, start, false);
    env.WorldToScreen(p2, end, false);

    CScopedFont font(dc, kNameFont);
    CScopedPen pen(dc, CPen{kBlack, 1});
    dc.MoveTo(p1.x, p1.y);
    dc.LineTo(p2.x, p2.y);
    dc.TextOut(OffsetScreen(p2.x, -15), OffsetScreen(p2.y, 5), name);
    CScopedBrush brush(dc, CBrush{kBlack});
    DrawArrowHead(dc, p2, p1);
}

void DrawArrowHead(CDrawSurface& dc, ScreenPoint t, ScreenPoint q) {
    // Widening to long long keeps the difference of two far-apart ints from overflowing.
    const long long dx = static_cast<long long>(q.x) - t.x;
    const long long dy = static_cast<long long>(q.y) - t.y;
    const double l2 = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    if (l2 == 0) {
        return;
    }
    // (dx, dy) scaled to length 512, so that the fractions below are whole pixels.
    const double k = std::sqrt(262144.0 / l2);
    // k scales (dx, dy) to length 512. For t = (100, 100) and q = (200, 100): k = 5.12, ux = 512,
    // uy = 0.
    const long long ux = static_cast<long long>(dx * k);
    const long long uy = static_cast<long long>(dy * k);

    auto at = [](int base, long long offset) { return OffsetScreen(base, static_cast<int>(offset)); };
    // Continuing, b = (126, 100), notch = (116, 100), sx = 8 and sy = 0, so the dart is t, (126,
    // 108), (116, 100), (126, 92).
    const ScreenPoint b{at(t.x, ux * 26 / 512), at(t.y, uy * 26 / 512)};
    const ScreenPoint notch{at(t.x, ux * 16 / 512), at(t.y, uy * 16 / 512)};
    const long long sx = ux * 8 / 512;
    const long long sy = uy * 8 / 512;
    const ScreenPoint vertices[4] = {
        t,
        {at(b.x, -sy), at(b.y, sx)},
        notch,
        {at(b.x, sy), at(b.y, -sx)},
    };
    dc.Polygon(vertices);
}
