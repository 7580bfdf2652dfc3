/*
 * Converts one plot object to a JSON object tagged with a "kind" member, and back. EncodeObject
 * switches on the object's PlotType, casts it to its concrete class and writes its texts, exact
 * numbers, lowercase colour text, vector ends as [x, y] arrays, and imported points as base64 with
 * a count. DecodeObject dispatches on "kind" and reads each member through the helpers below,
 * which throw CTextError through Refuse on a wrong type, an over-long text or a bad number.
 * Numbers go back to text so that the same Build* functions the dialogs use parse and check them;
 * imported data is built directly from its colour, name and unpacked points.
 */
#include "doc/ObjectCodec.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QString>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "curves/AreaInput.h"
#include "curves/ImportData.h"
#include "curves/ParamCurve3D.h"
#include "curves/ParamInput.h"
#include "curves/PolarCurve.h"
#include "curves/PolarInput.h"
#include "curves/Vector.h"
#include "curves/VectorInput.h"
#include "doc/ExactNumber.h"
#include "doc/Refuse.h"
#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionCurve.h"
#include "plot/FunctionInput.h"

namespace {

// PackPoints and UnpackPoints copy DataPoint memory byte for byte, so the stored byte order is the
// machine's. This assertion stops the build on any machine where that order would not be
// little-endian.
static_assert(std::endian::native == std::endian::little,
              "imported points are kept as little-endian doubles");

QString Name(const char* member) {
    return QString::fromLatin1(member);
}

// A text member of at most `maxBytes` UTF-8 bytes: what the dialog's field takes.
std::string Text(const QJsonObject& json, const char* member, int maxBytes) {
    // A missing member comes back as an undefined value, not a string, so it is refused just like
    // a member of the wrong type.
    const QJsonValue value = json.value(Name(member));
    if (!value.isString()) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“%1”应为文本。").arg(Name(member)));
    }
    const std::string text = value.toString().toStdString();
    // The limit counts UTF-8 bytes, not characters: a text of three CJK characters is 9 bytes
    // long.
    if (text.size() > static_cast<std::size_t>(maxBytes)) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“%1”超过 %2 个字节。")
                   .arg(Name(member))
                   .arg(maxBytes));
    }
    return text;
}

// The member name is passed as a QString so that Point can name the array that holds the number.
double Number(const QJsonValue& value, const QString& member) {
    const std::optional<double> number = ReadExactNumber(value);
    if (!number) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“%1”应为数值。").arg(member));
    }
    return *number;
}

// A number as the dialogs' fields take it: its shortest exact text.
std::string NumberText(const QJsonObject& json, const char* member) {
    // The number is turned back into text so that the builders parse and check it exactly as they
    // would a value typed into a field.
    return ShortestText(Number(json.value(Name(member)), Name(member)));
}

// A colour: one to eight hexadecimal digits, as the dialogs show it.
std::string Color(const QJsonObject& json) {
    // Text has already capped the length at 8. An empty text is refused here, and so is any
    // character outside 0-9, a-f and A-F: "ff0000" passes, "#ff0000" is refused.
    const std::string text = Text(json, "color", 8);
    const bool hex = !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") ==
                                          std::string::npos;
    if (!hex) {
        Refuse(QCoreApplication::translate("ObjectCodec", "颜色“%1”应为一到八位十六进制数。")
                   .arg(QString::fromStdString(text)));
    }
    return text;
}

// A point [x, y] as the texts of the vector dialog's two fields.
std::pair<std::string, std::string> Point(const QJsonObject& json, const char* member) {
    const QJsonValue value = json.value(Name(member));
    // A missing member, a non-array or an array with other than two elements is refused. Each
    // element is then checked by Number under the array's own name.
    if (!value.isArray() || value.toArray().size() != 2) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“%1”应为两个数值的数组。")
                   .arg(Name(member)));
    }
    const QJsonArray pair = value.toArray();
    return {ShortestText(Number(pair[0], Name(member))), ShortestText(Number(pair[1], Name(member)))};
}

QJsonArray PointJson(const WorldPoint& p) {
    return {ExactNumber(p.x), ExactNumber(p.y)};
}

// The points of imported data: x0 y0 x1 y1 ... as little-endian doubles, in base64.
QByteArray PackPoints(const std::vector<DataPoint>& points) {
    // This relies on each DataPoint being exactly two doubles, x then y. For example, 3 points
    // take 48 bytes, which is 64 base64 characters.
    QByteArray bytes(static_cast<qsizetype>(points.size() * 2 * sizeof(double)), Qt::Uninitialized);
    // With no points the copy is skipped, and the empty array encodes to empty text.
    if (!points.empty()) {
        std::memcpy(bytes.data(), points.data(), static_cast<std::size_t>(bytes.size()));
    }
    return bytes.toBase64();
}

std::vector<DataPoint> UnpackPoints(const QJsonObject& json) {
    const QJsonValue count = json.value(QStringLiteral("count"));
    // A value that is not a number reads as -1, and isDouble refuses it as well. An integer in
    // 0..kMaxPointCount is required, so 2.5 fails the floor test; this bounds the count before it
    // sizes any buffer.
    const double n = count.toDouble(-1);
    if (!count.isDouble() || n < 0 || n > CPointData::kMaxPointCount || n != std::floor(n)) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“count”应为 0 到 %1 之间的整数。")
                   .arg(CPointData::kMaxPointCount));
    }
    const QJsonValue packed = json.value(QStringLiteral("points"));
    if (!packed.isString()) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“points”应为文本。"));
    }
    // With AbortOnBase64DecodingErrors, any character outside the base64 alphabet leaves `decoded`
    // false instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(packed.toString().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const auto size = static_cast<std::size_t>(n) * 2 * sizeof(double);
    // The decoded bytes must match the count exactly: a count of 3 needs 48 bytes, so 47 or 49 are
    // refused.
    if (!decoded || static_cast<std::size_t>(decoded.decoded.size()) != size) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“points”与“count”不符。"));
    }
    std::vector<DataPoint> points(static_cast<std::size_t>(n));
    if (size > 0) {
        std::memcpy(points.data(), decoded.decoded.constData(), size);
    }
    // The check runs after the copy and covers every point, so a single NaN or infinity anywhere
    // rejects the whole object.
    for (const DataPoint& p : points) {
        // The data reader never produces them either.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            Refuse(QCoreApplication::translate("ObjectCodec", "导入的数据中有非有限的数值。"));
        }
    }
    return points;
}

// Puts "kind" first, which is the member DecodeObject dispatches on, then inserts the given
// members in order.
QJsonObject WithKind(const char* kind, std::initializer_list<std::pair<QString, QJsonValue>> members) {
    QJsonObject json{{QStringLiteral("kind"), QString::fromLatin1(kind)}};
    for (const auto& [member, value] : members) {
        json.insert(member, value);
    }
    return json;
}

QString Qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The colour is written as lowercase text; Color accepts hexadecimal digits of either case when
// reading it back.
QString ColorJson(COLORREF color) {
    return Qs(ColorTextLower(color));
}

}  // namespace

// Each static_cast relies on Kind() naming the concrete class of the object. Ranges and ends are
// written with ExactNumber, which Number reads back through ReadExactNumber.
QJsonObject EncodeObject(const COrvImageObject& object) {
    switch (object.Kind()) {
        case PlotType::Function: {
            const auto& f = static_cast<const COrvImageFunction&>(object);
            return WithKind("function", {{"formula", Qs(f.Formula())}, {"color", ColorJson(f.Color())}});
        }
        case PlotType::Param: {
            const auto& p = static_cast<const COrvImageParam&>(object);
            return WithKind("param", {{"x", Qs(p.TextX())},
                                      {"y", Qs(p.TextY())},
                                      {"tFrom", ExactNumber(p.TFrom())},
                                      {"tTo", ExactNumber(p.TTo())},
                                      {"color", ColorJson(p.Color())}});
        }
        case PlotType::Param3D: {
            const auto& p = static_cast<const COrvImageParam3D&>(object);
            return WithKind("param3d", {{"x", Qs(p.TextX())},
                                        {"y", Qs(p.TextY())},
                                        {"z", Qs(p.TextZ())},
                                        {"tFrom", ExactNumber(p.TFrom())},
                                        {"tTo", ExactNumber(p.TTo())},
                                        {"color", ColorJson(p.Color())}});
        }
        case PlotType::Polar: {
            const auto& p = static_cast<const COrvImagePolar&>(object);
            return WithKind("polar", {{"r", Qs(p.Formula())},
                                      {"tFrom", ExactNumber(p.TFrom())},
                                      {"tTo", ExactNumber(p.TTo())},
                                      {"color", ColorJson(p.Color())}});
        }
        case PlotType::Vector: {
            const auto& v = static_cast<const COrvImageVector&>(object);
            return WithKind("vector", {{"name", Qs(v.Name())},
                                       {"start", PointJson(v.Start())},
                                       {"end", PointJson(v.End())}});
        }
        case PlotType::Area: {
            const auto& a = static_cast<const COrvImageArea&>(object);
            return WithKind("area", {{"formula", Qs(a.Formula())},
                                     {"a", ExactNumber(a.A())},
                                     {"b", ExactNumber(a.B())},
                                     {"color", ColorJson(a.Color())}});
        }
        // The count is written beside the packed points so that UnpackPoints can check that the
        // two agree.
        case PlotType::ImportData: {
            const auto& d = static_cast<const COrvImageImportData&>(object);
            return WithKind("data", {{"name", Qs(d.Name())},
                                     {"color", ColorJson(d.Color())},
                                     {"count", d.Data().Count()},
                                     {"points", QString::fromLatin1(PackPoints(d.Data().Points()))}});
        }
    }
    // A kind not listed yields an empty object; having no "kind", it is refused if read back.
    return {};
}

// Members are read one by one, and the first Refuse throws, so a faulty member means no object is
// built at all.
std::unique_ptr<COrvImageObject> DecodeObject(const QJsonObject& json) {
    const QJsonValue kindValue = json.value(QStringLiteral("kind"));
    if (!kindValue.isString()) {
        Refuse(QCoreApplication::translate("ObjectCodec", "“kind”应为文本。"));
    }
    const QString kind = kindValue.toString();
    // Function and area formulas share this byte limit.
    constexpr int kFormulaBytes = static_cast<int>(COrvImageFunction::kMaxFormulaBytes);
    if (kind == u"function") {
        return BuildFunction(Text(json, "formula", kFormulaBytes), Color(json));
    }
    // Param and param3d share one path. "z" is read only for param3d and is empty otherwise, so a
    // stray "z" on a plain param is ignored.
    if (kind == u"param" || kind == u"param3d") {
        const bool space = kind == u"param3d";
        const std::string x = Text(json, "x", kParamFormulaFieldBytes);
        const std::string y = Text(json, "y", kParamFormulaFieldBytes);
        const std::string z = space ? Text(json, "z", kParamFormulaFieldBytes) : std::string();
        return BuildParam(space ? PlotType::Param3D : PlotType::Param,
                          {x, y, z, NumberText(json, "tFrom"), NumberText(json, "tTo"), Color(json)});
    }
    if (kind == u"polar") {
        return BuildPolar({Text(json, "r", kPolarFormulaFieldBytes), NumberText(json, "tFrom"),
                           NumberText(json, "tTo"), Color(json)});
    }
    if (kind == u"area") {
        return BuildArea({Text(json, "formula", kFormulaBytes), NumberText(json, "a"),
                          NumberText(json, "b"), Color(json)});
    }
    if (kind == u"vector") {
        const std::string name = Text(json, "name", kVectorNameFieldBytes);
        const auto [startX, startY] = Point(json, "start");
        const auto [endX, endY] = Point(json, "end");
        return BuildVector({name, startX, startY, endX, endY});
    }
    // Imported data bypasses the builders: its colour text is parsed here and its points come
    // straight from UnpackPoints.
    if (kind == u"data") {
        const std::string name =
            Text(json, "name", static_cast<int>(COrvImageImportData::kMaxNameBytes));
        const COLORREF color = ParseColorText(Color(json));
        return std::make_unique<COrvImageImportData>(color, name, CPointData(UnpackPoints(json)));
    }
    // Refuse never returns, so no value needs to follow it.
    Refuse(QCoreApplication::translate("ObjectCodec", "未知的对象种类“%1”。").arg(kind));
}
