/*
 * Maps a few command ids to freedesktop icon names and loads each from the desktop theme, falling
 * back to a bundled SVG of the same name.
 */
#include "shell/Icons.h"

#include <QString>

#include "shell/CommandIds.h"

namespace {

// The freedesktop icon name, which is also the name of the bundled drawing.
const char* ThemeName(int id) {
    switch (id) {
        case ID_FILE_NEW:
            return "document-new";
        case ID_FILE_OPEN:
            return "document-open";
        case ID_SAVE_PICTURE:
            return "document-save";
        case ID_EDIT_CUT:
            return "edit-cut";
        case ID_EDIT_COPY:
            return "edit-copy";
        case ID_EDIT_PASTE:
            return "edit-paste";
        case ID_FILE_PRINT:
            return "document-print";
        case ID_APP_ABOUT:
            return "help-about";
        default:
            // Any other id makes CommandIcon return a null icon.
            return nullptr;
    }
}

}  // namespace

QIcon CommandIcon(int id) {
    const char* name = ThemeName(id);
    if (name == nullptr) {
        return {};
    }
    const QString themeName = QString::fromLatin1(name);
    // The fallback path is built from the theme name: ID_FILE_OPEN gives "document-open" and so
    // ":/icons/actions/document-open.svg".
    return QIcon::fromTheme(themeName, QIcon(QStringLiteral(":/icons/actions/%1.svg").arg(themeName)));
}

QIcon ApplicationIcon() {
    return QIcon(QStringLiteral(":/icons/tarnwick.svg"));
}
