#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"
#include "cli/UsageError.h"
#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"

namespace {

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
    EXPECT_EQ(r.xFrom, -1);
    EXPECT_EQ(r.xTo, 2);
    EXPECT_EQ(r.yBottom, -3);
    EXPECT_EQ(r.yTop, 4);
    EXPECT_EQ(r.samples, -7);
    EXPECT_EQ(r.decimals, 12);
    EXPECT_TRUE(r.labels);
    EXPECT_TRUE(r.list);
    ASSERT_EQ(r.objects.size(), 2u);
    EXPECT_EQ(r.objects[0].option, "function");
    EXPECT_EQ(r.objects[0].value, "sin(x);ff");
    EXPECT_EQ(r.objects[1].option, "vector");
    EXPECT_EQ(r.objects[1].value, "v;0;0;1;1");
}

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

TEST(CommandLineTest, MalformedArgumentsAreUsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--function", "x"},                          // no --render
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

TEST(CommandLineTest, HelpAndVersionWinOverEverythingElse) {
    EXPECT_EQ(ParseCommandLine({"--render", "a.png", "--help"}).action, CliAction::Help);
    EXPECT_EQ(ParseCommandLine({"--version"}).action, CliAction::Version);
    EXPECT_TRUE(IsCommandLineMode({"--version"}));
    EXPECT_FALSE(IsCommandLineMode({}));
    EXPECT_FALSE(IsCommandLineMode({"drawing.tnw"}));
}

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
