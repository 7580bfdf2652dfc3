#include "lang/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::optional<Language> ParseLanguage(std::string_view code) {
    if (code == "zh") {
        return Language::Chinese;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "zh";
}

namespace {
// One value, not a registry: which language the texts are in, for the menu that shows it.
Language installed = Language::Chinese;
}  // namespace

Language InstalledLanguage() {
    return installed;
}

CTranslations::CTranslations(Language chosen, bool withQt) : previous(installed) {
    installed = chosen;
    // Chinese needs nothing of the program's own: its texts are the source texts.
    if (chosen == Language::English) {
        loaded = program.load(QStringLiteral(":/i18n/tarnwick_en.qm")) &&
                 QCoreApplication::installTranslator(&program);
    }
    if (!withQt) {
        return;
    }
    if (chosen == Language::Chinese) {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        // Qt's own Chinese texts come with the system (qt6-translations-l10n); without them
        // Qt's dialogs stay English, which is not worth refusing to start over.
        if (qt.load(QStringLiteral("qtbase_zh_CN"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt);
        }
    } else {
        // Qt's own texts are English already.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
}

CTranslations::~CTranslations() {
    installed = previous;
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
}
