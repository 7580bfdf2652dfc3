// The difference is sampled where the curves are, at xTo (which the curves leave out) and
// one step beyond each edge as well, so that a crossing at the very edge of the window is
// bracketed too; a crossing is kept when its point lies within the window, edges included.
#include "plot/Intersections.h"

#include <algorithm>
#include <cmath>

#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "plot/ScreenMath.h"

namespace {

std::vector<double> Samples(const CGraphEnvironment& env, const CExpression& f) {
    const int n = env.SampleCount();
    // y[k] at x_(k-1): x_-1 ... x_(n+1).
    std::vector<double> y(static_cast<std::size_t>(std::max(n, 0)) + 3);
    for (std::size_t k = 0; k < y.size(); ++k) {
        y[k] = f.Evaluate((static_cast<double>(k) - 1) * env.XStep() + env.XFrom());
    }
    return y;
}

// A crossing found at x, if its point lies in the window.
bool InView(const CGraphEnvironment& env, const CExpression& f, const CExpression& g, double x,
            double& y) {
    y = f.Evaluate(x);
    const double other = g.Evaluate(x);
    if (!std::isfinite(y) || !std::isfinite(other)) {
        return false;
    }
    // A point found on an edge may lie a rounding error beyond it: allow a thousandth of a
    // pixel.
    const auto within = [](double v, double a, double b, double slack) {
        return std::min(a, b) - slack <= v && v <= std::max(a, b) + slack;
    };
    return within(x, env.XFrom(), env.XTo(), std::fabs(env.XPerPixel()) * 1e-3) &&
           within(y, env.YBottom(), env.YTop(), std::fabs(env.YPerPixel()) * 1e-3);
}

std::vector<CCrossing> Crossings(const CGraphEnvironment& env, const CExpression& f,
                                 const CExpression& g, const std::vector<double>& fs,
                                 const std::vector<double>& gs) {
    std::vector<CCrossing> found;
    const int n = env.SampleCount();
    if (n <= 0 || fs.size() != gs.size()) {
        return found;
    }
    const SampledFunction difference = [&](double x) { return f.Evaluate(x) - g.Evaluate(x); };
    const auto point = [&](int k) {
        const double x = (k - 1) * env.XStep() + env.XFrom();
        return WorldPoint{x, fs[k] - gs[k], 0};
    };
    const auto keep = [&](int k, double x) {
        double y = 0;
        if (!InView(env, f, g, x, y)) {
            return false;
        }
        ScreenPoint p;
        env.WorldToScreen(p, WorldPoint{x, y, 0}, false);
        const int dx = k - 1 > n / 2 ? 5 : -5;  // beside the point, away from the middle
        found.push_back({x, y, {OffsetScreen(p.x, dx), OffsetScreen(p.y, 3)}, p});
        return true;
    };

    for (int k = 1; k <= n + 1; ++k) {
        const double before = fs[k - 1] - gs[k - 1];
        const double here = fs[k] - gs[k];
        const double after = fs[k + 1] - gs[k + 1];
        if (SignsDiffer(before, here) && !(before == 0 && here == 0)) {
            WorldPoint r;
            const SearchOutcome outcome =
                FindRootOf(env, kRootSearchDepth, difference, point(k - 1), point(k + 1), r);
            if (outcome != SearchOutcome::FailedAtFirst && keep(k, r.x)) {
                ++k;  // the next sample brackets the same crossing
            }
            continue;
        }
        if (before != here && after != here && SignsDiffer(after - here, here - before)) {
            WorldPoint r;
            const SearchOutcome outcome = FindExtremumOf(env, kExtremumSearchDepth, difference,
                                                         point(k - 1), point(k + 1), r);
            // An extremum of the difference at zero: the curves touch without crossing.
            if (outcome != SearchOutcome::FailedAtFirst && std::fabs(r.y) <= env.RootTolerance()) {
                keep(k, r.x);
            }
        }
    }
    return found;
}

}  // namespace

std::vector<CCrossing> FindCrossings(const CGraphEnvironment& env, const CExpression& f,
                                     const CExpression& g) {
    return Crossings(env, f, g, Samples(env, f), Samples(env, g));
}

void DrawIntersections(CGraphEnvironment& env, CDrawSurface& dc) {
    const std::vector<const COrvImageFunction*> functions = ListedFunctions(env);
    std::vector<std::vector<double>> samples;
    for (const COrvImageFunction* f : functions) {
        samples.push_back(Samples(env, f->Expression()));
    }
    for (std::size_t i = 0; i < functions.size(); ++i) {
        for (std::size_t j = i + 1; j < functions.size(); ++j) {
            for (const CCrossing& c :
                 Crossings(env, functions[i]->Expression(), functions[j]->Expression(), samples[i],
                           samples[j])) {
                env.DrawLabel(dc, c.label.x, c.label.y, env.FormatReadout(c.x, c.y), c.at);
            }
        }
    }
}
