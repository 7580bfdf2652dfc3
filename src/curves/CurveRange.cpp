#include "curves/CurveRange.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plot/GraphEnvironment.h"

namespace {

constexpr int kSamplesPerCall = 8;
constexpr long long kJumpPixels = 5;
// Beyond an edge by this much a point lies outside the hover index and out of reach of every
// pen, the widest being 5 pixels.
constexpr long long kBeyondPixels = 10;

// Five pixels or more apart on either axis; off-picture sentinels take part without overflow.
bool IsJump(ScreenPoint p, ScreenPoint q) {
    return std::llabs(static_cast<long long>(p.x) - q.x) >= kJumpPixels ||
           std::llabs(static_cast<long long>(p.y) - q.y) >= kJumpPixels;
}

class CRangeDrawing {
public:
    CRangeDrawing(COrvImageObject* object, const CPlaneCurve& curve, COLORREF color,
                  CGraphEnvironment& env, CDrawSurface& dc, bool highlight)
        : object(object),
          curve(curve),
          color(color),
          env(env),
          dc(dc),
          highlight(highlight),
          left(static_cast<long long>(env.ClientRect().left) - kBeyondPixels),
          right(static_cast<long long>(env.ClientRect().right) + kBeyondPixels) {}

    // Draws [a, b] with at most `budget` samples (at least eight) and returns those taken.
    long long Draw(double a, double b, int depth, long long budget) {
        sampled += kSamplesPerCall;
        env.Progress(static_cast<std::size_t>(sampled),
                     static_cast<std::size_t>(kMaxCurveSamples));
        const double step = std::fabs(b - a) / 7;
        double t[kSamplesPerCall];
        WorldPoint w[kSamplesPerCall];
        ScreenPoint s[kSamplesPerCall];
        for (int i = 0; i < kSamplesPerCall; ++i) {
            t[i] = a + i * step;
            w[i].x = curve.GetX(t[i]);
            w[i].y = curve.GetY(t[i]);
            env.WorldToScreen(s[i], w[i], false);
        }
        int splits[kSamplesPerCall];
        int splitCount = 0;
        for (int i = 1; i < kSamplesPerCall; ++i) {
            if (NeedsRefinement(s[i - 1], s[i], t[i - 1], t[i])) {
                splits[splitCount++] = i;
            }
        }

        long long used = kSamplesPerCall;
        long long spare = budget - kSamplesPerCall;
        int start = 0;
        for (int k = 0; k < splitCount; ++k) {
            const int i = splits[k];
            DrawRun(s, w, start, i);
            // Each stretch still to refine may use an equal part of what is left; what one
            // does not need goes to those after it.
            const long long share = spare / (splitCount - k);
            if (depth < kMaxCurveDepth && share >= kSamplesPerCall) {
                const long long taken = Draw(t[i] - step, t[i], depth + 1, share);
                spare -= taken;
                used += taken;
            }
            start = i;
        }
        DrawRun(s, w, start, kSamplesPerCall);
        return used;
    }

private:
    // Neighbours far apart with one of them within the height of the picture. Two beyond the
    // same side edge are refined too, unless the curve provably stays beyond it in between: it
    // may come back into the picture.
    bool NeedsRefinement(ScreenPoint p, ScreenPoint q, double t0, double t1) const {
        if (!IsJump(p, q) || !(env.IsInVerticalRange(p) || env.IsInVerticalRange(q))) {
            return false;
        }
        const bool leftOf = p.x < left && q.x < left;
        const bool rightOf = p.x > right && q.x > right;
        return !(leftOf || rightOf) || !StaysBeyond(rightOf, t0, t1);
    }

    // Whether every point of the curve for t in [t0, t1] maps beyond the side edge, far enough
    // that neither a line nor the hover index can reach the picture from it.
    bool StaysBeyond(bool rightOfPicture, double t0, double t1) const {
        const std::optional<CInterval> x = curve.XBounds(WidenParameterRange(t0, t1));
        if (!x || env.XPerPixel() == 0 || !std::isfinite(env.XPerPixel())) {
            return false;
        }
        const double a = (x->lo - env.XFrom()) / env.XPerPixel();
        const double b = (x->hi - env.XFrom()) / env.XPerPixel();
        // A pixel of room for the rounding of the mapping; a point past the int range would
        // map to the off-picture sentinel, which is not beyond this edge.
        constexpr double kIntRange = 2e9;
        const double lo = std::min(a, b);
        const double hi = std::max(a, b);
        return rightOfPicture ? (lo > static_cast<double>(right) + 1 && hi < kIntRange)
                              : (hi < static_cast<double>(left) - 1 && lo > -kIntRange);
    }

    // The samples [from, to) as one run, when it has two or more.
    void DrawRun(const ScreenPoint* s, const WorldPoint* w, int from, int to) {
        if (to - from >= 2) {
            const auto n = static_cast<std::size_t>(to - from);
            env.DrawSamples(object, dc, {s + from, n}, {w + from, n}, color, highlight);
        }
    }

    COrvImageObject* object;
    const CPlaneCurve& curve;
    COLORREF color;
    CGraphEnvironment& env;
    CDrawSurface& dc;
    bool highlight;
    long long left;   // points left of this are beyond the left edge
    long long right;  // and right of this beyond the right edge
    long long sampled = 0;  // samples so far, for the progress
};

}  // namespace

long long DrawCurveRange(COrvImageObject* object, const CPlaneCurve& curve, COLORREF color,
                         CGraphEnvironment& env, CDrawSurface& dc, double a, double b,
                         bool highlight, long long budget) {
    if (budget < kSamplesPerCall) {
        return 0;
    }
    return CRangeDrawing(object, curve, color, env, dc, highlight).Draw(a, b, 0, budget);
}
