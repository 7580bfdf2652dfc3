#include "plot/SampleRun.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "surface/DrawSurface.h"
#include "surface/PolylineSimplifier.h"

CSampleRun::CSampleRun(CGraphEnvironment& env, COrvImageObject* object, CDrawSurface& dc,
                       bool alongSegments)
    : env(env),
      object(object),
      dc(dc),
      index(env.RegistrationIndex()),
      alongSegments(alongSegments) {
    if (const std::optional<int> width = dc.ColumnMergeWidth()) {
        merger.emplace(*width);
    }
}

namespace {

// How far from the drawn line a dropped vertex of a clear-style curve may lie, in pixels:
// within what truncating the samples to whole pixels moves them already.
constexpr double kSmoothTolerance = 0.5;

// Segments in one piece of a clear-style curve. Qt's antialiased fill of a wide stroke goes
// through the whole outline again for every band of rows its buffer holds, so a long curve
// costs several times its pieces; the round ends of two pieces meet as the round join
// between them would.
constexpr std::size_t kSegmentsPerPiece = 16;

void PolylineInPieces(CDrawSurface& dc, std::span<const ScreenPoint> points) {
    for (std::size_t first = 0; first + 1 < points.size(); first += kSegmentsPerPiece) {
        const std::size_t count = std::min(kSegmentsPerPiece + 1, points.size() - first);
        dc.Polyline(points.subspan(first, count));
    }
}

// The coordinates that fall into cell k of an axis: the division toward zero puts -9 ... 9
// into cell 0.
int CellStart(int k) {
    return k == 0 ? -(CHitTestIndex::kCellSize - 1) : k * CHitTestIndex::kCellSize;
}
int CellEnd(int k) {
    return k * CHitTestIndex::kCellSize + CHitTestIndex::kCellSize - 1;
}

}  // namespace

void CSampleRun::RegisterInNewCell(ScreenPoint p) {
    if (index == nullptr) {
        return;
    }
    if (index->CellIndex(p) < 0) {
        cellLeft = 0;
        cellRight = -1;
        return;
    }
    index->Register(object, p);
    const int column = p.x / CHitTestIndex::kCellSize;
    const int row = p.y / CHitTestIndex::kCellSize;
    cellLeft = CellStart(column);
    cellRight = CellEnd(column);
    cellTop = CellStart(row);
    cellBottom = CellEnd(row);
}

void CSampleRun::RegisterSegment(ScreenPoint from, ScreenPoint to) {
    if (index == nullptr) {
        return;
    }
    // Both ends are in the rows of the picture; a line far beyond its sides is cut to them
    // first, so the walk below stays as short as the picture is wide.
    double x0 = from.x;
    double y0 = from.y;
    double x1 = to.x;
    double y1 = to.y;
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    const ScreenRect& bounds = index->Bounds();
    const double left = bounds.left;
    const double right = bounds.right;
    if (x1 < left || x0 > right) {
        return;
    }
    if (x0 < left) {
        y0 += (y1 - y0) * (left - x0) / (x1 - x0);
        x0 = left;
    }
    if (x1 > right) {
        y1 -= (y1 - y0) * (x1 - right) / (x1 - x0);
        x1 = right;
    }
    // Steps of half a cell miss no cell the line passes.
    const double length = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    const int steps = static_cast<int>(std::ceil(length / (CHitTestIndex::kCellSize / 2.0)));
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        Register({static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
                  static_cast<int>(std::lround(y0 + (y1 - y0) * t))});
    }
}

void CSampleRun::EndRun() {
    if (runLength == 0) {
        return;
    }
    runLength = 0;
    if (merger) {
        dc.Polyline(merger->Finish());
    } else if (env.IsClearStyle() && points.size() > 2) {
        // The clear style's wide smooth stroke: its round joins cost, and a fraction of a
        // pixel off the line does not show.
        PolylineInPieces(dc, SimplifyPolyline(points, kSmoothTolerance));
        points.clear();
    } else {
        dc.Polyline(points);
        points.clear();
    }
}
