#include "plot/SampleRun.h"

#include "surface/DrawSurface.h"

CSampleRun::CSampleRun(CGraphEnvironment& env, COrvImageObject* object, CDrawSurface& dc)
    : env(env), object(object), dc(dc), index(env.RegistrationIndex()) {
    if (const std::optional<int> width = dc.ColumnMergeWidth()) {
        merger.emplace(*width);
    }
}

namespace {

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

void CSampleRun::EndRun() {
    if (runLength == 0) {
        return;
    }
    runLength = 0;
    if (merger) {
        dc.Polyline(merger->Finish());
    } else {
        dc.Polyline(points);
        points.clear();
    }
}
