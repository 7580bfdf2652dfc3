// A cell of the falling-block well, and the falling piece: four cells and the point it turns
// about, copied and compared as one unit.
#pragma once

#include <array>
#include <cstdint>

// Coordinates grow toward the viewer along x, to the right along y and upward along z.
struct BlockCell {
    std::int8_t x = 0;
    std::int8_t y = 0;
    std::int8_t z = 0;
    friend bool operator==(const BlockCell&, const BlockCell&) = default;
};

struct BlockPiece {
    std::array<BlockCell, 4> cells{};
    BlockCell pivot{};  // moves with the piece but is not turned
    friend bool operator==(const BlockPiece&, const BlockPiece&) = default;
};
