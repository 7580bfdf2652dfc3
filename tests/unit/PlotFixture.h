// A graph environment prepared for a client area, drawing onto a recording surface.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plot/GraphEnvironment.h"
#include "surface/RecordingSurface.h"

inline void PrintTo(const ScreenPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

struct CLabel {
    int x;
    int y;
    std::string text;
    friend bool operator==(const CLabel&, const CLabel&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const CLabel& l) {
    return os << "(" << l.x << ", " << l.y << ") " << l.text;
}

// A full rendering of a small picture, as a paint does it: the environment is no longer
// dirty afterwards (unless a game runs, which draws instead).
inline void RenderOnce(CGraphEnvironment& env) {
    CRecordingSurface surface;
    const ScreenRect rect{0, 0, 80, 60};
    env.SetPaintRect(rect);
    env.Prepare(nullptr, &surface, rect, -5, 5, 3, -3, 0, 4);
    env.Render();
}

class PlotFixture : public ::testing::Test {
protected:
    // The start window (x -5..5, y -3..3) in 800 x 600 pixels, 4 decimals, automatic samples.
    void PrepareStart(int width = 800, int height = 600) {
        Prepare(width, height, -5, 5, 3, -3, 0, 4);
    }
    void Prepare(int width, int height, double xFrom, double xTo, double yTop, double yBottom,
                 int samples, int decimals) {
        const ScreenRect rect{0, 0, width, height};
        env.SetPaintRect(rect);
        env.Prepare(nullptr, &dc, rect, xFrom, xTo, yTop, yBottom, samples, decimals);
    }
    void ObserveLabels() {
        env.SetLabelObserver([this](int x, int y, const std::string& text) {
            labels.push_back({x, y, text});
        });
    }
    std::vector<CRecordedOp> OpsOfKind(CRecordedOp::Kind kind) const {
        std::vector<CRecordedOp> result;
        for (const auto& op : dc.Ops()) {
            if (op.kind == kind) {
                result.push_back(op);
            }
        }
        return result;
    }

    CGraphEnvironment env;
    CRecordingSurface dc;
    std::vector<CLabel> labels;
};
