#include "surface/PainterSurface.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "surface/FontRealizer.h"

namespace {

// Coordinates come from curves that may run far off the picture (an overflowing sample is
// -2147483648). Nothing beyond this distance is on any device, and keeping within it keeps
// QRect arithmetic and Qt's fixed-point text positions from overflowing.
constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 24;

std::int64_t Limited(std::int64_t v) {
    return std::clamp(v, -kCoordinateLimit, kCoordinateLimit);
}

// The pixels [left, right) x [top, bottom); empty when either span is.
QRect PixelSpan(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    left = Limited(left);
    top = Limited(top);
    right = Limited(right);
    bottom = Limited(bottom);
    if (right <= left || bottom <= top) {
        return {};
    }
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top));
}

// A pen of width w centred on pixel c covers the pixels [c - (w - 1) / 2, c + w / 2]: the
// same pixels as an antialiased stroke of width w through the pixel's centre, for odd w.
std::int64_t BandStart(int c, int width) {
    return std::int64_t{c} - (width - 1) / 2;
}
std::int64_t BandEnd(int c, int width) {
    return std::int64_t{c} + width / 2 + 1;
}

int EffectiveWidth(const CPen& pen) {
    return std::max(1, pen.width);
}

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QPen StrokePen(const CPen& pen) {
    // GDI's wide pens are geometric pens with round ends and joins.
    return QPen(ToQColor(pen.color), EffectiveWidth(pen), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

}  // namespace

CPainterSurface::CPainterSurface(QPainter& target, int dpi) : painter(target), logicalDpi(dpi) {}

CPainterSurface::CPainterSurface(std::unique_ptr<QPainter> own, int dpi)
    : ownedPainter(std::move(own)), painter(*ownedPainter), logicalDpi(dpi) {}

CPainterSurface::~CPainterSurface() {
    if (pendingFill) {
        Materialize();
    }
    if (ownedPainter && ownedPainter->isActive()) {
        ownedPainter->end();
    }
}

int CPainterSurface::LogicalDpiX() const {
    if (logicalDpi > 0) {
        return logicalDpi;
    }
    const QPaintDevice* device = painter.device();
    return device ? device->logicalDpiX() : 96;
}

int CPainterSurface::LogicalDpiY() const {
    if (logicalDpi > 0) {
        return logicalDpi;
    }
    const QPaintDevice* device = painter.device();
    return device ? device->logicalDpiY() : 96;
}

QImage* CPainterSurface::DirectPicture() const {
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    const bool plain = (image->format() == QImage::Format_RGB32 ||
                        image->format() == QImage::Format_ARGB32_Premultiplied) &&
                       image->devicePixelRatio() == 1.0 && image->isDetached() &&
                       painter.deviceTransform().type() == QTransform::TxNone &&
                       !painter.hasClipping() &&
                       painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                       painter.opacity() == 1.0;
    return plain ? image : nullptr;
}

void CPainterSurface::FillPixels(const QRect& pixels, COLORREF color) {
    if (pixels.isEmpty() || uniform == color) {
        return;
    }
    Touch();
    // An opaque fill of whole pixels replaces them: written row by row straight into the
    // picture it is the same as the painter's fill, without the painter's set-up per call.
    if (QImage* image = DirectPicture()) {
        const QRect area = pixels & image->rect();
        const QRgb value = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
        uchar* bits = image->bits();
        const qsizetype stride = image->bytesPerLine();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + y * stride) + area.left();
            std::fill(row, row + area.width(), value);
        }
        return;
    }
    // Whole pixels need no antialiasing, and with it a device of fractional pixel ratio
    // would blur the edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(pixels, ToQColor(color));
}

void CPainterSurface::Materialize() {
    pendingFill = false;
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image || !uniform) {
        return;
    }
    auto* image = static_cast<QImage*>(device);
    image->fill(qRgb(GetRValue(*uniform), GetGValue(*uniform), GetBValue(*uniform)));
}

void CPainterSurface::GridLines(std::span<const int> rows, std::span<const int> columns,
                                int width, int height) {
    QImage* image = DirectPicture();
    if (image == nullptr || EffectiveWidth(Pen()) != 1) {
        CDrawSurface::GridLines(rows, columns, width, height);
        return;
    }
    // Row by row through the picture: the lines across as whole rows, the lines down as one
    // pixel in each row, and on a fresh picture its background in the same pass. The same
    // opaque pixels as the lines one by one.
    const int pictureWidth = image->width();
    const int pictureHeight = image->height();
    std::vector<char> isRow(static_cast<std::size_t>(pictureHeight), 0);
    for (int y : rows) {
        if (y >= 0 && y < pictureHeight) {
            isRow[static_cast<std::size_t>(y)] = 1;
        }
    }
    std::vector<int> inside;
    for (int x : columns) {
        if (x >= 0 && x < std::min(width, pictureWidth)) {
            inside.push_back(x);
        }
    }
    const QRgb line = qRgb(GetRValue(Pen().color), GetGValue(Pen().color), GetBValue(Pen().color));
    const bool fresh = pendingFill && uniform;
    const QRgb background =
        fresh ? qRgb(GetRValue(*uniform), GetGValue(*uniform), GetBValue(*uniform)) : 0;
    const int across = std::clamp(width, 0, pictureWidth);
    const int down = std::clamp(height, 0, pictureHeight);
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = 0; y < pictureHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        if (fresh) {
            std::fill(row, row + pictureWidth, background);
        }
        if (isRow[static_cast<std::size_t>(y)]) {
            std::fill(row, row + across, line);
        }
        if (y < down) {
            for (int x : inside) {
                row[x] = line;
            }
        }
    }
    pendingFill = false;
    uniform.reset();
    if (!columns.empty()) {
        MoveTo(columns.back(), height);
    } else if (!rows.empty()) {
        MoveTo(width, rows.back());
    }
}

std::optional<int> CPainterSurface::ColumnMergeWidth() const {
    // The painter strokes a one-pixel pen with its cosmetic line drawing only on a plain
    // raster picture; what the merger keeps the same is what that drawing puts down.
    const QImage* image = DirectPicture();
    if (image == nullptr || EffectiveWidth(Pen()) != 1) {
        return std::nullopt;
    }
    return image->width();
}

void CPainterSurface::StrokeThroughPixelCentres(std::span<const ScreenPoint> points, bool closed) {
    Touch();
    // Pixel (x, y) spans (x, y) to (x + 1, y + 1) in QPainter's coordinates; a stroke
    // through its centre covers whole pixels across the line for odd pen widths.
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const ScreenPoint& p : points) {
        polygon << QPointF(p.x + 0.5, p.y + 0.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(StrokePen(Pen()));
    if (closed) {
        painter.setBrush(ToQColor(Brush().color));
        painter.drawPolygon(polygon, Qt::OddEvenFill);  // GDI's default ALTERNATE fill
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(polygon);
    }
}

void CPainterSurface::DrawLine(ScreenPoint from, ScreenPoint to) {
    const int width = EffectiveWidth(Pen());
    if (width == 1 && (from.x == to.x || from.y == to.y)) {
        // As GDI: the first pixel is drawn, the last one is not.
        if (from.y == to.y) {
            const std::int64_t left = from.x < to.x ? from.x : std::int64_t{to.x} + 1;
            const std::int64_t right = from.x < to.x ? to.x : std::int64_t{from.x} + 1;
            FillPixels(PixelSpan(left, from.y, right, std::int64_t{from.y} + 1), Pen().color);
        } else {
            const std::int64_t top = from.y < to.y ? from.y : std::int64_t{to.y} + 1;
            const std::int64_t bottom = from.y < to.y ? to.y : std::int64_t{from.y} + 1;
            FillPixels(PixelSpan(from.x, top, std::int64_t{from.x} + 1, bottom), Pen().color);
        }
        return;
    }
    const ScreenPoint ends[] = {from, to};
    StrokeThroughPixelCentres(ends, false);
}

void CPainterSurface::Polyline(std::span<const ScreenPoint> points) {
    if (points.size() < 2) {
        return;
    }
    StrokeThroughPixelCentres(points, false);
}

void CPainterSurface::Polygon(std::span<const ScreenPoint> points) {
    if (points.size() < 2) {
        return;
    }
    StrokeThroughPixelCentres(points, true);
}

void CPainterSurface::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
    if (right - std::int64_t{left} < 1 || bottom - std::int64_t{top} < 1) {
        return;
    }
    FillPixels(PixelSpan(left, top, right, bottom), Brush().color);
    // The border pixels l..r-1 x t..b-1, widened about them for a wider pen.
    const int w = EffectiveWidth(Pen());
    const int lastX = right - 1;
    const int lastY = bottom - 1;
    const std::int64_t outerLeft = BandStart(left, w);
    const std::int64_t outerRight = BandEnd(lastX, w);
    const COLORREF color = Pen().color;
    FillPixels(PixelSpan(outerLeft, BandStart(top, w), outerRight, BandEnd(top, w)), color);
    FillPixels(PixelSpan(outerLeft, BandStart(lastY, w), outerRight, BandEnd(lastY, w)), color);
    FillPixels(PixelSpan(BandStart(left, w), top, BandEnd(left, w), bottom), color);
    FillPixels(PixelSpan(BandStart(lastX, w), top, BandEnd(lastX, w), bottom), color);
}

QFont CPainterSurface::SelectedQFont() {
    if (!hasRealizedFont || realizedSpec != Font()) {
        realizedFont = RealizeFont(Font(), LogicalDpiY());
        realizedSpec = Font();
        hasRealizedFont = true;
        realizedMetrics.reset();
    }
    return realizedFont;
}

void CPainterSurface::TextOut(int x, int y, std::string_view text) {
    if (text.empty() || std::abs(std::int64_t{x}) >= kCoordinateLimit ||
        std::abs(std::int64_t{y}) >= kCoordinateLimit) {
        return;
    }
    Touch();
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter.setFont(SelectedQFont());
    const QFontMetrics metrics = painter.fontMetrics();
    if (GetBkMode() == BkMode::Opaque) {
        // The cell GDI fills: the advance of the text by the height of the font.
        FillPixels(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                   RGB(255, 255, 255));
    }
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
}

ScreenPoint CPainterSurface::TextExtent(std::string_view text) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFont font = SelectedQFont();
    // Made once for a run of texts in one font: the metrics of a font on a device are looked
    // up anew each time they are made.
    if (!realizedMetrics) {
        realizedMetrics.emplace(font, painter.device());
    }
    return {realizedMetrics->horizontalAdvance(string), realizedMetrics->height()};
}

void CPainterSurface::BitBlt(const ScreenRect& source, const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    const QRect bounds(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    const QRect part = PixelSpan(source.left, source.top, source.right, source.bottom) & bounds;
    if (part.isEmpty()) {
        return;
    }
    Touch();
    const QRectF pictureArea(part.x() * ratio, part.y() * ratio, part.width() * ratio,
                             part.height() * ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const bool replaces =
        painter.paintEngine() && painter.paintEngine()->hasFeature(QPaintEngine::PorterDuff);
    if (replaces) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);  // SRCCOPY
    }
    painter.drawImage(QRectF(part), picture, pictureArea);
    if (replaces) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

std::unique_ptr<CDrawSurface> CPainterSurface::CreateCompatible(QImage& picture, int width,
                                                                int height) {
    const QPaintDevice* device = painter.device();
    const qreal ratio = device ? device->devicePixelRatio() : 1.0;
    return DrawInto(picture, width, height, ratio, LogicalDpiX(), LogicalDpiY());
}

std::unique_ptr<CDrawSurface> CPainterSurface::DrawInto(QImage& picture, int width, int height,
                                                        qreal ratio, int dpiX, int dpiY) {
    width = std::max(1, width);
    height = std::max(1, height);
    const QSize size(static_cast<int>(std::ceil(width * ratio)),
                     static_cast<int>(std::ceil(height * ratio)));
    // The last picture's memory serves again when it has the size: a new one of megabytes
    // would first have to be handed out and cleared by the system, page by page.
    if (picture.size() != size || picture.format() != QImage::Format_RGB32 ||
        !picture.isDetached() || picture.paintingActive()) {
        picture = QImage(size, QImage::Format_RGB32);
    }
    picture.setDevicePixelRatio(ratio);
    // The same resolution as the surface it is compatible with, so that a point font has the
    // same pixel size in the picture as there.
    picture.setDotsPerMeterX(static_cast<int>(std::lround(dpiX / 0.0254)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(dpiY / 0.0254)));
    std::unique_ptr<CPainterSurface> surface(
        new CPainterSurface(std::make_unique<QPainter>(&picture), 0));
    surface->uniform = RGB(255, 255, 255);
    // A picture drawn on directly is made white in the pass that draws the grid, or before
    // whatever comes first.
    surface->pendingFill = true;
    if (surface->DirectPicture() == nullptr) {
        surface->Materialize();
    }
    return surface;
}
