// The five piece shapes, flat in one layer, relative to the spawn point at the top of the well.
#pragma once

#include "games/BlockPiece.h"

constexpr int kBlockShapeCount = 5;

// 0 a row of four along x, 1 T, 2 square, 3 L, 4 S.
extern const BlockPiece kBlockShapes[kBlockShapeCount];
