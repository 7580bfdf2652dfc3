#include "shell/LoadDataFile.h"

#include <QCoreApplication>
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
QString ErrorCaption() {
    return QCoreApplication::translate("LoadDataFile", "错误提示");
}
}  // namespace

void LoadDataFile(CTarnwickDoc& doc, QWidget* parent) {
    // Any file may hold points: no filter narrows the choice.
    const QString path = QFileDialog::getOpenFileName(
        parent, QString(), QString(), QCoreApplication::translate("LoadDataFile", "所有文件 (*)"));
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
        ShowMessage(parent, QString::fromStdString(e.Text()), ErrorCaption());
        return;
    } catch (...) {
        ShowMessage(parent, QCoreApplication::translate("LoadDataFile", "未知错误！"),
                    ErrorCaption());
        return;
    }
    doc.AddObject(std::move(data));
}
