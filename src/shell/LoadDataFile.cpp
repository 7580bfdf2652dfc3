#include "shell/LoadDataFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <memory>
#include <string>

#include "curves/ImportData.h"
#include "expr/TextError.h"
#include "shell/Document.h"
#include "shell/MessageBox.h"

namespace {
const QString kErrorCaption = QStringLiteral("错误提示");
}  // namespace

void LoadDataFile(CTarnwickDoc& doc, QWidget* parent) {
    // Any file may hold points: no filter narrows the choice.
    const QString path =
        QFileDialog::getOpenFileName(parent, QString(), QString(), QStringLiteral("所有文件 (*)"));
    if (path.isEmpty()) {
        return;
    }
    LoadDataFileFrom(doc, path, parent);
}

void LoadDataFileFrom(CTarnwickDoc& doc, const QString& path, QWidget* parent) {
    // The object is named after the text behind the path's last "/", so the path must be
    // a full one; file names are bytes in the system's encoding.
    const std::string fullPath =
        QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
    std::unique_ptr<COrvImageImportData> data;
    try {
        data = BuildImportData(fullPath);
    } catch (const CTextError& e) {
        ShowMessage(parent, QString::fromStdString(e.Text()), kErrorCaption);
        return;
    } catch (...) {
        ShowMessage(parent, QStringLiteral("未知错误！"), kErrorCaption);
        return;
    }
    doc.AddObject(std::move(data));
}
