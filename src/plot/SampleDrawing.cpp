// The drawing of sampled points that every curve kind shares.
#include <algorithm>

#include "plot/GraphEnvironment.h"
#include "plot/SampleRun.h"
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
    // The progress is asked as the samples go by; a long drawing can be cancelled between any
    // two of them.
    const CDrawingSamples phase(*this);
    CSampleRun run(*this, obj, dc);
    for (std::size_t i = 0; i < count; ++i) {
        Progress(i, count);
        run.Add(s[i], IsValidNumber(w[i].x) && IsValidNumber(w[i].y));
    }
    run.Finish();
}

void CGraphEnvironment::DrawSamples(COrvImageObject* obj, CDrawSurface& dc,
                                    std::span<const ScreenPoint> s, std::span<const WorldPoint> w,
                                    COLORREF color, bool highlight) {
    if (!highlight) {
        DrawRun(obj, dc, s, w);
        return;
    }
    const CPen own = dc.Pen();
    const auto layer = [&](HighlightLayer which, const CPen& pen) {
        if (highlightLayer == HighlightLayer::All || highlightLayer == which) {
            dc.SelectPen(pen);
            DrawRun(obj, dc, s, w);
        }
    };
    layer(HighlightLayer::Halo, CPen{HaloTint(color), 5});
    layer(HighlightLayer::Light, CPen{LightTint(color), 3});
    layer(HighlightLayer::Own, own);
    dc.SelectPen(own);
}

void CGraphEnvironment::DrawHighlighted(COrvImageObject* object, CDrawSurface& dc) {
    // The samples are in the index since the full rendering: each highlight would add them
    // again where another object came in between, without end.
    const CNoHoverRegistration noRegistration(*this);
    struct CLayerEnds {
        HighlightLayer& layer;
        ~CLayerEnds() { layer = HighlightLayer::All; }
    } layerEnds{highlightLayer};
    // Layer by layer over the whole object: a curve drawn in many short runs would otherwise
    // have each run's halo cover the end of the run before it.
    for (const HighlightLayer layer :
         {HighlightLayer::Halo, HighlightLayer::Light, HighlightLayer::Own}) {
        highlightLayer = layer;
        object->Draw(*this, dc, true);
    }
}
