/*
 * Writes and reads the JSON graph document. WriteGraph builds a root holding the format name,
 * version, note, view settings, display options and encoded objects. ReadGraph checks these
 * members in the order format, version, view, display, objects, so a newer version is refused
 * before its contents are read. Every problem goes through Refuse, which raises CTextError with a
 * message naming the first fault. ReplaceObjects then moves the decoded objects into an
 * environment.
 */
#include "doc/GraphDocument.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <cmath>

#include "doc/ExactNumber.h"
#include "doc/ObjectCodec.h"
#include "doc/Refuse.h"
#include "expr/TextError.h"

namespace {

// The four window bounds go through ExactNumber so every double keeps its exact value. The two
// counts are written as plain JSON numbers.
QJsonObject EncodeSettings(const CViewSettings& s) {
    return {{"xFrom", ExactNumber(s.xFrom)},   {"xTo", ExactNumber(s.xTo)},
            {"yBottom", ExactNumber(s.yBottom)}, {"yTop", ExactNumber(s.yTop)},
            {"samples", s.sampleCount},         {"decimals", s.decimals}};
}

// Either a JSON number or one of the exact-number strings is accepted as input. A stored "inf" or
// "nan" still reaches the finiteness test and is refused.
double WindowValue(const QJsonObject& view, const char* member) {
    const std::optional<double> value = ReadExactNumber(view.value(QString::fromLatin1(member)));
    // The settings dialog and --window take nothing else.
    if (!value || !std::isfinite(*value)) {
        Refuse(QCoreApplication::translate("GraphDocument", "视图的“%1”应为有限的数值。")
                   .arg(QString::fromLatin1(member)));
    }
    return *value;
}

// A missing or non-number member makes n NaN, and NaN fails the range test. The floor test refuses
// fractions: 12.5 is refused, while 12.0 passes and becomes 12.
int WholeNumber(const QJsonObject& view, const char* member, int least, int most) {
    const QJsonValue value = view.value(QString::fromLatin1(member));
    const double n = value.toDouble(std::nan(""));
    if (!value.isDouble() || !(n >= least && n <= most) || n != std::floor(n)) {
        Refuse(QCoreApplication::translate("GraphDocument", "视图的“%1”应为 %2 到 %3 之间的整数。")
                   .arg(QString::fromLatin1(member))
                   .arg(least)
                   .arg(most));
    }
    // The range test above keeps n inside int, so this cast is exact.
    return static_cast<int>(n);
}

CViewSettings DecodeSettings(const QJsonValue& value) {
    if (!value.isObject()) {
        Refuse(QCoreApplication::translate("GraphDocument", "缺少视图设置（“view”）。"));
    }
    const QJsonObject view = value.toObject();
    CViewSettings s;
    s.xFrom = WindowValue(view, "xFrom");
    s.xTo = WindowValue(view, "xTo");
    s.yBottom = WindowValue(view, "yBottom");
    s.yTop = WindowValue(view, "yTop");
    // Samples take any whole int. Decimals are capped above by CGraphEnvironment::kMaxDecimals but
    // not below.
    s.sampleCount = WholeNumber(view, "samples", INT_MIN, INT_MAX);
    s.decimals = WholeNumber(view, "decimals", INT_MIN, CGraphEnvironment::kMaxDecimals);
    return s;
}

QJsonObject EncodeDisplay(const CDisplayOptions& d) {
    return {{"intersections", d.intersections},
            {"style", d.style == PictureStyle::Clear ? "clear" : "classic"},
            {"legend", d.legend}};
}

// An absent member reads as false, while a present non-boolean is refused. This is stricter than
// the reading of legend and style below.
bool DisplayFlag(const QJsonObject& display, const char* member) {
    const QJsonValue value = display.value(QLatin1String(member));
    if (!value.isUndefined() && !value.isBool()) {
        Refuse(QCoreApplication::translate("GraphDocument", "显示选项的“%1”应为 true 或 false。")
                   .arg(QLatin1String(member)));
    }
    return value.toBool(false);
}

// Absent in documents of earlier versions: everything off. Members it does not know are
// ignored, like everywhere else.
CDisplayOptions DecodeDisplay(const QJsonValue& value) {
    CDisplayOptions d;
    if (value.isUndefined()) {
        return d;
    }
    if (!value.isObject()) {
        Refuse(QCoreApplication::translate("GraphDocument", "显示选项（“display”）应为一个对象。"));
    }
    const QJsonObject display = value.toObject();
    d.intersections = DisplayFlag(display, "intersections");
    // Members added later are read leniently: what an earlier reader ignored stays harmless.
    // A legend that is not true is off; a style this version does not know is classic.
    d.legend = display.value(QStringLiteral("legend")).toBool(false);
    // Only the exact, case-sensitive string "clear" gives Clear. A missing member, a number or
    // "Clear" all give Classic.
    d.style = display.value(QStringLiteral("style")).toString() == QLatin1String("clear")
                  ? PictureStyle::Clear
                  : PictureStyle::Classic;
    return d;
}

}  // namespace

QByteArray WriteGraph(const CGraphEnvironment::ObjectList& objects, const CViewSettings& settings,
                      const CDisplayOptions& display) {
    QJsonArray list;
    for (const auto& object : objects) {
        list.append(EncodeObject(*object));
    }
    const QJsonObject document{{"format", QString::fromLatin1(kGraphFormatName)},
                               {"version", kGraphFormatVersion},
                               {"note", QString::fromLatin1(kFormatNote)},
                               {"view", EncodeSettings(settings)},
                               {"display", EncodeDisplay(display)},
                               {"objects", list}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

CGraphContent ReadGraph(const QByteArray& bytes) {
    CGraphContent content;
    if (bytes.isEmpty()) {
        return content;  // what earlier versions wrote: an empty graph
    }
    QJsonParseError parsed{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parsed);
    // parsed.offset counts from 0; the message shows it plus 1.
    if (parsed.error != QJsonParseError::NoError) {
        Refuse(QCoreApplication::translate(
                   "GraphDocument", "这不是 Tarnwick 图形文件：第 %1 个字节附近不是有效的 JSON。")
                   .arg(parsed.offset + 1));
    }
    // For an array document json.object() is empty, and the isObject test refuses that document
    // first.
    const QJsonObject root = json.object();
    if (!json.isObject() || root.value(QStringLiteral("format")).toString() !=
                                QLatin1String(kGraphFormatName)) {
        Refuse(QCoreApplication::translate("GraphDocument", "这不是 Tarnwick 图形文件。"));
    }
    const QJsonValue version = root.value(QStringLiteral("version"));
    const double v = version.toDouble(0);
    if (!version.isDouble() || v < 1 || v != std::floor(v)) {
        Refuse(QCoreApplication::translate("GraphDocument", "图形文件的版本号有误。"));
    }
    if (v > kGraphFormatVersion) {
        Refuse(QCoreApplication::translate("GraphDocument",
                                           "这个图形文件来自更新版本的 Tarnwick（格式版本 %1），"
                                           "本程序只能打开版本 %2 及以前的文件。")
                   .arg(v)
                   .arg(kGraphFormatVersion));
    }
    // "view" is required and refused when absent, while "display" may be missing.
    content.settings = DecodeSettings(root.value(QStringLiteral("view")));
    content.display = DecodeDisplay(root.value(QStringLiteral("display")));

    const QJsonValue objects = root.value(QStringLiteral("objects"));
    if (!objects.isArray()) {
        Refuse(QCoreApplication::translate("GraphDocument", "缺少对象列表（“objects”）。"));
    }
    const QJsonArray list = objects.toArray();
    // The count is checked before any object is decoded, so an overlong list costs no decoding.
    if (list.size() > kMaxGraphObjects) {
        Refuse(QCoreApplication::translate("GraphDocument", "对象太多：最多 %1 个。")
                   .arg(kMaxGraphObjects));
    }
    // A refusal for one item is caught and rethrown with its 1-based position, e.g. "object 3: …".
    // Nothing is returned, so a bad item leaves no partly filled content behind.
    for (qsizetype i = 0; i < list.size(); ++i) {
        try {
            if (!list[i].isObject()) {
                Refuse(QCoreApplication::translate("GraphDocument", "它不是一个对象。"));
            }
            content.objects.push_back(DecodeObject(list[i].toObject()));
        } catch (const CTextError& e) {
            Refuse(QCoreApplication::translate("GraphDocument", "第 %1 个对象：%2")
                       .arg(i + 1)
                       .arg(QString::fromStdString(e.Text())));
        }
    }
    return content;
}

// The environment is cleared first, so its old objects go even when content is empty. Afterwards
// content.objects holds only moved-from pointers, and it is cleared.
void ReplaceObjects(CGraphEnvironment& env, CGraphContent& content) {
    env.ClearObjects();
    // The list shows the newest first: add from the oldest on.
    for (auto it = content.objects.rbegin(); it != content.objects.rend(); ++it) {
        env.AddObject(std::move(*it));
    }
    content.objects.clear();
}
