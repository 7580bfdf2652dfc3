/*
 * Tests the command-line front end. ParseCommandLine turns an argument list into a CliAction with
 * a CRenderRequest or an error text. AddObjectArg builds objects into a CGraphEnvironment.
 * RunRender carries a request through to a status, writing listings and labels to one stream and
 * messages to the other. The document tests chain runs: one run saves a graph, and a later run
 * opens it, applies options on top and checks what is printed.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"
#include "cli/UsageError.h"
#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"

namespace {

// Options are taken both as --name value and as --name=value. A value that starts with a minus, as
// -7 for --samples, is still read as the value, and --decimals 40 comes back as 12.
TEST(CommandLineTest, ParsesOptionsInBothSpellings) {
    const auto parsed = ParseCommandLine({"--render", "out.png", "--size=320x200",
                                          "--window=-1,2,-3,4", "--samples", "-7",
                                          "--decimals=40", "--labels", "--list", "--function",
                                          "sin(x);ff", "--vector=v;0;0;1;1"});
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.action, CliAction::Render);
    const CRenderRequest& r = parsed.request;
    EXPECT_EQ(r.output, "out.png");
    EXPECT_EQ(r.width, 320);
    EXPECT_EQ(r.height, 200);
    // The four --window numbers go in the order x from, x to, y bottom, y top: -1,2,-3,4 gives
    // xFrom -1, xTo 2, yBottom -3, yTop 4.
    EXPECT_EQ(r.xFrom, -1);
    EXPECT_EQ(r.xTo, 2);
    EXPECT_EQ(r.yBottom, -3);
    EXPECT_EQ(r.yTop, 4);
    EXPECT_EQ(r.samples, -7);
    EXPECT_EQ(r.decimals, 12);
    EXPECT_TRUE(r.labels);
    EXPECT_TRUE(r.list);
    ASSERT_EQ(r.objects.size(), 2u);
    // Objects keep their option name without the dashes and their whole text value, in the order
    // given.
    EXPECT_EQ(r.objects[0].option, "function");
    EXPECT_EQ(r.objects[0].value, "sin(x);ff");
    EXPECT_EQ(r.objects[1].option, "vector");
    EXPECT_EQ(r.objects[1].value, "v;0;0;1;1");
}

// With only --render, the request is the start window: 800 x 600 pixels, x from -5, y top 3,
// automatic samples (0) and 4 decimals.
TEST(CommandLineTest, DefaultsAreTheStartWindow) {
    const auto parsed = ParseCommandLine({"--render", "a.jpg"});
    ASSERT_EQ(parsed.action, CliAction::Render);
    EXPECT_EQ(parsed.request.width, 800);
    EXPECT_EQ(parsed.request.height, 600);
    EXPECT_EQ(parsed.request.xFrom, -5);
    EXPECT_EQ(parsed.request.yTop, 3);
    EXPECT_EQ(parsed.request.samples, 0);
    EXPECT_EQ(parsed.request.decimals, 4);
}

// Each case must give an error text and no action; the last argument is printed to tell failing
// cases apart. All of these are refused: a side of 0 or 20000, a size without an x, three or five
// window numbers, nan, a fractional sample count, an empty decimals value, a value on --labels, an
// unknown option and a bare word.
TEST(CommandLineTest, MalformedArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--function", "x"},                          // neither --render nor --save
        {"--render"},                                 // no value
        {"--render", "a.png", "--size", "0x5"},
        {"--render", "a.png", "--size", "20000x5"},
        {"--render", "a.png", "--size", "12"},
        {"--render", "a.png", "--window=1,2,3"},
        {"--render", "a.png", "--window=1,2,3,4,5"},
        {"--render", "a.png", "--window=1,2,3,nan"},
        {"--render", "a.png", "--samples", "3.5"},
        {"--render", "a.png", "--decimals", ""},
        {"--render", "a.png", "--labels=yes"},
        {"--render", "a.png", "--frobnicate"},
        {"--render", "a.png", "stray"},
    };
    for (const auto& args : cases) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_NE(parsed.error, "") << args.back();
        EXPECT_EQ(parsed.action, CliAction::None) << args.back();
    }
}

// Style names are matched exactly, so Clear is refused. Scale runs from 1 to 8 and defaults to 1,
// and size times scale must stay within 16384 pixels a side: 4000 times 5 is 20000. When no style
// is given it stays unset rather than becoming classic.
TEST(CommandLineTest, StyleScaleAndLabelBoxes) {
    const auto parsed = ParseCommandLine(
        {"--render", "a.png", "--style", "clear", "--scale=3", "--label-boxes"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.request.style, PictureStyle::Clear);
    EXPECT_EQ(parsed.request.scale, 3);
    EXPECT_TRUE(parsed.request.labelBoxes);
    const auto plain = ParseCommandLine({"--render", "a.png", "--style=classic"});
    EXPECT_EQ(plain.request.style, PictureStyle::Classic);
    EXPECT_EQ(plain.request.scale, 1);
    EXPECT_FALSE(ParseCommandLine({"--render", "a.png"}).request.style.has_value());

    const struct {
        std::vector<std::string> args;
        const char* error;
    } refused[] = {
        {{"--render", "a.png", "--style", "fancy"}, "--style takes classic or clear, not \"fancy\""},
        {{"--render", "a.png", "--style=Clear"}, "--style takes classic or clear, not \"Clear\""},
        {{"--render", "a.png", "--scale", "0"}, "--scale takes a whole number from 1 to 8"},
        {{"--render", "a.png", "--scale", "9"}, "--scale takes a whole number from 1 to 8"},
        {{"--render", "a.png", "--scale", "2x"}, "--scale takes a whole number from 1 to 8"},
        {{"--render", "a.png", "--size", "4000x10", "--scale", "5"},
         "--scale 5 makes the picture larger than 16384 pixels a side"},
        {{"--render", "a.png", "--label-boxes=1"}, "--label-boxes takes no value"},
    };
    for (const auto& c : refused) {
        const auto result = ParseCommandLine(c.args);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.action, CliAction::None);
    }
    // The usage text must mention each of these options.
    EXPECT_NE(UsageText().find("--style classic|clear"), std::string::npos);
    EXPECT_NE(UsageText().find("--scale N"), std::string::npos);
    EXPECT_NE(UsageText().find("--label-boxes"), std::string::npos);
}

// --help wins even after a complete --render request. IsCommandLineMode is false for no arguments
// and for a lone document path.
TEST(CommandLineTest, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(ParseCommandLine({"--render", "a.png", "--help"}).action, CliAction::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).action, CliAction::Version);
    EXPECT_TRUE(IsCommandLineMode({"--version"}));
    EXPECT_FALSE(IsCommandLineMode({}));
    EXPECT_FALSE(IsCommandLineMode({"drawing.tnw"}));
}

// A curve equal to one already present is refused without an error: SIN(X) with another colour
// counts as sin(x), so two objects remain. Too many fields (three for a function, six for a
// vector) is a CUsageError, while too few vector fields and a bad formula come as CTextError.
TEST(ObjectArgTest, ObjectsAreBuiltAsTheDialogsBuildThem) {
    CGraphEnvironment env;
    AddObjectArg(env, {"function", "sin(x)"});
    AddObjectArg(env, {"function", "SIN(X);ff0000"});  // the same curve: refused silently
    AddObjectArg(env, {"vector", "v;0;0;1;1"});
    EXPECT_EQ(env.Objects().size(), 2u);

    EXPECT_THROW(AddObjectArg(env, {"function", "x;ff;1"}), CUsageError);
    EXPECT_THROW(AddObjectArg(env, {"vector", "v;1;2;3;4;5"}), CUsageError);
    EXPECT_THROW(AddObjectArg(env, {"vector", "v;1;2"}), CTextError);
    EXPECT_THROW(AddObjectArg(env, {"function", "x^"}), CTextError);
}

// The first object is good and the second has an unbalanced bracket. The run must be refused with
// the parser's message on the error stream and nothing on the output stream. The output folder
// does not exist, so reaching the write would give a write failure instead of StatusRefused.
TEST(RenderCommandTest, RefusedObjectStopsBeforeAnythingIsWritten) {
    CRenderRequest request;
    request.output = "/nonexistent-dir/never.png";
    request.objects = {{"function", "x"}, {"function", "(x"}};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunRender(request, out, err), StatusRefused);
    EXPECT_EQ(err.str(), "解析式出错！C++异常 => 括号不匹配！\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, which QTemporaryDir removes with the fixture. Run
// expects a clean parse and empties both streams before rendering, so each run's output is checked
// on its own.
class DocumentOptionsTest : public ::testing::Test {
protected:
    fs::path Path(const std::string& name) const { return fs::path(dir.path().toStdString()) / name; }

    int Run(const std::vector<std::string>& args) {
        const CParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_EQ(parsed.error, "");
        out.str("");
        err.str("");
        return RunRender(parsed.request, out, err);
    }

    QTemporaryDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(DocumentOptionsTest, OpenLoadsTheGraphAndWhatFollowsAppliesOnTop) {
    const std::string graph = Path("g.tarnwick").string();
    ASSERT_EQ(Run({"--save", graph, "--window=-2,2,-1,1", "--decimals", "2", "--function",
                   "sin(x)"}),
              StatusOk)
        << err.str();
    EXPECT_FALSE(fs::exists(Path("never.png")));

    // The document's window and decimals, its object, and one more object on top.
    ASSERT_EQ(Run({"--open", graph, "--labels", "--list", "--function", "x/2",
                   "--render", Path("a.png").string()}),
              StatusOk)
        << err.str();
    // The saved 2 decimals show in the label at the origin. The listing puts the object given on
    // the command line before the saved one, newest first.
    EXPECT_NE(out.str().find("(0.00, 0.00)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("一元单值函数\tff\ty = x/2\n一元单值函数\tff\ty = sin(x)\n"),
              std::string::npos)
        << out.str();

    // An option given overrides the document's setting.
    ASSERT_EQ(Run({"--open", graph, "--decimals", "3", "--labels", "--save",
                   Path("h.tarnwick").string()}),
              StatusOk);
    // Three decimals given on the command line win over the document's two.
    EXPECT_NE(out.str().find("(0.000, 0.000)"), std::string::npos) << out.str();
}

// The file has the format and version but no view settings. The whole run is refused, the message
// names the file, and neither the picture nor the second graph is written, though both were asked
// for.
TEST_F(DocumentOptionsTest, ABadDocumentIsRefusedAndNothingIsWritten) {
    const fs::path bad = Path("bad.tarnwick");
    std::ofstream(bad) << R"({"format":"tarnwick-graph","version":1})";
    EXPECT_EQ(Run({"--open", bad.string(), "--render", Path("a.png").string(), "--save",
                   Path("b.tarnwick").string()}),
              StatusRefused);
    EXPECT_NE(err.str().find("bad.tarnwick: 缺少视图设置"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(Path("a.png")));
    EXPECT_FALSE(fs::exists(Path("b.tarnwick")));
}

// The folder "gone" does not exist, so the save fails with StatusWriteFailed and the message names
// the file.
TEST_F(DocumentOptionsTest, AFailedSaveExitsWithTheWriteStatus) {
    EXPECT_EQ(Run({"--save", Path("gone/g.tarnwick").string(), "--function", "x"}),
              StatusWriteFailed);
    EXPECT_NE(err.str().find("g.tarnwick"), std::string::npos) << err.str();
}

}  // namespace
