#include "shell/Document.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "base/ReadableFile.h"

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
    // Opened without waiting: a FIFO or a device is refused rather than waited on.
    const CReadableFile file(QFile::encodeName(path).toStdString());
    if (file.Problem() != OpenProblem::None) {
        if (error != nullptr) {
            switch (file.Problem()) {
                case OpenProblem::Folder:
                    *error = QStringLiteral("这是一个文件夹。");
                    break;
                case OpenProblem::NotRegular:
                    *error = QStringLiteral("这不是一个普通文件。");
                    break;
                default:
                    *error = QString::fromLocal8Bit(std::strerror(file.Error()));
                    break;
            }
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
