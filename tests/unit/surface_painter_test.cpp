// Pixel checks of the QPainter surface where the pixels are the point: which pixels lines,
// rectangles and copies cover, on plain and HiDPI pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <memory>
#include <tuple>

#include "surface/PainterSurface.h"

namespace {

// Untouched pixels are blue, so both the white brush and the red pen differ from them.
const QRgb kBackground = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const CPen kRedPen{RGB(255, 0, 0), 1};

// The image is sized in device pixels, logical size times ratio rounded, and carries the ratio so
// that painting in logical coordinates is scaled. For example, 80 x 60 at ratio 2 gives 160 x 120
// device pixels.
QImage MakeImage(int width, int height, qreal ratio, QRgb fill) {
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

// A picture of width x height logical pixels with a surface drawing on it.
struct Canvas {
    // Members are built in declaration order: the image, then the painter on it, then the surface
    // on the painter. Reordering the fields would hand each one an object not yet built.
    Canvas(int width, int height, qreal ratio = 1.0)
        : image(MakeImage(width, height, ratio, kBackground)), painter(&image), dc(painter) {}
    // Painting is ended so that every stroke has reached the image before its pixels are read. The
    // canvas takes no more drawing afterwards.
    const QImage& Finish() {
        painter.end();
        return image;
    }
    QImage image;
    QPainter painter;
    CPainterSurface dc;
};

QRgb At(const QImage& image, int x, int y) {
    // The alpha byte is forced to opaque, so pixels compare equal to qRgb values whatever alpha
    // the RGB32 image stores.
    return image.pixel(x, y) | 0xFF000000u;
}

// The device pixels of the picture are `inside` exactly within the logical rectangle and
// `outside` exactly elsewhere.
::testing::AssertionResult CoversExactly(const QImage& image, const QRect& logical, QRgb inside,
                                         QRgb outside) {
    const qreal r = image.devicePixelRatio();
    // Each of x, y, width and height is scaled and rounded separately. For example, logical (11,
    // 30, 69, 1) at ratio 2 becomes device (22, 60, 138, 2). An empty QRect contains nothing, so
    // then every pixel must be `outside`.
    const QRect device(qRound(logical.x() * r), qRound(logical.y() * r),
                       qRound(logical.width() * r), qRound(logical.height() * r));
    int wrong = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = device.contains(x, y) ? inside : outside;
            if (At(image, x, y) != expected) {
                // Every mismatch is counted, but only the first is described, so a failure reports
                // how many pixels are wrong and where the first one is.
                if (wrong++ == 0) {
                    first = QStringLiteral("device pixel (%1, %2) is %3, not %4")
                                .arg(x)
                                .arg(y)
                                .arg(At(image, x, y), 8, 16)
                                .arg(expected, 8, 16);
                }
            }
        }
    }
    if (wrong == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << wrong << " wrong pixels; " << first.toStdString();
}

// --- One-pixel horizontal and vertical lines -------------------------------------------------

struct LineCase {
    const char* name;
    ScreenPoint from;
    ScreenPoint to;
    QRect pixels;  // logical pixels the line must colour, within the 80 x 60 picture
};

// The end point is left out whichever way the line runs. From 79 to 10 the line colours 79 down to
// 11, which is QRect(11, 30, 69, 1). A zero-length line colours nothing. Ends at INT_MIN or
// INT_MAX must be clipped to the picture.
const LineCase kLineCases[] = {
    {"LeftToRight", {0, 30}, {80, 30}, QRect(0, 30, 80, 1)},
    {"RightToLeftLeavesTheEndPixel", {79, 30}, {10, 30}, QRect(11, 30, 69, 1)},
    {"TopToBottom", {40, 0}, {40, 60}, QRect(40, 0, 1, 60)},
    {"BottomToTopLeavesTheEndPixel", {40, 50}, {40, 5}, QRect(40, 6, 1, 45)},
    {"ShortLeavesTheEndPixel", {3, 4}, {6, 4}, QRect(3, 4, 3, 1)},
    {"ZeroLengthDrawsNothing", {5, 5}, {5, 5}, QRect()},
    {"ReachingOutOfThePicture", {-20, 10}, {200, 10}, QRect(0, 10, 80, 1)},
    {"FromIntMinToIntMax", {10, INT_MIN}, {10, INT_MAX}, QRect(10, 0, 1, 60)},
    {"FromIntMaxToIntMin", {INT_MAX, 3}, {INT_MIN, 3}, QRect(0, 3, 80, 1)},
    {"EntirelyAbove", {0, -1}, {80, -1}, QRect()},
};

class OnePixelLine : public ::testing::TestWithParam<std::tuple<LineCase, qreal>> {};

TEST_P(OnePixelLine, ColoursExactlyItsPixelsInFullColour) {
    const auto& [line, ratio] = GetParam();
    Canvas canvas(80, 60, ratio);
    canvas.dc.SelectPen(kRedPen);
    canvas.dc.MoveTo(line.from.x, line.from.y);
    canvas.dc.LineTo(line.to.x, line.to.y);
    EXPECT_TRUE(CoversExactly(canvas.Finish(), line.pixels, kRed, kBackground));
}

// The test name is the case name plus _Ratio1 or _Ratio2, since gtest names allow only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, OnePixelLine,
                         ::testing::Combine(::testing::ValuesIn(kLineCases),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1.0 ? "_Ratio1" : "_Ratio2");
                         });

TEST(PainterSurface, GridLinesStayUnblurredAtFractionalPixelRatios) {
    // At these ratios one logical pixel spans a fractional number of device pixels. Every pixel
    // must still be pure red or pure blue, so lines have to land on whole device pixels rather
    // than being blended.
    for (qreal ratio : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(ratio);
        Canvas canvas(50, 40, ratio);
        canvas.dc.SelectPen(kRedPen);
        // i takes the values 3, 13, 23 and 33: four horizontal and four vertical lines across the
        // whole picture.
        for (int i = 3; i < 40; i += 10) {
            canvas.dc.MoveTo(0, i);
            canvas.dc.LineTo(50, i);
            canvas.dc.MoveTo(i, 0);
            canvas.dc.LineTo(i, 40);
        }
        const QImage& image = canvas.Finish();
        int red = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = At(image, x, y);
                ASSERT_TRUE(c == kRed || c == kBackground)
                    << "ratio " << ratio << ": blended pixel at " << x << ", " << y;
                red += c == kRed;
            }
        }
        // Four rows and four columns, each at least one device pixel thick.
        EXPECT_GE(red, 4 * image.width() + 4 * image.height() - 16) << "ratio " << ratio;
    }
}

// --- Wide pens share the centre of the one-pixel line ----------------------------------------

struct WideCase {
    const char* name;
    int width;
    bool polyline;  // drawn with Polyline rather than MoveTo/LineTo
};

// Widths 1, 3 and 5 are each drawn both ways, through LineTo and through Polyline.
const WideCase kWideCases[] = {
    {"LineWidth1", 1, false},    {"LineWidth3", 3, false},    {"LineWidth5", 5, false},
    {"PolylineWidth1", 1, true}, {"PolylineWidth3", 3, true}, {"PolylineWidth5", 5, true},
};

class PenWidth : public ::testing::TestWithParam<std::tuple<WideCase, qreal>> {};

// Across a horizontal and a vertical line through row and column 20, the pen of width w
// covers w whole pixels centred on row or column 20, in full colour, and nothing beside.
TEST_P(PenWidth, CoversWholePixelsCentredOnTheLine) {
    const auto& [pen, ratio] = GetParam();
    Canvas canvas(60, 60, ratio);
    canvas.dc.SelectPen({RGB(255, 0, 0), pen.width});
    // The two lines do not meet, so probing the horizontal one at column 40 and the vertical one
    // at row 45 sees each line alone.
    const ScreenPoint horizontal[] = {{5, 20}, {55, 20}};
    const ScreenPoint vertical[] = {{20, 30}, {20, 58}};
    for (const auto* line : {horizontal, vertical}) {
        if (pen.polyline) {
            canvas.dc.Polyline({line, 2});
        } else {
            canvas.dc.MoveTo(line[0].x, line[0].y);
            canvas.dc.LineTo(line[1].x, line[1].y);
        }
    }
    const QImage& image = canvas.Finish();
    // Width w covers 20 - (w - 1) / 2 through 20 + w / 2. For example, w = 3 gives 19..21, w = 5
    // gives 18..22 and w = 1 gives 20 alone.
    const int first = 20 - (pen.width - 1) / 2;
    const int last = 20 + pen.width / 2;
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };
    // One pixel beyond each side is checked too and must stay background. Logical pixel p spans
    // device pixels device(p) to device(p + 1) - 1, e.g. 38 and 39 for p = 19 at ratio 2.
    for (int p = first - 1; p <= last + 1; ++p) {
        const QRgb expected = (p >= first && p <= last) ? kRed : kBackground;
        for (int d = device(p); d < device(p + 1); ++d) {
            EXPECT_EQ(At(image, device(40), d), expected) << "row " << p;
            EXPECT_EQ(At(image, d, device(45)), expected) << "column " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pens, PenWidth,
                         ::testing::Combine(::testing::ValuesIn(kWideCases),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1.0 ? "_Ratio1" : "_Ratio2");
                         });

// --- Curves and arrow heads are antialiased --------------------------------------------------

int BlendedPixels(const QImage& image, QRgb a, QRgb b) {
    int blended = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = At(image, x, y);
            blended += c != a && c != b;
        }
    }
    return blended;
}

TEST(PainterSurface, SlantedPolylineIsAntialiased) {
    Canvas canvas(60, 60);
    canvas.dc.SelectPen(kRedPen);
    const ScreenPoint curve[] = {{5, 5}, {30, 50}, {55, 12}};
    canvas.dc.Polyline(curve);
    const QImage& image = canvas.Finish();
    // A one-pixel slanted line leaves more than 40 blended pixels. (55, 5) lies above the end
    // point (55, 12), off the path, so it must stay background.
    EXPECT_GT(BlendedPixels(image, kRed, kBackground), 40);
    EXPECT_EQ(At(image, 55, 5), kBackground);
}

TEST(PainterSurface, PolygonIsFilledWithTheBrushOutlinedWithThePenAndAntialiased) {
    Canvas canvas(80, 60);
    canvas.dc.SelectPen(kRedPen);
    canvas.dc.SelectBrush({RGB(255, 255, 255)});
    const ScreenPoint dart[] = {{10, 10}, {70, 10}, {10, 50}};
    canvas.dc.Polygon(dart);
    const QImage& image = canvas.Finish();
    // Straight edges stay crisp: row 10 and column 10 are pure red, with background outside and
    // white fill inside. Only the slanted edge from (70, 10) to (10, 50) blends.
    EXPECT_EQ(At(image, 20, 20), kWhite);  // inside
    EXPECT_EQ(At(image, 40, 10), kRed);    // the top edge runs through row 10
    EXPECT_EQ(At(image, 40, 9), kBackground);
    EXPECT_EQ(At(image, 40, 11), kWhite);
    EXPECT_EQ(At(image, 10, 30), kRed);  // the left edge through column 10
    EXPECT_EQ(At(image, 60, 40), kBackground);
    // The slanted edge blends into the background.
    int blended = 0;
    // The window stays clear of the crisp edges at row and column 10, so the only blends it can
    // count are on the slanted edge.
    for (int y = 12; y < 48; ++y) {
        for (int x = 12; x < 70; ++x) {
            const QRgb c = At(image, x, y);
            blended += c != kRed && c != kWhite && c != kBackground;
        }
    }
    EXPECT_GT(blended, 20);
}

// --- Rectangles ------------------------------------------------------------------------------

struct RectangleCase {
    const char* name;
    int left, top, right, bottom;
    QRect pixels;  // the pixels covered, border included, within the 40 x 30 picture
};

// Left and top are included, right and bottom excluded: (5, 4)-(25, 20) covers 20 x 16 pixels.
// Corners given the other way round cover the same pixels, and equal left and right cover nothing.
const RectangleCase kRectangleCases[] = {
    {"Inside", 5, 4, 25, 20, QRect(5, 4, 20, 16)},
    {"CornersGivenTheOtherWayRound", 25, 20, 5, 4, QRect(5, 4, 20, 16)},
    {"ThreeByThree", 10, 10, 13, 13, QRect(10, 10, 3, 3)},
    {"Empty", 10, 10, 10, 20, QRect()},
    {"WholePicture", 0, 0, 40, 30, QRect(0, 0, 40, 30)},
};

class RectangleShape : public ::testing::TestWithParam<std::tuple<RectangleCase, qreal>> {};

TEST_P(RectangleShape, OutlinesItsBorderPixelsAndFillsTheRestExcludingRightAndBottom) {
    const auto& [rc, ratio] = GetParam();
    Canvas canvas(40, 30, ratio);
    canvas.dc.SelectPen(kRedPen);
    canvas.dc.SelectBrush({RGB(255, 255, 255)});
    canvas.dc.Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    const QImage& image = canvas.Finish();
    const qreal r = ratio;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            QRgb expected = kBackground;
            if (rc.pixels.contains(x, y)) {
                // The border is the outermost ring of the covered pixels. QRect's right() and
                // bottom() are the last covered pixel, e.g. 24 and 19 for "Inside".
                const bool border = x == rc.pixels.left() || x == rc.pixels.right() ||
                                    y == rc.pixels.top() || y == rc.pixels.bottom();
                expected = border ? kRed : kWhite;
            }
            // Both the first and the last device pixel of each logical pixel are checked. At ratio
            // 2 these are (2x, 2y) and (2x + 1, 2y + 1).
            ASSERT_EQ(At(image, qRound(x * r), qRound(y * r)), expected) << x << ", " << y;
            ASSERT_EQ(At(image, qRound((x + 1) * r) - 1, qRound((y + 1) * r) - 1), expected)
                << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, RectangleShape,
                         ::testing::Combine(::testing::ValuesIn(kRectangleCases),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1.0 ? "_Ratio1" : "_Ratio2");
                         });

TEST(PainterSurface, FarAwayCoordinatesDrawOnlyWhatFallsInThePicture) {
    Canvas canvas(40, 30);
    canvas.dc.SelectPen(kRedPen);
    canvas.dc.SelectBrush({RGB(255, 255, 255)});
    // The border and both texts lie far outside the picture, so the picture shows only the white
    // fill and the tower.
    canvas.dc.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // border far outside
    canvas.dc.TextOut(INT_MIN, INT_MIN, "far");
    canvas.dc.TextOut(INT_MAX, 5, "far");
    // A tower reaching up to -2147483648 from its base on row 20.
    canvas.dc.SelectBrush({RGB(0, 255, 0)});
    const ScreenPoint tower[] = {{0, 20}, {20, INT_MIN}, {39, 20}};
    canvas.dc.Polygon(tower);
    const QImage& image = canvas.Finish();
    // Inside the tower, just above its base.
    EXPECT_EQ(At(image, 20, 5), qRgb(0, 255, 0));
    // The tower's closing edge from (39, 20) back to (0, 20) is drawn with the red pen along row
    // 20.
    EXPECT_EQ(At(image, 20, 20), kRed);
    EXPECT_EQ(At(image, 20, 25), kWhite);
    EXPECT_EQ(At(image, 39, 29), kWhite);
}

}  // namespace
