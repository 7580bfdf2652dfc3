#include "export/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <vector>

#include "plot/WorkSharing.h"

namespace {

// Lines, grid and text on large plain areas: zlib's fast levels find the long runs of equal
// bytes on the rows as they are, and filtering them first costs more time than it saves bytes.
constexpr int kCompressionLevel = 2;
// Rows compressed as one piece; the pieces are compressed at once, two at a time.
constexpr int kRowsPerPiece = 128;

// One piece of the image data: rows, each a filter byte (none) and the pixels as R, G, B,
// compressed as raw deflate blocks that the next piece continues, or that end the stream.
struct CPiece {
    int firstRow = 0;
    int rows = 0;
    bool last = false;
    std::vector<unsigned char> compressed;
    uLong adler = 0;
    uLong length = 0;
    bool ok = false;
};

void CompressPiece(const QImage& image, CPiece& piece) {
    const int width = image.width();
    std::vector<unsigned char> raw(static_cast<std::size_t>(piece.rows) *
                                   (1 + 3 * static_cast<std::size_t>(width)));
    unsigned char* out = raw.data();
    for (int y = piece.firstRow; y < piece.firstRow + piece.rows; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *out++ = 0;  // filter: none
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<unsigned char>(qRed(row[x]));
            *out++ = static_cast<unsigned char>(qGreen(row[x]));
            *out++ = static_cast<unsigned char>(qBlue(row[x]));
        }
    }
    piece.length = static_cast<uLong>(raw.size());
    piece.adler = adler32(adler32(0, nullptr, 0), raw.data(), static_cast<uInt>(raw.size()));

    z_stream stream{};
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, -MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return;
    }
    piece.compressed.resize(deflateBound(&stream, piece.length) + 16);
    stream.next_in = raw.data();
    stream.avail_in = static_cast<uInt>(raw.size());
    stream.next_out = piece.compressed.data();
    stream.avail_out = static_cast<uInt>(piece.compressed.size());
    // A piece that others follow ends on a byte boundary with its blocks open: the next
    // piece's blocks carry on the same stream.
    const int result = deflate(&stream, piece.last ? Z_FINISH : Z_SYNC_FLUSH);
    piece.ok = piece.last ? result == Z_STREAM_END : (result == Z_OK && stream.avail_in == 0);
    piece.compressed.resize(piece.compressed.size() - stream.avail_out);
    deflateEnd(&stream);
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void NoFlush(png_structp) {}

// The file around image data compressed already. Only plain C state lives in this frame:
// libpng's errors jump out of it with longjmp.
bool WriteFile(const QImage& image, const unsigned char* idat, std::size_t idatLength,
               QByteArray* out) {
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
    png_write_info(png, info);
    static const png_byte kIdat[5] = "IDAT";
    static const png_byte kIend[5] = "IEND";
    png_write_chunk(png, kIdat, idat, idatLength);
    png_write_chunk(png, kIend, nullptr, 0);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool IsPlainRgbPicture(const QImage& image) {
    return !image.isNull() && image.format() == QImage::Format_RGB32;
}

QByteArray EncodePng(const QImage& image) {
    // The image data as one zlib stream made of pieces compressed separately: each piece
    // starts afresh, which costs a little size and lets the pieces be compressed at once.
    const int height = image.height();
    std::vector<CPiece> pieces(static_cast<std::size_t>((height + kRowsPerPiece - 1) / kRowsPerPiece));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        pieces[k].firstRow = static_cast<int>(k) * kRowsPerPiece;
        pieces[k].rows = std::min(kRowsPerPiece, height - pieces[k].firstRow);
        pieces[k].last = k + 1 == pieces.size();
    }
    ShareWork(pieces.size(), [&](std::size_t k) { CompressPiece(image, pieces[k]); });

    std::vector<unsigned char> idat{0x78, 0x5E};  // deflate, 32 KiB window, a fast level
    uLong adler = adler32(0, nullptr, 0);
    for (const CPiece& piece : pieces) {
        if (!piece.ok) {
            return {};
        }
        idat.insert(idat.end(), piece.compressed.begin(), piece.compressed.end());
        adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.length));
    }
    for (int shift = 24; shift >= 0; shift -= 8) {
        idat.push_back(static_cast<unsigned char>(adler >> shift));
    }

    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(idat.size() + 256));
    if (!WriteFile(image, idat.data(), idat.size(), &bytes)) {
        return {};
    }
    return bytes;
}
