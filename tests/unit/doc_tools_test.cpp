// What the tools add to graph documents: the area object and the display options survive a
// save and an open, documents without them open as before, and broken ones are refused.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "curves/AreaInput.h"
#include "curves/ObjectRow.h"
#include "doc/GraphDocument.h"
#include "expr/TextError.h"
#include "plot/DerivativeInput.h"

namespace {

// Document builds a minimal complete document by splicing its argument in after the empty objects
// array and before the closing brace. An empty argument gives a document with no display member at
// all, and any other argument must begin with a comma to add one.
QByteArray Document(const char* display) {
    return QByteArray(R"({"format": "tarnwick-graph", "version": 1,
        "view": {"xFrom": -5, "xTo": 5, "yBottom": -3, "yTop": 3, "samples": 0, "decimals": 4},
        "objects": [])") +
           display + "}";
}

// Refusal returns the text of the CTextError that ReadGraph throws, so a test can compare the
// exact message. A document that reads without throwing gives "(accepted)", which then fails the
// comparison. Exceptions of other types pass straight through.
std::string Refusal(const QByteArray& bytes) {
    try {
        ReadGraph(bytes);
    } catch (const CTextError& e) {
        return e.Text();
    }
    return "(accepted)";
}

TEST(ToolDocuments, AreasAndDerivativesComeBackExactly) {
    CGraphEnvironment env;
    // The objects cover two areas, one with a long decimal text, and one derivative. WriteGraph
    // gets empty settings and display options of {true}, which reads back as intersections on.
    env.AddObject(BuildArea({"x^3-3*x", "0", "1.5", "ff0000"}));
    env.AddObject(BuildArea({"1/x", "1", "2.718281828459045", "ff"}));
    env.AddObject(BuildDerivative("sin(x)^2", "ff0000"));
    const QByteArray bytes = WriteGraph(env.Objects(), {}, {true});
    CGraphContent content = ReadGraph(bytes);
    EXPECT_TRUE(content.display.intersections);
    ASSERT_EQ(content.objects.size(), 3u);
    // The read objects are walked in step with the environment's list, so the document must keep
    // the order in which the objects were added.
    auto listed = env.Objects().begin();
    for (const auto& read : content.objects) {
        const CObjectRow a = DescribeObject(**listed++);
        const CObjectRow b = DescribeObject(*read);
        EXPECT_EQ(b.kind, a.kind);
        EXPECT_EQ(b.color, a.color);
        EXPECT_EQ(b.expression, a.expression);
    }
    // Index 1 is the area over 1/x. EXPECT_EQ on the integrals demands that the rebuilt area
    // computes exactly the same double, not merely a close one.
    const auto& area = static_cast<const COrvImageArea&>(*content.objects[1]);
    EXPECT_EQ(area.B(), 2.718281828459045);
    EXPECT_EQ(
        area.Integral().value,
        static_cast<const COrvImageArea&>(**std::next(env.Objects().begin())).Integral().value);

    // Saving what was opened gives the same document again.
    CGraphEnvironment opened;
    ReplaceObjects(opened, content);
    // Writing the opened content back must reproduce the bytes exactly, so reading loses nothing
    // and writing gives the same output for the same content.
    EXPECT_EQ(WriteGraph(opened.Objects(), content.settings, content.display), bytes);
}

TEST(ToolDocuments, TheDisplayOptionsAreATopLevelMemberOffWhenAbsent) {
    CGraphEnvironment env;
    // WriteGraph called without display options still writes a display member, with intersections
    // false.
    const QJsonObject root = QJsonDocument::fromJson(WriteGraph(env.Objects(), {})).object();
    EXPECT_EQ(root.value("display").toObject().value("intersections"), QJsonValue(false));

    EXPECT_FALSE(ReadGraph(Document("")).display.intersections);  // written before they existed
    EXPECT_TRUE(
        ReadGraph(Document(R"(, "display": {"intersections": true})")).display.intersections);
    // An unknown or mistyped legend is not refused, while a non-boolean intersections is.
    EXPECT_FALSE(ReadGraph(Document(R"(, "display": {"legend": 3})")).display.intersections);
    EXPECT_EQ(Refusal(Document(R"(, "display": true)")), "显示选项（“display”）应为一个对象。");
    EXPECT_EQ(Refusal(Document(R"(, "display": {"intersections": 1})")),
              "显示选项的“intersections”应为 true 或 false。");
}

TEST(ToolDocuments, TheStyleAndTheLegendAreKeptClassicAndOffByDefault) {
    CGraphEnvironment env;
    CDisplayOptions display;
    display.style = PictureStyle::Clear;
    display.legend = true;
    // Style and legend both survive a write and a read, and the style is written as the lowercase
    // word.
    const CGraphContent back = ReadGraph(WriteGraph(env.Objects(), {}, display));
    EXPECT_EQ(back.display, display);
    const QJsonObject root =
        QJsonDocument::fromJson(WriteGraph(env.Objects(), {}, display)).object();
    EXPECT_EQ(root.value("display").toObject().value("style"), QJsonValue("clear"));

    // An unknown style word, a style that is not a string, or a legend that is not a boolean falls
    // back to Classic and off instead of refusing the document.
    const struct {
        const char* display;
        PictureStyle style;
        bool legend;
    } cases[] = {
        {"", PictureStyle::Classic, false},  // written before they existed
        {R"(, "display": {"intersections": true})", PictureStyle::Classic, false},
        {R"(, "display": {"style": "clear"})", PictureStyle::Clear, false},
        {R"(, "display": {"style": "classic", "legend": true})", PictureStyle::Classic, true},
        {R"(, "display": {"style": "sketchy", "legend": "yes"})", PictureStyle::Classic, false},
        {R"(, "display": {"style": 2})", PictureStyle::Classic, false},
    };
    for (const auto& c : cases) {
        // Labels each failure with the spliced text that caused it.
        SCOPED_TRACE(c.display);
        const CDisplayOptions read = ReadGraph(Document(c.display)).display;
        EXPECT_EQ(read.style, c.style);
        EXPECT_EQ(read.legend, c.legend);
    }
}

TEST(ToolDocuments, AnAreaIsReadThroughItsBuilder) {
    // Swaps the empty objects array for one area object whose members are given as text.
    const auto area = [](const char* members) {
        return Document("").replace(
            "\"objects\": []", QByteArray("\"objects\": [{\"kind\": \"area\", ") + members + "}]");
    };
    EXPECT_EQ(ReadGraph(area(R"("formula": "x", "a": 0, "b": 2, "color": "ff")")).objects.size(),
              1u);
    // The interval from -1 to 1 contains x = 0, where 1/x has no value, so the area is refused.
    // The message starts with the object's position, counted from one.
    EXPECT_EQ(Refusal(area(R"("formula": "1/x", "a": -1, "b": 1, "color": "ff")")),
              "第 1 个对象：函数在 x = 0 处没有定义或为无穷大，求不出积分。");
    // A limit given as a string reaches the area check and gets a message about that limit. A
    // missing member gets a different message that quotes the member's name.
    EXPECT_EQ(Refusal(area(R"("formula": "x", "a": "inf", "b": 1, "color": "ff")")),
              "第 1 个对象：积分下限 a 应为一个数。");
    EXPECT_EQ(Refusal(area(R"("formula": "x", "b": 1, "color": "ff")")),
              "第 1 个对象：“a”应为数值。");
}

}  // namespace
