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
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMostFiles) {
        files.removeLast();
    }
    Store();
}

void CRecentFiles::Remove(const QString& path) {
    if (files.removeAll(QFileInfo(path).absoluteFilePath()) > 0) {
        Store();
    }
}

void CRecentFiles::Store() {
    QSettings().setValue(QLatin1String(kKey), files);
    Q_EMIT Changed();
}
