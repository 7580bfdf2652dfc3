// The program's languages: Chinese, the language of its source texts, and English from
// translations/. Which one a code names, and installing its translations for as long as a
// CTranslations lives.
#pragma once

#include <QTranslator>
#include <optional>
#include <string_view>

enum class Language { Chinese, English };

// "zh" or "en" (as --lang and the settings spell them); nothing for any other text.
std::optional<Language> ParseLanguage(std::string_view code);
const char* LanguageCode(Language language);

// The language of the CTranslations made last that still lives; Chinese when none does.
Language InstalledLanguage();

class CTranslations {
public:
    // The program's own texts in `language`; with `withQt` also Qt's own (the buttons of
    // message boxes, the file and colour dialogs) and the default locale of Qt's widgets.
    // Numbers the program writes and reads keep "." in every language.
    CTranslations(Language language, bool withQt);
    ~CTranslations();
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    // False when a translation the language needs could not be loaded.
    bool Loaded() const { return loaded; }

private:
    QTranslator program;
    QTranslator qt;
    bool loaded = true;
    Language previous;
};
