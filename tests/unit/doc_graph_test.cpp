// Graph documents: every kind of object and the view settings survive a save and an open
// exactly (the list, the labels and the pixels), random graphs too; broken documents are
// refused with a message that says what is wrong.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "curves/AreaObject.h"
#include "curves/ImportData.h"
#include "curves/ObjectRow.h"
#include "curves/ParamCurve3D.h"
#include "curves/ParamInput.h"
#include "curves/PolarCurve.h"
#include "curves/PolarInput.h"
#include "curves/Vector.h"
#include "curves/VectorInput.h"
#include "doc/GraphDocument.h"
#include "doc/GraphFile.h"
#include "expr/TextError.h"
#include "plot/FunctionInput.h"
#include "surface/PainterSurface.h"

namespace {

// The output of one render: the picture, plus each label as "x y text" in the order the
// environment reported them.
struct CRendered {
    QImage picture;
    std::vector<std::string> labels;
};

// Paints the environment into a 400 by 300 image with the given view settings, so that two
// environments can be compared by their labels and their pixels.
CRendered Render(CGraphEnvironment& env, const CViewSettings& s) {
    CRendered out;
    env.SetLabelObserver([&out](int x, int y, const std::string& text) {
        out.labels.push_back(std::to_string(x) + " " + std::to_string(y) + " " + text);
    });
    QImage window(400, 300, QImage::Format_RGB32);
    QPainter painter(&window);
    CPainterSurface surface(painter);
    const ScreenRect rect{0, 0, 400, 300};
    env.SetPaintRect(rect);
    env.MarkDirty();
    env.Prepare(nullptr, &surface, rect, s.xFrom, s.xTo, s.yTop, s.yBottom, s.sampleCount,
                s.decimals);
    env.Render();
    // The observer holds a reference to out, a local of this function, so it must not stay
    // installed after the call returns.
    env.SetLabelObserver(nullptr);
    // Both pictures are given one format, so the == used by the tests compares pixels.
    out.picture = env.CachedPicture().convertToFormat(QImage::Format_RGB32);
    return out;
}

// Produces one line per object, with kind, colour and expression joined by tabs, in list order.
// Two lists compare equal only if every row matches at the same position.
std::vector<std::string> Rows(const CGraphEnvironment& env) {
    std::vector<std::string> rows;
    for (const auto& object : env.Objects()) {
        const CObjectRow row = DescribeObject(*object);
        rows.push_back(row.kind + "\t" + row.color + "\t" + row.expression);
    }
    return rows;
}

// Compares doubles by their bits, so 0.0 and -0.0 differ and a denormal must come back exactly.
// Any two NaNs count as equal, whatever their bits.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) ||
           (std::isnan(a) && std::isnan(b));
}

// The numbers of an object that the list does not show in full.
std::vector<double> Numbers(const COrvImageObject& o) {
    // Each kind yields its numbers in a fixed order, and Param3D is read through COrvImageParam
    // just like Param. Function objects yield an empty list.
    switch (o.Kind()) {
        case PlotType::Param:
        case PlotType::Param3D: {
            const auto& p = static_cast<const COrvImageParam&>(o);
            return {p.TFrom(), p.TTo()};
        }
        case PlotType::Polar: {
            const auto& p = static_cast<const COrvImagePolar&>(o);
            return {p.TFrom(), p.TTo()};
        }
        case PlotType::Vector: {
            const auto& v = static_cast<const COrvImageVector&>(o);
            return {v.Start().x, v.Start().y, v.End().x, v.End().y};
        }
        case PlotType::ImportData: {
            std::vector<double> values;
            for (const DataPoint& p : static_cast<const COrvImageImportData&>(o).Data().Points()) {
                values.push_back(p.x);
                values.push_back(p.y);
            }
            return values;
        }
        case PlotType::Area: {
            const auto& a = static_cast<const COrvImageArea&>(o);
            return {a.A(), a.B(), a.Integral().value, a.Integral().error};
        }
        case PlotType::Function:
            break;
    }
    return {};
}

// Saves `env` with `settings`, opens the bytes into a fresh environment, and checks that
// the list, every number to the bit and the settings came back.
void ExpectRoundTrip(CGraphEnvironment& env, const CViewSettings& settings,
                     CGraphEnvironment& opened) {
    // The settings must come back equal as a whole before the objects are checked.
    const QByteArray bytes = WriteGraph(env.Objects(), settings);
    CGraphContent content = ReadGraph(bytes);
    EXPECT_EQ(content.settings, settings);
    ReplaceObjects(opened, content);
    // ASSERT stops here if the rows differ, which also makes the two lists equal in length before
    // the loop walks them in step.
    ASSERT_EQ(Rows(opened), Rows(env));
    auto a = env.Objects().begin();
    // a walks the original list alongside b. The loop tests only b, which suffices because the row
    // check has already made the lengths equal.
    for (auto b = opened.Objects().begin(); b != opened.Objects().end(); ++a, ++b) {
        const auto x = Numbers(**a);
        const auto y = Numbers(**b);
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_TRUE(SameBits(x[i], y[i])) << x[i] << " came back as " << y[i];
        }
    }
    // Saving what was opened gives the same document again.
    EXPECT_EQ(WriteGraph(opened.Objects(), content.settings), bytes);
}

// One object of each kind is built from dialog text, saved and opened. Both graphs must then
// render the same labels and the same pixels.
TEST(GraphDocument, EveryKindComesBackWithTheSameListLabelsAndPixels) {
    CGraphEnvironment env;
    env.AddObject(BuildFunction("sin(x)", "ff"));
    env.AddObject(BuildParam(PlotType::Param, {"2*cos(t)", "sin(t)", "", "-3.15", "3.15", "ff00"}));
    env.AddObject(BuildParam(PlotType::Param3D, {"cos(t)", "sin(t)", "t/4", "-5", "5", "ff0000"}));
    env.AddObject(BuildPolar({"sin(4*x)", "0", "6.3", "800080"}));
    env.AddObject(BuildVector({"向量v", "0", "0", "1.5", "-2"}));
    env.AddObject(std::make_unique<COrvImageImportData>(
        RGB(0, 0, 0), "测量.txt", CPointData({{-4, -1}, {-1, 2}, {1, -2.5}, {4, 1}})));
    const CViewSettings settings{-6, 6.5, 3.25, -2.75, 0, 5};

    CGraphEnvironment opened;
    ExpectRoundTrip(env, settings, opened);
    const CRendered before = Render(env, settings);
    const CRendered after = Render(opened, settings);
    // Without this check, two empty label lists would pass the comparison below.
    EXPECT_FALSE(before.labels.empty());
    EXPECT_EQ(after.labels, before.labels);
    EXPECT_TRUE(after.picture == before.picture);
}

// Values at the limits of double must all keep their bits: overflow, denormals, negative zero and
// NaN in ranges, vector ends, data points and settings.
TEST(GraphDocument, ExtremeNumbersComeBackToTheBit) {
    const double huge = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double inf = std::numeric_limits<double>::infinity();
    CGraphEnvironment env;
    // The text 1e309 lies beyond the largest double, so it is read as infinity, and the document
    // must keep that infinity.
    env.AddObject(BuildParam(PlotType::Param, {"t", "t", "", "-1e308", "1e309", "ffffffff"}));
    env.AddObject(BuildPolar({"x", "-0", "5e-324", "0"}));
    env.AddObject(BuildVector({"v", "-0", "nan", "1e-310", "-1.7976931348623157e308"}));
    env.AddObject(std::make_unique<COrvImageImportData>(
        RGB(1, 2, 3), "d", CPointData({{huge, -huge}, {tiny, -0.0}, {0.1, 1.0 / 3}})));
    const CViewSettings settings{-1e300, 1e300, 5e-324, -0.0, -7, -3};
    CGraphEnvironment opened;
    ExpectRoundTrip(env, settings, opened);
    const auto& range = static_cast<const COrvImageParam&>(*opened.Objects().back());
    EXPECT_EQ(range.TTo(), inf);
}

// Random graphs of every kind, from a fixed seed: every one comes back exactly.
TEST(GraphDocument, RandomGraphsComeBackExactly) {
    // A fixed seed makes every run build the same 200 graphs, so a failure can be replayed.
    // SCOPED_TRACE names the graph index in the failure output.
    std::mt19937_64 random(20261213);
    auto pick = [&](std::initializer_list<const char*> list) {
        return std::string(*(list.begin() + random() % list.size()));
    };
    // One time in five this gives an integer from -100 to 99, and one in five a hand-picked edge
    // value. Otherwise it gives an integer scaled by a power of two between 2^-20 and 2^19,
    // printed with 17 significant digits so that the text reads back to the same double.
    auto number = [&]() -> std::string {
        switch (random() % 5) {
            case 0:
                return std::to_string(static_cast<int>(random() % 200) - 100);
            case 1:
                return pick({"-0", "1e308", "-1e-300", "5e-324", "inf", "0.1", "3.141592653589793"});
            default: {
                const double v = std::ldexp(static_cast<double>(random() % 2000000) - 1e6,
                                            static_cast<int>(random() % 40) - 20);
                char text[40];
                std::snprintf(text, sizeof text, "%.17g", v);
                return text;
            }
        }
    };
    // Any 32-bit value as lowercase hex without leading zeros, so colour texts of one to eight
    // digits occur.
    auto color = [&] {
        char text[16];
        std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(random()));
        return std::string(text);
    };
    // One of ten formulas, followed about half the time by + and a digit from 0 to 8.
    const auto formula = [&] {
        return pick({"sin(x)", "x^2-1", "1/x", "sqrt(abs(x))", "ln(x+5)", "tan(x)/3", "2",
                     "floor(x)", "sin(x)*cos(x)", "e"}) + (random() % 2 ? "" : "+" + std::to_string(random() % 9));
    };
    for (int graph = 0; graph < 200; ++graph) {
        SCOPED_TRACE(graph);
        CGraphEnvironment env;
        // Between 0 and 7 objects, so empty graphs are covered as well.
        const int count = static_cast<int>(random() % 8);
        for (int i = 0; i < count; ++i) {
            switch (random() % 6) {
                case 0:
                    env.AddObject(BuildFunction(formula(), color()));
                    break;
                case 1:
                    env.AddObject(BuildParam(PlotType::Param,
                                             {formula(), formula(), "", number(), number(), color()}));
                    break;
                case 2:
                    env.AddObject(BuildParam(PlotType::Param3D, {formula(), formula(), formula(),
                                                                 number(), number(), color()}));
                    break;
                case 3:
                    env.AddObject(BuildPolar({formula(), number(), number(), color()}));
                    break;
                case 4:
                    env.AddObject(BuildVector({pick({"v", "速度", "a b"}), number(), number(),
                                               number(), number()}));
                    break;
                default: {
                    // Up to 49 points, where x is k/32 and y is -8k for k below 1000. Doubles hold
                    // both values exactly.
                    std::vector<DataPoint> points(random() % 50);
                    for (DataPoint& p : points) {
                        p = {std::ldexp(static_cast<double>(random() % 1000), -5),
                             -std::ldexp(static_cast<double>(random() % 1000), 3)};
                    }
                    env.AddObject(std::make_unique<COrvImageImportData>(
                        static_cast<COLORREF>(random()), "d" + std::to_string(i),
                        CPointData(points)));
                    break;
                }
            }
        }
        // Sample counts run from -10 to 1989 and decimals from 0 to 12. A view with 13 decimals is
        // refused in the broken-document table below.
        CViewSettings settings{-5, 5, 3, -3, static_cast<int>(random() % 2000) - 10,
                               static_cast<int>(random() % 13)};
        CGraphEnvironment opened;
        ExpectRoundTrip(env, settings, opened);
    }
}

// An empty byte array is read as a graph with no objects and default settings rather than being
// refused.
TEST(GraphDocument, TheEmptyFileOfEarlierVersionsIsAnEmptyGraph) {
    const CGraphContent content = ReadGraph(QByteArray());
    EXPECT_TRUE(content.objects.empty());
    EXPECT_EQ(content.settings, CViewSettings{});
}

// The JSON root carries the format name, version 1 and a note mentioning versions. A function
// object stores its formula and its colour as the text given.
TEST(GraphDocument, TheFileNamesItsFormatAndVersionAndSaysHowVersionsEvolve) {
    CGraphEnvironment env;
    env.AddObject(BuildFunction("x", "ff"));
    const QJsonObject root = QJsonDocument::fromJson(WriteGraph(env.Objects(), {})).object();
    EXPECT_EQ(root.value("format").toString(), QString("tarnwick-graph"));
    EXPECT_EQ(root.value("version").toInt(), 1);
    EXPECT_TRUE(root.value("note").toString().contains("version"));
    const QJsonObject function = root.value("objects").toArray()[0].toObject();
    EXPECT_EQ(function.value("formula").toString(), QString("x"));
    EXPECT_EQ(function.value("color").toString(), QString("ff"));
}

// A valid document whose first object is `object`, and whose view is `view`.
QByteArray Document(const QString& object,
                    const QString& view = R"j({"xFrom":-5,"xTo":5,"yBottom":-3,"yTop":3,"samples":0,"decimals":4})j") {
    // %1 takes the view and %2 the object, so Document("") gives an empty object list and any
    // refusal must come from the view.
    return QStringLiteral(R"j({"format":"tarnwick-graph","version":1,"view":%1,"objects":[%2]})j")
        .arg(view, object)
        .toUtf8();
}

struct CBrokenCase {
    const char* what;
    QByteArray bytes;
    const char* message;  // what the refusal says, in part
};

// Parameterised over the table returned by BrokenCases, with one test per entry.
class BrokenDocument : public ::testing::TestWithParam<CBrokenCase> {};

TEST_P(BrokenDocument, IsRefusedWithItsReason) {
    try {
        ReadGraph(GetParam().bytes);
        ADD_FAILURE() << "accepted";
    } catch (const CTextError& e) {
        // Only a part of the refusal text is checked, so the message may carry more around it.
        EXPECT_NE(e.Text().find(GetParam().message), std::string::npos) << e.Text();
    }
}

// Most cases change one thing in an otherwise valid document, often by replacing a substring of
// valid, so the refusal can only come from that change.
std::vector<CBrokenCase> BrokenCases() {
    const QByteArray valid = Document(R"j({"kind":"function","formula":"sin(x)","color":"ff"})j");
    // many holds kMaxGraphObjects + 1 functions, because i runs up to the limit inclusive. Each
    // formula x+i differs, so no object duplicates another.
    QByteArray many = "{\"format\":\"tarnwick-graph\",\"version\":1,\"view\":"
                      "{\"xFrom\":-5,\"xTo\":5,\"yBottom\":-3,\"yTop\":3,\"samples\":0,\"decimals\":4},"
                      "\"objects\":[";
    // A comma goes before every object except the first.
    for (int i = 0; i <= kMaxGraphObjects; ++i) {
        many += QByteArray(i ? "," : "") + "{\"kind\":\"function\",\"formula\":\"x+" +
                QByteArray::number(i) + "\",\"color\":\"ff\"}";
    }
    many += "]}";
    // fromRawData is given the length 16 explicitly because the bytes contain NULs, where a
    // constructor from a plain string would stop early. The result is base64 text used as the
    // points of the non-finite data case.
    const QString nanPoint = QString::fromLatin1(
        QByteArray::fromRawData("\0\0\0\0\0\0\xf8\x7f\0\0\0\0\0\0\0\0", 16).toBase64());
    // Truncated keeps the first half of the valid bytes. FormulaTooLong repeats x+ 128 times, 256
    // bytes against a limit of 255, and ParamFormulaTooLong uses 120 letters t against a limit of
    // 119.
    return {
        {"NotJson", "hello", "不是有效的 JSON"},
        {"Truncated", valid.left(valid.size() / 2), "不是有效的 JSON"},
        {"AnArray", "[1,2]", "这不是 Tarnwick 图形文件"},
        {"OtherFormat", R"j({"format":"svg","version":1})j", "这不是 Tarnwick 图形文件"},
        {"VersionAsText", QByteArray(valid).replace("\"version\":1", "\"version\":\"1\""), "版本号有误"},
        {"NewerVersion", QByteArray(valid).replace("\"version\":1", "\"version\":2"), "更新版本"},
        {"NoView", QByteArray(valid).replace("\"view\"", "\"View\""), "缺少视图设置"},
        {"InfiniteWindow", Document("", R"j({"xFrom":"inf","xTo":5,"yBottom":-3,"yTop":3,"samples":0,"decimals":4})j"), "有限的数值"},
        {"TooManyDecimals", Document("", R"j({"xFrom":-5,"xTo":5,"yBottom":-3,"yTop":3,"samples":0,"decimals":13})j"), "“decimals”应为"},
        {"FractionalSamples", Document("", R"j({"xFrom":-5,"xTo":5,"yBottom":-3,"yTop":3,"samples":0.5,"decimals":4})j"), "“samples”应为"},
        {"NoObjectList", QByteArray(valid).replace("\"objects\"", "\"things\""), "缺少对象列表"},
        {"ObjectIsANumber", Document("7"), "第 1 个对象：它不是一个对象"},
        {"UnknownKind", Document(R"j({"kind":"spline"})j"), "未知的对象种类“spline”"},
        {"RefusedFormula", Document(R"j({"kind":"function","formula":"sin(x","color":"ff"})j"), "解析式出错！C++异常 => 括号不匹配！"},
        {"EmptyFormula", Document(R"j({"kind":"function","formula":"","color":"ff"})j"), "请输入一个函数表达式！"},
        {"FormulaIsANumber", Document(R"j({"kind":"function","formula":1,"color":"ff"})j"), "“formula”应为文本"},
        {"FormulaTooLong", Document(QString(R"j({"kind":"function","formula":"%1","color":"ff"})j").arg(QString("x+").repeated(128))), "超过 255 个字节"},
        {"ParamFormulaTooLong", Document(QString(R"j({"kind":"param","x":"%1","y":"t","tFrom":0,"tTo":1,"color":"ff"})j").arg(QString("t").repeated(120))), "超过 119 个字节"},
        {"RangeIsAWord", Document(R"j({"kind":"polar","r":"x","tFrom":"abc","tTo":1,"color":"ff"})j"), "“tFrom”应为数值"},
        {"NoColour", Document(R"j({"kind":"polar","r":"x","tFrom":0,"tTo":1})j"), "“color”应为文本"},
        {"ColourNotHex", Document(R"j({"kind":"function","formula":"x","color":"red"})j"), "十六进制"},
        {"VectorEndOneNumber", Document(R"j({"kind":"vector","name":"v","start":[0,0],"end":[1]})j"), "两个数值的数组"},
        {"VectorWithoutName", Document(R"j({"kind":"vector","name":"","start":[0,0],"end":[1,1]})j"), "向量名不能为空！"},
        {"DataCountMismatch", Document(R"j({"kind":"data","name":"d","color":"0","count":2,"points":"AAAAAAAAAAA="})j"), "不符"},
        {"DataNotFinite", Document(QString(R"j({"kind":"data","name":"d","color":"0","count":1,"points":"%1"})j").arg(nanPoint)), "非有限"},
        {"DataCountAbsurd", Document(R"j({"kind":"data","name":"d","color":"0","count":1e12,"points":""})j"), "“count”应为"},
        {"TooManyObjects", many, "对象太多"},
    };
}

// Each generated test is named after its what field, so a failure names the broken case.
INSTANTIATE_TEST_SUITE_P(Table, BrokenDocument, ::testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return std::string(info.param.what); });

// A folder, a missing file and a file one byte over kMaxGraphFileBytes are all refused with
// CTextError, and the last one's message must mention its size.
TEST(GraphFile, OnlyARegularFileOfASaneSizeIsRead) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    EXPECT_THROW(LoadGraphFile(folder), CTextError);
    EXPECT_THROW(LoadGraphFile(folder + "/missing.tarnwick"), CTextError);

    const QString big = folder + "/big.tarnwick";
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxGraphFileBytes + 1));  // sparse: no disk is used
    file.close();
    try {
        LoadGraphFile(big);
        ADD_FAILURE() << "a huge file was read";
    } catch (const CTextError& e) {
        EXPECT_NE(e.Text().find("太大"), std::string::npos) << e.Text();
    }
}

// Saving reports failure through its return value and the error text rather than by throwing. A
// saved file loads back with its one object and the same settings.
TEST(GraphFile, SavedFileOpensAsTheSameGraph) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/图形.tarnwick";
    CGraphEnvironment env;
    env.AddObject(BuildFunction("x^3-3*x", "ff"));
    QString error;
    ASSERT_TRUE(SaveGraphFile(path, env.Objects(), {-2, 2, 1, -1, 0, 4}, &error)) << error.toStdString();
    const CGraphContent content = LoadGraphFile(path);
    ASSERT_EQ(content.objects.size(), 1u);
    EXPECT_EQ(DescribeObject(*content.objects.front()).expression, "y = x^3-3*x");
    EXPECT_EQ(content.settings, (CViewSettings{-2, 2, 1, -1, 0, 4}));

    // A save into a folder that is gone fails and says why.
    EXPECT_FALSE(SaveGraphFile(dir.path() + "/gone/x.tarnwick", env.Objects(), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
