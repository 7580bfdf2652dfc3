/*
 * Checks the plot environment on its own: how a prepared window maps world points to pixels and
 * back, how values beyond the int range become the INT_MIN sentinel, how the root and extremum
 * tolerances and the readout follow the decimals setting, how the sample count follows its
 * setting, and which Prepare calls force a full rendering. The fixture's Prepare takes width,
 * height, x from, x to, y top, y bottom, sample setting and decimals in that order. PrepareStart
 * gives an 800 by 600 window from x = -5 to 5 and from y = 3 down to -3. Later tests cover the
 * object list, a cancelled rendering and the finite-number check.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "PlotFixture.h"
#include "plot/FunctionCurve.h"
#include "plot/ScreenMath.h"

namespace {

using EnvironmentTest = PlotFixture;

TEST_F(EnvironmentTest, StartWindowMapsWorldToScreenAndBack) {
    PrepareStart();
    // Pixel sizes are the range over the size: 10 / 800 = 0.0125 across and 6 / 600 = 0.01 down.
    // With 800 samples over 800 columns the step equals the x pixel size.
    EXPECT_DOUBLE_EQ(env.XPerPixel(), 0.0125);
    EXPECT_DOUBLE_EQ(env.YPerPixel(), 0.01);
    EXPECT_DOUBLE_EQ(env.XStep(), 0.0125);
    EXPECT_EQ(env.SampleCount(), 800);

    // Worked: (1, 1) is 6 units right of x = -5 and 2 units below y = 3, so 6 / 0.0125 = 480 and 2
    // / 0.01 = 200. In the oblique view y runs across, z runs up and x runs diagonally down and to
    // the left, as the three oblique cases show.
    struct Case {
        WorldPoint world;
        bool oblique;
        ScreenPoint screen;
    } cases[] = {
        {{0, 0, 0}, false, {400, 300}},  {{1, 1, 0}, false, {480, 200}},
        {{-5, 3, 0}, false, {0, 0}},     {{1, 0, 0}, true, {343, 370}},
        {{0, 1, 0}, true, {480, 300}},   {{0, 0, 1}, true, {400, 200}},
    };
    for (const auto& c : cases) {
        ScreenPoint p;
        env.WorldToScreen(p, c.world, c.oblique);
        EXPECT_EQ(p, c.screen) << c.world.x << "," << c.world.y << "," << c.world.z;
    }
    double x = 0;
    double y = 0;
    // ScreenToWorld inverts the mapping: the top-left pixel gives back the window's left and top
    // ends.
    env.ScreenToWorld(x, y, ScreenPoint{0, 0});
    EXPECT_DOUBLE_EQ(x, -5);
    EXPECT_DOUBLE_EQ(y, 3);
}

TEST_F(EnvironmentTest, UnmappablePointsBecomeTheOffPictureSentinel) {
    PrepareStart();
    ScreenPoint p;
    // NaN has no position, and 1e300 / 0.01 is far beyond the int range, so both coordinates get
    // INT_MIN, which IsInVerticalRange rejects.
    env.WorldToScreen(p, WorldPoint{std::nan(""), 1e300, 0}, false);
    EXPECT_EQ(p.x, INT_MIN);
    EXPECT_EQ(p.y, INT_MIN);
    EXPECT_FALSE(env.IsInVerticalRange(p));

    // Equal range ends: every point of that axis is off the picture.
    Prepare(800, 600, 2, 2, 3, -3, 0, 4);
    // x from 2 to 2 leaves a zero pixel width, so x becomes the sentinel, while y = 0 still maps
    // to 3 / 0.01 = 300.
    env.WorldToScreen(p, WorldPoint{2, 0, 0}, false);
    EXPECT_EQ(p.x, INT_MIN);
    EXPECT_EQ(p.y, 300);
}

// TruncToScreen truncates toward zero like a cast but gives INT_MIN for anything outside the int
// range, +2^31 and infinity included; -2147483648.5 truncates to INT_MIN itself, which is in
// range. OffsetScreen keeps the sentinel as it is and stops at INT_MAX instead of wrapping.
TEST(ScreenMathTest, TruncatesTowardZeroWithinTheIntRange) {
    EXPECT_EQ(TruncToScreen(-0.9), 0);
    EXPECT_EQ(TruncToScreen(2.9), 2);
    EXPECT_EQ(TruncToScreen(2147483647.5), 2147483647);
    EXPECT_EQ(TruncToScreen(-2147483648.5), INT_MIN);
    EXPECT_EQ(TruncToScreen(2147483648.0), INT_MIN);
    EXPECT_EQ(TruncToScreen(std::numeric_limits<double>::infinity()), INT_MIN);
    EXPECT_EQ(OffsetScreen(INT_MIN, -5), INT_MIN);
    EXPECT_EQ(OffsetScreen(INT_MAX, 5), INT_MAX);
}

// The mapping divides by the pixel size through a reciprocal where that provably truncates the
// same; quotients a few units in the last place from an integer, out of range or not finite are
// where a careless shortcut would differ.
TEST(ScreenMathTest, TheScaleTruncatesExactlyAsTheDivision) {
    // A fixed seed keeps the sequence, and so any failure, repeatable.
    std::mt19937_64 random(17u);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    // Divisors and random numerators get a mantissa in [1, 2) and a power of two from 2^-60 to
    // 2^40, so both tiny and huge quotients occur.
    std::uniform_int_distribution<int> binade(-60, 40);
    std::uniform_int_distribution<int> whole(-5000, 5000);
    std::uniform_int_distribution<int> ulps(-6, 6);
    const double specials[] = {0.0, -0.0, 1e-310, -1e-310, 1e300, -1e300, 2147483647.0,
                               -2147483648.0, std::numeric_limits<double>::infinity(),
                               std::nan("")};
    int mismatches = 0;
    // At most five mismatches are reported before both loops stop, which keeps the output short.
    for (int d = 0; d < 400 && mismatches < 5; ++d) {
        // Odd d gives a negative divisor.
        const double divisor =
            (d % 2 ? -1.0 : 1.0) * std::ldexp(unit(random), binade(random));
        const CScreenScale scale(divisor);
        for (int i = 0; i < 4000 && mismatches < 5; ++i) {
            double numerator;
            // The first ten numerators are the special values. After them, even i lie near a
            // multiple of the divisor, and odd i are random with a sign chosen by i % 4.
            if (i < static_cast<int>(std::size(specials))) {
                numerator = specials[i];
            } else if (i % 2 == 0) {
                // A few units in the last place from a multiple of the divisor.
                numerator = whole(random) * divisor;
                // k moves one step toward zero on each pass, and each pass moves the numerator one
                // unit in the last place in the direction of k's sign, so the numerator ends |k|
                // units away.
                for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1) {
                    numerator = std::nextafter(numerator, k > 0 ? INFINITY : -INFINITY);
                }
            } else {
                numerator = std::ldexp(unit(random), binade(random)) * (i % 4 == 1 ? 1 : -1);
            }
            // The plain division passed through TruncToScreen is the reference that the scale must
            // match exactly.
            const int expected = TruncToScreen(numerator / divisor);
            if (scale.Trunc(numerator) != expected) {
                ADD_FAILURE() << std::hexfloat << numerator << " / " << divisor << ": "
                              << scale.Trunc(numerator) << " instead of " << expected;
                ++mismatches;
            }
        }
    }
    // Degenerate divisors: both zeros, a subnormal, infinity, NaN, and 1e308, whose reciprocal
    // 1e-308 is subnormal.
    for (double divisor : {0.0, -0.0, 1e-320, std::numeric_limits<double>::infinity(),
                           std::nan(""), 1e308}) {
        const CScreenScale scale(divisor);
        for (double numerator : {0.0, 1.0, -3.5, 1e300, std::nan("")}) {
            EXPECT_EQ(scale.Trunc(numerator), TruncToScreen(numerator / divisor))
                << numerator << " / " << divisor;
        }
    }
}

// The root tolerance is 0.1 to the power decimals + 4, and the extremum tolerance is its square: 4
// decimals give 0.1^8 and 0.1^16, and -6 decimals give 0.1^-2 = 100. The readout shows between 0
// and 12 decimals, so 400 and 196 both print 12, and -6 prints none, which rounds 1.5 to 2.
TEST_F(EnvironmentTest, ToleranceAndReadoutFollowTheDecimals) {
    struct Case {
        int decimals;
        double root;
        double extremum;
        const char* readout;
    } cases[] = {
        {4, std::pow(0.1, 8), std::pow(0.1, 8) * std::pow(0.1, 8), "(1.5000, -2.0000)"},
        {12, std::pow(0.1, 16), std::pow(0.1, 16) * std::pow(0.1, 16), "(1.500000000000, -2.000000000000)"},
        {0, std::pow(0.1, 4), std::pow(0.1, 4) * std::pow(0.1, 4), "(2, -2)"},
        // Negative decimals: the exponent is negative, the texts have no decimals.
        {-6, 1 / std::pow(0.1, 2), (1 / std::pow(0.1, 2)) * (1 / std::pow(0.1, 2)), "(2, -2)"},
        // Tolerances that underflow fall back to fixed values.
        {400, 1e-8, 1e-8 * 1e-8, "(1.500000000000, -2.000000000000)"},
        {196, std::pow(0.1, 200), 1e-16, "(1.500000000000, -2.000000000000)"},
    };
    // For 400 decimals, 0.1^404 underflows to 0 and both fixed values are used. For 196, 0.1^200
    // is still a normal double but its square underflows, so only the extremum tolerance falls
    // back to 1e-16.
    for (const auto& c : cases) {
        Prepare(800, 600, -5, 5, 3, -3, 0, c.decimals);
        // The comparisons are exact: the tolerances must be the computed powers.
        EXPECT_EQ(env.RootTolerance(), c.root) << c.decimals;
        EXPECT_EQ(env.ExtremumTolerance(), c.extremum) << c.decimals;
        EXPECT_EQ(env.FormatReadout(1.5, -2), c.readout) << c.decimals;
    }
    Prepare(800, 600, -5, 5, 3, -3, 0, 4);
    // pow(0.1, 8) is 1.0000000000000005e-08, slightly above the literal 1e-8, so this pins the
    // tolerance to the computed power.
    EXPECT_EQ(env.RootTolerance(), 1.0000000000000005e-08);
}

// A coordinate too large for fixed notation switches the readout to exponent form with trailing
// zeros dropped, for both coordinates here. Written out in fixed notation, 1e300 alone would take
// over 300 characters and break the length bound.
TEST_F(EnvironmentTest, ReadoutOfHugeCoordinatesStaysShortAndExact) {
    Prepare(800, 600, -5, 5, 3, -3, 0, 12);
    const std::string text = env.FormatReadout(1e300, -2.5);
    EXPECT_LT(text.size(), 256u);
    EXPECT_EQ(text, "(1e+300, -2.5)");
    // At 12 decimals, minus the largest double keeps 12 digits after the point in exponent form.
    EXPECT_EQ(env.FormatReadout(-1.7976931348623157e308, 1),
              "(-1.797693134862e+308, 1)");
}

// A setting of 0 gives one sample per pixel column. A positive setting is used as given, a
// negative one gives no samples, and a huge one is capped at kMaxSampleCount. With zero width,
// automatic sampling also gives 0.
TEST_F(EnvironmentTest, SampleCountFollowsTheSettingWithinLimits) {
    struct Case {
        int width;
        int setting;
        int expected;
    } cases[] = {
        {1024, 0, 1024},
        {1024, 300, 300},
        {800, -5, 0},
        {800, 2000000000, CGraphEnvironment::kMaxSampleCount},
        {0, 0, 0},
    };
    for (const auto& c : cases) {
        Prepare(c.width, 600, -5, 5, 3, -3, c.setting, 4);
        EXPECT_EQ(env.SampleCount(), c.expected) << c.width << " " << c.setting;
    }
}

// Each case starts from a rendered picture with 300 samples and 4 decimals and checks that
// repeating the same Prepare call counts as unchanged. It then changes one setting. A change that
// needs a full rendering must clear IsUnchanged and hand out a different hit index; the same
// settings must keep both.
TEST_F(EnvironmentTest, PrepareFindsEveryChangeThatNeedsAFullRendering) {
    struct Case {
        const char* what;
        int width, height;
        double xFrom, xTo, yTop, yBottom;
        int samples, decimals;
        bool unchanged;
    } cases[] = {
        {"same again", 800, 600, -5, 5, 3, -3, 300, 4, true},
        {"y bottom", 800, 600, -5, 5, 3, -2, 300, 4, false},
        {"width", 801, 600, -5, 5, 3, -3, 300, 4, false},
        {"decimals", 800, 600, -5, 5, 3, -3, 300, 5, false},
        {"samples", 800, 600, -5, 5, 3, -3, 301, 4, false},
        // Switching back to automatic sampling draws the curves anew.
        {"automatic", 800, 600, -5, 5, 3, -3, 0, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(800, 600, -5, 5, 3, -3, 300, 4);
        env.Render();
        Prepare(800, 600, -5, 5, 3, -3, 300, 4);
        ASSERT_TRUE(env.IsUnchanged());
        CHitTestIndex* index = env.HitIndex();
        Prepare(c.width, c.height, c.xFrom, c.xTo, c.yTop, c.yBottom, c.samples, c.decimals);
        EXPECT_EQ(env.IsUnchanged(), c.unchanged) << c.what;
        EXPECT_EQ(env.HitIndex() == index, c.unchanged) << c.what;
        env.Render();
    }
}

TEST_F(EnvironmentTest, AddRefusesEqualObjectsAndKeepsNewestFirst) {
    PrepareStart();
    COrvImageObject* sin = env.AddObject(std::make_unique<COrvImageFunction>(RGB(255, 0, 0), "sin(x)"));
    COrvImageObject* cos = env.AddObject(std::make_unique<COrvImageFunction>(0, "cos(x)"));
    env.Render();

    // Equal up to letter case and colour: the listed object comes back, nothing changes.
    EXPECT_EQ(env.AddObject(std::make_unique<COrvImageFunction>(RGB(0, 0, 255), "SIN(X)")), sin);
    EXPECT_FALSE(env.IsDirty());
    ASSERT_EQ(env.Objects().size(), 2u);
    // Objects() lists the newest first, so cos, added second, is at the front.
    EXPECT_EQ(env.Objects().front().get(), cos);
    EXPECT_EQ(env.Objects().back().get(), sin);

    COrvImageFunction stranger(0, "x");
    // Removing an object that was never added leaves the list as it is but still marks the picture
    // dirty.
    env.RemoveObject(&stranger);
    EXPECT_TRUE(env.IsDirty());
    EXPECT_EQ(env.Objects().size(), 2u);

    env.RemoveObject(sin);
    EXPECT_FALSE(env.IsListed(sin));
    env.ClearObjects();
    EXPECT_TRUE(env.Objects().empty());
}

// A full rendering asks its progress callback now and then, with a share that only grows; when
// the callback says stop, everything stays as the last complete rendering left it.
TEST_F(EnvironmentTest, ACancelledRenderingKeepsTheLastCompleteOne) {
    PrepareStart();
    COrvImageObject* line = env.AddObject(std::make_unique<COrvImageFunction>(0, "x"));
    env.Render();
    // cacheKey identifies the cached picture, so an equal key later means the picture was not
    // replaced.
    const qint64 picture = env.CachedPicture().cacheKey();
    const CViewSettings start = env.Settings();

    // A new window, and enough samples that the callback is asked.
    std::vector<double> shares;
    // The callback allows the first two calls and returns false on the third, which cancels the
    // rendering.
    env.SetProgressCallback([&shares](double done) {
        shares.push_back(done);
        return shares.size() < 3;
    });
    // A new 2 by 2 window with 200000 samples and 6 decimals.
    Prepare(800, 600, -1, 1, 1, -1, 200000, 6);
    env.Render();

    EXPECT_TRUE(env.WasCancelled());
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_GT(shares.front(), 0.0);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_LE(shares.back(), 1.0);
    // After the cancel, the picture, settings, sample count and pixel size are still those of the
    // start window, and the picture still counts as valid for that window.
    EXPECT_EQ(env.CachedPicture().cacheKey(), picture);
    EXPECT_EQ(env.Settings(), start);
    EXPECT_EQ(env.SampleCount(), 800);
    EXPECT_DOUBLE_EQ(env.XPerPixel(), 0.0125);
    EXPECT_FALSE(env.IsDirty());
    EXPECT_TRUE(env.HasPictureFor({0, 0, 800, 600}, start));
    // The index is the complete one of the picture: x = 1 lies at (480, 200) there.
    ASSERT_NE(env.HitIndex()->Lookup({480, 200}), nullptr);
    EXPECT_EQ(env.HitIndex()->Lookup({480, 200})->object, line);

    // Let through, the same rendering completes.
    env.SetProgressCallback([](double) { return true; });
    Prepare(800, 600, -1, 1, 1, -1, 200000, 6);
    env.Render();
    EXPECT_FALSE(env.WasCancelled());
    EXPECT_NE(env.CachedPicture().cacheKey(), picture);
    EXPECT_EQ(env.Settings(), (CViewSettings{-1, 1, 1, -1, 200000, 6}));
    // In the new window pixel (480, 200) is at x = -1 + 480 * 0.0025 = 0.2 and y = 1 - 200 * 2 /
    // 600, about 0.33, which is off the line y = x, so the new index has nothing there.
    EXPECT_EQ(env.HitIndex()->Lookup({480, 200}), nullptr);
    env.SetProgressCallback(nullptr);
}

// Only finite values count, including the largest finite double and negative zero.
TEST(ValidNumberTest, OnlyFiniteNumbersAreValid) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(CGraphEnvironment::IsValidNumber(std::numeric_limits<double>::max()));
    EXPECT_TRUE(CGraphEnvironment::IsValidNumber(-0.0));
    EXPECT_FALSE(CGraphEnvironment::IsValidNumber(inf));
    EXPECT_FALSE(CGraphEnvironment::IsValidNumber(-inf));
    EXPECT_FALSE(CGraphEnvironment::IsValidNumber(std::nan("")));
}

}  // namespace
