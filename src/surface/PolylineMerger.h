// Shortens a polyline for the antialiased stroke of one pixel width through pixel centres
// (CPainterSurface on a raster picture) without changing a single pixel. Dense curves and data
// put many points into one pixel column; only the vertical segments between them are merged,
// and only where the pixels they leave are provably the ones the full polyline leaves.
//
// How that stroke paints a vertical segment between rows p < q of one column: half coverage
// (127 of 255) on rows p and q, full coverage on the rows between, and nothing elsewhere. A
// full blend sets a pixel to the pen colour, and blending the pen colour at half coverage over
// itself gives it back exactly; eight half blends in a row reach a value that further ones no
// longer change. So what a column's vertical segments do to a pixel is fixed by whether some
// segment covers it fully and, where none does, by how many segment ends (up to eight) meet on
// it: its signature. The points of a column are replaced by fewer with the same signature, the
// first and last point of the column kept, so the segments into and out of the column are the
// same. The first and the last segment of the polyline carry the stroke's caps and are kept as
// they are, and columns outside the picture keep only their first and last point.
#pragma once

#include <span>
#include <vector>

#include "surface/Gdi.h"

class CPolylineMerger {
public:
    // Points in the columns 0 ... pictureWidth - 1 can be seen; the others cannot.
    explicit CPolylineMerger(int pictureWidth) : width(pictureWidth) {}

    // The next point of the polyline.
    void Add(ScreenPoint p) {
        if (p.x == runX && !run.empty()) {  // one more point of the current column
            ++pointsIn;
            ++added;
            last = p;
            lastPushed = p.y != run.back();  // a repeated point draws nothing
            if (lastPushed) {
                run.push_back(p.y);
            }
            return;
        }
        AddToNewColumn(p);
    }
    // The merged polyline of the points added since the last Finish; the merger then starts
    // a new polyline. The span is valid until the next Add.
    std::span<const ScreenPoint> Finish();

    // How many points were added and how many came out, since construction.
    long long PointsIn() const { return pointsIn; }
    long long PointsOut() const { return pointsOut; }

private:
    void AddToNewColumn(ScreenPoint p);
    // Emits the column's points from `run` (duplicates removed), its first and last point kept.
    void EmitColumn(int x, std::span<const int> ys);
    // Fills `signature` for the column walk `ys` over the rows lo ... hi.
    void Sign(std::span<const int> ys, int lo, int hi, std::vector<int>& signature);
    bool SameSignature(std::span<const int> ys, int lo, int hi);
    bool TryBounces(int x, std::span<const int> ys, int lo, int hi);
    bool TryExcursionHulls(int x, std::span<const int> ys, int lo, int hi);
    void EmitAll(int x, std::span<const int> ys);
    void Emit(int x, int y);

    int width;
    std::vector<ScreenPoint> out;
    std::vector<int> run;  // rows of the current column, consecutive duplicates removed
    int runX = 0;
    std::size_t added = 0;    // points of the current polyline
    bool lastPushed = false;  // the last point added went into `run` (it was no repeat)
    ScreenPoint last{};

    // Working space of the column signatures.
    std::vector<int> cover;
    std::vector<int> original;
    std::vector<int> candidate;
    std::vector<int> trial;

    long long pointsIn = 0;
    long long pointsOut = 0;
};
