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

// The objects list holds the newest object first, so front() is the one added last; the list must
// not be empty.
const COrvImageObject& Newest(const CGraphEnvironment& env) {
    return *env.Objects().front();
}

// Fields left off the end take the dialogs' defaults: t from -5 to 5 and red for param, 0 to 5 for
// polar. A colour field is the hex of the packed RGB value, so ff00 is RGB(0, 255, 0).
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

    // A colour of 0 is taken as given, not replaced by the default.
    AddObjectArg(env, {"polar", "x;1;2;0"});
    EXPECT_EQ(static_cast<const COrvImagePolar&>(Newest(env)).Color(), 0u);

    // The conic's fields are the x coefficient, the y coefficient and the constant. 1;1;4 is
    // described by its parametric form of radius 2.
    AddObjectArg(env, {"conic", "1;1;4"});
    EXPECT_EQ(DescribeObject(Newest(env)).expression, "x = 2*cos(t), y = 2*sin(t)");
    // Six objects: none of these was refused.
    EXPECT_EQ(env.Objects().size(), 6u);
}

// Duplicates are judged by their formulas alone, case-insensitively, whatever their range and
// colour. The second param, the second polar and 2;2;8 (the same curve as 1;1;4) are refused. So
// is the param with the conic's formulas, which leaves three objects.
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

// Every malformed value must leave the environment empty. A case with a message expects a
// CTextError with exactly that text; a nullptr case expects a CUsageError, which here is always
// one field too many. Any other exception escapes the loop and fails the test.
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
            // Reaching this line means the bad value was accepted.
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

// A valid text of exactly `bytes` bytes for each kind of field.
std::string FormulaOf(char variable, std::size_t bytes) {
    // bytes must be at least 2 here and in ColorOf, and at least 1 in NumberOf, or the unsigned
    // subtraction wraps. FormulaOf('x', 5) is "x+000", a valid formula of 5 bytes.
    return std::string(1, variable) + "+" + std::string(bytes - 2, '0');
}
// Leading zeros add bytes without changing the value: NumberOf(4) is "0001".
std::string NumberOf(std::size_t bytes, char last = '1') {
    return std::string(bytes - 1, '0') + last;
}
// ColorOf(4) is "00ff", the same colour as "ff".
std::string ColorOf(std::size_t bytes) {
    return std::string(bytes - 2, '0') + "ff";
}

// A field longer than its dialog field takes is refused, with a message that says so, rather
// than cut; a field of exactly that length is taken.
TEST(CurveArgsTest, FieldsLongerThanTheirDialogFieldsAreRefused) {
    using Maker = std::string (*)(std::size_t);
    struct Field {
        const char* option;
        std::vector<std::string> fields;  // a valid value
        std::size_t index;                // the field tried
        std::size_t limit;                // what its dialog field takes, in bytes
        Maker make;
    } cases[] = {
        {"function", {"x", "ff"}, 0, 255, [](std::size_t n) { return FormulaOf('x', n); }},
        {"function", {"x", "ff"}, 1, 14, ColorOf},
        {"param",
         {"t", "t", "0", "1", "ff"},
         0,
         119,
         [](std::size_t n) { return FormulaOf('t', n); }},
        {"param",
         {"t", "t", "0", "1", "ff"},
         1,
         119,
         [](std::size_t n) { return FormulaOf('t', n); }},
        {"param", {"t", "t", "0", "1", "ff"}, 2, 62, [](std::size_t n) { return NumberOf(n); }},
        {"param", {"t", "t", "0", "1", "ff"}, 3, 62, [](std::size_t n) { return NumberOf(n); }},
        {"param", {"t", "t", "0", "1", "ff"}, 4, 14, ColorOf},
        {"param3d",
         {"t", "t", "t", "0", "1", "ff"},
         2,
         119,
         [](std::size_t n) { return FormulaOf('t', n); }},
        {"param3d",
         {"t", "t", "t", "0", "1", "ff"},
         4,
         62,
         [](std::size_t n) { return NumberOf(n); }},
        {"polar", {"x", "0", "1", "ff"}, 0, 255, [](std::size_t n) { return FormulaOf('x', n); }},
        {"polar", {"x", "0", "1", "ff"}, 1, 62, [](std::size_t n) { return NumberOf(n); }},
        {"polar", {"x", "0", "1", "ff"}, 2, 62, [](std::size_t n) { return NumberOf(n); }},
        {"polar", {"x", "0", "1", "ff"}, 3, 14, ColorOf},
        {"conic", {"1", "1", "4"}, 0, 126, [](std::size_t n) { return NumberOf(n); }},
        {"conic", {"1", "1", "4"}, 1, 126, [](std::size_t n) { return NumberOf(n); }},
        {"conic", {"1", "1", "4"}, 2, 126, [](std::size_t n) { return NumberOf(n, '4'); }},
        {"vector",
         {"v", "0", "0", "1", "1"},
         0,
         254,
         [](std::size_t n) { return std::string(n, 'v'); }},
        {"vector", {"v", "0", "0", "1", "1"}, 1, 30, [](std::size_t n) { return NumberOf(n); }},
        {"vector", {"v", "0", "0", "1", "1"}, 4, 30, [](std::size_t n) { return NumberOf(n); }},
    };
    for (const auto& c : cases) {
        // Each field is tried at its limit, where it must be taken, and at one and three bytes
        // over, where it must be refused. The refusal must carry 太长 and the limit.
        for (const std::size_t bytes : {c.limit, c.limit + 1, c.limit + 3}) {
            std::vector<std::string> fields = c.fields;
            fields[c.index] = c.make(bytes);
            std::string value;
            for (const auto& field : fields) {
                // Joins the fields with ';' and adds no separator at the end: {"x", "ff"} gives
                // "x;ff".
                value += (value.empty() ? "" : ";") + field;
            }
            SCOPED_TRACE(testing::Message()
                         << "--" << c.option << " field " << c.index << ", " << bytes << " bytes");
            CGraphEnvironment env;
            if (bytes == c.limit) {
                EXPECT_NO_THROW(AddObjectArg(env, {c.option, value}));
                EXPECT_EQ(env.Objects().size(), 1u);
                continue;
            }
            try {
                AddObjectArg(env, {c.option, value});
                ADD_FAILURE() << "accepted";
            } catch (const CTextError& e) {
                EXPECT_NE(e.Text().find("太长"), std::string::npos) << e.Text();
                EXPECT_NE(e.Text().find(std::to_string(c.limit)), std::string::npos) << e.Text();
            }
            EXPECT_TRUE(env.Objects().empty());
        }
    }
    // Bytes, not characters: 85 Chinese characters are 255 bytes, one too many for a name.
    std::string name;
    // Each 向 is three bytes in UTF-8, so 85 make 255 bytes, one past a name's limit of 254.
    // substr(3) drops one character, leaving 252 bytes, which is taken.
    for (int i = 0; i < 85; ++i) {
        name += "向";
    }
    CGraphEnvironment env;
    EXPECT_THROW(AddObjectArg(env, {"vector", name + ";0;0;1;1"}), CTextError);
    EXPECT_NO_THROW(AddObjectArg(env, {"vector", name.substr(3) + ";0;0;1;1"}));
}

// x and 126 copies of "+0" make 253 bytes, and "+1000" brings it to 258. The first 255 bytes end
// in "+1", so cutting would draw x+1. The run must be refused naming 255 and write no picture. The
// path carries the process id, and it is removed in case a failing run wrote it.
TEST(CurveArgsTest, ALongFormulaDrawsNothingAndSaysWhy) {
    // 258 bytes that, cut to 255, would be drawn as x+1.
    std::string formula = "x";
    while (formula.size() < 253) {
        formula += "+0";
    }
    formula += "+1000";
    ASSERT_EQ(formula.size(), 258u);
    CRenderRequest request;
    request.output =
        (fs::temp_directory_path() / ("tarnwick-long-" + std::to_string(getpid()) + ".png"))
            .string();
    request.objects = {{"function", formula}};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRender(request, out, err), StatusRefused);
    EXPECT_NE(err.str().find("255"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(request.output));
    fs::remove(request.output);
}

// Each test gets a folder named with the process id. It holds a data file whose name contains ';'
// and which lists a count of 2 and two points. TearDown removes the folder.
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

// The current folder is changed only around the AddObjectArg call and restored before any
// assertion. The whole value is taken as the path, ';' included, and the object is named after the
// file alone.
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

// Objects are given oldest first and listed newest first, one line each: kind, colour in hex,
// description. The conic 1;-1;1 comes out as 1/cos(t), 1*tan(t), and the data and conic objects
// show colour 0. The picture must be written as well.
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
