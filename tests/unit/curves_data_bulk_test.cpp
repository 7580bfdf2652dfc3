// Large data files are converted in pieces, two at a time: the numbers, and where reading stops,
// are exactly those of reading one number after the other with ExtractDouble.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "curves/DataFileScanner.h"
#include "curves/PointData.h"

namespace {

namespace fs = std::filesystem;

// Fixture with one temporary folder per process, named by process id and removed after each test.
// Write numbers its files so every call gets a new path.
class BulkDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tarnwick-bulk-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& content) {
        const fs::path path = folder / ("file" + std::to_string(++files) + ".txt");
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Every number one by one, as far as they convert.
    static std::vector<double> OneByOne(const std::string& path, std::size_t count) {
        // The reference: ExtractDouble one number at a time, stopping at `count` or at the first
        // number that fails.
        CDataFileScanner in;
        EXPECT_EQ(in.Open(path), OpenProblem::None);
        std::vector<double> values;
        double v = 0.0;
        while (values.size() < count && in.ExtractDouble(v)) {
            values.push_back(v);
        }
        return values;
    }

    static std::vector<double> InBulk(const std::string& path, std::size_t count) {
        CDataFileScanner in;
        EXPECT_EQ(in.Open(path), OpenProblem::None);
        std::vector<double> values;
        // ExtractDoubles hands converted numbers to the callback in spans, possibly several times.
        // Its returned total must equal what the callback received.
        const std::size_t got = in.ExtractDoubles(count, [&](std::span<const double> v) {
            values.insert(values.end(), v.begin(), v.end());
        });
        EXPECT_EQ(got, values.size());
        return values;
    }

    static void ExpectSameBits(const std::vector<double>& a, const std::vector<double>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            // memcmp compares bit patterns, so 0 against -0, which == treats as equal, counts as a
            // difference.
            ASSERT_EQ(std::memcmp(&a[i], &b[i], sizeof(double)), 0) << "number " << i;
        }
    }

    fs::path folder;
    int files = 0;
};

// Several megabytes of numbers in every form the streams read, with one flaw put somewhere.
std::string Numbers(std::mt19937& random, std::size_t count, const std::string& flaw,
                    std::size_t flawAt) {
    // Forms 0 to 3 are a signed 17-digit value, a three-decimal exponent, an integer with a
    // trailing point, and a leading point before an integer. Forms 4 to 9 all take nine
    // significant digits.
    std::uniform_real_distribution<double> value(-1e6, 1e6);
    std::uniform_int_distribution<int> form(0, 9);
    std::string text;
    char number[64];
    for (std::size_t i = 0; i < count; ++i) {
        // The flaw goes just before number flawAt, so any stop it causes happens at a known place.
        if (i == flawAt) {
            text += flaw;
        }
        const double v = value(random);
        switch (form(random)) {
            case 0:
                std::snprintf(number, sizeof number, "%+.17g", v);
                break;
            case 1:
                std::snprintf(number, sizeof number, "%.3e", v);
                break;
            case 2:
                std::snprintf(number, sizeof number, "%.0f.", v);
                break;
            case 3:
                std::snprintf(number, sizeof number, ".%d", static_cast<int>(std::fabs(v)));
                break;
            default:
                std::snprintf(number, sizeof number, "%.9g", v);
                break;
        }
        text += number;
        // A line break follows every seventh index, blank-tab-blank every fifth, and one blank
        // otherwise.
        text += i % 7 == 0 ? "\n" : (i % 5 == 0 ? " \t " : " ");
    }
    return text;
}

struct CFlaw {
    const char* name;
    const char* text;
};

TEST_F(BulkDataTest, PiecesConvertExactlyAsOneNumberAfterTheOther) {
    // Each flaw is text the reader must either stop at or convert. Whatever it does, the bulk path
    // must do the same, bit for bit.
    const CFlaw flaws[] = {
        {"none", ""},
        {"a word", "x "},
        {"an exponent without digits", "5e "},
        {"too large for a double", "1e400 "},
        {"too small for a double", "1e-400 "},
        {"a sign alone", "- "},
        {"two signs", "+-3 "},
        {"not a number", "nan "},
        {"infinity", "inf "},
        {"a long number", "0.000000000000000000000000000000000000000000000000000000000012345 "},
    };
    std::mt19937 random(5u);
    for (const CFlaw& flaw : flaws) {
        // The flaws are placed near the start, the middle and the end of 200,000 numbers. A count
        // of one million runs past the file's end, while 123,457 stops partway through.
        for (std::size_t flawAt : {std::size_t{3}, std::size_t{70'000}, std::size_t{190'000}}) {
            SCOPED_TRACE(std::string(flaw.name) + " at number " + std::to_string(flawAt));
            const std::string path = Write(Numbers(random, 200'000, flaw.text, flawAt));
            for (std::size_t count : {std::size_t{1'000'000}, std::size_t{123'457}}) {
                ExpectSameBits(InBulk(path, count), OneByOne(path, count));
            }
        }
    }
}

TEST_F(BulkDataTest, AFileWithoutAFinalBlankAndNumbersAcrossEveryBlockBoundary) {
    // Numbers of many lengths, so that some run across the ends of the blocks read.
    std::string text;
    // Fills five blocks with numbers whose fractions carry 0 to 96 sevens, so their lengths vary
    // and some straddle block ends.
    for (int i = 0; text.size() < 5 * CDataFileScanner::kBlockSize; ++i) {
        text += std::to_string(i) + "." + std::string(static_cast<std::size_t>(i % 97), '7') + " ";
    }
    text += "42.5";  // no blank after the last number
    const std::string path = Write(text);
    // A count far beyond the file's numbers makes both readers run to the end of the input.
    ExpectSameBits(InBulk(path, 10'000'000), OneByOne(path, 10'000'000));
}

TEST_F(BulkDataTest, LoadKeepsThePairsBeforeTheFirstFlaw) {
    std::mt19937 random(8u);
    // 300,000 pairs announced; the flaw cuts the 150,001st pair after its x.
    const std::string numbers = Numbers(random, 450'000, "oops ", 300'001);
    CPointData data;
    data.Load(Write("300000\n" + numbers));
    // The same numbers without the count line give 300,001 values before "oops", the last an x
    // with no y. Load keeps only the 150,000 whole pairs, each equal to its reference values.
    const std::vector<double> values = OneByOne(Write(numbers), 600'000);
    ASSERT_EQ(values.size(), 300'001u);
    ASSERT_EQ(data.Count(), 150'000);
    for (int i = 0; i < data.Count(); ++i) {
        ASSERT_EQ(data.Points()[static_cast<std::size_t>(i)].x, values[2 * i]) << i;
        ASSERT_EQ(data.Points()[static_cast<std::size_t>(i)].y, values[2 * i + 1]) << i;
    }
}

}  // namespace
