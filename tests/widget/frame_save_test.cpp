// Saving the picture ("保存图像...") and printing it: the file dialog proposes "Image" as a
// JPEG, the file holds the picture of the last full rendering at the client size (never the
// hover highlight), other types follow the extension, and a picture that cannot be written
// is reported instead of silently lost. Printing puts the picture on one page.
#include <QFile>
#include <QFileDialog>
#include <QComboBox>
#include <QImageReader>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/Document.h"
#include "shell/MainFrame.h"
#include "shell/SavePicture.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

namespace {

// Brings a file read back and the cached picture into one pixel format so that comparing them
// compares pixels only.
QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Returns the first `bytes` bytes, or an empty array when the file cannot be opened, which then
// fails any comparison with a non-empty signature.
QByteArray Head(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

}  // namespace

// init makes a fresh temporary folder and a frame showing sin(x); cleanup drops the frame before
// the folder, and the QTemporaryDir removes the folder and its files when destroyed.
class FrameSaveTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<QTemporaryDir> dir;

    // Runs the save command; the dialog is given `name` in the temporary folder, with the
    // file type `filter` when not empty, and accepted.
    void SaveThroughTheDialog(const QString& name, const QString& filter = QString()) {
        const int dialogs = WithModalDialogs(
            [&] { frame->Commands().Action(ID_SAVE_PICTURE)->trigger(); },
            [&](QDialog* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                QVERIFY(files != nullptr);
                // These checks run before anything is changed, so they test the dialog's defaults:
                // save mode, the JPEG filter, the proposed name Image.jpg and overwrite
                // confirmation left on.
                QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
                QCOMPARE(files->selectedNameFilter(), QString("Image Files (*.jpg)"));
                QVERIFY2(files->selectedFiles().value(0).endsWith("/Image.jpg"),
                         qPrintable(files->selectedFiles().value(0)));
                QVERIFY(!files->testOption(QFileDialog::DontConfirmOverwrite));
                files->setDirectory(dir->path());
                if (!filter.isEmpty()) {
                    files->selectNameFilter(filter);
                    // The signal is emitted by hand so that code connected to it also sees the
                    // filter change made through selectNameFilter.
                    Q_EMIT files->filterSelected(filter);
                }
                files->selectFile(name);
                dialog->accept();  // QFileDialog::accept, as the Save button does
            });
        // Exactly one dialog must open per save command.
        QCOMPARE(dialogs, 1);
    }

private Q_SLOTS:
    void init() {
        fx.Reset();
        dir = std::make_unique<QTemporaryDir>();
        frame = std::make_unique<CMainFrame>(fx.doc);
        frame->resize(820, 640);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // A graph is added so the saved picture has drawn content, not just an empty plot.
        fx.AddFunction("sin(x)");
        Settle();
    }

    void cleanup() {
        frame.reset();
        dir.reset();
    }

    void nameWithoutExtensionIsSavedAsJpegAtTheClientSize() {
        // Only a bare name is given, so the .jpg extension must be added from the default filter.
        SaveThroughTheDialog("picture");
        const QString path = dir->filePath("picture.jpg");
        QVERIFY(QFile::exists(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // The reader reports the format from the file's content, and the size must equal the
        // view's size.
        QCOMPARE(reader.size(), frame->View()->size());
        QVERIFY(fx.messages.isEmpty());
        // Saving again, unchanged, writes the same picture.
        const QImage first = QImage(path);
        // WritePicture writes straight to the path with no dialog; decoding the overwritten file
        // must give the same image as the first save.
        QVERIFY(WritePicture(path, frame.get()));
        QCOMPARE(QImage(path), first);
    }

    // "放大倍数" in the dialog: the same picture at that many times the pixels.
    void theScaleChoiceWritesMorePixels() {
        const int dialogs = WithModalDialogs(
            [&] { frame->Commands().Action(ID_SAVE_PICTURE)->trigger(); },
            [&](QDialog* dialog) {
                auto* scale = dialog->findChild<QComboBox*>(QStringLiteral("scaleChoice"));
                QVERIFY(scale != nullptr);
                // The dialog has eight scale entries with 1 preselected; index 2 is checked below
                // as three times the view size.
                QCOMPARE(scale->count(), 8);
                QCOMPARE(scale->currentText(), QString("1"));
                scale->setCurrentIndex(2);
                auto* files = qobject_cast<QFileDialog*>(dialog);
                files->setDirectory(dir->path());
                files->selectNameFilter(QStringLiteral("PNG 图像 (*.png)"));
                Q_EMIT files->filterSelected(QStringLiteral("PNG 图像 (*.png)"));
                files->selectFile(QStringLiteral("large"));
                dialog->accept();
            });
        QCOMPARE(dialogs, 1);
        const QImage large(dir->filePath("large.png"));
        // Multiplying a QSize by 3 scales both width and height, so the file has nine times the
        // pixels.
        QCOMPARE(large.size(), frame->View()->size() * 3);
        // Scaled down again it is the picture at its own size, give or take the smoothing.
        const QImage shown = Rgb(theEnvironment.CachedPicture());
        const QImage reduced = Rgb(large.scaled(shown.size(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation));
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Gray levels are cut into four bands of 64; a pixel counts as differing only when
                // its band changes after the smooth downscale.
                differing += qGray(shown.pixel(x, y)) / 64 != qGray(reduced.pixel(x, y)) / 64;
            }
        }
        // Fewer than one pixel in fifty may differ; for an 800×600 view that is at most 9600
        // pixels.
        QVERIFY2(differing < shown.width() * shown.height() / 50, qPrintable(QString::number(differing)));
    }

    void otherTypesFollowTheChosenType_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("head");
        // Each row gives the filter text, the file expected on disk and that type's leading
        // signature bytes.
        QTest::newRow("png") << "PNG 图像 (*.png)"
                             << "p.png" << QByteArray("\x89PNG");
        QTest::newRow("bmp") << "BMP 图像 (*.bmp)"
                             << "p.bmp" << QByteArray("BM");
        QTest::newRow("svg") << "SVG 矢量图 (*.svg)"
                             << "p.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << "PDF 文档 (*.pdf)"
                             << "p.pdf" << QByteArray("%PDF");
    }

    void otherTypesFollowTheChosenType() {
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(QByteArray, head);
        // Only the base name is typed, so the extension in the written file must come from the
        // chosen filter.
        SaveThroughTheDialog(QFileInfo(file).completeBaseName(), filter);
        const QString path = dir->filePath(file);
        // Head reads exactly as many bytes as the expected signature, so the comparison checks the
        // file's start only.
        QCOMPARE(Head(path, head.size()), head);
        QVERIFY(fx.messages.isEmpty());
    }

    void cancelWritesNothing() {
        WithModalDialogs([&] { frame->Commands().Action(ID_SAVE_PICTURE)->trigger(); },
                         [&](QDialog* dialog) {
                             // The folder is set before rejecting, so any file the command wrote
                             // anyway would land in the folder checked below.
                             qobject_cast<QFileDialog*>(dialog)->setDirectory(dir->path());
                             dialog->reject();
                         });
        QVERIFY(QDir(dir->path()).isEmpty());
        QVERIFY(fx.messages.isEmpty());
    }

    void savedPictureIsTheCachedOneWithoutHighlight() {
        CTarnwickView* view = frame->View();
        // Onto the curve at x = 0: the middle of the view.
        const QPoint onCurve(view->width() / 2, view->height() / 2);
        // The last move lands on the curve, after which the view must report a highlighted object.
        for (const QPoint pos : {QPoint(5, 5), onCurve}) {
            QMouseEvent move(QEvent::MouseMove, pos, view->mapToGlobal(pos), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QVERIFY(view->HighlightedObject() != nullptr);
        Settle();
        // PNG is lossless, so the saved file can be compared with the cached picture pixel for
        // pixel.
        const QString path = dir->filePath("lossless.png");
        QVERIFY(WritePicture(path, frame.get()));
        const QImage saved = Rgb(QImage(path));
        QCOMPARE(saved, Rgb(theEnvironment.CachedPicture()));
        // A grab of the widget includes the highlight, so it must differ from the file, which
        // holds only the cached picture.
        QVERIFY(saved != Rgb(view->grab().toImage()));
    }

    void failureIsReported_data() {
        QTest::addColumn<QString>("path");
        // The three rows cover a missing parent folder, an extension with no writer, and a folder
        // standing where the file should go.
        QTest::newRow("folder that does not exist") << "/nonexistent-folder/x/picture.jpg";
        QTest::newRow("unknown extension") << "TEMP/picture.gif";
        QTest::newRow("a folder in the way") << "TEMP/folder.png";
    }

    void failureIsReported() {
        QFETCH(QString, path);
        // TEMP stands for the test's temporary folder, replaced before use.
        path.replace("TEMP", dir->path());
        // The folder.png directory is made for every row but only gets in the way in the last one.
        QVERIFY(QDir(dir->path()).mkdir("folder.png"));
        QVERIFY(!WritePicture(path, frame.get()));
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages.first().startsWith("无法保存图像："), qPrintable(fx.messages.first()));
        // No regular file may be left at the path; in the last row the directory there is not a
        // file, so this check still holds.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void printingPutsThePictureOnOnePage() {
        const QImage before = theEnvironment.CachedPicture();
        const QString path = dir->filePath("printed.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        frame->View()->PrintPage(printer);
        // Reads up to 1 << 24 = 16777216 bytes, which is enough to hold the whole PDF.
        const QByteArray pdf = Head(path, 1 << 24);
        QVERIFY(pdf.startsWith("%PDF"));
        // Each pattern requires a character after "/Type /Page", so "/Type /Pages" is not counted
        // as a page.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>") + pdf.count("/Type /Page "),
                 1);
        QVERIFY(fx.messages.isEmpty());
        // The screen keeps its picture.
        QCOMPARE(theEnvironment.CachedPicture(), before);
    }

    void printerThatCannotStartIsReported() {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // A PDF printer cannot begin writing into a folder that does not exist, so PrintPage must
        // report exactly one message.
        printer.setOutputFileName("/nonexistent-folder/x/printed.pdf");
        frame->View()->PrintPage(printer);
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY(fx.messages.first().startsWith("无法打印"));
    }
};

QTEST_MAIN(FrameSaveTest)
#include "frame_save_test.moc"
