#include "shell/Document.h"

#include <QFile>
#include <QFileInfo>

#include "plot/GraphEnvironment.h"
#include "shell/ShellGlobals.h"

namespace {
const char* const kUntitled = "无标题";
}

CTarnwickDoc::CTarnwickDoc(QObject* parent)
    : QObject(parent), title(QString::fromUtf8(kUntitled)) {}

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
    Q_EMIT TitleChanged();
}

COrvImageObject* CTarnwickDoc::ReplaceObject(COrvImageObject* replaced,
                                             std::unique_ptr<COrvImageObject> object) {
    if (replaced != nullptr) {
        theEnvironment.RemoveObject(replaced);
    }
    COrvImageObject* listed = theEnvironment.AddObject(std::move(object));
    UpdateAllViews();
    return listed;
}

COrvImageObject* CTarnwickDoc::AddObject(std::unique_ptr<COrvImageObject> object) {
    return ReplaceObject(nullptr, std::move(object));
}

void CTarnwickDoc::RemoveObject(COrvImageObject* object) {
    theEnvironment.RemoveObject(object);
    UpdateAllViews();
}

void CTarnwickDoc::ClearObjects() {
    theEnvironment.ClearObjects();
    UpdateAllViews();
}

void CTarnwickDoc::SetViewSettings(const CViewSettings& settings) {
    ApplyViewSettings(settings);
    UpdateAllViews();
}

void CTarnwickDoc::UpdateAllViews() {
    Q_EMIT ViewsNeedUpdate();
}
