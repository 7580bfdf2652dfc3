/*
 * Keeps the recent-file paths in QSettings under one key, trims them to kMostFiles on load and on
 * each Add, and emits Changed after each store.
 */
#include "shell/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const char* const kKey = "recentFiles";
}

CRecentFiles::CRecentFiles(QObject* parent)
    : QObject(parent), files(QSettings().value(QLatin1String(kKey)).toStringList()) {
    while (files.size() > kMostFiles) {
        files.removeLast();
    }
}

void CRecentFiles::Add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!files.isEmpty() && files.first() == absolute) {
        return;  // saved again: the list and the menu stay as they are
    }
    // Relative and absolute spellings of one file become one absolute entry, which is removed and
    // then put in front.
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMostFiles) {
        files.removeLast();
    }
    Store();
}

void CRecentFiles::Store() {
    QSettings().setValue(QLatin1String(kKey), files);
    Q_EMIT Changed();
}
