/*
 * Applies one board command to a piece without looking at the well, so the caller must check the
 * result against the well itself. Shifts move the four cells and the pivot one step along an axis.
 * Turns rotate each cell a quarter turn in one coordinate plane about the pivot and leave the
 * pivot where it is. All coordinates stay 8-bit values throughout.
 */
#include "games/BlockCommands.h"

#include <cstdint>

namespace {

// The arithmetic is on 8-bit values, as the cells store them: results wrap.
std::int8_t Wrap(int v) {
    return static_cast<std::int8_t>(v);
}

// A quarter turn in the plane (p, q) about (a, b); a back turn undoes a forward one.
void Turn(std::int8_t& p, std::int8_t& q, std::int8_t a, std::int8_t b, bool forward) {
    // The offsets are taken as int before rotating. For example, with the pivot at (0, 0), the
    // cell (1, 0) goes forward to (0, -1), and back from there to (1, 0).
    const int dp = p - a;
    const int dq = q - b;
    if (forward) {
        p = Wrap(a + dq);
        q = Wrap(b - dp);
    } else {
        p = Wrap(a - dq);
        q = Wrap(b + dp);
    }
}

void Shift(BlockPiece& piece, int dx, int dy, int dz) {
    auto move = [&](BlockCell& c) {
        c.x = Wrap(c.x + dx);
        c.y = Wrap(c.y + dy);
        c.z = Wrap(c.z + dz);
    };
    for (BlockCell& c : piece.cells) {
        move(c);
    }
    move(piece.pivot);
}

}  // namespace

bool TransformPiece(BlockPiece& piece, BlockCommand command) {
    // The pivot is read once here; the turn cases below rotate only the cells.
    const BlockCell pv = piece.pivot;
    switch (command) {
        case BlockCommand::Fall:
            Shift(piece, 0, 0, -1);
            return true;
        case BlockCommand::YPlus:
            Shift(piece, 0, 1, 0);
            return true;
        case BlockCommand::YMinus:
            Shift(piece, 0, -1, 0);
            return true;
        case BlockCommand::XMinus:
            Shift(piece, -1, 0, 0);
            return true;
        case BlockCommand::XPlus:
            Shift(piece, 1, 0, 0);
            return true;
        case BlockCommand::TurnYZForward:
        case BlockCommand::TurnYZBack:
            for (BlockCell& c : piece.cells) {
                Turn(c.y, c.z, pv.y, pv.z, command == BlockCommand::TurnYZForward);
            }
            return true;
        case BlockCommand::TurnXZForward:
        case BlockCommand::TurnXZBack:
            for (BlockCell& c : piece.cells) {
                Turn(c.x, c.z, pv.x, pv.z, command == BlockCommand::TurnXZForward);
            }
            return true;
        case BlockCommand::TurnXYForward:
        case BlockCommand::TurnXYBack:
            for (BlockCell& c : piece.cells) {
                Turn(c.x, c.y, pv.x, pv.y, command == BlockCommand::TurnXYForward);
            }
            return true;
        // Reached by any value cast into BlockCommand outside 0..10. The piece is left untouched.
        default:
            return false;
    }
}
