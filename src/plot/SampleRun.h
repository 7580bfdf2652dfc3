// The drawing of sampled points handed over one at a time, as DrawRun draws them: every
// drawable sample is registered in the hover index, and each run of drawable samples between
// the others is drawn as one polyline, first merged (CPolylineMerger) where the surface allows
// it without a change to any pixel.
#pragma once

#include <optional>
#include <vector>

#include "plot/GraphEnvironment.h"
#include "surface/PolylineMerger.h"

class CSampleRun {
public:
    // With `alongSegments`, the hover index gets every cell the line between two samples
    // passes, not only the samples' own: for points far apart, as imported data may be.
    CSampleRun(CGraphEnvironment& env, COrvImageObject* object, CDrawSurface& dc,
               bool alongSegments = false);
    CSampleRun(const CSampleRun&) = delete;
    CSampleRun& operator=(const CSampleRun&) = delete;

    // The next sample: its screen point, and whether its world coordinates are numbers.
    void Add(ScreenPoint p, bool finite) {
        if (finite && env.IsInVerticalRange(p)) {
            if (alongSegments && runLength > 0) {
                RegisterSegment(last, p);
            }
            Register(p);
            Extend(p);
            last = p;
        } else {
            EndRun();
        }
    }
    // Draws what is left of the last run.
    void Finish() { EndRun(); }

private:
    void Register(ScreenPoint p) {
        // Another sample in the cell registered last would find this object at the head of
        // the cell's list and add nothing; only a new cell needs the index.
        if (p.x < cellLeft || p.x > cellRight || p.y < cellTop || p.y > cellBottom) {
            RegisterInNewCell(p);
        }
    }
    void RegisterInNewCell(ScreenPoint p);
    // The cells between two samples of a run, the samples' own excepted.
    void RegisterSegment(ScreenPoint from, ScreenPoint to);
    void Extend(ScreenPoint p) {
        ++runLength;
        if (merger) {
            merger->Add(p);
        } else {
            points.push_back(p);
        }
    }
    void EndRun();

    CGraphEnvironment& env;
    COrvImageObject* object;
    CDrawSurface& dc;
    CHitTestIndex* index;
    // The points of the cell registered last (none before the first, or after one outside).
    int cellLeft = 0;
    int cellRight = -1;
    int cellTop = 0;
    int cellBottom = -1;
    std::optional<CPolylineMerger> merger;
    std::vector<ScreenPoint> points;  // the current run, when it is not merged
    std::size_t runLength = 0;
    bool alongSegments = false;
    ScreenPoint last{};  // the run's last sample
};
