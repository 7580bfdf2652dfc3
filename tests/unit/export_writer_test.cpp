// Writing pictures to files: every format read back, and the failures reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "export/PictureWriter.h"
#include "surface/DrawSurface.h"

namespace {

// A white scene with a red horizontal line on row 10 and a label.
void Scene(CDrawSurface& dc) {
    // The line runs to x = 1000, past every scene width used here, so it spans the whole row. The
    // font size 90 shows up in SVG as font-size 12, which at 96 dpi is 9 points.
    dc.SelectPen({RGB(255, 0, 0), 1});
    dc.MoveTo(0, 10);
    dc.LineTo(1000, 10);
    dc.SelectFont({"宋体", 90});
    dc.TextOut(5, 20, "y = sin(x) 根");
}

class PictureWriterTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary directory, which is removed with the fixture.
    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // A file that cannot be opened gives empty bytes, so content checks fail instead of throwing.
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

struct RasterCase {
    const char* file;
    const char* readFormat;  // what the reader finds in the file's contents
    bool lossless;
};

class RasterRoundTrip : public PictureWriterTest,
                        public ::testing::WithParamInterface<RasterCase> {};

TEST_P(RasterRoundTrip, ImageReadsBackAtItsPixelSizeAndColours) {
    // The odd 37 x 23 size catches row padding and swapped dimensions, and the red line lies on
    // row 11.
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    for (int x = 0; x < 37; ++x) {
        picture.setPixel(x, 11, qRgb(255, 0, 0));
    }
    const QString path = PathOf(GetParam().file);

    const CWriteResult result = CPictureWriter::WriteImage(picture, path);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    QImageReader reader(path);
    // The format is judged from the bytes, not the name, so a file encoded wrongly under the right
    // extension fails. p.JPEG also checks the uppercase spelling.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(GetParam().readFormat));
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(back.size(), QSize(37, 23));
    // The line is sampled at its middle column, and the paper three rows above it, away from any
    // JPEG bleeding.
    const QColor line = back.pixelColor(18, 11);
    const QColor paper = back.pixelColor(18, 3);
    if (GetParam().lossless) {
        EXPECT_EQ(line, QColor(255, 0, 0));
        EXPECT_EQ(paper, QColor(255, 255, 255));
    } else {
        // JPEG halves the colour resolution, so a one-pixel red line comes back darker
        // and duller; its brightness stays.
        EXPECT_NEAR(qGray(line.rgb()), qGray(qRgb(255, 0, 0)), 20);
        // Red at least twice green means the line keeps its hue after chroma loss.
        EXPECT_GT(line.red(), 2 * line.green());
        EXPECT_GT(qGray(paper.rgb()), 240);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RasterRoundTrip,
    ::testing::Values(RasterCase{"p.jpg", "jpeg", false}, RasterCase{"p.JPEG", "jpeg", false},
                      RasterCase{"p.png", "png", true}, RasterCase{"p.bmp", "bmp", true}),
    [](const auto& info) {
        // Names each case by its suffix: jpg, JPEG, png and bmp.
        return QFileInfo(QString::fromUtf8(info.param.file)).suffix().toStdString();
    });

TEST_F(PictureWriterTest, JpegIsWrittenAtGoodQuality) {
    // A grid with a thin curve: at the encoder's default quality (75) the brightness of
    // some pixels is off by almost 40 levels, at good quality by much less.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int i = 0; i < 64; i += 8) {
        for (int j = 0; j < 64; ++j) {
            picture.setPixel(i, j, qRgb(204, 204, 255));
            picture.setPixel(j, i, qRgb(204, 204, 255));
        }
    }
    for (int x = 0; x < 64; ++x) {
        // The curve wraps vertically. For example, x = 20 gives 400/40 = 10, and x = 63 gives
        // 3969/40 = 99, which wraps to 99 % 64 = 35.
        picture.setPixel(x, x * x / 40 % 64, qRgb(0, 0, 0));
    }
    const QString path = PathOf("grid.jpg");
    ASSERT_TRUE(CPictureWriter::WriteImage(picture, path).ok);
    const QImage back(path);
    ASSERT_EQ(back.size(), picture.size());
    int worst = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            worst = std::max(worst, std::abs(qGray(picture.pixel(x, y)) - qGray(back.pixel(x, y))));
        }
    }
    // The bound of 20 grey levels lies between the error of almost 40 at default quality and what
    // good quality gives.
    EXPECT_LT(worst, 20);
}

TEST_F(PictureWriterTest, SceneDrawnIntoARasterFileHasItsSizeAndCrispLines) {
    const QString path = PathOf("scene.png");
    const CWriteResult result = CPictureWriter::WriteScene(path, 120, 50, Scene);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const QImage back(path);
    ASSERT_EQ(back.size(), QSize(120, 50));
    for (int x = 0; x < 120; ++x) {
        // Every pixel of row 10 must be pure red and every pixel of row 9 pure white, so the line
        // is one pixel thick with no smoothing into the row above.
        ASSERT_EQ(back.pixel(x, 10) | 0xFF000000u, qRgb(255, 0, 0)) << x;
        ASSERT_EQ(back.pixel(x, 9) | 0xFF000000u, qRgb(255, 255, 255)) << x;
    }
}

TEST_F(PictureWriterTest, SvgHasTheSceneSizeAsViewBoxAndRendersTheScene) {
    const QString path = PathOf("scene.svg");
    const CWriteResult result = CPictureWriter::WriteScene(path, 120, 50, Scene);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(Contents(path).startsWith("<?xml"));

    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    // The viewBox is the scene's pixel size.
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 120, 50));
    EXPECT_TRUE(Contents(path).contains("font-size=\"12\""));  // 9 points at 96 dpi
    QImage back(120, 50, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter painter(&back);
    renderer.render(&painter);
    painter.end();
    // The SVG is drawn onto a white image of the scene size, and the middle of the line must be
    // red.
    EXPECT_EQ(back.pixel(60, 10) | 0xFF000000u, qRgb(255, 0, 0));
}

// Qt keeps PDF pages in whole points; these sizes are whole points at 96 dpi.
TEST_F(PictureWriterTest, PdfPageIsTheSceneSizeAtNinetySixDpi) {
    // Both orientations are tried so that swapped width and height would fail. At 0.75 points per
    // pixel, 120 gives 90 and 52 gives 39, both whole.
    for (QSize size : {QSize(120, 52), QSize(52, 120)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const QString path = PathOf("scene.pdf");
        const CWriteResult result =
            CPictureWriter::WriteScene(path, size.width(), size.height(), Scene);
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        const QByteArray pdf = Contents(path);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        // 96 pixels are 72 points.
        const QByteArray box = QStringLiteral("/MediaBox [0 0 %1 %2]")
                                   .arg(size.width() * 0.75, 0, 'f', 6)
                                   .arg(size.height() * 0.75, 0, 'f', 6)
                                   .toLatin1();
        EXPECT_TRUE(pdf.contains(box)) << box.toStdString();
    }
}

TEST_F(PictureWriterTest, ImageIntoAVectorFileIsEmbeddedAtItsLogicalSize) {
    QImage picture(64, 40, QImage::Format_RGB32);
    // A device pixel ratio of 2 gives a logical size of 32 x 20. The SVG box therefore is 32 x 20,
    // and the PDF box is 24 x 15 points (32 x 0.75 by 20 x 0.75).
    picture.setDevicePixelRatio(2.0);
    picture.fill(qRgb(10, 200, 30));
    const QString svg = PathOf("picture.svg");
    ASSERT_TRUE(CPictureWriter::WriteImage(picture, svg).ok);
    QSvgRenderer renderer(svg);
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 32, 20));
    EXPECT_TRUE(Contents(svg).contains("<image"));
    const QString pdf = PathOf("picture.pdf");
    ASSERT_TRUE(CPictureWriter::WriteImage(picture, pdf).ok);
    EXPECT_TRUE(Contents(pdf).contains("/MediaBox [0 0 24.000000 15.000000]"));
}

struct FailureCase {
    const char* name;
    const char* path;  // "@" stands for the test's temporary directory
};

class WriteFailure : public PictureWriterTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFailure, IsReportedAndLeavesNoFile) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // "@" becomes the temporary directory, so each path lands inside it.
    const QString path = QString::fromUtf8(GetParam().path).replace(u'@', dir.path());
    // A directory named folder.png is made for every case, and AFolderOfThatName then targets it.
    QDir().mkpath(dir.filePath(QStringLiteral("folder.png")));

    // Both entry points must fail on the same path.
    const CWriteResult image = CPictureWriter::WriteImage(picture, path);
    const CWriteResult scene = CPictureWriter::WriteScene(path, 10, 10, Scene);

    EXPECT_FALSE(image.ok);
    EXPECT_FALSE(image.error.isEmpty());
    EXPECT_FALSE(scene.ok);
    EXPECT_FALSE(scene.error.isEmpty());
    // No file, whole or partial, may be left at the path. In the folder case, the directory there
    // is not a file.
    EXPECT_FALSE(QFileInfo(path).isFile());
}

// The cases cover an unsupported extension, none at all, a missing parent folder for the JPEG, SVG
// and PDF paths, a /proc path where a file cannot be created, and a path that is a directory.
INSTANTIATE_TEST_SUITE_P(Paths, WriteFailure,
                         ::testing::Values(FailureCase{"UnknownExtension", "@/picture.gif"},
                                           FailureCase{"NoExtension", "@/picture"},
                                           FailureCase{"MissingFolderJpeg",
                                                       "@/missing/picture.jpg"},
                                           FailureCase{"MissingFolderSvg", "@/missing/picture.svg"},
                                           FailureCase{"MissingFolderPdf", "@/missing/picture.pdf"},
                                           FailureCase{"ProcPng", "/proc/tarnwick-picture.png"},
                                           FailureCase{"ProcSvg", "/proc/tarnwick-picture.svg"},
                                           FailureCase{"ProcPdf", "/proc/tarnwick-picture.pdf"},
                                           FailureCase{"AFolderOfThatName", "@/folder.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureWriterTest, NoPictureIsAFailure) {
    // A null QImage is refused, and no file is created for it.
    const CWriteResult result = CPictureWriter::WriteImage(QImage(), PathOf("none.png"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(QFileInfo::exists(PathOf("none.png")));
}

}  // namespace
