// The picture of the falling-block game: a framed white view, the cells of the well and the
// falling piece as shaded cubes coloured by layer, the grey drop preview, the black wire box
// and the score, in the environment's oblique projection of its current view window.
#pragma once

#include <cstdint>

#include "surface/Gdi.h"

class CBlockBoard;
class CDrawSurface;
class CGraphEnvironment;

class CBlockPicture {
public:
    static constexpr double kBlockViewAngle = 0.78539815;
    static constexpr COLORREF kBackgroundColor = 0x00FFFFFF;
    static constexpr COLORREF kFrameColor = 0x00FF3333;
    static constexpr COLORREF kPreviewColor = 0x00C8C8C8;
    static constexpr COLORREF kWellColor = 0x00000000;
    static constexpr int kScoreX = 15;
    static constexpr int kScoreY = 15;

    CBlockPicture(const CGraphEnvironment& env, const CBlockBoard& board);

    // The whole picture, clientRect's width x height, onto `dc`.
    void Draw(CDrawSurface& dc) const;

    // The screen point of corner (x, y, z) of the cell lattice, 0..W, 0..D, 0..H.
    ScreenPoint ProjectCorner(int x, int y, int z) const;
    // The cube of cell (x, y, z) with the current pen and brush: its nine visible edges, then
    // the top face and the faces at x + 1 and at y + 1.
    void DrawCube(CDrawSurface& dc, int x, int y, int z) const;
    // The cells of the well and the falling piece, layer by layer, then the drop preview.
    void DrawCells(CDrawSurface& dc) const;
    // The twelve edges of the well.
    void DrawWell(CDrawSurface& dc) const;

    // The fill colour of the cubes of layer z in a well `height` layers high.
    static COLORREF LayerColor(int z, int height);

private:
    void DrawPreview(CDrawSurface& dc) const;

    const CGraphEnvironment& env;
    const CBlockBoard& board;
    // The sizes are declared before the grid: reading the grid sets them.
    int width = 0;
    int depth = 0;
    int height = 0;
    const std::uint8_t* grid;
};
