#include "curves/CurveRange.h"

#include <cmath>
#include <cstdlib>

#include "plot/GraphEnvironment.h"

namespace {

constexpr int kSamplesPerCall = 8;
constexpr long long kJumpPixels = 5;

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
          left(static_cast<long long>(env.ClientRect().left) - kJumpPixels),
          right(static_cast<long long>(env.ClientRect().right) + kJumpPixels) {}

    // Draws [a, b] with at most `budget` samples (at least eight) and returns those taken.
    long long Draw(double a, double b, int depth, long long budget) {
        taken += kSamplesPerCall;
        env.Progress(static_cast<std::size_t>(taken), static_cast<std::size_t>(kMaxCurveSamples));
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
            if (NeedsRefinement(s[i - 1], s[i])) {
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
    // Neighbours far apart with one of them within the height of the picture, unless both lie
    // beyond the same side edge, where the line between them cannot be seen either.
    bool NeedsRefinement(ScreenPoint p, ScreenPoint q) const {
        if (!IsJump(p, q) || !(env.IsInVerticalRange(p) || env.IsInVerticalRange(q))) {
            return false;
        }
        const bool leftOf = p.x < left && q.x < left;
        const bool rightOf = p.x > right && q.x > right;
        return !leftOf && !rightOf;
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
    long long left;   // refinement is of no use left of this
    long long right;  // or right of this
    long long taken = 0;  // samples so far, for the progress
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
