#include "surface/FontRealizer.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cmath>

#include "base/Text.h"

namespace {

bool IsSongFace(std::string_view face) {
    for (std::string_view song : {"宋体", "新宋体", "SimSun", "NSimSun"}) {
        if (EqualsIgnoreCase(face, song)) {
            return true;
        }
    }
    return false;
}

// Song (Ming) faces look like SimSun; the sans CJK faces at least have every character.
const QStringList kSongFaces = {
    "SimSun",         "NSimSun",          "AR PL UMing CN",    "AR PL UMing TW",
    "AR PL UMing HK", "AR PL SungtiL GB", "Noto Serif CJK SC", "Source Han Serif SC"};
const QStringList kCjkFaces = {"WenQuanYi Zen Hei", "Noto Sans CJK SC", "Source Han Sans SC",
                               "Droid Sans Fallback"};
const QStringList kTimesFaces = {"Liberation Serif", "Tinos", "DejaVu Serif"};

}  // namespace

QStringList FontFamiliesFor(std::string_view face) {
    QStringList families;
    if (face.empty()) {
        // The application font may name an alias such as "Sans Serif", which a list of
        // families would pass over for the CJK faces after it; ask for the face it means.
        families << QFontInfo(QGuiApplication::font()).family();
    } else {
        families << QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    }
    if (IsSongFace(face)) {
        families << kSongFaces;
    } else if (EqualsIgnoreCase(face, "Times New Roman")) {
        families << kTimesFaces;
    }
    // Labels and vector names may be Chinese in any face; without these Qt would pick
    // whichever CJK face fontconfig offers first.
    families << kCjkFaces;
    families.removeDuplicates();
    return families;
}

QFont RealizeFont(const CFontSpec& request, int logicalDpiY) {
    QFont font = request.face.empty() ? QGuiApplication::font() : QFont();
    font.setFamilies(FontFamiliesFor(request.face));
    const double pixels = request.pointSize10 / 10.0 * logicalDpiY / 72.0;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}
