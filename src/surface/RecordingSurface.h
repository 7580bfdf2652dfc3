// A drawing surface that draws nothing and lists every operation with the pen, brush, font
// and background mode it was drawn with, so that tests can check what a picture consists of.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "surface/DrawSurface.h"

struct CRecordedOp {
    enum Kind { Line, Polyline, Polygon, Rectangle, Text, BitBlt };
    Kind kind = Line;
    // Line: from, to. Polyline, Polygon: the vertices. Rectangle and BitBlt: (left, top),
    // (right, bottom). Text: the top-left corner.
    std::vector<ScreenPoint> points;
    std::string text;
    CPen pen;
    CBrush brush;
    CFontSpec font;
    BkMode bkMode = BkMode::Opaque;
    int surface = 0;  // 0: the surface itself; 1, 2, ...: the compatible surfaces it made
};

class CRecordingSurface : public CDrawSurface {
public:
    CRecordingSurface();

    const std::vector<CRecordedOp>& Ops() const { return *ops; }
    void Clear() { ops->clear(); }

    void Polyline(std::span<const ScreenPoint> points) override;
    void Polygon(std::span<const ScreenPoint> points) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, std::string_view text) override;
    void BitBlt(const ScreenRect& source, const QImage& picture) override;
    // The new surface records into the same list, under the next surface number.
    std::unique_ptr<CDrawSurface> CreateCompatible(QImage& picture, int width, int height) override;

protected:
    void DrawLine(ScreenPoint from, ScreenPoint to) override;

private:
    CRecordingSurface(std::shared_ptr<std::vector<CRecordedOp>> sharedOps,
                      std::shared_ptr<int> sharedCount, int surfaceId);
    CRecordedOp& Record(CRecordedOp::Kind kind);

    std::shared_ptr<std::vector<CRecordedOp>> ops;
    std::shared_ptr<int> surfaceCount;
    int id = 0;
};
