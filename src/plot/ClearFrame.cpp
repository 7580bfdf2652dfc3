// The parts of the picture only the clear style has (the numbered axes, the minor and major
// grid, labels placed clear of each other with a dot at their point) and the legend.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "plot/Arrow.h"
#include "plot/AxisTicks.h"
#include "plot/GraphEnvironment.h"
#include "plot/LabelPlacement.h"
#include "surface/DrawSurface.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kMinorGrid = RGB(236, 236, 242);
constexpr COLORREF kMajorGrid = RGB(196, 198, 214);
constexpr COLORREF kLegendBorder = RGB(160, 160, 160);
const CFontSpec kTickFont{"宋体", 90};
constexpr int kTickLength = 3;
constexpr int kTextGap = 4;  // between an axis and its tick texts
constexpr int kLegendMargin = 10;
constexpr int kSwatch = 20;
constexpr int kPad = 6;

int Pixel(double position) {
    return static_cast<int>(std::clamp(std::floor(position), -1e6, 1e6));
}

// The pixels of the lines at `positions` that lie inside [0, extent).
std::vector<int> Lines(const std::vector<double>& positions, int extent) {
    std::vector<int> lines;
    for (const double p : positions) {
        const int pixel = Pixel(p);
        if (pixel >= 0 && pixel < extent && (lines.empty() || lines.back() != pixel)) {
            lines.push_back(pixel);
        }
    }
    return lines;
}

std::vector<double> MajorPositions(const CAxisTicks& ticks) {
    std::vector<double> positions;
    for (const CAxisTick& tick : ticks.major) {
        positions.push_back(tick.position);
    }
    return positions;
}

}  // namespace

void CGraphEnvironment::DrawClearFrame(CDrawSurface& dc) {
    const int w = clientRect.right;
    const int h = clientRect.bottom;
    CScopedFont font(dc, kTickFont);
    const int textHeight = dc.TextExtent("0").y;
    const CAxisTicks across = PlanAxisTicks(
        xFrom, xTo, w, [&dc](const std::string& text) { return dc.TextExtent(text).x; });
    const CAxisTicks down =
        PlanAxisTicks(yTop, yBottom, h, [textHeight](const std::string&) { return textHeight; });

    {
        CScopedPen pen(dc, CPen{kMinorGrid, 1});
        dc.GridLines(Lines(down.minor, h), Lines(across.minor, w), w, h);
        dc.SelectPen(CPen{kMajorGrid, 1});
        dc.GridLines(Lines(MajorPositions(down), h), Lines(MajorPositions(across), w), w, h);
    }

    DrawArrow(*this, dc, "x", WorldPoint{xFrom, 0, 0}, WorldPoint{xTo, 0, 0});
    DrawArrow(*this, dc, "y", WorldPoint{0, yBottom, 0}, WorldPoint{0, yTop, 0});

    // Where the axes are, when they are in the picture.
    ScreenPoint origin;
    WorldToScreen(origin, WorldPoint{0, 0, 0}, false);
    const bool xAxisShown = 0 <= origin.y && origin.y < h;
    const bool yAxisShown = 0 <= origin.x && origin.x < w;

    CTakenCells taken(ScreenRect{0, 0, w, h});
    // The axis names the arrows drew.
    ScreenPoint xEnd;
    ScreenPoint yEnd;
    WorldToScreen(xEnd, WorldPoint{xTo, 0, 0}, false);
    WorldToScreen(yEnd, WorldPoint{0, yTop, 0}, false);
    for (const ScreenPoint end : {xEnd, yEnd}) {
        const ScreenRect name{end.x - 15, end.y + 5, end.x + 5, end.y + 29};
        taken.Take(name);
        takenCells.push_back(name);
    }

    CScopedPen pen(dc, CPen{kBlack, 1});
    const auto drawText = [&](int left, int top, const std::string& text, ScreenPoint size) {
        const ScreenRect cell{left, top, left + size.x, top + size.y};
        if (left < 0 || top < 0 || cell.right > w || cell.bottom > h || !taken.IsFree(cell)) {
            return;  // never a cut or covered number
        }
        taken.Take(cell);
        takenCells.push_back(cell);
        dc.TextOut(left, top, text);
    };

    // Numbers under the x axis, or along the edge it lies beyond.
    const int textTop =
        xAxisShown ? origin.y + kTextGap : (origin.y < 0 ? kTextGap : h - textHeight - kTextGap);
    for (const CAxisTick& tick : across.major) {
        const int x = Pixel(tick.position);
        if (xAxisShown && x >= 0 && x < w) {
            dc.MoveTo(x, origin.y - kTickLength);
            dc.LineTo(x, origin.y + kTickLength + 1);
        }
        const ScreenPoint size = dc.TextExtent(tick.text);
        // The origin's 0 goes below and left of it, out of the way of the y axis.
        const bool atOrigin = tick.value == 0 && yAxisShown;
        drawText(atOrigin ? x - kTextGap - size.x : x - size.x / 2, std::min(textTop, h - size.y),
                 tick.text, size);
    }
    // Numbers left of the y axis, or right of it at the left edge.
    for (const CAxisTick& tick : down.major) {
        const int y = Pixel(tick.position);
        if (tick.value == 0 && xAxisShown) {
            continue;  // the x axis has the origin's 0
        }
        if (yAxisShown && y >= 0 && y < h) {
            dc.MoveTo(origin.x - kTickLength, y);
            dc.LineTo(origin.x + kTickLength + 1, y);
        }
        const ScreenPoint size = dc.TextExtent(tick.text);
        int left = origin.x - kTextGap - size.x;
        if (!yAxisShown) {
            left = origin.x < 0 ? kTextGap : w - size.x - kTextGap;
        } else if (left < 0) {
            left = origin.x + kTextGap;
        }
        drawText(left, y - size.y / 2, tick.text, size);
    }
}

void CGraphEnvironment::PlaceLabels(CDrawSurface& dc) {
    CTakenCells taken(ScreenRect{0, 0, clientRect.right, clientRect.bottom});
    for (const ScreenRect& cell : takenCells) {
        taken.Take(cell);
    }
    // A point labelled twice with the same text (a root that is also a crossing) once.
    std::set<std::pair<std::pair<int, int>, std::string>> done;
    std::vector<ScreenPoint> dots;
    for (const CPlotLabel& label : pendingLabels) {
        const std::string text = WithoutNegativeZero(label.text);
        if (!done.insert({{label.at.x, label.at.y}, text}).second) {
            continue;
        }
        const std::optional<ScreenRect> cell = taken.Place(label.at, dc.TextExtent(text));
        if (!cell) {
            continue;  // no room anywhere around: better none than one over another
        }
        dc.TextOut(cell->left, cell->top, text);
        NotifyLabel({*cell, text}, cell->left, cell->top);
        dots.push_back(label.at);
        // Later labels keep off the dot too.
        taken.Take({label.at.x - 2, label.at.y - 2, label.at.x + 3, label.at.y + 3});
    }
    CScopedPen pen(dc, CPen{kBlack, 1});
    CScopedBrush brush(dc, CBrush{kBlack});
    for (const ScreenPoint p : dots) {
        const ScreenPoint dot[] = {{p.x - 1, p.y - 2}, {p.x + 1, p.y - 2}, {p.x + 2, p.y - 1},
                                   {p.x + 2, p.y + 1}, {p.x + 1, p.y + 2}, {p.x - 1, p.y + 2},
                                   {p.x - 2, p.y + 1}, {p.x - 2, p.y - 1}};
        dc.Polygon(dot);
    }
}

std::vector<CLegendEntry> CGraphEnvironment::LegendEntries() const {
    std::vector<CLegendEntry> entries;
    for (const auto& object : objects) {
        if (std::optional<CLegendEntry> entry = object->LegendEntry()) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

void CGraphEnvironment::DrawLegend(CDrawSurface& dc) {
    const int w = clientRect.right;
    const int h = clientRect.bottom;
    std::vector<CLegendEntry> entries = LegendEntries();
    const int row = dc.TextExtent("0").y + 2;
    const std::size_t fit =
        static_cast<std::size_t>(std::max(0, (h - 2 * kLegendMargin - 2 * kPad) / row));
    if (entries.size() > fit) {
        entries.resize(fit);
    }
    if (entries.empty()) {
        return;
    }
    int textWidth = 0;
    for (const CLegendEntry& entry : entries) {
        textWidth = std::max(textWidth, dc.TextExtent(entry.text).x);
    }
    const int boxWidth = kPad + kSwatch + kPad + textWidth + kPad;
    const int boxHeight = 2 * kPad + static_cast<int>(entries.size()) * row;
    // The corner the curves cross least: the fewest hover cells with a curve in them, and
    // clear of the axis numbers.
    const int right = std::max(kLegendMargin, w - kLegendMargin - boxWidth);
    const int bottom = std::max(kLegendMargin, h - kLegendMargin - boxHeight);
    const ScreenPoint corners[] = {{right, kLegendMargin},
                                   {kLegendMargin, kLegendMargin},
                                   {right, bottom},
                                   {kLegendMargin, bottom}};
    ScreenRect best{};
    long long bestScore = -1;
    for (const ScreenPoint corner : corners) {
        const ScreenRect box{corner.x, corner.y, corner.x + boxWidth, corner.y + boxHeight};
        long long score = 0;
        if (hitIndex) {
            for (int y = box.top; y < box.bottom; y += CHitTestIndex::kCellSize) {
                for (int x = box.left; x < box.right; x += CHitTestIndex::kCellSize) {
                    score += hitIndex->Lookup({x, y}) != nullptr ? 1 : 0;
                }
            }
        }
        for (const ScreenRect& cell : takenCells) {
            score += CellsOverlap(cell, box) ? 1000 : 0;
        }
        if (bestScore < 0 || score < bestScore) {
            bestScore = score;
            best = box;
        }
    }
    takenCells.push_back(best);
    CScopedPen pen(dc, CPen{kLegendBorder, 1});
    CScopedBrush brush(dc, CBrush{RGB(255, 255, 255)});
    dc.Rectangle(best.left, best.top, best.right, best.bottom);
    int top = best.top + kPad;
    for (const CLegendEntry& entry : entries) {
        const int middle = top + row / 2;
        dc.SelectPen(CPen{entry.color, 3});
        dc.MoveTo(best.left + kPad, middle);
        dc.LineTo(best.left + kPad + kSwatch, middle);
        dc.TextOut(best.left + 2 * kPad + kSwatch, top + 1, entry.text);
        top += row;
    }
}
