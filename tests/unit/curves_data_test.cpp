/*
 * Tests the point-data reader and the imported-data object built on it. A file starts with a pair
 * count followed by x y pairs. The tests fix what loads, where reading stops, which files are
 * refused with which message, and that results agree with the standard streams on random text.
 * Other tests use FIFOs, a device, a growing file and a watchdog to show the reader never waits on
 * a writer. The rest cover the name taken from the path, keeping one object per name, and how
 * points are drawn and entered in the pointer's hit index.
 */
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "BlockingPaths.h"

#include "curves/DataFileScanner.h"
#include "curves/ImportData.h"
#include "curves/ObjectRow.h"
#include "curves/PointData.h"
#include "curves_fixture.h"
#include "expr/TextError.h"
#include "plot/FunctionCurve.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for the files of one test, removed afterwards.
class DataFileTest : public PlotFixture {
protected:
    // The folder name joins the process id and the test name, so tests and concurrent runs never
    // share files.
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("tarnwick-data-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Creates any subfolders named in the path, as the import test does with a/ and b/.
    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    // A new name for every file: rewriting a file in place is slow on some file systems.
    std::string FreshName() { return "file" + std::to_string(++files) + ".txt"; }
    // The message the reader raises for `content`, or "" when it loads.
    std::string LoadError(const std::string& content) {
        // Load reports refusal by throwing CTextError. Its text is returned so tests compare
        // messages; an empty string means the file loaded.
        try {
            CPointData().Load(Write(FreshName(), content));
            return "";
        } catch (const CTextError& e) {
            return e.Text();
        }
    }
    // Copies the points into plain pairs for comparison and checks that Count agrees with how many
    // points are held.
    std::vector<std::pair<double, double>> Load(const std::string& content) {
        CPointData data;
        data.Load(Write(FreshName(), content));
        std::vector<std::pair<double, double>> points;
        for (const auto& p : data.Points()) {
            points.emplace_back(p.x, p.y);
        }
        EXPECT_EQ(data.Count(), static_cast<int>(points.size()));
        return points;
    }

    fs::path folder;
    int files = 0;
};

using Points = std::vector<std::pair<double, double>>;

// Pairs are read until the count is reached, the input ends, or a number fails. A trailing half
// pair is dropped, and a pair whose y fails loses its x too, so "1 x" keeps nothing.
TEST_F(DataFileTest, CountThenPairsSeparatedByAnyWhiteSpace) {
    struct Case {
        const char* what;
        std::string content;
        Points points;
    } cases[] = {
        {"one pair a line", "3\n1 2\n3 4\n5 6\n", {{1, 2}, {3, 4}, {5, 6}}},
        {"no line break after the last number keeps the last point",
         "3\n1 2\n3 4\n5 6",
         {{1, 2}, {3, 4}, {5, 6}}},
        {"fewer pairs than the count", "5\n1 2\n3 4\n", {{1, 2}, {3, 4}}},
        {"more pairs than the count", "2\n1 2\n3 4\n5 6\n7 8\n", {{1, 2}, {3, 4}}},
        {"a half pair at the end", "3\n1 2\n3 4\n5", {{1, 2}, {3, 4}}},
        {"file order, not sorted", "3 2 0 0 1 1 2", {{2, 0}, {0, 1}, {1, 2}}},
        {"every kind of white space", " \t\r\n2\v\f1\t2\r\n3  4", {{1, 2}, {3, 4}}},
        {"a letter stops the reading", "2\n1 x 3 4\n", {}},
        {"a stray byte after the first pair", std::string("2\n1 2\0 3 4", 10), {{1, 2}}},
        {"a comma is no separator", "2\n1,5 2\n", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.content), c.points) << c.what;
    }
}

// The count "3.5" reads as 3 and leaves ".5" as the first x. "1.2.3" splits into 1.2 and .3.
// "0x10" reads 0 and then fails at the x, losing the first pair. "1e5-3" splits into 1e5 and -3.
TEST_F(DataFileTest, NumbersHaveTheSyntaxOfTheStandardStreams) {
    struct Case {
        const char* what;
        const char* content;
        Points points;
    } cases[] = {
        {"signs, points and exponents",
         "4\n+1 -2\n.5 5.\n1e2 -1E-2\n3.5e+1 -0\n",
         {{1, -2}, {0.5, 5}, {100, -0.01}, {35, -0.0}}},
        {"a count with a fraction leaves the fraction to the first pair",
         "3.5 1 2 3 4",
         {{0.5, 1}, {2, 3}}},
        {"a second point starts the next number", "1\n1.2.3\n", {{1.2, 0.3}}},
        {"hexadecimal stops after its 0", "2\n0x10 1\n", {}},
        {"an exponent without digits", "2\n1e 2 3 4\n", {}},
        {"an exponent sign without digits", "2\n1e+ 2 3 4\n", {}},
        {"a value too large for a double", "2\n1 2 1e400 4\n", {{1, 2}}},
        {"a value too small for a double is 0", "1\n1e-400 2\n", {{0, 2}}},
        {"inf and nan are not numbers", "2\n1 inf\n", {}},
        {"nor are signs that follow a sign", "2\n1 2 +-3 4\n", {{1, 2}}},
        {"an exponent ends the number", "2\n1.e5e3 2\n", {}},
        {"an exponent takes its sign only at its start", "1\n1e5-3\n", {{1e5, -3}}},
        {"a long number", "1\n0.00000000000000000000000000000000000001234 1\n", {{1.234e-38, 1}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Load(c.content), c.points) << c.what;
    }
}

// Refusal depends on the count alone. It must read as an int, be greater than 0, and not exceed
// kMaxPointCount; the last case checks that upper limit by one.
TEST_F(DataFileTest, FilesThatDoNotBeginWithAUsableCountAreRefused) {
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"only white space", " \n\t"},
        {"a word first", "points 3\n1 2\n"},
        {"a count of 0", "0\n1 2\n"},
        {"a negative count", "-3\n1 2\n3 4\n5 6\n"},
        {"a sign alone", "+ 3\n1 2\n"},
        {"a count beyond the int range", "99999999999\n1 2\n"},
        {"a count too large to hold", "2000000000\n1 2\n"},
        {"a count one beyond the limit", std::to_string(CPointData::kMaxPointCount + 1) + " 1 2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadError(c.content), "文件格式错误") << c.what;
    }
}

// Announcing the maximum count with only two pairs in the file must not reserve room for the
// count, so capacity stays under 100.
TEST_F(DataFileTest, ALargeCountReservesOnlyWhatTheFileCanHold) {
    CPointData data;
    data.Load(Write("big.txt", std::to_string(CPointData::kMaxPointCount) + "\n1 2\n3 4\n"));
    EXPECT_EQ(data.Count(), 2);
    EXPECT_LT(data.Points().capacity(), 100u);
}

// A number twice a block long ends reading in mid-file but keeps the pairs before it. In place of
// the count, the same run of zeros makes the file refused.
TEST_F(DataFileTest, ANumberLongerThanAReadingBlockStopsTheReading) {
    const std::string zeros(2 * CDataFileScanner::kBlockSize, '0');
    EXPECT_EQ(Load("3\n1 2\n" + zeros + " 4\n5 6\n"), (Points{{1, 2}}));
    EXPECT_EQ(LoadError(zeros + "1\n1 2\n"), "文件格式错误");
}

// A missing file, a folder and an empty path all give the open-failure message.
TEST_F(DataFileTest, FilesThatCannotBeOpenedAreReported) {
    for (const std::string& path :
         {(folder / "missing.txt").string(), folder.string(), std::string()}) {
        try {
            CPointData().Load(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const CTextError& e) {
            EXPECT_EQ(e.Text(), "打开文件失败！") << path;
        }
    }
}

// Paths that are not regular files are refused at once: none of them may make the reader wait
// for a writer, nor read on forever.
TEST_F(DataFileTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    const std::string notAFile = "不是普通文件，无法读取！";
    const CFifo fifo((folder / "fifo").string());
    ASSERT_TRUE(fifo.Made());
    // A FIFO whose writer is there but never writes nor closes.
    const CFifo quiet((folder / "quiet").string());
    ASSERT_TRUE(quiet.Made());
    // Opened read-write, the test holds its own descriptor on the FIFO, so a writer stays attached
    // that neither writes nor closes.
    int quietWriter = open(quiet.Path().c_str(), O_RDWR | O_CLOEXEC);  // keeps a writer open
    ASSERT_GE(quietWriter, 0);
    struct Case {
        const char* what;
        std::string path;
        std::string message;
        std::function<void()> release;  // sets a waiting reader free
    } cases[] = {
        {"a FIFO nobody writes to", fifo.Path(), notAFile, [&] { fifo.Release(); }},
        {"a FIFO whose writer never closes", quiet.Path(), notAFile,
         [&] {
             if (quietWriter >= 0) {
                 close(quietWriter);
                 quietWriter = -1;
             }
         }},
        {"a folder", folder.string(), "打开文件失败！", [] {}},
        {"an endless device", "/dev/zero", notAFile, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        // If Load is still running after 20 seconds, the watchdog runs the case's release to free
        // it. Stop then reports that it fired, which fails the case.
        CWatchdog watchdog(std::chrono::seconds(20), c.release);
        try {
            CPointData().Load(c.path);
        } catch (const CTextError& e) {
            message = e.Text();
        }
        EXPECT_FALSE(watchdog.Stop()) << "the reader waited for a writer";
        EXPECT_EQ(message, c.message);
    }
    // Closes the writer if no case closed it.
    if (quietWriter >= 0) {
        close(quietWriter);
    }
}

// The count announces the maximum, so the point limit never stops the reader. The writer thread
// keeps appending pairs without closing. Load must return by itself, having read at least the
// first three points.
TEST_F(DataFileTest, AFileThatKeepsGrowingIsReadAsFarAsItWent) {
    const std::string path =
        Write("growing.txt", std::to_string(CPointData::kMaxPointCount) + "\n1 2\n3 4\n5 6\n");
    std::atomic<bool> stop{false};
    // A writer that never closes and never stops adding points while it runs.
    std::thread writer([&] {
        std::ofstream out(path, std::ios::binary | std::ios::app);
        std::string lines;
        for (int i = 0; i < 1000; ++i) {
            lines += "7 8\n";
        }
        while (!stop) {
            out << lines << std::flush;
        }
    });
    CPointData data;
    CWatchdog watchdog(std::chrono::seconds(20), [&] { stop = true; });
    data.Load(path);
    const bool waited = watchdog.Stop();
    // Sets stop even if the watchdog never fired, so the writer loop ends and join returns.
    stop = true;
    writer.join();
    EXPECT_FALSE(waited) << "the reader followed the writer";
    ASSERT_GE(data.Count(), 3);
    EXPECT_EQ(data.Points()[2].x, 5);
}

// What the standard streams read from `content`: the reference the reader must agree with.
Points StreamReference(const std::string& content, bool& formatError) {
    // The classic locale makes '.' the decimal point whatever the process locale. A count that
    // fails or is not positive is a format error, and pairs stop at the first failed extraction.
    std::istringstream in(content);
    in.imbue(std::locale::classic());
    int count = 0;
    formatError = !(in >> count) || count <= 0;
    Points points;
    for (int i = 0; !formatError && i < count; ++i) {
        double x;
        double y;
        if (!(in >> x >> y)) {
            break;
        }
        points.emplace_back(x, y);
    }
    return points;
}

// Each round is a count of 1 to 7 followed by 1 to 40 random pieces, including signs, lone
// exponent letters, "inf" and "nan". The fixed seed repeats the same 3000 rounds on every run.
TEST_F(DataFileTest, AgreesWithTheStandardStreamsOnRandomText) {
    const char* const pieces[] = {"1",   "23", "0", "7",  ".",  "-", "+",     "e",   "E",   "5",
                                  "e-3", " ",  " ", "\n", "\t", "x", "1e308", "9e9", "inf", "nan"};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 40);
    for (int round = 0; round < 3000; ++round) {
        std::string content = std::to_string(round % 7 + 1) + " ";
        for (int n = length(random); n > 0; --n) {
            content += pieces[pick(random)];
        }
        bool formatError = false;
        const Points expected = StreamReference(content, formatError);
        if (formatError) {
            EXPECT_EQ(LoadError(content), "文件格式错误") << content;
        } else {
            EXPECT_EQ(Load(content), expected) << content;
        }
    }
}

TEST_F(DataFileTest, NumbersAcrossTheReadingBlocksAreReadWhole) {
    // Several blocks of numbers of every length, so that numbers straddle block boundaries.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> digits(1, 30);
    std::string body;
    int pairs = 0;
    // About three megabytes of pairs with up to 30 integer digits each, so many numbers cross
    // reading blocks. The reference must read every pair before the reader is compared.
    while (body.size() < 3 * (1u << 20)) {
        for (int k = 0; k < 2; ++k) {
            body += (random() % 2 ? "-" : "");
            body += std::string(digits(random), static_cast<char>('1' + random() % 9));
            body += "." + std::to_string(random() % 1000) + (random() % 3 ? " " : "\n");
        }
        ++pairs;
    }
    const std::string content = std::to_string(pairs) + "\n" + body;
    bool formatError = false;
    const Points expected = StreamReference(content, formatError);
    ASSERT_FALSE(formatError);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(pairs));
    EXPECT_EQ(Load(content), expected);
}

// The name is the text after the last '/'. Without a slash it is "Unknown", and after a trailing
// slash it is empty.
TEST(DataFileNameTest, NameIsTheTextAfterTheLastSlash) {
    struct Case {
        std::string path;
        std::string name;
    } cases[] = {
        {"/home/user/data/points.txt", "points.txt"},
        {"/points.txt", "points.txt"},
        {"relative/dir/测量.dat", "测量.dat"},
        {"points.txt", "Unknown"},
        {"C:\\data\\points.txt", "Unknown"},  // a backslash is no separator here
        {"/data/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFileName(c.path), c.name) << c.path;
    }
    // A long name is shortened, but never in the middle of a multi-byte character.
    const std::string longName = "/d/" + std::string(250, 'a') + "数据.txt";
    EXPECT_EQ(DataFileName(longName), std::string(250, 'a') + "\xe6\x95\xb0")
        << "never half a character";
}

// Points.txt and points.TXT in different folders count as the same object, so the name comparison
// ignores both folder and case. The first file, with its three points, is kept.
TEST_F(DataFileTest, ImportedDataIsNamedAfterItsFileAndListedOnceByName) {
    const std::string first = Write("a/Points.txt", "3\n0 0\n1 1.5\n2 -0.25\n");
    const std::string second = Write("b/points.TXT", "1\n9 9\n");
    CGraphEnvironment environment;
    environment.AddObject(BuildImportData(first));
    environment.AddObject(BuildImportData(second));
    ASSERT_EQ(environment.Objects().size(), 1u) << "the same name in another folder is the same";
    const auto& data = static_cast<const COrvImageImportData&>(*environment.Objects().front());
    EXPECT_EQ(data.Name(), "Points.txt");
    EXPECT_EQ(data.Data().Count(), 3);
    EXPECT_EQ(data.Color(), 0u);
    const CObjectRow row = DescribeObject(data);
    EXPECT_EQ(row.kind, "导入数据");
    EXPECT_EQ(row.color, "0");
    EXPECT_EQ(row.expression, "Points.txt");
    EXPECT_FALSE(data.IsSameAs(COrvImageFunction(0, "x")));
}

TEST_F(DataFileTest, APathWithoutSlashIsNamedUnknown) {
    Write("plain.txt", "1\n1 1\n");
    const fs::path before = fs::current_path();
    // A relative path with no slash loads from the current folder but is named Unknown. The
    // working folder is restored before the checks.
    fs::current_path(folder);
    const COrvImageImportData data(RGB(1, 2, 3), "plain.txt");
    fs::current_path(before);
    EXPECT_EQ(data.Name(), "Unknown");
    EXPECT_EQ(data.Data().Count(), 1);
}

// In the fixture's view x = -1, 1 and 2 fall at columns 320, 480 and 560, and y = 1, 0 and -1 at
// rows 200, 300 and 400. Point (0, 10) lies above the view, so the line breaks there: (-1, 0)
// stands alone, and the rest join in file order.
TEST_F(DataFileTest, PointsAreJoinedInFileOrderAndBrokenAboveTheView) {
    PrepareStart();
    COrvImageImportData data(RGB(0, 0, 255), Write("jump.txt", "5\n-1 0\n0 10\n1 0\n2 1\n1 -1\n"));
    data.Draw(env, dc, false);
    const auto lines = OpsOfKind(CRecordedOp::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<ScreenPoint>{{320, 300}}));
    EXPECT_EQ(lines[1].points, (std::vector<ScreenPoint>{{480, 300}, {560, 200}, {480, 400}}));
    EXPECT_EQ(lines[1].pen, (CPen{RGB(0, 0, 255), 1}));
    EXPECT_EQ(env.HitIndex()->Lookup({480, 400})->object, &data);
}

// The pointer finds a data line along its segments, as it finds the densely sampled curves,
// and nowhere off the line or across a break.
TEST_F(DataFileTest, TheHoverIndexHasTheCellsAlongTheSegments) {
    // (1, 0), (4, 1) and (1, -2) land at (480, 300), (720, 200) and (480, 500). Points along and
    // near those two segments must find the object, while (600, 450), off the line, and points
    // near the break find nothing.
    PrepareStart();
    COrvImageImportData data(RGB(0, 0, 255), Write("far.txt", "5\n-1 0\n0 10\n1 0\n4 1\n1 -2\n"));
    data.Draw(env, dc, false);
    // (480, 300) - (720, 200) - (480, 500): the middles of the segments and points near them.
    for (const ScreenPoint p : {ScreenPoint{600, 250}, ScreenPoint{540, 275}, ScreenPoint{660, 225},
                                ScreenPoint{600, 350}, ScreenPoint{504, 470}}) {
        const HitEntry* entry = env.HitIndex()->Lookup(p);
        ASSERT_NE(entry, nullptr) << p.x << ", " << p.y;
        EXPECT_EQ(entry->object, &data);
    }
    EXPECT_EQ(env.HitIndex()->Lookup({600, 450}), nullptr);
    EXPECT_EQ(env.HitIndex()->Lookup({400, 100}), nullptr);  // above the view: no line
    EXPECT_EQ(env.HitIndex()->Lookup({350, 250}), nullptr);
}

// A letter in the first pair leaves no points. The object is still made, and drawing it records no
// operation.
TEST_F(DataFileTest, AnObjectWithoutPointsIsMadeAndDrawsNothing) {
    PrepareStart();
    COrvImageImportData data(0, Write("none.txt", "2\n1 x\n"));
    EXPECT_EQ(data.Data().Count(), 0);
    data.Draw(env, dc, false);
    EXPECT_TRUE(dc.Ops().empty());
}

}  // namespace
