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
        : object_(object),
          curve_(curve),
          color_(color),
          env_(env),
          dc_(dc),
          highlight_(highlight),
          left_(static_cast<long long>(env.clientRect.left) - kJumpPixels),
          right_(static_cast<long long>(env.clientRect.right) + kJumpPixels) {}

    // Draws [a, b] with at most `budget` samples (at least eight) and returns those taken.
    long long Draw(double a, double b, int depth, long long budget) {
        const double step = std::fabs(b - a) / 7;
        double t[kSamplesPerCall];
        WorldPoint w[kSamplesPerCall];
        ScreenPoint s[kSamplesPerCall];
        for (int i = 0; i < kSamplesPerCall; ++i) {
            t[i] = a + i * step;
            w[i].x = curve_.GetX(t[i]);
            w[i].y = curve_.GetY(t[i]);
            env_.WorldToScreen(s[i], w[i], false);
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
        if (!IsJump(p, q) || !(env_.IsInVerticalRange(p) || env_.IsInVerticalRange(q))) {
            return false;
        }
        const bool leftOf = p.x < left_ && q.x < left_;
        const bool rightOf = p.x > right_ && q.x > right_;
        return !leftOf && !rightOf;
    }

    // The samples [from, to) as one run, when it has two or more.
    void DrawRun(ScreenPoint* s, WorldPoint* w, int from, int to) {
        if (to - from >= 2) {
            env_.DrawSamples(object_, dc_, s + from, w + from, color_, highlight_, to - from);
        }
    }

    COrvImageObject* object_;
    const CPlaneCurve& curve_;
    COLORREF color_;
    CGraphEnvironment& env_;
    CDrawSurface& dc_;
    bool highlight_;
    long long left_;   // refinement is of no use left of this
    long long right_;  // or right of this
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
