// The language the user chose in the window's Help menu, kept with QSettings: it applies from
// the next start (the menus, dialogs and Qt's own texts are made once, in one language).
#pragma once

#include <optional>

#include "lang/Language.h"

// Nothing when the user never chose (or the setting is not a known language).
std::optional<Language> SavedLanguage();
void SaveLanguage(Language language);
