#include "export/PngEncoder.h"

#include <png.h>

#include <csetjmp>

namespace {

// Lines, grid and text on large plain areas: the difference to the pixel on the left is
// mostly 0, and zlib's fastest levels find those runs almost as well as its slow ones.
constexpr int kFilter = PNG_FILTER_SUB;
constexpr int kCompressionLevel = 2;

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NoFlush(png_structp) {}

// Only plain C state lives in this frame: libpng's errors jump out of it with longjmp.
bool WriteRows(const QImage& image, QByteArray* out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    }
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilter);
    png_set_compression_level(png, kCompressionLevel);
    png_write_info(png, info);
    // A pixel of the picture is 0xffRRGGBB in memory order B, G, R, x on this machine.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, image.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool IsPlainRgbPicture(const QImage& image) {
    return !image.isNull() && image.format() == QImage::Format_RGB32 &&
           Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
}

QByteArray EncodePng(const QImage& image) {
    QByteArray bytes;
    // Drawings compress well: a tenth of the raw size is a generous start.
    bytes.reserve(static_cast<qsizetype>(image.sizeInBytes() / 10));
    if (!WriteRows(image, &bytes)) {
        return {};
    }
    return bytes;
}
