// The hover index: a lattice of 10 x 10-pixel cells over the client area, recording which
// objects drew a sample point in each cell, so the object under the mouse is found without
// evaluating anything.
#pragma once

#include <memory>
#include <vector>

#include "surface/Gdi.h"

class COrvImageObject;
class CGraphEnvironment;
class CDrawSurface;

struct HitEntry {
    std::unique_ptr<HitEntry> next;  // the next entry of the same cell
    COrvImageObject* object = nullptr;  // not owned
};

class CHitTestIndex {
public:
    static constexpr int kCellSize = 10;

    explicit CHitTestIndex(const ScreenRect& rect);
    ~CHitTestIndex();
    CHitTestIndex(const CHitTestIndex&) = delete;
    CHitTestIndex& operator=(const CHitTestIndex&) = delete;

    // The cell number of p, or -1 outside the lattice.
    int CellIndex(ScreenPoint p) const;
    // Records that `object` drew p; false when p is outside or the cell's newest entry is
    // already this object.
    bool Register(COrvImageObject* object, ScreenPoint p);
    // The newest entry of p's cell (the rest through `next`), or nullptr.
    HitEntry* Lookup(ScreenPoint p) const;
    // Draws `object` highlighted on dc; its samples are not registered again.
    bool Highlight(CGraphEnvironment& env, CDrawSurface& dc, COrvImageObject* object);
    // Removes `entry` and has the environment destroy its object; an entry that is not in
    // the index is ignored.
    void DeleteEntry(CGraphEnvironment& env, HitEntry* entry);
    // Drops every entry of `object`, which is about to be destroyed, so that no lookup can
    // hand it out afterwards.
    void Forget(const COrvImageObject* object);

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    const ScreenRect& Bounds() const { return bounds; }

private:
    ScreenRect bounds;
    int columns = 0;
    int rows = 0;
    std::vector<std::unique_ptr<HitEntry>> cells;
};
