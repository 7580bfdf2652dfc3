#include "surface/RecordingSurface.h"

#include <QImage>
#include <algorithm>

CRecordingSurface::CRecordingSurface()
    : CRecordingSurface(std::make_shared<std::vector<CRecordedOp>>(), std::make_shared<int>(0), 0) {
}

CRecordingSurface::CRecordingSurface(std::shared_ptr<std::vector<CRecordedOp>> ops,
                                     std::shared_ptr<int> surfaceCount, int id)
    : ops_(std::move(ops)), surfaceCount_(std::move(surfaceCount)), id_(id) {}

CRecordedOp& CRecordingSurface::Record(CRecordedOp::Kind kind) {
    CRecordedOp& op = ops_->emplace_back();
    op.kind = kind;
    op.pen = Pen();
    op.brush = Brush();
    op.font = Font();
    op.bkMode = GetBkMode();
    op.surface = id_;
    return op;
}

void CRecordingSurface::DrawLine(ScreenPoint from, ScreenPoint to) {
    Record(CRecordedOp::Line).points = {from, to};
}

void CRecordingSurface::Polyline(const ScreenPoint* points, int count) {
    Record(CRecordedOp::Polyline).points.assign(points, points + std::max(count, 0));
}

void CRecordingSurface::Polygon(const ScreenPoint* points, int count) {
    Record(CRecordedOp::Polygon).points.assign(points, points + std::max(count, 0));
}

void CRecordingSurface::Rectangle(int left, int top, int right, int bottom) {
    Record(CRecordedOp::Rectangle).points = {{left, top}, {right, bottom}};
}

void CRecordingSurface::TextOut(int x, int y, std::string_view text) {
    CRecordedOp& op = Record(CRecordedOp::Text);
    op.points = {{x, y}};
    op.text = text;
}

void CRecordingSurface::BitBlt(const ScreenRect& source, const QImage& /*picture*/) {
    Record(CRecordedOp::BitBlt).points = {{source.left, source.top}, {source.right, source.bottom}};
}

std::unique_ptr<CDrawSurface> CRecordingSurface::CreateCompatible(QImage& picture, int width,
                                                                  int height) {
    picture = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    picture.fill(Qt::white);
    return std::unique_ptr<CDrawSurface>(
        new CRecordingSurface(ops_, surfaceCount_, ++*surfaceCount_));
}
