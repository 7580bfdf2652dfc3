// Where the clear style puts coordinate labels: beside their point on the first side where
// the label lies inside the picture and covers no label or tick text placed before it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "surface/Gdi.h"

// True when the two cells (right and bottom excluded) share a pixel.
bool CellsOverlap(const ScreenRect& a, const ScreenRect& b);

// The cells taken in a picture, looked up by the tiles of a coarse lattice they cover.
class CTakenCells {
public:
    explicit CTakenCells(const ScreenRect& bounds);

    void Take(const ScreenRect& cell);
    bool IsFree(const ScreenRect& cell) const;
    // The first of the places around `at` (right, left, above, below, then the diagonals)
    // for a label of `size` that lies inside the bounds and is free, taken at once; none
    // when every place is out or covered.
    std::optional<ScreenRect> Place(ScreenPoint at, ScreenPoint size);

private:
    static constexpr int kTile = 64;
    int Tile(int coordinate, int origin, int tiles) const;
    ScreenRect bounds;
    int columns = 0;
    int rows = 0;
    std::vector<ScreenRect> cells;
    std::vector<std::vector<int>> tiles;  // the cells touching each tile
};

// The label text with every negative zero ("-0.0000") written without its sign.
std::string WithoutNegativeZero(const std::string& text);
