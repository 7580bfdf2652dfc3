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
          highlight_(highlight) {}

    // Draws [a, b] with at most `budget` samples (at least eight) and returns those taken.
    long long Draw(double a, double b, int depth, long long budget) {
        const double step = std::fabs(b - a) / 7;
        double t[kSamplesPerCall];
        WorldPoint w[kSamplesPerCall];
        ScreenPoint s[kSamplesPerCall];
        long long used = kSamplesPerCall;
        long long spare = budget - kSamplesPerCall;
        int start = 0;
        for (int i = 0; i < kSamplesPerCall; ++i) {
            t[i] = a + i * step;
            w[i].x = curve_.GetX(t[i]);
            w[i].y = curve_.GetY(t[i]);
            env_.WorldToScreen(s[i], w[i], false);
            if (i == 0 || !IsJump(s[i], s[i - 1]) ||
                !(env_.IsInVerticalRange(s[i]) || env_.IsInVerticalRange(s[i - 1]))) {
                continue;
            }
            DrawRun(s, w, start, i);
            // This stretch may use an equal part of what is left for the stretches from here
            // on; what it does not need goes to those after it.
            const long long share = spare / (kSamplesPerCall - i);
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
