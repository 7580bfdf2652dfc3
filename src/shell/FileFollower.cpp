#include "shell/FileFollower.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "doc/GraphFile.h"
#include "shell/Document.h"
#include "shell/MessageBox.h"

CFileFollower::CFileFollower(CTarnwickDoc& doc, QWidget* owner)
    : QObject(owner), document(doc), window(owner) {
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &CFileFollower::OnFileChanged);
}

QByteArray CFileFollower::Contents() const {
    QFile file(path);
    if (QFileInfo(path).size() > kMaxGraphFileBytes || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A digest: a large graph need not be kept twice.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void CFileFollower::Follow(const QString& newPath) {
    if (!watcher.files().isEmpty()) {
        watcher.removePaths(watcher.files());
    }
    path = newPath;
    reported.clear();
    if (path.isEmpty()) {
        known.clear();
        return;
    }
    known = Contents();
    watcher.addPath(path);
}

void CFileFollower::OnFileChanged() {
    if (path.isEmpty() || handling) {
        return;
    }
    handling = true;
    struct CDone {
        bool& flag;
        ~CDone() { flag = false; }
    } done{handling};
    // Editors that save by writing a new file and renaming it end the watch on the old one.
    if (!watcher.files().contains(path) && QFileInfo::exists(path)) {
        watcher.addPath(path);
    }
    const QByteArray now = Contents();
    if (now.isEmpty() || now == known || now == reported) {
        return;  // gone for the moment, our own save, or known to be unreadable
    }
    if (document.IsModified() &&
        !AskYesNo(window, tr("“%1”已被其他程序修改。要重新载入它并放弃未保存的更改吗？")
                              .arg(QFileInfo(path).fileName()))) {
        known = now;  // asked once for this change
        return;
    }
    QString error;
    const QString followed = path;
    if (document.OnOpenDocument(followed, &error)) {
        known = now;
        reported.clear();
        return;
    }
    if (now != reported) {
        reported = now;
        ShowMessage(window,
                    tr("无法重新载入“%1”：\n%2").arg(QFileInfo(followed).fileName(), error));
    }
}
