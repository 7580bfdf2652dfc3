#include "plot/GraphEnvironment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plot/GameTemplate.h"
#include "plot/ScreenMath.h"

CGraphEnvironment::CGraphEnvironment() = default;

CGraphEnvironment::~CGraphEnvironment() {
    // A running game stops itself and marks the picture stale: it goes while all is intact.
    game.reset();
    // Entries of the index refer to the objects: drop the index first.
    hitIndex.reset();
    ClearObjects();
}

namespace {

// 0.1 to the power `exponent`; a negative exponent gives the reciprocal of 0.1 to the
// power of its magnitude.
double TenthPower(std::int64_t exponent) {
    if (exponent >= 0) {
        return std::pow(0.1, static_cast<double>(exponent));
    }
    return 1.0 / std::pow(0.1, static_cast<double>(-exponent));
}

}  // namespace

void CGraphEnvironment::Prepare(IViewWindow* window, CDrawSurface* dc, const ScreenRect& rect,
                                double newXFrom, double newXTo, double newYTop,
                                double newYBottom, int samples, int newDecimals) {
    view = window;
    targetDC = dc;

    // The sample setting is compared with the previous setting rather than with the
    // resulting count, so that switching back to automatic sampling renders anew.
    const bool same = !dirty && rect.right == clientRect.right &&
                      rect.bottom == clientRect.bottom && newXFrom == xFrom && newXTo == xTo &&
                      newYTop == yTop && newYBottom == yBottom && newDecimals == decimals &&
                      samples == sampleSetting && hitIndex != nullptr;
    if (same) {
        unchanged = true;
    } else {
        hitIndex = std::make_unique<CHitTestIndex>(rect);
        unchanged = false;
    }

    clientRect = rect;
    xFrom = newXFrom;
    xTo = newXTo;
    yTop = newYTop;
    yBottom = newYBottom;
    decimals = newDecimals;
    sampleSetting = samples;

    rootTolerance = TenthPower(static_cast<std::int64_t>(newDecimals) + 4);
    if (rootTolerance == 0.0) {
        rootTolerance = 1e-8;
    }
    extremumTolerance = rootTolerance * rootTolerance;
    if (extremumTolerance == 0.0) {
        extremumTolerance = 1e-16;
    }

    // A negative setting samples nothing; a huge one is limited to what can be shown.
    const int width = std::max(rect.right, 0);
    sampleCount = samples != 0 ? std::clamp(samples, 0, kMaxSampleCount)
                               : std::min(width, kMaxSampleCount);

    xStep = (xTo - xFrom) / sampleCount;
    xPerPixel = (xTo - xFrom) / rect.right;
    yPerPixel = (yTop - yBottom) / rect.bottom;
    xScale = CScreenScale(xPerPixel);
    yScale = CScreenScale(yPerPixel);
}

bool CGraphEnvironment::WorldToScreen(ScreenPoint& p, const WorldPoint& w, bool oblique) const {
    double u = w.x;
    double v = w.y;
    if (oblique) {
        u = w.y - w.x * std::sin(kObliqueAngle);
        v = w.z - w.x * std::cos(kObliqueAngle);
    }
    p = PlaneToScreen(u, v);
    return true;
}

bool CGraphEnvironment::ScreenToWorld(double& x, double& y, ScreenPoint p) const {
    x = p.x * xPerPixel + xFrom;
    y = yTop - p.y * yPerPixel;
    return true;
}

COrvImageObject* CGraphEnvironment::AddObject(std::unique_ptr<COrvImageObject> obj) {
    for (const auto& listed : objects) {
        if (listed->IsSameAs(*obj)) {
            return listed.get();
        }
    }
    objects.push_front(std::move(obj));
    dirty = true;
    return objects.front().get();
}

void CGraphEnvironment::RemoveObject(COrvImageObject* obj) {
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [obj](const auto& listed) { return listed.get() == obj; });
    if (it != objects.end()) {
        if (hitIndex) {
            hitIndex->Forget(obj);
        }
        objects.erase(it);
    }
    dirty = true;
}

void CGraphEnvironment::ClearObjects() {
    if (hitIndex) {
        for (const auto& listed : objects) {
            hitIndex->Forget(listed.get());
        }
    }
    objects.clear();
    dirty = true;
}

void CGraphEnvironment::SetGame(std::unique_ptr<COrvGameTemplate> newGame) {
    game.reset();
    game = std::move(newGame);
}

bool CGraphEnvironment::IsGameRunning() const {
    return game != nullptr && game->IsRunning();
}

bool CGraphEnvironment::IsListed(const COrvImageObject* obj) const {
    return std::any_of(objects.begin(), objects.end(),
                       [obj](const auto& listed) { return listed.get() == obj; });
}
