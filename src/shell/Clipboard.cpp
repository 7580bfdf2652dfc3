/*
 * CopyPicture offers the cached picture as a bitmap and, when encoding succeeds, as SVG redrawn by
 * the environment's scene drawing. PasteFormulas turns each clipboard line into a function and
 * collects each refusal with its line number. It adds the accepted functions in one document
 * change, then reports the refusals in one message.
 */
#include "shell/Clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <memory>
#include <vector>

#include "curves/FieldLimits.h"
#include "export/PictureEncoder.h"
#include "expr/TextError.h"
#include "plot/ColorText.h"
#include "plot/FunctionInput.h"
#include "plot/GraphEnvironment.h"
#include "shell/Document.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"

void CopyPicture() {
    const QImage& picture = theEnvironment.CachedPicture();
    // A null image means no full rendering has happened yet, so the clipboard is left untouched.
    if (picture.isNull()) {
        return;
    }
    auto* data = new QMimeData;
    data->setImageData(picture);
    const ScreenRect& client = theEnvironment.ClientRect();
    // The SVG uses the client rectangle's right and bottom as its size and draws the scene afresh;
    // if encoding fails, only the bitmap is offered.
    const CEncodedPicture svg =
        EncodeVector(PictureFormat::Svg, client.right, client.bottom,
                     [](CDrawSurface& dc) { theEnvironment.DrawScene(dc); });
    if (svg.ok) {
        data->setData(QStringLiteral("image/svg+xml"), svg.bytes);
    }
    // setMimeData hands ownership of data to the clipboard, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool PasteFormulas(CTarnwickDoc& doc, QWidget* parent) {
    // Splitting on '\n' leaves the '\r' of CR-LF text on each line, and trimmed() then removes it.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    std::vector<std::unique_ptr<COrvImageObject>> functions;
    QStringList refused;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty()) {
            continue;
        }
        const std::string formula = line.toStdString();
        try {
            // A refused line throws CTextError before BuildFunction is tried. The message numbers
            // lines from 1 and counts blank lines, so the numbers match the pasted text.
            CheckFunctionFields(formula, kDefaultColorText);
            functions.push_back(BuildFunction(formula, kDefaultColorText));
        } catch (const CTextError& e) {
            refused << QCoreApplication::translate("Clipboard", "第 %1 行“%2”：%3")
                           .arg(i + 1)
                           .arg(line, QString::fromStdString(e.Text()));
        }
    }
    const bool added = !functions.empty();
    if (added) {
        doc.AddObjects(std::move(functions), QCoreApplication::translate("Clipboard", "粘贴"));
    }
    if (!refused.isEmpty()) {
        ShowMessage(parent, QCoreApplication::translate("Clipboard", "以下各行没有画出：\n") +
                                refused.join(QLatin1Char('\n')));
    }
    return added;
}
