#include "shell/Document.h"

#include <QFile>
#include <QFileInfo>

namespace {
const char* const kUntitled = "无标题";
}

CTarnwickDoc::CTarnwickDoc() : title(QString::fromUtf8(kUntitled)) {}

bool CTarnwickDoc::OnNewDocument() {
    SetPathName(QString());
    return true;
}

bool CTarnwickDoc::OnOpenDocument(const QString& path, QString* error) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) {
            *error =
                QFileInfo(path).isDir() ? QStringLiteral("这是一个文件夹。") : file.errorString();
        }
        return false;
    }
    SetPathName(QFileInfo(path).absoluteFilePath());
    return true;
}

bool CTarnwickDoc::OnSaveDocument(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            if (error != nullptr) {
                *error = file.errorString();
            }
            return false;
        }
    } else if (info.isDir()) {
        if (error != nullptr) {
            *error = QStringLiteral("这是一个文件夹。");
        }
        return false;
    }
    SetPathName(info.absoluteFilePath());
    return true;
}

void CTarnwickDoc::SetPathName(const QString& path) {
    pathName = path;
    title = path.isEmpty() ? QString::fromUtf8(kUntitled) : QFileInfo(path).fileName();
    if (titleListener) {
        titleListener();
    }
}
