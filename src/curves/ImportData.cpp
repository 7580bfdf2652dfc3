#include "curves/ImportData.h"

#include <vector>

#include "base/Text.h"
#include "plot/GraphEnvironment.h"
#include "plot/SampleRun.h"
#include "surface/DrawSurface.h"

std::string DataFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return "Unknown";
    }
    return CutUtf8(path.substr(slash + 1), COrvImageImportData::kMaxNameBytes);
}

COrvImageImportData::COrvImageImportData(COLORREF c, const std::string& path) : color(c) {
    data.Load(path);
    name = DataFileName(path);
}

bool COrvImageImportData::IsSameAs(const COrvImageObject& other) const {
    return other.Kind() == PlotType::ImportData &&
           EqualsIgnoreCase(static_cast<const COrvImageImportData&>(other).name, name);
}

int COrvImageImportData::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) {
    const int n = data.Count();
    if (n == 0) {
        return 0;
    }
    CScopedPen pen(dc, CPen{color, 1});
    if (!highlight) {
        // One pass over the points, mapped as they are drawn: no copies of millions of them.
        CSampleRun run(env, this, dc);
        for (const DataPoint& p : data.Points()) {
            run.Add(env.PlaneToScreen(p.x, p.y),
                    CGraphEnvironment::IsValidNumber(p.x) && CGraphEnvironment::IsValidNumber(p.y));
        }
        run.Finish();
        return 0;
    }
    std::vector<ScreenPoint> screen(static_cast<std::size_t>(n));
    std::vector<WorldPoint> world(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        world[i] = WorldPoint{data.Points()[i].x, data.Points()[i].y, 0.0};
        env.WorldToScreen(screen[i], world[i], false);
    }
    env.DrawSamples(this, dc, screen, world, color, highlight);
    return 0;
}

std::unique_ptr<COrvImageImportData> BuildImportData(const std::string& path) {
    return std::make_unique<COrvImageImportData>(0, path);
}
