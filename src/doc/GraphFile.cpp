#include "doc/GraphFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "expr/TextError.h"

CGraphContent LoadGraphFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        throw CTextError("文件不存在。");
    }
    if (info.isDir()) {
        throw CTextError("这是一个文件夹。");
    }
    if (info.size() > kMaxGraphFileBytes) {
        throw CTextError(QStringLiteral("文件太大：图形文件最多 %1 MiB。")
                             .arg(kMaxGraphFileBytes >> 20)
                             .toStdString());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw CTextError(file.errorString().toStdString());
    }
    // Read one byte more than allowed, so a file that grew meanwhile is still refused.
    const QByteArray bytes = file.read(kMaxGraphFileBytes + 1);
    if (bytes.size() > kMaxGraphFileBytes) {
        throw CTextError("文件太大。");
    }
    return ReadGraph(bytes);
}

bool SaveGraphFile(const QString& path, const CGraphEnvironment::ObjectList& objects,
                   const CViewSettings& settings, QString* error, const CDisplayOptions& display) {
    const QByteArray bytes = WriteGraph(objects, settings, display);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error != nullptr) {
            *error = file.errorString();
        }
        return false;
    }
    return true;
}
