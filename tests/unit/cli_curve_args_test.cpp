// The curve options of the command line: built as their dialogs build them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/RenderCommand.h"
#include "cli/UsageError.h"
#include "curves/ImportData.h"
#include "curves/ObjectRow.h"
#include "curves/ParamCurve3D.h"
#include "curves/PolarCurve.h"
#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"

namespace {

namespace fs = std::filesystem;

const COrvImageObject& Newest(const CGraphEnvironment& env) {
    return *env.Objects().front();
}

TEST(CurveArgsTest, OmittedTrailingFieldsTakeTheDialogsDefaults) {
    CGraphEnvironment env;
    AddObjectArg(env, {"param", "cos(t);sin(t)"});
    const auto& plane = static_cast<const COrvImageParam&>(Newest(env));
    EXPECT_EQ(plane.Kind(), PlotType::Param);
    EXPECT_EQ(plane.TFrom(), -5);
    EXPECT_EQ(plane.TTo(), 5);
    EXPECT_EQ(plane.Color(), RGB(255, 0, 0));

    AddObjectArg(env, {"param", "t;t*t;-1"});
    EXPECT_EQ(static_cast<const COrvImageParam&>(Newest(env)).TFrom(), -1);
    EXPECT_EQ(static_cast<const COrvImageParam&>(Newest(env)).TTo(), 5);

    AddObjectArg(env, {"param3d", "cos(t);sin(t);t/4;0;10;ff00"});
    const auto& helix = static_cast<const COrvImageParam3D&>(Newest(env));
    EXPECT_EQ(helix.Kind(), PlotType::Param3D);
    EXPECT_EQ(helix.TextZ(), "t/4");
    EXPECT_EQ(helix.TTo(), 10);
    EXPECT_EQ(helix.Color(), RGB(0, 255, 0));

    AddObjectArg(env, {"polar", "sin(4*x)"});
    const auto& rose = static_cast<const COrvImagePolar&>(Newest(env));
    EXPECT_EQ(rose.TFrom(), 0);
    EXPECT_EQ(rose.TTo(), 5);
    EXPECT_EQ(rose.Color(), RGB(255, 0, 0));

    AddObjectArg(env, {"polar", "x;1;2;0"});
    EXPECT_EQ(static_cast<const COrvImagePolar&>(Newest(env)).Color(), 0u);

    AddObjectArg(env, {"conic", "1;1;4"});
    EXPECT_EQ(DescribeObject(Newest(env)).expression, "x = 2*cos(t), y = 2*sin(t)");
    EXPECT_EQ(env.Objects().size(), 6u);
}

TEST(CurveArgsTest, DuplicatesAreRefusedSilentlyAsInTheDialogs) {
    CGraphEnvironment env;
    AddObjectArg(env, {"param", "t;t*t"});
    AddObjectArg(env, {"param", "T;T*T;0;1;ff0000"});
    AddObjectArg(env, {"polar", "x"});
    AddObjectArg(env, {"polar", "X;-1;1"});
    AddObjectArg(env, {"conic", "1;1;4"});
    AddObjectArg(env, {"conic", "2;2;8"});
    AddObjectArg(env, {"param", "2*cos(t);2*sin(t)"});  // the conic's formulas
    EXPECT_EQ(env.Objects().size(), 3u);
}

TEST(CurveArgsTest, RefusalsCarryTheDialogsMessagesAndMalformedValuesAreUsageErrors) {
    struct Case {
        CObjectArg arg;
        const char* message;  // nullptr: a usage error
    } cases[] = {
        {{"param", "t"}, "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
        {{"param", "t;2t"}, "解析式出错！C++异常 => 缺少运算符！"},
        {{"param3d", "t;t"}, "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
        {{"polar", ""}, "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
        {{"conic", "0;1;1"}, "X的系数不能为0！"},
        {{"conic", "1;1"}, "解析式出错！C++异常 => 构造失败！可能是您输入的表达式有误！"},
        {{"conic", "1;1;-4"}, "常数项必须大于0！"},
        {{"data", "/nonexistent/points.txt"}, "打开文件失败！"},
        {{"data", ""}, "打开文件失败！"},
        {{"param", "t;t;0;1;ff;extra"}, nullptr},
        {{"param3d", "t;t;t;0;1;ff;extra"}, nullptr},
        {{"polar", "x;0;1;ff;extra"}, nullptr},
        {{"conic", "1;1;1;1"}, nullptr},
    };
    for (const auto& c : cases) {
        CGraphEnvironment env;
        try {
            AddObjectArg(env, c.arg);
            ADD_FAILURE() << c.arg.option << " " << c.arg.value << ": accepted";
        } catch (const CTextError& e) {
            EXPECT_NE(c.message, nullptr) << c.arg.value << ": " << e.Text();
            if (c.message != nullptr) {
                EXPECT_EQ(e.Text(), c.message) << c.arg.value;
            }
        } catch (const CUsageError& e) {
            EXPECT_EQ(c.message, nullptr) << c.arg.value << ": " << e.what();
        }
        EXPECT_TRUE(env.Objects().empty());
    }
}

class DataArgTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tarnwick-cli-data-" + std::to_string(getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "a;b.txt") << "2\n0 0\n1 1\n";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(DataArgTest, RelativePathIsMadeAbsoluteSoTheObjectIsNamedAfterTheFile) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    CGraphEnvironment env;
    AddObjectArg(env, {"data", "a;b.txt"});  // ';' belongs to the file name
    fs::current_path(before);
    ASSERT_EQ(env.Objects().size(), 1u);
    const auto& data = static_cast<const COrvImageImportData&>(Newest(env));
    EXPECT_EQ(data.Name(), "a;b.txt");
    EXPECT_EQ(data.Data().Count(), 2);
}

TEST_F(DataArgTest, ListPrintsEveryKindNewestFirst) {
    CRenderRequest request;
    request.output = (folder / "out.png").string();
    request.list = true;
    request.objects = {{"param", "cos(t);sin(t)"},
                       {"param3d", "cos(t);sin(t);t/4"},
                       {"polar", "sin(4*x);0;6.3;ff0000"},
                       {"conic", "1;-1;1"},
                       {"data", (folder / "a;b.txt").string()}};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunRender(request, out, err), StatusOk) << err.str();
    EXPECT_EQ(out.str(),
              "导入数据\t0\ta;b.txt\n"
              "一元参数方程\t0\tx = 1/cos(t), y = 1*tan(t)\n"
              "一元极坐标方程\tff0000\t[0, 6.3] r = sin(4*x)\n"
              "三维一元参数方程\tff\tx = cos(t), y = sin(t), z = t/4\n"
              "一元参数方程\tff\tx = cos(t), y = sin(t)\n");
    EXPECT_TRUE(fs::exists(folder / "out.png"));
}

}  // namespace
