#include "games/BlockPicture.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "games/BlockBoard.h"
#include "plot/GraphEnvironment.h"
#include "surface/DrawSurface.h"

CBlockPicture::CBlockPicture(const CGraphEnvironment& environment, const CBlockBoard& blocks)
    : env(environment), board(blocks), grid(blocks.GetSize(width, depth, height)) {}

ScreenPoint CBlockPicture::ProjectCorner(int x, int y, int z) const {
    // The well fills about the upper right of the view window: its size follows xTo and
    // yTop, and the top of the well lies on the top edge.
    const double a = env.XTo() / 3;
    const double b = env.YTop() / 3;
    const double wx = x * (a * std::sin(kBlockViewAngle) + b * std::cos(kBlockViewAngle)) / width;
    const double wy = 1.5 * a * y / depth;
    const double wz = ((static_cast<double>(z) / depth) * height - 3) * b / 7;
    ScreenPoint p;
    env.WorldToScreen(p, WorldPoint{wx, wy, wz}, true);
    return p;
}

void CBlockPicture::DrawCube(CDrawSurface& dc, int x, int y, int z) const {
    // The corner (x, y, z) is hidden behind the three faces drawn.
    const ScreenPoint p[7] = {
        ProjectCorner(x, y, z + 1),         ProjectCorner(x + 1, y, z + 1),
        ProjectCorner(x + 1, y + 1, z + 1), ProjectCorner(x, y + 1, z + 1),
        ProjectCorner(x + 1, y, z),         ProjectCorner(x + 1, y + 1, z),
        ProjectCorner(x, y + 1, z),
    };
    constexpr int kEdges[9][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {1, 4},
                                  {2, 5}, {3, 6}, {4, 5}, {5, 6}};
    for (const auto& edge : kEdges) {
        dc.MoveTo(p[edge[0]].x, p[edge[0]].y);
        dc.LineTo(p[edge[1]].x, p[edge[1]].y);
    }
    const ScreenPoint top[4] = {p[0], p[1], p[2], p[3]};
    const ScreenPoint front[4] = {p[1], p[2], p[5], p[4]};
    const ScreenPoint right[4] = {p[2], p[3], p[6], p[5]};
    dc.Polygon(top);
    dc.Polygon(front);
    dc.Polygon(right);
}

COLORREF CBlockPicture::LayerColor(int z, int h) {
    // v(k) = 765 k / H, truncated toward zero; RGB keeps the low byte of each component,
    // which is the value modulo 256. The 3 and 6 are fixed, not H / 3 and 2 H / 3.
    auto v = [h](int k) { return h != 0 ? 765 * k / h : 0; };
    if (z < h / 3) {
        return RGB(255 - v(z), v(z), 0);
    }
    if (z < 2 * h / 3) {
        return RGB(0, v(3 - z) - 1, v(z - 3));
    }
    return RGB(v(z - 6), 0, v(6 - z) - 1);
}

void CBlockPicture::DrawCells(CDrawSurface& dc) const {
    const int layerSize = width * depth;
    const int count = layerSize * height;
    // The falling piece is drawn like the settled cells, in the colours of its layers.
    std::vector<std::uint8_t> cells(grid, grid + count);
    for (const BlockCell& c : board.Piece().cells) {
        if (board.CellAt(c.x, c.y, c.z) != nullptr) {
            cells[(c.z * depth + c.y) * width + c.x] = 1;
        }
    }

    // The cubes take the caller's pen: the frame pen.
    const CBrush previousBrush = dc.Brush();
    for (int i = 0; i < count; ++i) {
        if (i % layerSize == 0) {
            dc.SelectBrush(CBrush{LayerColor(i / layerSize, height)});
        }
        if (cells[i] != 0) {
            DrawCube(dc, i % width, i % layerSize / width, i / layerSize);
        }
    }
    dc.SelectBrush(previousBrush);

    DrawPreview(dc);
}

void CBlockPicture::DrawPreview(CDrawSurface& dc) const {
    CScopedBrush brush(dc, CBrush{kPreviewColor});
    CScopedPen pen(dc, CPen{kPreviewColor, 1});
    auto cells = board.Piece().cells;
    if (!board.CanPlace(cells)) {
        return;  // no landing place for a piece that does not fit where it is
    }
    for (;;) {
        auto lower = cells;
        for (BlockCell& c : lower) {
            c.z = static_cast<std::int8_t>(c.z - 1);
        }
        if (!board.CanPlace(lower)) {
            break;
        }
        cells = lower;
    }
    auto key = [](const BlockCell& c) { return c.z * 65536 + c.y * 256 + c.x; };
    std::sort(cells.begin(), cells.end(),
              [&key](const BlockCell& l, const BlockCell& r) { return key(l) < key(r); });
    for (const BlockCell& c : cells) {
        DrawCube(dc, c.x, c.y, c.z);
    }
}

void CBlockPicture::DrawWell(CDrawSurface& dc) const {
    CScopedPen pen(dc, CPen{kWellColor, 1});
    const int W = width;
    const int D = depth;
    const int H = height;
    const int edges[12][6] = {
        {0, 0, 0, W, 0, 0}, {0, 0, 0, 0, D, 0}, {0, 0, 0, 0, 0, H}, {W, D, H, 0, D, H},
        {W, D, H, W, 0, H}, {W, D, H, W, D, 0}, {W, 0, H, W, 0, 0}, {W, 0, H, 0, 0, H},
        {0, D, H, 0, 0, H}, {0, D, H, 0, D, 0}, {W, D, 0, W, 0, 0}, {W, D, 0, 0, D, 0},
    };
    for (const auto& e : edges) {
        const ScreenPoint from = ProjectCorner(e[0], e[1], e[2]);
        const ScreenPoint to = ProjectCorner(e[3], e[4], e[5]);
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
    }
}

void CBlockPicture::Draw(CDrawSurface& dc) const {
    CScopedPen pen(dc, CPen{kFrameColor, 1});
    CScopedBrush brush(dc, CBrush{kBackgroundColor});
    dc.Rectangle(0, 0, env.ClientRect().right, env.ClientRect().bottom);
    DrawCells(dc);
    DrawWell(dc);  // over the cubes
    // In the surface's own text settings: its default font, black on opaque white.
    const QString score =
        QCoreApplication::translate("CBlockPicture", "当前得分：%1").arg(board.Score());
    dc.TextOut(kScoreX, kScoreY, score.toStdString());
}
