/*
 * Samples a function curve across the view and works out the labels it carries: the y-intercept,
 * the roots and the extrema, each root and extremum refined by repeated subdivision. PrepareDraw
 * can do this layout ahead of the paint, and Draw uses it only when its sample settings still
 * match the environment's; otherwise Draw lays out again. Roots and extrema share one refinement
 * loop that differs only in its bracket test and its closeness test. FindRootOf and FindExtremumOf
 * run the same searches on any function of x.
 */
#include "plot/FunctionCurve.h"

#include <cmath>
#include <vector>

#include "plot/GraphEnvironment.h"
#include "plot/ScreenMath.h"
#include "plot/WorkSharing.h"
#include "base/Text.h"
#include "surface/DrawSurface.h"

// formula is declared before expression, so the expression is parsed from the text as already cut;
// reordering the members would break this.
COrvImageFunction::COrvImageFunction(COLORREF c, std::string_view text)
    : formula(CutUtf8(text, kMaxFormulaBytes)), color(c), expression(formula) {}

bool COrvImageFunction::IsSameAs(const COrvImageObject& other) const {
    if (other.GetTypeId() != GetTypeId()) {
        return false;
    }
    // The type check comes first so that the cast is valid. Formulas that differ only in letter
    // case count as the same curve, and AddObject then returns the one already listed.
    return EqualsIgnoreCase(static_cast<const COrvImageFunction&>(other).formula, formula);
}

namespace {

// 17 parts give 18 samples, s[0] to s[17]; the bracket tests look at each interior sample j from 1
// to 16 together with its two neighbours.
constexpr int kSubdivisions = 17;

// Where a bracket lies among the 18 samples of one subdivision, or 0 for none.
using BracketTest = int (*)(const WorldPoint* s);

// Looks for a sign change between s[j - 1] and s[j + 1] around j, skipping a pair that is exactly
// 0 at both s[j - 1] and s[j]. For y = x on [-1, 1], s[7] < 0 < s[9], so j = 8 is returned.
int RootBracket(const WorldPoint* s) {
    for (int j = 1; j < kSubdivisions; ++j) {
        if (!(s[j - 1].y == 0 && s[j].y == 0) && SignsDiffer(s[j - 1].y, s[j + 1].y)) {
            return j;
        }
    }
    return 0;
}

// An extremum is a sample whose differences with both neighbours are non-zero and of opposite
// sign; a run of equal samples is passed over.
int ExtremumBracket(const WorldPoint* s) {
    for (int j = 1; j < kSubdivisions; ++j) {
        if (s[j - 1].y != s[j].y && s[j + 1].y != s[j].y &&
            SignsDiffer(s[j].y - s[j - 1].y, s[j + 1].y - s[j].y)) {
            return j;
        }
    }
    return 0;
}

// The subdivision both searches share, on any function of x; `closeEnough` decides when a
// chosen sample is final.
template <typename CloseEnough>
SearchOutcome Refine(int depth, const SampledFunction& function, WorldPoint lo, WorldPoint hi,
                     WorldPoint& out, BracketTest bracket, CloseEnough closeEnough) {
    // Tells a failure after at least one bracket (out already holds a sample) from a failure at
    // the first subdivision (out untouched).
    bool chosen = false;
    for (; depth > 0; --depth) {
        WorldPoint s[kSubdivisions + 1];
        const double step = (hi.x - lo.x) / kSubdivisions;
        for (int i = 0; i <= kSubdivisions; ++i) {
            s[i].x = lo.x + i * step;
            s[i].y = function(s[i].x);
        }
        const int j = bracket(s);
        if (j == 0) {
            return chosen ? SearchOutcome::FailedDeeper : SearchOutcome::FailedAtFirst;
        }
        out = s[j];
        chosen = true;
        // Otherwise the next subdivision spans the chosen sample's two neighbours, 2/17 of the
        // current interval.
        if (closeEnough(s, j)) {
            return SearchOutcome::Found;
        }
        lo = s[j - 1];
        hi = s[j + 1];
    }
    // Running out of depth also counts as Found, with out at the last sample chosen.
    return SearchOutcome::Found;
}

// The label of a root or extremum beside the sample where it was found.
void AddPointLabel(const CGraphEnvironment& env, std::vector<CPlotLabel>& labels, ScreenPoint at,
                   int dx, const WorldPoint& r) {
    ScreenPoint point;
    // point is where the root or extremum itself lies; the text goes beside the sample's screen
    // point at, offset dx across and 3 along y.
    env.WorldToScreen(point, r, false);
    labels.push_back(
        {OffsetScreen(at.x, dx), OffsetScreen(at.y, 3), env.FormatReadout(r.x, r.y), point});
}

}  // namespace

SearchOutcome FindRoot(const CGraphEnvironment& env, int depth, const CExpression& expression,
                       WorldPoint lo, WorldPoint hi, WorldPoint& out) {
    // Wrapping the expression as a function of x sends formulas and differences of curves through
    // the same search.
    return FindRootOf(env, depth, [&](double x) { return expression.Evaluate(x); }, lo, hi, out);
}

SearchOutcome FindExtremum(const CGraphEnvironment& env, int depth,
                           const CExpression& expression, WorldPoint lo, WorldPoint hi,
                           WorldPoint& out) {
    return FindExtremumOf(env, depth, [&](double x) { return expression.Evaluate(x); }, lo, hi,
                          out);
}

std::vector<const COrvImageFunction*> ListedFunctions(const CGraphEnvironment& env) {
    std::vector<const COrvImageFunction*> functions;
    for (const auto& object : env.Objects()) {
        if (object->Kind() == PlotType::Function) {
            functions.push_back(static_cast<const COrvImageFunction*>(object.get()));
        }
    }
    return functions;
}

bool SignsDiffer(double a, double b) {
    // With a zero the product is exact, so it is used: 0 beside any number counts as a change,
    // while 0 beside NaN or infinity gives NaN, which fails <=. Otherwise only the signs are
    // compared, so a NaN never counts.
    if (a == 0 || b == 0) {
        return a * b <= 0;
    }
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

SearchOutcome FindRootOf(const CGraphEnvironment& env, int depth, const SampledFunction& function,
                         WorldPoint lo, WorldPoint hi, WorldPoint& out) {
    return Refine(depth, function, lo, hi, out, RootBracket, [&](const WorldPoint* s, int j) {
        // A root is final once |f| at the chosen sample is within the environment's root
        // tolerance.
        return std::fabs(s[j].y) <= env.RootTolerance();
    });
}

SearchOutcome FindExtremumOf(const CGraphEnvironment& env, int depth,
                             const SampledFunction& function, WorldPoint lo, WorldPoint hi,
                             WorldPoint& out) {
    return Refine(depth, function, lo, hi, out, ExtremumBracket,
                  [&](const WorldPoint* s, int j) {
                      // An extremum is final once its two neighbours differ by no more than the
                      // extremum tolerance, which Prepare sets to the square of the root
                      // tolerance.
                      return std::fabs(s[j + 1].y - s[j - 1].y) <= env.ExtremumTolerance();
                  });
}

COrvImageFunction::CLayout COrvImageFunction::LayOut(const CGraphEnvironment& env) const {
    CLayout layout;
    layout.settings = env.SampleSettings();
    const int n = env.SampleCount();
    // With no samples the layout is empty, but its settings still record the paint it was made
    // for.
    if (n <= 0) {
        return layout;
    }
    std::vector<ScreenPoint>& screen = layout.screen;
    std::vector<WorldPoint>& world = layout.world;
    std::vector<CPlotLabel>& labels = layout.labels;
    screen.resize(static_cast<std::size_t>(n));
    world.resize(static_cast<std::size_t>(n));
    // Each sample is computed on its own (evaluation is pure), so a long row is shared with a
    // second thread.
    ShareRanges(world.size(), kSamplesPerShare, [&](std::size_t from, std::size_t to) {
        env.Progress(from, world.size());
        for (std::size_t i = from; i < to; ++i) {
            // x is computed from the index rather than by adding steps, so rounding does not build
            // up along the row.
            world[i].x = static_cast<int>(i) * env.XStep() + env.XFrom();
            world[i].y = expression.Evaluate(world[i].x);
            env.WorldToScreen(screen[i], world[i], false);
        }
    });

    // Labels first, so that the curve passes over them. Samples 0, 1 and n - 1 are never
    // label positions.
    const int middle = n / 2;
    // Each test reads l - 1 and l + 1. After a label, ++l skips the next sample so that one
    // crossing is not labelled twice.
    for (int l = 2; l < n - 1; ++l) {
        env.Progress(static_cast<std::size_t>(l), static_cast<std::size_t>(n));
        const double before = world[l - 1].y;
        const double here = world[l].y;
        const double after = world[l + 1].y;
        // Labels in the right half are offset by +5 pixels, those in the left half by -5.
        const int dx = l > middle ? 5 : -5;

        // The sample within one step of x = 0 stands for the y-intercept, which is then evaluated
        // exactly at 0, and only when that sample's value is valid.
        if (std::fabs(world[l].x) <= env.XStep() && CGraphEnvironment::IsValidNumber(here)) {
            const double y0 = expression.Evaluate(0);
            ScreenPoint p;
            env.WorldToScreen(p, WorldPoint{0, y0, 0}, false);
            labels.push_back(
                {OffsetScreen(p.x, 5), OffsetScreen(p.y, 3), env.FormatReadout(0, y0), p});
            ++l;
            continue;
        }
        // A sign change between l - 1 and l is refined between l - 1 and l + 1. Once this test
        // passes, the extremum test is skipped for this sample whether or not a label came of it.
        if (SignsDiffer(before, here) && !(before == 0 && here == 0)) {
            WorldPoint r;
            const SearchOutcome outcome =
                FindRoot(env, kRootSearchDepth, expression, world[l - 1], world[l + 1], r);
            if (outcome != SearchOutcome::FailedAtFirst &&
                CGraphEnvironment::IsValidNumber(r.y)) {
                AddPointLabel(env, labels, screen[l], dx, r);
                ++l;
            }
            continue;
        }
        // The same test as ExtremumBracket, on the three samples around l. There is no ++l here,
        // so the next sample is still tested.
        if (before != here && after != here && SignsDiffer(after - here, here - before)) {
            WorldPoint r;
            const SearchOutcome outcome =
                FindExtremum(env, kExtremumSearchDepth, expression, world[l - 1], world[l + 1], r);
            if (outcome != SearchOutcome::FailedAtFirst &&
                CGraphEnvironment::IsValidNumber(r.y)) {
                AddPointLabel(env, labels, screen[l], dx, r);
            }
        }
    }

    return layout;
}

void COrvImageFunction::PrepareDraw(const CGraphEnvironment& env) {
    prepared = LayOut(env);
}

int COrvImageFunction::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) {
    CScopedPen pen(dc, CPen{color, env.CurveWidth()});
    if (env.SampleCount() <= 0) {
        return 0;
    }
    // The prepared layout is used only when it was made for the same sample settings. Otherwise,
    // as when PrepareDraw did not run, the layout is worked out now.
    CLayout layout = prepared && prepared->settings == env.SampleSettings()
                         ? std::move(*prepared)
                         : LayOut(env);
    // Cleared in every case, so a later Draw lays out anew unless PrepareDraw runs again.
    prepared.reset();
    for (const CPlotLabel& label : layout.labels) {
        env.DrawLabel(dc, label.x, label.y, label.text, label.at);
    }
    env.DrawSamples(this, dc, layout.screen, layout.world, color, highlight);
    return 0;
}

std::optional<CLegendEntry> COrvImageFunction::LegendEntry() const {
    // The legend shows the formula as the constructor cut it.
    return CLegendEntry{color, "y = " + formula};
}
