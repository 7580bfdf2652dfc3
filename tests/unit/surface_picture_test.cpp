// Off-screen pictures on the QPainter surface: compatible pictures and copying them back.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "surface/PainterSurface.h"

namespace {

const QRgb kBackground = qRgb(0, 0, 255);

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

QImage MakeImage(int width, int height, qreal ratio) {
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kBackground);
    return image;
}

// Every device pixel a different colour, so that a shifted or scaled copy shows.
QImage PatternImage(int width, int height, qreal ratio) {
    QImage image = MakeImage(width, height, ratio);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Red comes from x * 3 mod 256 and green from y * 5 mod 256. Blue alternates 200 and
            // 40 in a checkerboard, so any one-pixel shift changes at least the blue of every
            // pixel.
            image.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x + y) % 2 ? 40 : 200));
        }
    }
    return image;
}

struct BlitCase {
    const char* name;
    ScreenRect source;
    QRect copied;  // logical pixels that must come from the picture
};

// ScreenRect reads as left, top, right, bottom with right and bottom excluded: {10, 5, 30, 20}
// copies 20 x 15 pixels from (10, 5). Parts outside the picture are dropped.
const BlitCase kBlitCases[] = {
    {"Inside", {10, 5, 30, 20}, QRect(10, 5, 20, 15)},
    {"OnePixel", {7, 8, 8, 9}, QRect(7, 8, 1, 1)},
    {"ClippedToThePicture", {-5, -5, 10, 100}, QRect(0, 0, 10, 30)},
    {"Whole", {0, 0, 40, 30}, QRect(0, 0, 40, 30)},
    {"Empty", {10, 10, 10, 20}, QRect()},
};

class BitBltCopy : public ::testing::TestWithParam<std::tuple<BlitCase, qreal>> {};

TEST_P(BitBltCopy, CopiesJustTheRectangleToTheSamePlacePixelForPixel) {
    const auto& [blit, ratio] = GetParam();
    const QImage picture = PatternImage(40, 30, ratio);
    QImage target = MakeImage(40, 30, ratio);
    {
        QPainter painter(&target);
        CPainterSurface dc(painter);
        dc.BitBlt(blit.source, picture);
    }
    // The expected area is scaled to device pixels the same way the painter scales it.
    const QRect device(qRound(blit.copied.x() * ratio), qRound(blit.copied.y() * ratio),
                       qRound(blit.copied.width() * ratio), qRound(blit.copied.height() * ratio));
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const QRgb expected = device.contains(x, y) ? At(picture, x, y) : kBackground;
            ASSERT_EQ(At(target, x, y), expected) << "device pixel " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, BitBltCopy,
                         ::testing::Combine(::testing::ValuesIn(kBlitCases),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1.0 ? "_Ratio1" : "_Ratio2");
                         });

class CompatiblePicture : public ::testing::TestWithParam<qreal> {};

TEST_P(CompatiblePicture, MatchesTheDeviceAndStartsWhiteWithDefaultAttributes) {
    const qreal ratio = GetParam();
    QImage target = MakeImage(50, 40, ratio);
    QImage picture;
    QPainter painter(&target);
    CPainterSurface dc(painter);
    // The outer surface gets a pen, brush, font and background mode that are not the defaults. The
    // checks below show that the compatible surface does not take them over.
    dc.SelectPen({RGB(255, 0, 0), 5});
    dc.SelectBrush({RGB(0, 0, 0)});
    dc.SelectFont({"Times New Roman", 150});
    dc.SetBkMode(BkMode::Transparent);
    {
        // The surface is scoped so that it is destroyed, and its painter ended, before the picture
        // is examined.
        auto memory = dc.CreateCompatible(picture, 50, 40);
        EXPECT_TRUE(picture.paintingActive());
        EXPECT_EQ(memory->Pen(), CPen{});
        EXPECT_EQ(memory->Brush(), CBrush{});
        EXPECT_EQ(memory->Font(), CFontSpec{});
        EXPECT_EQ(memory->GetBkMode(), BkMode::Opaque);
        memory->MoveTo(0, 10);
        memory->LineTo(50, 10);
    }
    // Destroying the surface ends its painter, so the picture can be used.
    EXPECT_FALSE(picture.paintingActive());
    EXPECT_EQ(picture.size(), target.size());
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    EXPECT_EQ(picture.logicalDpiY(), target.logicalDpiY());
    for (int y = 0; y < picture.height(); ++y) {
        // The default one-pixel pen along row 10 covers device rows 10 * ratio through 11 * ratio
        // - 1, e.g. 20 and 21 at ratio 2. It is black on a white start.
        const bool onLine = y >= qRound(10 * ratio) && y < qRound(11 * ratio);
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(At(picture, x, y), onLine ? qRgb(0, 0, 0) : qRgb(255, 255, 255))
                << "device pixel " << x << ", " << y;
        }
    }
    dc.BitBlt({0, 0, 50, 40}, picture);
    // The painter is ended so that the copy has reached the target before the two images are
    // compared.
    painter.end();
    EXPECT_EQ(target, picture);
}

INSTANTIATE_TEST_SUITE_P(Ratios, CompatiblePicture, ::testing::Values(1.0, 2.0));

TEST(PainterSurface, CompatiblePictureOfEmptySizeIsOnePixel) {
    QImage target = MakeImage(10, 10, 1.0);
    QPainter painter(&target);
    CPainterSurface dc(painter);
    QImage picture;
    // Width 0 and height -3 still give a 1 x 1 picture with painting active, not an empty one.
    auto memory = dc.CreateCompatible(picture, 0, -3);
    EXPECT_EQ(picture.size(), QSize(1, 1));
    EXPECT_TRUE(picture.paintingActive());
}

}  // namespace
