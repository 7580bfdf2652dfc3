#include "plot/GraphEnvironment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "plot/GameTemplate.h"
#include "plot/ScreenMath.h"

CGraphEnvironment::CGraphEnvironment() = default;

CGraphEnvironment::~CGraphEnvironment() {
    // A running game stops itself and marks the picture stale: it goes while all is intact.
    game.reset();
    // Entries of the index refer to the objects: drop the index first.
    hitIndex.reset();
    completeIndex.reset();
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

    const bool same = HasPictureFor(
        rect, CViewSettings{newXFrom, newXTo, newYTop, newYBottom, samples, newDecimals});
    if (same) {
        unchanged = true;
    } else {
        // The index of the last complete rendering is kept until the new one is complete,
        // for a rendering that is cancelled.
        if (!completeIndex) {
            completeIndex = std::move(hitIndex);
        }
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

bool CGraphEnvironment::HasPictureFor(const ScreenRect& rect, const CViewSettings& s) const {
    // The sample setting is compared with the previous setting rather than with the
    // resulting count, so that switching back to automatic sampling renders anew.
    return !dirty && rect.right == clientRect.right && rect.bottom == clientRect.bottom &&
           s == Settings() && hitIndex != nullptr;
}

CGraphEnvironment::CPaintState CGraphEnvironment::PaintState() const {
    return {
        decimals,  sampleCount, sampleSetting, clientRect,       xFrom, xTo, xStep, yTop, yBottom,
        xPerPixel, yPerPixel,   rootTolerance, extremumTolerance};
}

void CGraphEnvironment::RestorePaintState(const CPaintState& state) {
    decimals = state.decimals;
    sampleCount = state.sampleCount;
    sampleSetting = state.sampleSetting;
    clientRect = state.clientRect;
    xFrom = state.xFrom;
    xTo = state.xTo;
    xStep = state.xStep;
    yTop = state.yTop;
    yBottom = state.yBottom;
    xPerPixel = state.xPerPixel;
    yPerPixel = state.yPerPixel;
    rootTolerance = state.rootTolerance;
    extremumTolerance = state.extremumTolerance;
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
    TakeObject(obj);
}

std::unique_ptr<COrvImageObject> CGraphEnvironment::TakeObject(COrvImageObject* obj) {
    dirty = true;
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [obj](const auto& listed) { return listed.get() == obj; });
    if (it == objects.end()) {
        return nullptr;
    }
    ForgetEverywhere(obj);
    std::unique_ptr<COrvImageObject> taken = std::move(*it);
    objects.erase(it);
    return taken;
}

void CGraphEnvironment::ForgetEverywhere(const COrvImageObject* obj) {
    // The index of the last complete picture too: a cancelled rendering brings it back.
    for (CHitTestIndex* index : {hitIndex.get(), completeIndex.get()}) {
        if (index != nullptr) {
            index->Forget(obj);
        }
    }
}

COrvImageObject* CGraphEnvironment::InsertObject(std::size_t position,
                                                 std::unique_ptr<COrvImageObject> obj) {
    dirty = true;
    auto at = objects.begin();
    std::advance(at, std::min(position, objects.size()));
    return objects.insert(at, std::move(obj))->get();
}

std::size_t CGraphEnvironment::PositionOf(const COrvImageObject* obj) const {
    const auto it = std::find_if(objects.begin(), objects.end(),
                                 [obj](const auto& listed) { return listed.get() == obj; });
    return static_cast<std::size_t>(std::distance(objects.begin(), it));
}

void CGraphEnvironment::ClearObjects() {
    for (const auto& listed : objects) {
        ForgetEverywhere(listed.get());
    }
    objects.clear();
    dirty = true;
}

void CGraphEnvironment::SetDisplayOptions(const CDisplayOptions& options) {
    if (options != display) {
        display = options;
        dirty = true;
    }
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
