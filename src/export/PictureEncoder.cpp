/*
 * Turns pictures into file bytes held in memory and reports failure as a CEncodedPicture with a
 * reason. Raster PNGs of plain RGB images take the dedicated PNG encoder; other raster formats go
 * through QImageWriter into a QBuffer. Vector scenes are painted through a CPainterSurface onto a
 * QSvgGenerator or QPdfWriter writing into a QBuffer. RenderScene produces an RGB32 image, so its
 * PNGs take the fast path.
 */
#include "export/PictureEncoder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

#include "export/PngEncoder.h"
#include "surface/PainterSurface.h"

namespace {

// The same resolution sets the SVG resolution, the PDF page size in inches and the raster
// dots-per-metre.
constexpr int kDpi = 96;

CEncodedPicture Failure(const QString& error) {
    return {false, {}, error};
}

QByteArray RasterFormatName(PictureFormat format) {
    switch (format) {
        case PictureFormat::Jpeg:
            return "jpeg";
        case PictureFormat::Png:
            return "png";
        case PictureFormat::Bmp:
            return "bmp";
        default:
            return {};
    }
}

// Draws the scene with a painter on `device`, which must write into `buffer`.
CEncodedPicture Paint(QPaintDevice& device, QBuffer& buffer, const SceneDrawer& drawScene) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return Failure(QStringLiteral("the picture could not be started"));
    }
    {
        // The surface lives in its own block so that it is destroyed before painter.end()
        // completes the output.
        CPainterSurface dc(painter);
        drawScene(dc);
    }
    if (!painter.end()) {
        return Failure(QStringLiteral("the picture could not be finished"));
    }
    // The buffer is read only after end(), once the device has written all its output.
    return {true, buffer.data(), {}};
}

CEncodedPicture EncodeSvg(int width, int height, const SceneDrawer& drawScene) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(kDpi);  // the generator's default of 72 would enlarge fonts
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setTitle(QStringLiteral("Tarnwick"));
    return Paint(generator, buffer, drawScene);
}

CEncodedPicture EncodePdf(int width, int height, const SceneDrawer& drawScene) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Tarnwick"));
    writer.setResolution(kDpi);
    // Pixels become inches at 96 dpi: 960 x 480 gives a 10 x 5 inch page. ExactMatch keeps that
    // size rather than snapping it to a standard paper size.
    const QPageSize page(QSizeF(width, height) / kDpi, QPageSize::Inch, QString(),
                         QPageSize::ExactMatch);
    // Portrait keeps the size as given, landscape would swap a wide page's sides again.
    if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()))) {
        return Failure(QStringLiteral("the PDF page size could not be set"));
    }
    return Paint(writer, buffer, drawScene);
}

}  // namespace

CEncodedPicture EncodeRaster(const QImage& image, PictureFormat format) {
    // Only PNGs of plain RGB images take the dedicated encoder; every other case goes through Qt's
    // writers below.
    if (format == PictureFormat::Png && IsPlainRgbPicture(image)) {
        QByteArray bytes = EncodePng(image);
        if (bytes.isEmpty()) {
            return Failure(QStringLiteral("the PNG picture could not be encoded"));
        }
        return {true, std::move(bytes), {}};
    }
    const QByteArray name = RasterFormatName(format);
    if (name.isEmpty()) {
        return Failure(QStringLiteral("not a raster picture format"));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, name);
    if (format == PictureFormat::Jpeg) {
        writer.setQuality(kJpegQuality);
    }
    if (!writer.write(image)) {
        return Failure(writer.errorString());
    }
    return {true, buffer.data(), {}};
}

CEncodedPicture EncodeVector(PictureFormat format, int width, int height,
                             const SceneDrawer& drawScene) {
    // A zero or negative size becomes 1, so the page is never empty.
    width = std::max(1, width);
    height = std::max(1, height);
    switch (format) {
        case PictureFormat::Svg:
            return EncodeSvg(width, height, drawScene);
        case PictureFormat::Pdf:
            return EncodePdf(width, height, drawScene);
        default:
            return Failure(QStringLiteral("not a vector picture format"));
    }
}

QImage RenderScene(int width, int height, const SceneDrawer& drawScene) {
    QImage picture(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // 96 / 0.0254 is about 3779.5, stored as 3780 dots per metre.
    const int dotsPerMeter = qRound(kDpi / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    {
        CPainterSurface dc(painter);
        drawScene(dc);
    }
    painter.end();
    return picture;
}
