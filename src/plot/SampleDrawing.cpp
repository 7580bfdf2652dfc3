// The drawing of sampled points that every curve kind shares.
#include <algorithm>

#include "plot/GraphEnvironment.h"
#include "surface/DrawSurface.h"

namespace {

// The pale tints of an object's colour that make up its highlighted look.
COLORREF LightTint(COLORREF c) {
    return RGB((GetRValue(c) + 511) / 3, (GetGValue(c) + 511) / 3, (GetBValue(c) + 511) / 3);
}

COLORREF HaloTint(COLORREF c) {
    const COLORREF l = LightTint(c);
    return RGB((GetRValue(l) + 255) / 2, (GetGValue(l) + 255) / 2, (GetBValue(l) + 255) / 2);
}

}  // namespace

void CGraphEnvironment::DrawRun(COrvImageObject* obj, CDrawSurface& dc,
                                std::span<const ScreenPoint> s, std::span<const WorldPoint> w) {
    const std::size_t count = std::min(s.size(), w.size());
    // While a rendering reports its progress, a long run goes in pieces as it grows (each
    // beginning where the one before ended), and the progress is asked after each: drawing
    // many points can take long.
    constexpr std::size_t kPiece = 1024;
    const CDrawingSamples phase(*this);
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Progress(i, count);
        const bool drawable =
            IsValidNumber(w[i].x) && IsValidNumber(w[i].y) && IsInVerticalRange(s[i]);
        if (drawable) {
            if (hitIndex && registering) {
                hitIndex->Register(obj, s[i]);
            }
            if (reporting && i - runStart == kPiece) {
                dc.Polyline(s.subspan(runStart, kPiece + 1));
                runStart = i;
                ReportProgress(i, count);
            }
            continue;
        }
        if (i > runStart) {
            dc.Polyline(s.subspan(runStart, i - runStart));
        }
        runStart = i + 1;
    }
    if (count > runStart) {
        dc.Polyline(s.subspan(runStart, count - runStart));
    }
}

void CGraphEnvironment::DrawSamples(COrvImageObject* obj, CDrawSurface& dc,
                                    std::span<const ScreenPoint> s, std::span<const WorldPoint> w,
                                    COLORREF color, bool highlight) {
    if (!highlight) {
        DrawRun(obj, dc, s, w);
        return;
    }
    const CPen own = dc.SelectPen(CPen{HaloTint(color), 5});
    DrawRun(obj, dc, s, w);
    dc.SelectPen(CPen{LightTint(color), 3});
    DrawRun(obj, dc, s, w);
    dc.SelectPen(own);
    DrawRun(obj, dc, s, w);
}
