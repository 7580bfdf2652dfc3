// The falling-block well: its cells, the falling piece and the score, and the rules that
// move, land and spawn pieces and clear full layers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "games/BlockCommands.h"
#include "games/BlockPiece.h"
#include "plot/GameTemplate.h"

// Gives the next piece's shape; the value is taken modulo 5.
using CShapeSource = std::function<int()>;

class CBlockBoard {
public:
    // An empty well of width (x) x depth (y) x height (z) cells. Without a shape source the
    // shapes come from rand(), seeded here with the time in seconds. A well that cannot be
    // made (sizes outside 1..127, no memory) throws CTextError "Init ERROR!".
    CBlockBoard(int width, int depth, int height, CShapeSource shapes = {});
    CBlockBoard(const CBlockBoard&) = delete;
    CBlockBoard& operator=(const CBlockBoard&) = delete;

    // The grid, x fastest, then y, then z from the bottom layer up; 0 empty, 1 occupied.
    const std::uint8_t* GetSize(int& width, int& depth, int& height) const;
    // The byte of cell (x, y, z), or null outside the well.
    std::uint8_t* CellAt(std::int8_t x, std::int8_t y, std::int8_t z);
    const std::uint8_t* CellAt(std::int8_t x, std::int8_t y, std::int8_t z) const;
    // True when all four cells lie inside the well on cells that are not occupied.
    bool CanPlace(const std::array<BlockCell, 4>& cells) const;

    // Moves or turns the piece by a board command (BlockCommands.h). A move that does not fit
    // changes nothing; a fall that does not fit lands the piece and spawns the next.
    GameResult Apply(BlockCommand command);
    // Puts a new piece at the top; false when it overlaps occupied cells (the game is over).
    bool SpawnPiece();
    // Writes the piece into the well where it is, then clears full layers; false when a cell
    // lay outside the well.
    bool LandPiece();
    // Removes full layers, moving what stands above them down with its holes, and scores the
    // landing; true when a layer was full.
    bool ClearFullLayers();

    const BlockPiece& Piece() const { return m_piece; }
    int Score() const { return m_nScore; }

private:
    std::unique_ptr<std::uint8_t[]> m_pCells;
    BlockPiece m_piece;
    std::int8_t m_nWidth = 0;
    std::int8_t m_nDepth = 0;
    std::int8_t m_nHeight = 0;
    int m_nScore = 0;
    CShapeSource shapeSource;
};
