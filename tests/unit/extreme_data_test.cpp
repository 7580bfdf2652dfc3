// Data files at and beyond the largest point count: the largest loads whole and draws in a
// bounded picture; one that claims 2^31-1 points is a format error, however it goes on.
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "PlotFixture.h"
#include "curves/ImportData.h"
#include "curves/PointData.h"
#include "expr/TextError.h"

namespace {

namespace fs = std::filesystem;

class ExtremeDataTest : public PlotFixture {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("tarnwick-extreme-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& content) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    // The message that loading `content` as a data object raises, or "" when it loads.
    std::string BuildError(const std::string& content) {
        try {
            BuildImportData(Write("claim.txt", content));
            return "";
        } catch (const CTextError& e) {
            return e.Text();
        }
    }

    fs::path folder;
};

// Point i is (i % 1000 - 500, i % 7 - 3): a zigzag that crosses the start window.
std::string LargestDataFile() {
    const int count = CPointData::kMaxPointCount;
    std::string text = std::to_string(count) + "\n";
    text.reserve(static_cast<std::size_t>(count) * 8);
    char line[32];
    for (int i = 0; i < count; ++i) {
        char* end = std::to_chars(line, line + sizeof line, i % 1000 - 500).ptr;
        *end++ = ' ';
        end = std::to_chars(end, line + sizeof line, i % 7 - 3).ptr;
        *end++ = '\n';
        text.append(line, end);
    }
    return text;
}

TEST_F(ExtremeDataTest, TheLargestPointCountLoadsWholeAndDrawsBounded) {
    auto data = BuildImportData(Write("largest.txt", LargestDataFile()));
    const auto& points = data->Data().Points();
    ASSERT_EQ(data->Data().Count(), CPointData::kMaxPointCount);
    EXPECT_EQ(points.front().x, -500.0);
    EXPECT_EQ(points.front().y, -3.0);
    const int last = CPointData::kMaxPointCount - 1;
    EXPECT_EQ(points.back().x, last % 1000 - 500);
    EXPECT_EQ(points.back().y, last % 7 - 3);

    env.AddObject(std::move(data));
    PrepareStart();
    env.Render();
    EXPECT_EQ(env.CachedPicture().size(), QSize(800, 600));
    std::size_t drawn = 0;
    for (const auto& op : OpsOfKind(CRecordedOp::Polyline)) {
        drawn += op.points.size();
    }
    EXPECT_GT(drawn, 0u);
    EXPECT_LE(drawn, static_cast<std::size_t>(CPointData::kMaxPointCount));
}

TEST_F(ExtremeDataTest, AFileClaimingTheLargestIntIsAFormatError) {
    const std::string claim = std::to_string(std::numeric_limits<int>::max());
    EXPECT_EQ(BuildError(claim + "\n1 2\n3 4\n"), "文件格式错误");
    EXPECT_EQ(BuildError(claim), "文件格式错误");
    // One more than the largest int does not even read as a count.
    EXPECT_EQ(BuildError("2147483648\n1 2\n"), "文件格式错误");
}

}  // namespace
