/*
 * Records drawing calls instead of drawing them: each call appends one CRecordedOp to a shared
 * list, stamped by Record with the current pen, brush, font and background mode and with the
 * number of the surface that recorded it. Surfaces made by CreateCompatible share the list and a
 * counter with the surface that made them. So every operation of a picture, including those drawn
 * into an off-screen picture, lands in one list in call order, and the surface number tells them
 * apart.
 */
#include "surface/RecordingSurface.h"

#include <QImage>
#include <algorithm>

CRecordingSurface::CRecordingSurface()
    : CRecordingSurface(std::make_shared<std::vector<CRecordedOp>>(), std::make_shared<int>(0), 0) {
}

CRecordingSurface::CRecordingSurface(std::shared_ptr<std::vector<CRecordedOp>> sharedOps,
                                     std::shared_ptr<int> sharedCount, int surfaceId)
    : ops(std::move(sharedOps)), surfaceCount(std::move(sharedCount)), id(surfaceId) {}

// Copies pen, brush, font and background mode at the moment of the call, so a later change of pen
// leaves ops already recorded as they were. The returned reference holds only until the next
// Record, since emplace_back may move the vector's elements.
CRecordedOp& CRecordingSurface::Record(CRecordedOp::Kind kind) {
    CRecordedOp& op = ops->emplace_back();
    op.kind = kind;
    op.pen = Pen();
    op.brush = Brush();
    op.font = Font();
    op.bkMode = GetBkMode();
    op.surface = id;
    return op;
}

void CRecordingSurface::DrawLine(ScreenPoint from, ScreenPoint to) {
    Record(CRecordedOp::Line).points = {from, to};
}

void CRecordingSurface::Polyline(std::span<const ScreenPoint> points) {
    Record(CRecordedOp::Polyline).points.assign(points.begin(), points.end());
}

void CRecordingSurface::Polygon(std::span<const ScreenPoint> points) {
    Record(CRecordedOp::Polygon).points.assign(points.begin(), points.end());
}

void CRecordingSurface::Rectangle(int left, int top, int right, int bottom) {
    Record(CRecordedOp::Rectangle).points = {{left, top}, {right, bottom}};
}

void CRecordingSurface::TextOut(int x, int y, std::string_view text) {
    CRecordedOp& op = Record(CRecordedOp::Text);
    op.points = {{x, y}};
    op.text = text;
}

// Only the source rectangle is recorded; the picture's pixels are not looked at.
void CRecordingSurface::BitBlt(const ScreenRect& source, const QImage& /*picture*/) {
    Record(CRecordedOp::BitBlt).points = {{source.left, source.top}, {source.right, source.bottom}};
}

// The counter is shared, so each compatible surface made anywhere in the family gets the next
// number: the first gets 1, the second 2, and one made by surface 1 after that gets 3. The picture
// gets at least 1 x 1 pixels (a width of 0 gives 1) and is filled white, since this surface draws
// nothing into it.
std::unique_ptr<CDrawSurface> CRecordingSurface::CreateCompatible(QImage& picture, int width,
                                                                  int height) {
    picture = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    picture.fill(Qt::white);
    return std::unique_ptr<CDrawSurface>(
        new CRecordingSurface(ops, surfaceCount, ++*surfaceCount));
}
