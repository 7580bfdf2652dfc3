// The tools on the command line: --derivative, --area, --table and --intersections, their
// output for scripts and their refusals.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"
#include "doc/GraphFile.h"

namespace {

// Fixture that parses arguments as the program does and runs the request, capturing standard
// output and error in string streams. The temporary folder receives any picture or document
// written.
class ToolOptionsTest : public ::testing::Test {
protected:
    // Expects a clean parse, then empties both streams. Each Run therefore sees only its own text,
    // even when one test runs several times.
    int Run(const std::vector<std::string>& args) {
        const CParsedCommandLine parsed = ParseCommandLine(args);
        EXPECT_EQ(parsed.error, "");
        out.str("");
        err.str("");
        return RunRender(parsed.request, out, err);
    }
    // Splits the captured output at line breaks. A last line without a trailing break is still
    // kept.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // Every picture goes to the same path in the temporary folder, so a test can check whether it
    // was written.
    std::string Picture() const { return dir.filePath("p.png").toStdString(); }

    QTemporaryDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

// --derivative takes a formula with an optional colour after a semicolon. The list prints kind,
// colour and formula separated by tabs, with each derivative in simplified form and the rows in
// the order shown.
TEST_F(ToolOptionsTest, TheDerivativeIsListedWithItsText) {
    ASSERT_EQ(Run({"--render", Picture(), "--function", "x^3-3*x", "--derivative", "x^3-3*x",
                   "--derivative", "sin(t);ff00", "--list"}),
              StatusOk)
        << err.str();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"一元单值函数\tff00\ty = cos(t)",
                                                 "一元单值函数\tff0000\ty = 3*x^2-3",
                                                 "一元单值函数\tff\ty = x^3-3*x"}));
}

TEST_F(ToolOptionsTest, AnAreaPrintsItsBoundsIntegralAndError) {
    // No picture asked: the numbers are what a script wants.
    ASSERT_EQ(Run({"--area", "x^3-3*x;0;1.5", "--area", "1/x;1;2.718281828459045;ff0000"}),
              StatusOk)
        << err.str();
    // Each line holds four numbers: lower bound, upper bound, integral and error estimate. The
    // first is x^4/4 - 3x^2/2 at 1.5, that is 1.265625 - 3.375 = -2.109375.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    double a = 0;
    double b = 0;
    double value = 0;
    double error = 0;
    std::istringstream first(lines[0]);
    ASSERT_TRUE(first >> a >> b >> value >> error);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1.5);
    EXPECT_NEAR(value, -2.109375, error);
    EXPECT_LT(error, 1e-12);
    std::istringstream second(lines[1]);
    ASSERT_TRUE(second >> a >> b >> value >> error);
    // Exact equality shows the bound is printed with enough digits to read back as the same
    // double.
    EXPECT_EQ(b, 2.718281828459045);  // every digit given
    // The integral of 1/x from 1 to e is ln(e) = 1.
    EXPECT_NEAR(value, 1, error);
}

// A pole between the bounds refuses the whole run. The message goes to the error stream, nothing
// goes to output, and no picture is written.
TEST_F(ToolOptionsTest, AnAreaWithAPoleIsRefusedWithItsMessage) {
    EXPECT_EQ(Run({"--render", Picture(), "--area", "1/x;-1;1"}), StatusRefused);
    EXPECT_EQ(err.str(), "函数在 x = 0 处没有定义或为无穷大，求不出积分。\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Picture())));
}

// Step 0.5 from 0 to 1 gives three rows, with both columns at the two decimals asked. A step of 0
// is refused with its own message.
TEST_F(ToolOptionsTest, TheTablePrintsItsRowsAtTheDecimalsAsked) {
    ASSERT_EQ(Run({"--table", "x^2;0;1;0.5", "--decimals", "2"}), StatusOk) << err.str();
    EXPECT_EQ(out.str(), "x\tx^2\n0.00\t0.00\n0.50\t0.25\n1.00\t1.00\n");
    EXPECT_EQ(Run({"--table", "x;0;1;0"}), StatusRefused);
    EXPECT_EQ(err.str(), "步长应大于 0。\n");
}

// x^3-3x = 2-x^2 gives x^3+x^2-3x-2 = (x+2)(x^2-x-1) = 0, so x = -2 or (1±√5)/2 ≈ 1.6180 and
// -0.6180. The labels print each point to four decimals.
TEST_F(ToolOptionsTest, IntersectionsAreLabelledAndKeptInTheDocument) {
    const std::string graph = dir.filePath("g.tarnwick").toStdString();
    ASSERT_EQ(Run({"--save", graph, "--labels", "--intersections", "--function", "x^3-3*x",
                   "--function", "2-x^2"}),
              StatusOk);
    const std::string labels = out.str();
    for (const char* text : {"(-2.0000, -2.0000)", "(-0.6180, 1.6180)", "(1.6180, -0.6180)"}) {
        EXPECT_NE(labels.find(text), std::string::npos) << text;
    }
    // The saved document's display settings record the intersections option. That is why reopening
    // it labels the points without --intersections.
    EXPECT_TRUE(LoadGraphFile(QString::fromStdString(graph)).display.intersections);
    // Opened again, the document labels them without being told.
    ASSERT_EQ(Run({"--open", graph, "--render", Picture(), "--labels"}), StatusOk);
    EXPECT_EQ(out.str(), labels);
    ASSERT_EQ(
        Run({"--render", Picture(), "--labels", "--function", "x^3-3*x", "--function", "2-x^2"}),
        StatusOk);
    EXPECT_EQ(out.str().find("(-0.6180, 1.6180)"), std::string::npos);  // off unless asked
}

// The parser rejects malformed options and any request lacking an output, save, table or area.
// Requests built by hand skip the parser, so RunRender checks field counts itself: a table with
// three fields or an area with five is a usage error.
TEST(ToolOptionsParse, MalformedToolOptionsAreUsageErrors) {
    EXPECT_NE(ParseCommandLine({"--render", "a.png", "--intersections=yes"}).error, "");
    EXPECT_EQ(ParseCommandLine({"--function", "x"}).error,
              "--render OUT, --save FILE, --table or --area is required");
    EXPECT_EQ(ParseCommandLine({"--area", "x;0;1"}).error, "");
    std::ostringstream out;
    std::ostringstream err;
    CRenderRequest table;
    table.tables = {"x;0;1"};
    EXPECT_EQ(RunRender(table, out, err), StatusUsage);
    CRenderRequest area;
    area.objects = {{"area", "x;0;1;ff;more"}};
    EXPECT_EQ(RunRender(area, out, err), StatusUsage);
    // The usage text spells out each tool option with its field pattern.
    for (const char* option : {"--derivative \"F[;COLOR]\"", "--area \"F;A;B[;COLOR]\"",
                               "--table \"F;FROM;TO;STEP\"", "--intersections"}) {
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
    }
}

}  // namespace
