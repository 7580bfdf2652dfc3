/*
 * Runs the save-picture command. A Qt (non-native) save dialog offers the five file types and a
 * scale box. WritePicture then picks the format from the chosen path's extension, checks that a
 * cached picture exists and calls SaveImage, turning each failure into one message. The filter
 * texts go through translation, so matching a chosen filter back to its suffix compares translated
 * texts.
 */
#include "shell/SavePicture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStringList>

#include "export/SaveImage.h"
#include "plot/GraphEnvironment.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"

namespace {

struct CPictureType {
    const char* filter;
    const char* suffix;
};

// JPEG first: it is what the dialog proposes.
constexpr CPictureType kPictureTypes[] = {
    {"Image Files (*.jpg)", "jpg"},
    {QT_TRANSLATE_NOOP("SavePicture", "PNG 图像 (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("SavePicture", "BMP 图像 (*.bmp)"), "bmp"},
    {QT_TRANSLATE_NOOP("SavePicture", "SVG 矢量图 (*.svg)"), "svg"},
    {QT_TRANSLATE_NOOP("SavePicture", "PDF 文档 (*.pdf)"), "pdf"},
};

QString FilterText(const CPictureType& type) {
    return QCoreApplication::translate("SavePicture", type.filter);
}

// Returns the suffix of the table row whose translated filter equals the chosen one; a filter not
// in the table gives jpg.
QString SuffixOfFilter(const QString& filter) {
    for (const CPictureType& type : kPictureTypes) {
        if (filter == FilterText(type)) {
            return QString::fromLatin1(type.suffix);
        }
    }
    return QStringLiteral("jpg");
}

void ReportFailure(QWidget* parent, const QString& reason) {
    ShowMessage(parent, QCoreApplication::translate("SavePicture", "无法保存图像：%1").arg(reason));
}

}  // namespace

void SavePictureCommand(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const CPictureType& type : kPictureTypes) {
        filters << FilterText(type);
    }
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
    // The dialog opens on the JPEG filter with its suffix, so a plain name such as Image is saved
    // as Image.jpg.
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    dialog.selectFile(QStringLiteral("Image"));
    // A name typed without an extension gets the one of the chosen file type.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
    // Under the file type: how many times the pixels a jpg, png or bmp picture gets.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    auto* scale = new QComboBox(&dialog);
    scale->setObjectName(QStringLiteral("scaleChoice"));
    for (int n = 1; n <= kMaxPictureScale; ++n) {
        scale->addItem(QString::number(n), n);
    }
    // The extra row is added only when the Qt dialog's layout is a grid; otherwise the box is not
    // placed, and its first item, scale 1, is what currentData returns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        auto* label = new QLabel(QCoreApplication::translate("SavePicture", "放大倍数："), &dialog);
        label->setBuddy(scale);
        grid->addWidget(label, row, 0);
        grid->addWidget(scale, row, 1);
    }
    // Cancel, or accepting with no file selected, writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    WritePicture(dialog.selectedFiles().first(), parent, scale->currentData().toInt());
}

bool WritePicture(const QString& path, QWidget* parent, int scale) {
    const PictureFormat format = FormatOf(path);
    if (format == PictureFormat::Unknown) {
        ReportFailure(parent,
                      QCoreApplication::translate(
                          "SavePicture", "不支持文件类型“%1”，请使用 jpg、png、bmp、svg 或 pdf。")
                          .arg(QFileInfo(path).suffix()));
        return false;
    }
    // Nothing is written before anything has been rendered, and this holds for svg and pdf too.
    const QImage& picture = theEnvironment.CachedPicture();
    if (picture.isNull()) {
        ReportFailure(parent, QCoreApplication::translate("SavePicture", "还没有绘制好的图像。"));
        return false;
    }
    const CWriteResult result = SaveImage(theEnvironment, path, scale);
    if (!result.ok) {
        QString reason = result.error;
        // SaveImage's error may begin with the path; that prefix is cut so the message shows the
        // path only once, with native separators, above the reason.
        const QString pathPrefix = path + QStringLiteral(": ");
        if (reason.startsWith(pathPrefix)) {
            reason.remove(0, pathPrefix.size());
        }
        ReportFailure(parent, QDir::toNativeSeparators(path) + QLatin1Char('\n') + reason);
        return false;
    }
    return true;
}
