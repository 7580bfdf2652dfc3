#include "export/PictureWriter.h"

#include <QSaveFile>

#include "surface/DrawSurface.h"

namespace {

CWriteResult UnknownFormat() {
    return {false, QStringLiteral("unknown picture format (known: jpg, jpeg, png, bmp, svg, pdf)")};
}

}  // namespace

CWriteResult CPictureWriter::Save(const CEncodedPicture& encoded, const QString& path) {
    if (!encoded.ok) {
        return {false, encoded.error};
    }
    // Writes a temporary file and renames it over the old one only when all went well.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);  // a writable file in a directory we may not add to
    if (!file.open(QIODevice::WriteOnly)) {
        return {false, file.errorString()};
    }
    if (file.write(encoded.bytes) != encoded.bytes.size() || !file.commit()) {
        return {false, file.errorString()};
    }
    return {true, {}};
}

CWriteResult CPictureWriter::WriteImage(const QImage& picture, const QString& path) {
    const PictureFormat format = FormatOf(path);
    if (format == PictureFormat::Unknown) {
        return UnknownFormat();
    }
    if (picture.isNull()) {
        return {false, QStringLiteral("there is no picture to write")};
    }
    if (!IsVectorFormat(format)) {
        return Save(EncodeRaster(picture, format), path);
    }
    const QSize size = picture.deviceIndependentSize().toSize();
    return Save(EncodeVector(format, size.width(), size.height(),
                             [&picture, size](CDrawSurface& dc) {
                                 dc.BitBlt({0, 0, size.width(), size.height()}, picture);
                             }),
                path);
}

CWriteResult CPictureWriter::WriteScene(const QString& path, int width, int height,
                                        const SceneDrawer& drawScene) {
    const PictureFormat format = FormatOf(path);
    if (format == PictureFormat::Unknown) {
        return UnknownFormat();
    }
    if (IsVectorFormat(format)) {
        return Save(EncodeVector(format, width, height, drawScene), path);
    }
    return Save(EncodeRaster(RenderScene(width, height, drawScene), format), path);
}
