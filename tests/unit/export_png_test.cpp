// PNG files written straight through libpng decode to exactly the pixels of the picture.
#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "export/PictureEncoder.h"
#include "export/PngEncoder.h"
#include "surface/PainterSurface.h"

namespace {

// Decoded records a non-fatal failure, with the encoder's error text, when encoding failed or the
// bytes do not load as PNG. It still returns the possibly null image, so the caller's size check
// fails too.
QImage Decoded(const CEncodedPicture& encoded) {
    EXPECT_TRUE(encoded.ok) << encoded.error.toStdString();
    QImage image;
    EXPECT_TRUE(image.loadFromData(encoded.bytes, "PNG"));
    return image;
}

// Both pictures have the same size and every pixel the same colour.
void ExpectSamePixels(const QImage& expected, const QImage& actual) {
    // The size check comes first, so pixel() is never read outside the image. An ASSERT here
    // leaves only this helper.
    ASSERT_EQ(actual.size(), expected.size());
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            // OR-ing with 0xFF000000 makes both alphas opaque, so only the RGB channels are
            // compared. Converting the decoded image to RGB32 first makes any decoded pixel format
            // comparable.
            ASSERT_EQ(a.pixel(x, y) | 0xFF000000u, expected.pixel(x, y) | 0xFF000000u)
                << "pixel " << x << ", " << y;
        }
    }
}

TEST(PngEncoder, ARenderedPictureDecodesPixelForPixel) {
    QImage picture;
    {
        const auto dc = CPainterSurface::DrawInto(picture, 320, 200, 1.0, 96, 96);
        dc->SelectPen(CPen{RGB(204, 204, 255), 1});
        for (int y = 5; y < 200; y += 10) {
            dc->MoveTo(0, y);
            dc->LineTo(320, y);
        }
        dc->SelectPen(CPen{RGB(30, 144, 200), 1});
        const ScreenPoint wave[] = {{0, 100}, {40, 20}, {80, 180}, {160, 60}, {319, 199}};
        dc->Polyline(wave);
        dc->SelectFont(CFontSpec{"宋体", 90});
        dc->TextOut(10, 10, "(3.1416, 0.0000) 根");
    }
    // Only a plain RGB picture takes the direct libpng path, so this assertion makes sure the test
    // exercises that path rather than Qt's writer.
    ASSERT_TRUE(IsPlainRgbPicture(picture));
    ExpectSamePixels(picture, Decoded(EncodeRaster(picture, PictureFormat::Png)));
}

TEST(PngEncoder, EveryColourAndSizeSurvives) {
    // A fixed seed makes any failing pixel reproducible. The sizes cover one pixel, a tall narrow
    // image, a wide short one with an odd width, and a square.
    std::mt19937 random(9u);
    for (const QSize size : {QSize(1, 1), QSize(3, 700), QSize(1021, 2), QSize(64, 64)}) {
        QImage noise(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                noise.setPixel(x, y, random() | 0xFF000000u);
            }
        }
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        ExpectSamePixels(noise, Decoded(EncodeRaster(noise, PictureFormat::Png)));
    }
}

TEST(PngEncoder, TheFileKeepsThePictureResolution) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // 3780 dots per metre is about 96 dpi. The two axes differ so that swapped axes would fail.
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(5000);
    const QImage back = Decoded(EncodeRaster(picture, PictureFormat::Png));
    EXPECT_EQ(back.dotsPerMeterX(), 3780);
    EXPECT_EQ(back.dotsPerMeterY(), 5000);
}

TEST(PngEncoder, OtherPixelFormatsGoThroughQtsWriterWithTheirAlpha) {
    // A half-transparent ARGB picture is not plain RGB, so it goes through Qt's writer, and its
    // alpha of 128 must come back exactly.
    QImage translucent(8, 8, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 128));
    EXPECT_FALSE(IsPlainRgbPicture(translucent));
    const QImage back = Decoded(EncodeRaster(translucent, PictureFormat::Png));
    ASSERT_EQ(back.size(), translucent.size());
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32).pixel(3, 3), qRgba(10, 20, 30, 128));
}

}  // namespace
