/*
 * Builds imported-data objects, either from a file or from points already read, and matches them
 * by name, draws them and names them for the legend. Draw takes one of two paths. Without
 * highlight, it streams each point straight through a CSampleRun. With highlight, it maps every
 * point into screen and world arrays and hands them to env.DrawSamples.
 */
#include "curves/ImportData.h"
#include "curves/ObjectRow.h"

#include <vector>

#include "base/Text.h"
#include "plot/GraphEnvironment.h"
#include "plot/SampleRun.h"
#include "surface/DrawSurface.h"

// Takes everything after the last "/": "a/b/c.txt" gives "c.txt", a path ending in "/" gives an
// empty text, and "c.txt" gives "Unknown".
std::string DataFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return "Unknown";
    }
    return CutUtf8(path.substr(slash + 1), COrvImageImportData::kMaxNameBytes);
}

// Load runs before the name is set, so if it throws, no object is left behind.
COrvImageImportData::COrvImageImportData(COLORREF c, const std::string& path) : color(c) {
    data.Load(path);
    name = DataFileName(path);
}

COrvImageImportData::COrvImageImportData(COLORREF c, std::string_view listedName,
                                         CPointData points)
    : name(CutUtf8(listedName, kMaxNameBytes)), data(std::move(points)), color(c) {}

// Kind is checked first, so the cast is made only on imported data.
bool COrvImageImportData::IsSameAs(const COrvImageObject& other) const {
    return other.Kind() == PlotType::ImportData &&
           EqualsIgnoreCase(static_cast<const COrvImageImportData&>(other).name, name);
}

int COrvImageImportData::Draw(CGraphEnvironment& env, CDrawSurface& dc, bool highlight) {
    const int n = data.Count();
    // An empty set returns before any pen is selected.
    if (n == 0) {
        return 0;
    }
    CScopedPen pen(dc, CPen{color, env.CurveWidth()});
    if (!highlight) {
        // One pass over the points, mapped as they are drawn: no copies of millions of them.
        // Progress is asked as the points go by, so a long drawing can be cancelled.
        // Points may lie far apart: the pointer finds the line between them too.
        CSampleRun run(env, this, dc, true);
        std::size_t done = 0;
        for (const DataPoint& p : data.Points()) {
            env.Progress(done++, static_cast<std::size_t>(n));
            // A point counts as valid only when both of its coordinates are valid numbers.
            run.Add(env.PlaneToScreen(p.x, p.y),
                    CGraphEnvironment::IsValidNumber(p.x) && CGraphEnvironment::IsValidNumber(p.y));
        }
        run.Finish();
        return 0;
    }
    // The highlighted path holds two copies of all n points, with z set to 0.
    std::vector<ScreenPoint> screen(static_cast<std::size_t>(n));
    std::vector<WorldPoint> world(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        env.Progress(static_cast<std::size_t>(i), static_cast<std::size_t>(n));
        world[i] = WorldPoint{data.Points()[i].x, data.Points()[i].y, 0.0};
        env.WorldToScreen(screen[i], world[i], false);
    }
    env.DrawSamples(this, dc, screen, world, color, highlight);
    return 0;
}

std::unique_ptr<COrvImageImportData> BuildImportData(const std::string& path) {
    // Colour 0 is black, and errors from the file load pass out to the caller.
    return std::make_unique<COrvImageImportData>(0, path);
}

std::optional<CLegendEntry> COrvImageImportData::LegendEntry() const {
    // The legend shows the same text as the list row: the object's name.
    return CLegendEntry{Color(), DescribeObject(*this).expression};
}
