// Text on the QPainter surface: where the cell lies, the opaque background, and the fonts
// the point fonts become on this system.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <cstdlib>

#include "surface/FontRealizer.h"
#include "surface/PainterSurface.h"

namespace {

const QRgb kBackground = qRgb(0, 0, 255);

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000u;
}

// Antialiasing may leave a trace of a glyph's edge one device pixel beyond the cell.
bool IsNearly(QRgb c, QRgb expected) {
    return std::abs(qRed(c) - qRed(expected)) <= 8 && std::abs(qGreen(c) - qGreen(expected)) <= 8 &&
           std::abs(qBlue(c) - qBlue(expected)) <= 8;
}
bool IsGrey(QRgb c) {
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}
bool IsDark(QRgb c) {
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

struct TextCase {
    const char* name;
    BkMode mode;
    qreal ratio;
};

const TextCase kTextCases[] = {
    {"Opaque", BkMode::Opaque, 1.0},
    {"Transparent", BkMode::Transparent, 1.0},
    {"OpaqueRatio2", BkMode::Opaque, 2.0},
    {"TransparentRatio2", BkMode::Transparent, 2.0},
};

class TextCell : public ::testing::TestWithParam<TextCase> {};

// TextOut(x, y) puts the top-left corner of the text's cell at (x, y): all ink lies in the
// cell. Opaque text turns the whole cell white under black ink; transparent text leaves
// the background between the strokes.
TEST_P(TextCell, InkStaysInTheCellWhichOnlyOpaqueModeFillsWhite) {
    const TextCase& tc = GetParam();
    QImage image(qRound(200 * tc.ratio), qRound(60 * tc.ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(tc.ratio);
    image.fill(kBackground);
    QRect cell;
    {
        QPainter painter(&image);
        CPainterSurface dc(painter);
        dc.SelectFont({"宋体", 90});
        dc.SetBkMode(tc.mode);
        const QString text = QStringLiteral("(Ag, 极大值)");
        const QFontMetrics metrics(dc.SelectedQFont(), &image);
        cell = QRect(20, 15, metrics.horizontalAdvance(text), metrics.height());
        dc.TextOut(20, 15, text.toStdString());
    }
    const QRect device(qRound(cell.x() * tc.ratio), qRound(cell.y() * tc.ratio),
                       qRound(cell.width() * tc.ratio), qRound(cell.height() * tc.ratio));
    int dark = 0;
    int white = 0;
    int background = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = At(image, x, y);
            if (!device.contains(x, y)) {
                ASSERT_TRUE(IsNearly(c, kBackground))
                    << "ink outside the cell at device " << x << ", " << y;
                continue;
            }
            if (tc.mode == BkMode::Opaque) {
                ASSERT_TRUE(IsGrey(c)) << "not black on white at device " << x << ", " << y;
            }
            dark += IsDark(c);
            white += c == qRgb(255, 255, 255);
            background += c == kBackground;
        }
    }
    EXPECT_GT(dark, 20);
    if (tc.mode == BkMode::Opaque) {
        EXPECT_GT(white, device.width() * device.height() / 2);
    } else {
        EXPECT_EQ(white, 0);
        EXPECT_GT(background, device.width() * device.height() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TextCell, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PainterSurface, EmptyTextLeavesTheCellAlone) {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(kBackground);
    {
        QPainter painter(&image);
        CPainterSurface dc(painter);
        dc.TextOut(2, 2, "");
    }
    EXPECT_EQ(At(image, 2, 2), kBackground);
    EXPECT_EQ(At(image, 3, 5), kBackground);
}

// --- Fonts ----------------------------------------------------------------------------------

struct FontCase {
    const char* name;
    CFontSpec request;
    int dpi;
    int pixels;
    const char* familyPrefix;  // the face expected on this system ("" for any)
    bool cjk;                  // must draw Chinese characters itself
};

const FontCase kFontCases[] = {
    {"Song9pt", {"宋体", 90}, 96, 12, "AR PL UMing", true},
    {"NewSong9pt", {"新宋体", 90}, 96, 12, "AR PL UMing", true},
    {"SimSunInOtherCase", {"simsun", 90}, 96, 12, "AR PL UMing", true},
    {"Song9ptAt120Dpi", {"宋体", 90}, 120, 15, "AR PL UMing", true},
    {"Times15pt", {"Times New Roman", 150}, 96, 20, "Liberation Serif", false},
    {"TimesAt192Dpi", {"Times New Roman", 150}, 192, 40, "Liberation Serif", false},
    {"UnknownFace", {"No Such Face", 90}, 96, 12, "", false},
};

class PointFont : public ::testing::TestWithParam<FontCase> {};

// The font is realised for the device the surface draws on: a picture of the given
// resolution, as a compatible picture of a window or a printer has.
TEST_P(PointFont, HasThePixelSizeOfItsPointsAtTheDeviceResolutionInTheClosestFace) {
    const FontCase& fc = GetParam();
    QImage image(8, 8, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(fc.dpi / 0.0254));
    image.setDotsPerMeterY(qRound(fc.dpi / 0.0254));
    QPainter painter(&image);
    CPainterSurface dc(painter);
    dc.SelectFont(fc.request);
    const QFont font = dc.SelectedQFont();
    const QFontInfo info(font);
    EXPECT_EQ(info.pixelSize(), fc.pixels);
    EXPECT_TRUE(info.family().startsWith(QString::fromUtf8(fc.familyPrefix)))
        << info.family().toStdString();
    if (fc.cjk) {
        const QRawFont raw = QRawFont::fromFont(font);
        for (char32_t c : {U'宋', U'极', U'值', U'得', U'分'}) {
            EXPECT_TRUE(raw.supportsCharacter(c)) << info.family().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, PointFont, ::testing::ValuesIn(kFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PainterSurface, DefaultFontIsTheApplicationFaceWithAChineseFallback) {
    const QFont font = RealizeFont(CFontSpec{}, 96);
    EXPECT_EQ(QFontInfo(font).family(), QFontInfo(QGuiApplication::font()).family());
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    // The score text of the game is Chinese in the default font.
    bool chinese = false;
    for (const QString& family : font.families()) {
        chinese = chinese || QRawFont::fromFont(QFont(family)).supportsCharacter(U'得');
    }
    EXPECT_TRUE(chinese);
}

TEST(PainterSurface, CompatiblePictureKeepsTheDeviceResolutionForFonts) {
    QImage window(40, 40, QImage::Format_RGB32);
    window.setDotsPerMeterX(qRound(120 / 0.0254));
    window.setDotsPerMeterY(qRound(120 / 0.0254));
    QPainter painter(&window);
    CPainterSurface dc(painter);
    QImage picture;
    auto memory = dc.CreateCompatible(picture, 40, 40);
    memory->SelectFont({"宋体", 90});
    EXPECT_EQ(QFontInfo(static_cast<CPainterSurface&>(*memory).SelectedQFont()).pixelSize(), 15);
}

// A printer painter scaled to 96-dpi pixels: fonts and compatible pictures follow the
// resolution the surface is given, not the printer's.
TEST(PainterSurface, GivenResolutionOverridesTheDevices) {
    QImage page(40, 40, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(600 / 0.0254));
    page.setDotsPerMeterY(qRound(600 / 0.0254));
    QPainter painter(&page);
    CPainterSurface dc(painter, 96);
    dc.SelectFont({"宋体", 90});
    EXPECT_EQ(QFontInfo(dc.SelectedQFont()).pixelSize(), 12);
    QImage picture;
    auto memory = dc.CreateCompatible(picture, 10, 10);
    EXPECT_EQ(picture.logicalDpiY(), 96);
}

}  // namespace
