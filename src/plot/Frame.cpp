// Putting the picture on the view: the cached copy, or a full rendering of the frame
// (background, grid, axes) and every object into a fresh off-screen picture.
#include <QImage>
#include <algorithm>
#include <memory>
#include <vector>

#include "plot/Arrow.h"
#include "plot/GameTemplate.h"
#include "plot/GraphEnvironment.h"
#include "plot/Intersections.h"
#include "plot/ScreenMath.h"
#include "plot/WorkSharing.h"
#include "plot/ViewWindow.h"
#include "surface/DrawSurface.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGridColor = RGB(204, 204, 255);
constexpr int kGridSpacing = 10;
const CFontSpec kLabelFont{"宋体", 90};

// The grid lines at `origin` - 10k that lie in 0 < line < extent, from the origin down,
// starting at the first visible one however far away the origin is.
template <typename DrawLine>
void LinesBelow(long long origin, long long extent, DrawLine draw) {
    if (origin <= 0) {
        return;
    }
    long long line = origin;
    if (line >= extent) {
        line -= (line - extent) / kGridSpacing * kGridSpacing;
        if (line >= extent) {
            line -= kGridSpacing;
        }
    }
    for (; line > 0; line -= kGridSpacing) {
        draw(static_cast<int>(line));
    }
}

// The grid lines at `origin` + 10k that lie in line < extent, starting at the first one
// that is not negative.
template <typename DrawLine>
void LinesAbove(long long origin, long long extent, DrawLine draw) {
    long long line = origin;
    if (line < 0) {
        line += (-line + kGridSpacing - 1) / kGridSpacing * kGridSpacing;
    }
    for (; line < extent; line += kGridSpacing) {
        draw(static_cast<int>(line));
    }
}

}  // namespace

void CGraphEnvironment::Render() {
    // The window and the surface are those of this paint only.
    struct CPaintEnd {
        CGraphEnvironment& env;
        ~CPaintEnd() {
            env.targetDC = nullptr;
            env.view = nullptr;
        }
    } paintEnd{*this};

    if (targetDC == nullptr || (view != nullptr && !view->IsWindowVisible())) {
        return;
    }
    if (IsGameRunning()) {
        game->DrawGame();  // the game draws the whole view, and its picture is the cached one
        return;
    }
    if (unchanged && !dirty && !cachedPicture.isNull()) {
        targetDC->BitBlt(paintRect, cachedPicture);
        return;
    }
    RenderFull();
}

void CGraphEnvironment::RenderFull() {
    dirty = false;
    cancelled = false;
    progressBase = 0.0;
    progressSpan = 1.0;
    progressShown = 0.0;
    stopAsked = false;
    renderingThread = std::this_thread::get_id();
    reporting = static_cast<bool>(progress);
    struct CReportingEnds {
        bool& on;
        ~CReportingEnds() { on = false; }
    } reportingEnds{reporting};
    try {
        ComposePicture([this](CDrawSurface& dc) { DrawScene(dc); });
    } catch (const CDrawingCancelled&) {
        // Back to the last complete rendering: its picture, its index and its window stand
        // until something changes.
        cancelled = true;
        if (completeState) {
            RestorePaintState(*completeState);
        }
        hitIndex =
            completeIndex ? std::move(completeIndex) : std::make_unique<CHitTestIndex>(clientRect);
        if (!cachedPicture.isNull()) {
            targetDC->BitBlt(paintRect, cachedPicture);
        }
        return;
    }
    completeIndex.reset();
    completeState = PaintState();
}

void CGraphEnvironment::ReportProgress(std::size_t done, std::size_t total) const {
    if (std::this_thread::get_id() != renderingThread) {
        if (stopAsked) {
            throw CDrawingCancelled{};
        }
        return;
    }
    double within = total > 0 ? std::min(1.0, static_cast<double>(done) / total) : 1.0;
    within = drawingSamples ? 0.5 + within / 2 : within / 2;
    progressShown = std::max(progressShown, progressBase + progressSpan * within);
    if (!progress(progressShown)) {
        stopAsked = true;
        throw CDrawingCancelled{};
    }
}

void CGraphEnvironment::ComposePicture(const std::function<void(CDrawSurface&)>& draw) {
    const int width = clientRect.right;
    const int height = clientRect.bottom;
    if (width <= 0 || height <= 0) {
        cachedPicture = QImage();
        return;
    }
    // Drawn into a picture of its own, which becomes the cached one only when complete.
    QImage picture;
    {
        const auto memory = targetDC->CreateCompatible(picture, width, height);
        draw(*memory);
    }  // the off-screen surface finishes drawing here
    cachedPicture = std::move(picture);
    targetDC->BitBlt(ScreenRect{0, 0, width, height}, cachedPicture);
}

void CGraphEnvironment::DrawScene(CDrawSurface& dc) {
    if (IsGameRunning()) {
        game->DrawPicture(dc);  // a picture saved as a drawing is the game's too
        return;
    }
    const int width = clientRect.right;
    const int height = clientRect.bottom;

    // The objects work out what they will draw first, two at a time; only the drawing itself
    // keeps to their order.
    std::vector<COrvImageObject*> pending;
    for (const auto& object : objects) {
        pending.push_back(object.get());
    }
    ShareWork(pending.size(), [&](std::size_t i) { pending[i]->PrepareDraw(*this); });

    dc.SelectPen(CPen{kWhite, 1});
    dc.SelectBrush(CBrush{kWhite});
    dc.Rectangle(0, 0, width, height);
    // Shaded areas lie under the grid and the axes, which show through them.
    for (const auto& object : objects) {
        object->DrawUnderlay(*this, dc);
    }

    // The clear style notes the labels as the objects draw them and places them at the end,
    // clear of the tick texts and of each other.
    pendingLabels.clear();
    takenCells.clear();
    collectingLabels = IsClearStyle();
    struct CCollectingEnds {
        CGraphEnvironment& env;
        ~CCollectingEnds() {
            env.collectingLabels = false;
            env.pendingLabels.clear();
            env.takenCells.clear();
        }
    } collectingEnds{*this};

    if (IsClearStyle()) {
        DrawClearFrame(dc);
    } else {
        DrawGrid(dc);

        DrawArrow(*this, dc, "x", WorldPoint{xFrom, 0, 0}, WorldPoint{xTo, 0, 0});
        DrawArrow(*this, dc, "y", WorldPoint{0, yBottom, 0}, WorldPoint{0, yTop, 0});
    }

    CScopedFont font(dc, kLabelFont);
    CScopedPen pen(dc, CPen{RGB(0, 0, 0), 1});
    if (display.intersections) {
        DrawIntersections(*this, dc);  // labels, under the curves like their own
    }
    // Each object takes an equal share of the progress.
    progressSpan = objects.empty() ? 1.0 : 1.0 / static_cast<double>(objects.size());
    progressBase = 0.0;
    for (const auto& object : objects) {
        object->Draw(*this, dc, false);
        progressBase += progressSpan;
    }
    if (display.legend) {
        DrawLegend(dc);
    }
    if (IsClearStyle()) {
        PlaceLabels(dc);
    }
}

void CGraphEnvironment::DrawGrid(CDrawSurface& dc) {
    const int w = clientRect.right;
    const int h = clientRect.bottom;
    CScopedPen pen(dc, CPen{kGridColor, 1});

    // The rows and columns of the axes have formulas of their own; they may differ from the
    // mapped axes by a pixel.
    std::vector<int> rows;
    std::vector<int> columns;
    const long long y0 = TruncToScreen(yTop / (yTop - yBottom) * h);
    auto row = [&](int y) { rows.push_back(y); };
    LinesBelow(y0, h, row);
    LinesAbove(y0, h, row);

    const long long x0 = TruncToScreen(xFrom / (xFrom - xTo) * w);
    auto column = [&](int x) { columns.push_back(x); };
    LinesBelow(x0, w, column);
    LinesAbove(x0, w, column);
    dc.GridLines(rows, columns, w, h);
}
