#include "games/BlockBoard.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>

#include "expr/TextError.h"
#include "games/BlockCommands.h"
#include "games/BlockShapes.h"

namespace {

// Points of a landing by the number of layers it cleared.
constexpr int kClearScores[] = {1, 50, 200, 500, 1000};
constexpr int kMaxClearedScored = 4;

constexpr int kMaxSize = 127;  // the sizes are kept in 8 bits

}  // namespace

CBlockBoard::CBlockBoard(int width, int depth, int height, CShapeSource shapes)
    : shapeSource(std::move(shapes)) {
    auto valid = [](int size) { return size >= 1 && size <= kMaxSize; };
    if (!valid(width) || !valid(depth) || !valid(height)) {
        throw CTextError("Init ERROR!");
    }
    m_nWidth = static_cast<std::int8_t>(width);
    m_nDepth = static_cast<std::int8_t>(depth);
    m_nHeight = static_cast<std::int8_t>(height);
    if (!shapeSource) {
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        shapeSource = [] { return std::rand(); };
    }
    m_pCells.reset(new (std::nothrow) std::uint8_t[width * depth * height]());
    if (!m_pCells) {
        throw CTextError("Init ERROR!");
    }
}

const std::uint8_t* CBlockBoard::GetSize(int& width, int& depth, int& height) const {
    width = m_nWidth;
    depth = m_nDepth;
    height = m_nHeight;
    return m_pCells.get();
}

const std::uint8_t* CBlockBoard::CellAt(std::int8_t x, std::int8_t y, std::int8_t z) const {
    if (x < 0 || x >= m_nWidth || y < 0 || y >= m_nDepth || z < 0 || z >= m_nHeight) {
        return nullptr;
    }
    return &m_pCells[(z * m_nDepth + y) * m_nWidth + x];
}

std::uint8_t* CBlockBoard::CellAt(std::int8_t x, std::int8_t y, std::int8_t z) {
    return const_cast<std::uint8_t*>(std::as_const(*this).CellAt(x, y, z));
}

bool CBlockBoard::CanPlace(const std::array<BlockCell, 4>& cells) const {
    return std::all_of(cells.begin(), cells.end(), [this](const BlockCell& c) {
        const std::uint8_t* cell = CellAt(c.x, c.y, c.z);
        return cell != nullptr && *cell != 1;
    });
}

GameResult CBlockBoard::Apply(BlockCommand command) {
    BlockPiece candidate = m_piece;
    if (!TransformPiece(candidate, command)) {
        return GameResult::GAME_NOCHANGE;
    }
    if (!CanPlace(candidate.cells)) {
        if (command != BlockCommand::Fall) {
            return GameResult::GAME_NOCHANGE;  // refused as a whole: no partial move, no second try
        }
        LandPiece();
        return SpawnPiece() ? GameResult::GAME_LANDED : GameResult::GAME_OVER;
    }
    // A turn that maps the piece onto itself is no change.
    if (candidate == m_piece) {
        return GameResult::GAME_NOCHANGE;
    }
    m_piece = candidate;
    return GameResult::GAME_MOVED;
}

bool CBlockBoard::SpawnPiece() {
    const int k = (shapeSource() % kBlockShapeCount + kBlockShapeCount) % kBlockShapeCount;
    m_piece = kBlockShapes[k];
    auto place = [this](BlockCell& c) {
        c.x = static_cast<std::int8_t>(c.x + m_nWidth / 2);
        c.y = static_cast<std::int8_t>(c.y + m_nDepth / 2);
        c.z = static_cast<std::int8_t>(c.z + m_nHeight - 1);
    };
    for (BlockCell& c : m_piece.cells) {
        place(c);
    }
    place(m_piece.pivot);
    // When it does not fit the overlapping piece stays: the host ends the game at once.
    return CanPlace(m_piece.cells);
}

bool CBlockBoard::LandPiece() {
    bool inside = true;
    for (const BlockCell& c : m_piece.cells) {
        if (std::uint8_t* cell = CellAt(c.x, c.y, c.z)) {
            *cell = 1;
        } else {
            inside = false;
        }
    }
    ClearFullLayers();
    return inside;
}

bool CBlockBoard::ClearFullLayers() {
    const int layerSize = m_nWidth * m_nDepth;
    // Packs the layers that are not full from the bottom up, in place: a layer only ever
    // moves down, so no layer is overwritten before it has been moved.
    int kept = 0;
    for (int z = 0; z < m_nHeight; ++z) {
        std::uint8_t* layer = &m_pCells[z * layerSize];
        const bool full =
            std::all_of(layer, layer + layerSize, [](std::uint8_t b) { return b != 0; });
        if (full) {
            continue;
        }
        if (kept != z) {
            std::memcpy(&m_pCells[kept * layerSize], layer, layerSize);
        }
        ++kept;
    }
    const int cleared = m_nHeight - kept;
    std::memset(&m_pCells[kept * layerSize], 0, static_cast<std::size_t>(cleared) * layerSize);
    m_nScore += kClearScores[std::min(cleared, kMaxClearedScored)];
    return cleared > 0;
}
