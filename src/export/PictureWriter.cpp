/*
 * Chooses the format from the path's extension and refuses an unknown one before any encoding. The
 * bytes are encoded in memory, and Save either passes on an encoding failure or hands the bytes to
 * WriteWholeFile.
 */
#include "export/PictureWriter.h"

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
    return WriteWholeFile(path, encoded.bytes);
}

CWriteResult CPictureWriter::WriteImage(const QImage& picture, const QString& path) {
    const PictureFormat format = FormatOf(path);
    // The extension is checked before the picture, so an unknown extension is reported even when
    // there is no picture.
    if (format == PictureFormat::Unknown) {
        return UnknownFormat();
    }
    if (picture.isNull()) {
        return {false, QStringLiteral("there is no picture to write")};
    }
    if (!IsVectorFormat(format)) {
        return Save(EncodeRaster(picture, format), path);
    }
    // The page takes the logical size: a 2000 x 1200 image at device pixel ratio 2 gives a 1000 x
    // 600 page, with all its pixels drawn into it.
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
    // Raster formats render the scene into a white picture first and then encode that picture.
    return Save(EncodeRaster(RenderScene(width, height, drawScene), format), path);
}
