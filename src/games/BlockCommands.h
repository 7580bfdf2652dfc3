// The board commands: the falls, shifts and turns a falling piece can be asked to make.
#pragma once

#include "games/BlockPiece.h"

enum BlockCommand : int {
    BLOCK_FALL = 0,             // z - 1
    BLOCK_TURN_YZ_FORWARD = 1,  // turns leave the pivot where it is
    BLOCK_TURN_YZ_BACK = 2,
    BLOCK_TURN_XZ_BACK = 3,
    BLOCK_TURN_XZ_FORWARD = 4,
    BLOCK_TURN_XY_FORWARD = 5,
    BLOCK_TURN_XY_BACK = 6,
    BLOCK_Y_PLUS = 7,  // shifts move the pivot with the cells
    BLOCK_Y_MINUS = 8,
    BLOCK_X_MINUS = 9,
    BLOCK_X_PLUS = 10,
};

constexpr int kBlockCommandCount = 11;

// Moves or turns `piece` by `command`, without looking at the well. A command outside 0..10
// changes nothing and gives false.
bool TransformPiece(BlockPiece& piece, int command);
