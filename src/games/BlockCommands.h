// The board commands: the falls, shifts and turns a falling piece can be asked to make.
#pragma once

#include "games/BlockPiece.h"

enum class BlockCommand : int {
    Fall = 0,           // z - 1
    TurnYZForward = 1,  // turns leave the pivot where it is
    TurnYZBack = 2,
    TurnXZBack = 3,
    TurnXZForward = 4,
    TurnXYForward = 5,
    TurnXYBack = 6,
    YPlus = 7,  // shifts move the pivot with the cells
    YMinus = 8,
    XMinus = 9,
    XPlus = 10,
};

constexpr int kBlockCommandCount = 11;

// Moves or turns `piece` by `command`, without looking at the well. A command outside the
// eleven changes nothing and gives false.
bool TransformPiece(BlockPiece& piece, BlockCommand command);
