/*
 * Places coordinate labels beside their points without leaving the picture or covering anything
 * placed earlier. CTakenCells keeps each taken rectangle in a list. For each 64-pixel tile of a
 * lattice over the bounds, it also keeps the indices of the rectangles touching that tile, so
 * IsFree tests only the tiles a candidate covers. Place tries eight positions in a fixed order and
 * takes the first free one at once, so labels placed earlier keep their spot.
 */
#include "plot/LabelPlacement.h"

#include <algorithm>
#include <cctype>

namespace {

// Between a label and its point.
constexpr int kGap = 4;

}  // namespace

bool CellsOverlap(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Rounded up and at least 1: a width of 130 gives (130 + 63) / 64 = 3 columns.
CTakenCells::CTakenCells(const ScreenRect& area)
    : bounds(area),
      columns(std::max(1, (area.Width() + kTile - 1) / kTile)),
      rows(std::max(1, (area.Height() + kTile - 1) / kTile)),
      tiles(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

int CTakenCells::Tile(int coordinate, int origin, int count) const {
    // The long long keeps off-picture coordinates such as INT_MIN from overflowing. The clamp
    // sends anything beyond the bounds to an edge tile, so a cell partly outside is indexed where
    // IsFree will look for it.
    const long long t = (static_cast<long long>(coordinate) - origin) / kTile;
    return static_cast<int>(std::clamp<long long>(t, 0, count - 1));
}

void CTakenCells::Take(const ScreenRect& cell) {
    if (cell.right <= cell.left || cell.bottom <= cell.top) {
        return;
    }
    const int index = static_cast<int>(cells.size());
    cells.push_back(cell);
    // Right and bottom are excluded, hence the - 1: a cell from 0 to 64 covers tile 0 only.
    for (int r = Tile(cell.top, bounds.top, rows); r <= Tile(cell.bottom - 1, bounds.top, rows);
         ++r) {
        for (int c = Tile(cell.left, bounds.left, columns);
             c <= Tile(cell.right - 1, bounds.left, columns); ++c) {
            tiles[static_cast<std::size_t>(r * columns + c)].push_back(index);
        }
    }
}

bool CTakenCells::IsFree(const ScreenRect& cell) const {
    for (int r = Tile(cell.top, bounds.top, rows); r <= Tile(cell.bottom - 1, bounds.top, rows);
         ++r) {
        for (int c = Tile(cell.left, bounds.left, columns);
             c <= Tile(cell.right - 1, bounds.left, columns); ++c) {
            for (const int i : tiles[static_cast<std::size_t>(r * columns + c)]) {
                if (CellsOverlap(cells[static_cast<std::size_t>(i)], cell)) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::optional<ScreenRect> CTakenCells::Place(ScreenPoint at, ScreenPoint size) {
    // Widened so that x - kGap - w and the others cannot overflow for a point far off the picture.
    const long long w = size.x;
    const long long h = size.y;
    const long long x = at.x;
    const long long y = at.y;
    // Left and top corners of the places, in the order they are tried.
    const long long right = x + kGap;
    const long long left = x - kGap - w;
    const long long middleX = x - w / 2;
    const long long middleY = y - h / 2;
    // Above and below sit flush with the places beside, so all four fit around a point.
    const long long above = middleY - h;
    const long long below = middleY + h;
    // For at (100, 50) and size (40, 12): right is 104, left 56, middleY 44, above 32 and below
    // 56, so the first place tried is (104, 44)-(144, 56).
    const long long places[][2] = {
        {right, middleY}, {left, middleY}, {middleX, above}, {middleX, below},
        {right, above},   {left, above},   {right, below},   {left, below},
    };
    for (const auto& place : places) {
        const long long l = place[0];
        const long long t = place[1];
        // Only places wholly inside the bounds pass, which also makes the int casts below exact.
        if (l < bounds.left || t < bounds.top || l + w > bounds.right || t + h > bounds.bottom) {
            continue;
        }
        const ScreenRect cell{static_cast<int>(l), static_cast<int>(t), static_cast<int>(l + w),
                              static_cast<int>(t + h)};
        if (IsFree(cell)) {
            Take(cell);
            return cell;
        }
    }
    return std::nullopt;
}

std::string WithoutNegativeZero(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-') {
            // The number after the sign: digits and a point. It is zero when no digit is
            // anything but 0 and nothing like an exponent follows.
            std::size_t end = i + 1;
            bool zero = end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]));
            for (; end < text.size() &&
                   (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.');
                 ++end) {
                zero = zero && (text[end] == '0' || text[end] == '.');
            }
            const bool exponent = end < text.size() && (text[end] == 'e' || text[end] == 'E');
            // "-0.00" loses its sign, while "-0.01", "-0e5" and "-.0" keep it.
            if (zero && !exponent) {
                continue;  // the sign goes
            }
        }
        out.push_back(text[i]);
    }
    return out;
}
