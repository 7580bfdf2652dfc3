/*
 * Checks FormatOf, which picks a PictureFormat from the text after a path's last dot in any letter
 * case, and IsVectorFormat, which holds for SVG and PDF. Each parameter pairs a path with the
 * format it must give, and the path is streamed with a failure to name the case.
 */
#include <gtest/gtest.h>

#include "export/PictureFormat.h"

namespace {

struct FormatCase {
    const char* path;
    PictureFormat format;
};

class FormatByExtension : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatByExtension, FollowsTheLastExtensionInAnyLetterCase) {
    EXPECT_EQ(FormatOf(QString::fromUtf8(GetParam().path)), GetParam().format) << GetParam().path;
}

// Only the last extension counts, so graph.png.gif is Unknown. It must match whole, so jpgx is
// Unknown. A dot in a folder name does not count, and an empty path is Unknown. Both jpg and jpeg
// spellings, and a non-ASCII file name, are covered.
INSTANTIATE_TEST_SUITE_P(Paths, FormatByExtension,
                         ::testing::Values(FormatCase{"/tmp/Image.jpg", PictureFormat::Jpeg},
                                           FormatCase{"Image.JPG", PictureFormat::Jpeg},
                                           FormatCase{"a.b.JpEg", PictureFormat::Jpeg},
                                           FormatCase{"graph.png", PictureFormat::Png},
                                           FormatCase{"graph.PNG", PictureFormat::Png},
                                           FormatCase{"graph.bmp", PictureFormat::Bmp},
                                           FormatCase{"graph.svg", PictureFormat::Svg},
                                           FormatCase{"/home/u/图像.pdf", PictureFormat::Pdf},
                                           FormatCase{"graph.png.gif", PictureFormat::Unknown},
                                           FormatCase{"graph.jpgx", PictureFormat::Unknown},
                                           FormatCase{"graph", PictureFormat::Unknown},
                                           FormatCase{"dir.png/graph", PictureFormat::Unknown},
                                           FormatCase{"", PictureFormat::Unknown}));

TEST(PictureFormat, OnlySvgAndPdfAreVector) {
    EXPECT_TRUE(IsVectorFormat(PictureFormat::Svg));
    EXPECT_TRUE(IsVectorFormat(PictureFormat::Pdf));
    // Every other enumerator used in this file must be raster or unknown.
    for (auto f :
         {PictureFormat::Jpeg, PictureFormat::Png, PictureFormat::Bmp, PictureFormat::Unknown}) {
        EXPECT_FALSE(IsVectorFormat(f));
    }
}

}  // namespace
