#include "curves/ParamCurve3D.h"

#include <vector>

#include "base/Text.h"
#include "plot/GraphEnvironment.h"
#include "plot/WorkSharing.h"
#include "surface/DrawSurface.h"

COrvImageParam3D::COrvImageParam3D(COLORREF c, std::string_view x, std::string_view y,
                                   std::string_view z, double from, double to)
    : COrvImageParam("3D Param Equation", c, x, y, from, to),
      textZ(CutUtf8(z, kMaxFormulaBytes)),
      exprZ(textZ) {}

bool COrvImageParam3D::IsSameAs(const COrvImageObject& other) const {
    return COrvImageParam::IsSameAs(other) &&
           EqualsIgnoreCase(static_cast<const COrvImageParam3D&>(other).textZ, textZ);
}

int COrvImageParam3D::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) {
    // No subdivision: the detail is the sample count alone. The environment keeps the count
    // within what can be shown.
    const int n = env.SampleCount();
    if (n < 1) {
        return 0;
    }
    CScopedPen pen(dc, CPen{color, env.CurveWidth()});
    std::vector<ScreenPoint> screen(static_cast<std::size_t>(n));
    std::vector<WorldPoint> world(static_cast<std::size_t>(n));
    // Signed: a range typed backwards is sampled backwards.
    const double step = (tTo - tFrom) / n;
    // Each sample on its own (evaluation is pure): a long row is shared with a second thread.
    ShareRanges(world.size(), kSamplesPerShare, [&](std::size_t from, std::size_t to) {
        env.Progress(from, world.size());
        for (std::size_t i = from; i < to; ++i) {
            const double t = static_cast<int>(i) * step + tFrom;
            world[i] = WorldPoint{GetX(t), GetY(t), GetZ(t)};
            env.WorldToScreen(screen[i], world[i], true);
        }
    });
    env.DrawSamples(this, dc, screen, world, color, highlight);
    return 0;
}

