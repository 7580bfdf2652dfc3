// The numbered ticks of the clear style's axes: 1-2-5 steps for the window and the pixels,
// texts that never touch, and windows from the tiniest to the largest doubles.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "plot/AxisTicks.h"

namespace {

// Texts 7 pixels a character, as a small font has them.
int SevenPerCharacter(const std::string& text) {
    return 7 * static_cast<int>(text.size());
}

struct CTickCase {
    const char* name;
    double from;
    double to;
    int length;
    double step;                     // 0: no tick expected
    std::vector<std::string> texts;  // the first texts, from the start of the axis
};

// Steps are 1, 2 or 5 times a power of ten.
bool IsOneTwoFive(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / decade;
    return std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9;
}

// What every plan keeps to: ticks in order inside the axis, texts apart and distinct,
// never "-0".
void ExpectSound(const CAxisTicks& ticks, double from, double to, int length) {
    std::set<std::string> texts;
    for (std::size_t i = 0; i < ticks.major.size(); ++i) {
        const CAxisTick& tick = ticks.major[i];
        EXPECT_GE(tick.position, -0.5) << tick.text;
        EXPECT_LE(tick.position, length + 0.5) << tick.text;
        EXPECT_GE(tick.value, std::min(from, to));
        EXPECT_LE(tick.value, std::max(from, to));
        EXPECT_TRUE(texts.insert(tick.text).second) << "repeated " << tick.text;
        EXPECT_FALSE(tick.text[0] == '-' && std::stod(tick.text) == 0) << tick.text;
        if (i > 0) {
            const CAxisTick& before = ticks.major[i - 1];
            const double room =
                (SevenPerCharacter(before.text) + SevenPerCharacter(tick.text)) / 2.0;
            EXPECT_GE(std::fabs(tick.position - before.position), room + 8)
                << before.text << " and " << tick.text << " touch";
            EXPECT_LT(before.position, tick.position);
        }
    }
    if (!ticks.major.empty()) {
        EXPECT_TRUE(IsOneTwoFive(ticks.step)) << ticks.step;
    }
}

TEST(AxisTicksTest, StepsFollowTheWindowAndThePixels) {
    const double one = 1.0;
    const CTickCase cases[] = {
        {"start window across", -5, 5, 800, 1, {"-5", "-4", "-3", "-2", "-1", "0", "1"}},
        {"start window down, from the top", 3, -3, 600, 1, {"3", "2", "1", "0", "-1"}},
        {"narrow picture", -5, 5, 200, 5, {"-5", "0", "5"}},
        {"wide picture", -5, 5, 4000, 0.2, {"-5.0", "-4.8", "-4.6"}},
        {"thousandths", 0, 1e-3, 500, 2e-4, {"0.0000", "0.0002", "0.0004"}},
        {"millions", 1e6, 3e6, 800, 2e5, {"1000000", "1200000", "1400000"}},
        {"offset window", 1000.25, 1000.75, 600, 0.05, {"1000.25", "1000.30", "1000.35"}},
        {"huge window", -1e300, 1e300, 800, 2e299, {"-1e+300", "-8e+299", "-6e+299"}},
        {"tiny numbers", 1e-12, 5e-12, 800, 5e-13, {"1e-12", "1.5e-12", "2e-12"}},
        {"every double", -DBL_MAX, DBL_MAX, 1000, 5e307, {}},
        {"one ulp", one, std::nextafter(one, 2.0), 800, 0, {}},
        {"one pixel", -5, 5, 1, 0, {}},
    };
    for (const CTickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CAxisTicks ticks = PlanAxisTicks(c.from, c.to, c.length, SevenPerCharacter);
        ExpectSound(ticks, c.from, c.to, c.length);
        if (c.step != 0) {
            EXPECT_DOUBLE_EQ(ticks.step, c.step);
        }
        ASSERT_GE(ticks.major.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(ticks.major[i].text, c.texts[i]);
        }
    }
}

TEST(AxisTicksTest, TicksSitWhereTheirValuesAre) {
    const CAxisTicks across = PlanAxisTicks(-5, 5, 800, SevenPerCharacter);
    ASSERT_EQ(across.major.size(), 11u);
    EXPECT_DOUBLE_EQ(across.major[5].value, 0);
    EXPECT_DOUBLE_EQ(across.major[5].position, 400);
    EXPECT_DOUBLE_EQ(across.major[6].position, 480);
    const CAxisTicks down = PlanAxisTicks(3, -3, 600, SevenPerCharacter);
    ASSERT_EQ(down.major.size(), 7u);
    EXPECT_DOUBLE_EQ(down.major[0].position, 0);
    EXPECT_DOUBLE_EQ(down.major[6].position, 600);
    // The minor grid: fifths of the unit step, the major lines among them.
    EXPECT_EQ(across.minor.size(), 51u);
    EXPECT_NEAR(across.minor[1], 16, 1e-9);
}

TEST(AxisTicksTest, WideTextsTakeAWiderStep) {
    // Ten times the characters: the texts need more room than the pixels give a unit step.
    const auto wide = [](const std::string& text) { return 70 * static_cast<int>(text.size()); };
    const CAxisTicks ticks = PlanAxisTicks(-5, 5, 800, wide);
    EXPECT_GT(ticks.step, 1);
    ExpectSound(ticks, -5, 5, 800);
}

TEST(AxisTicksTest, EveryZoomEndsWithTicksThatFit) {
    // From windows a few ulps wide to ones near the largest double, in both directions, at
    // small and large sizes: the planning ends, and what it plans keeps the rules.
    for (const int length : {1, 7, 120, 1920, 16384}) {
        for (double centre : {0.0, 1.0, -3.7e5, 1e15, 6e200}) {
            for (double half = 1e-300; half < 1e308; half *= 1e7) {
                const double from = centre - half;
                const double to = centre + half;
                if (!(to > from)) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << centre << " +- " << half << " in " << length);
                ExpectSound(PlanAxisTicks(from, to, length, SevenPerCharacter), from, to, length);
                ExpectSound(PlanAxisTicks(to, from, length, SevenPerCharacter), to, from, length);
            }
        }
    }
}

TEST(AxisTicksTest, TickTextsHaveTheDecimalsOfTheStep) {
    EXPECT_EQ(TickText(0.30000000000000004, 0.1, 1), "0.3");
    EXPECT_EQ(TickText(-0.0, 0.5, 3), "0.0");
    EXPECT_EQ(TickText(2500, 500, 5000), "2500");
    EXPECT_EQ(TickText(3e20, 1e20, 1e21), "3e+20");
    EXPECT_EQ(TickText(1.0000000000000004, 2e-16, 1.0000000000000004), "1.0000000000000004");
}

}  // namespace
