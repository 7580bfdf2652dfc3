/*
 * Reads and writes one QSettings key, "language", holding LanguageCode's text, which ParseLanguage
 * turns back into a language.
 */
#include "shell/LanguageChoice.h"

#include <QSettings>

namespace {
const QString kLanguageKey = QStringLiteral("language");
}

std::optional<Language> SavedLanguage() {
    return ParseLanguage(QSettings().value(kLanguageKey).toString().toStdString());
}

void SaveLanguage(Language language) {
    QSettings().setValue(kLanguageKey, QString::fromLatin1(LanguageCode(language)));
}
