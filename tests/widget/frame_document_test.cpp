// The graph as a document in the window: unsaved changes marked and asked about, undo and
// redo of every kind of change, copy and paste, the recent files, following the file on
// disk, and the recovery file of a run that did not end normally.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "curves/ImportData.h"
#include "curves/ObjectRow.h"
#include "curves/Vector.h"
#include "doc/GraphFile.h"
#include "shell/AddFuncDlg.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/Document.h"
#include "shell/Explanations.h"
#include "shell/LoadDataFile.h"
#include "shell/MainFrame.h"
#include "shell/MessageBox.h"
#include "shell/ModifyPlotObject.h"
#include "shell/SingleSetDlg.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

namespace {

// Lists the environment's objects by their described expressions in list order; the expected lists
// below put the newest addition first.
QStringList Listed() {
    QStringList rows;
    for (const auto& object : theEnvironment.Objects()) {
        rows << QString::fromStdString(DescribeObject(*object).expression);
    }
    return rows;
}

// A failed QVERIFY here returns only from this helper, so the calling test goes on and fails at
// its next check.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Each test builds a fresh window over a new document with an empty undo stack and its own
// temporary folder, then drives saving, opening, undo, the clipboard, the recent files, the file
// follower and the recovery file through the frame and the fixture's catcher.
class FrameDocumentTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::unique_ptr<CMainFrame> frame;
    // Held by pointer so that each test starts in a new, empty folder and cleanup can delete it.
    std::unique_ptr<QTemporaryDir> dir;

    QAction* Command(int id) { return frame->Commands().Action(id); }
    // Builds a path inside this test's temporary folder.
    QString Path(const QString& name) { return dir->filePath(name); }
    QString Title() { return frame->windowTitle(); }

    // Runs `command`; the save dialog that opens is given `name` in the temporary folder.
    void SaveThroughDialog(int command, const QString& name) {
        // Exactly one dialog is expected, a QFileDialog with the graph filter selected; it is
        // pointed at the temporary folder and accepted with the bare name, which the save
        // completes with ".tarnwick".
        const int dialogs = WithModalDialogs([&] { Command(command)->trigger(); },
                                             [&](QDialog* dialog) {
                                                 auto* files = qobject_cast<QFileDialog*>(dialog);
                                                 QVERIFY(files);
                                                 QCOMPARE(files->selectedNameFilter(),
                                                          QString("Tarnwick 图形 (*.tarnwick)"));
                                                 files->setDirectory(dir->path());
                                                 files->selectFile(name);
                                                 dialog->accept();
                                             });
        QCOMPARE(dialogs, 1);
    }

private Q_SLOTS:
    // Starts the run with an empty clipboard.
    void initTestCase() { QGuiApplication::clipboard()->clear(); }

    void init() {
        fx.Reset();
        fx.doc.OnNewDocument();
        // Clearing after OnNewDocument means undo starts disabled in every test.
        fx.doc.UndoStack().clear();
        dir = std::make_unique<QTemporaryDir>();
        frame = std::make_unique<CMainFrame>(fx.doc);
        frame->resize(900, 700);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // Activated so that keyboard shortcuts reach the frame.
        QApplication::setActiveWindow(frame.get());
        QVERIFY(QTest::qWaitForWindowActive(frame.get()));
        Settle();
        // Messages raised while setting up do not count against the test.
        fx.catcher.Clear();
    }

    void cleanup() {
        // The window goes before its folder.
        frame.reset();
        dir.reset();
    }

    void savedThroughTheDialogAndOpenedAgain() {
        fx.AddFunction("sin(x)");
        QTest::keyClick(frame->View(), Qt::Key_Left);  // pan: saved with the document
        QVERIFY(Title().endsWith("*"));
        SaveThroughDialog(ID_FILE_SAVE, "图形");
        // The dialog added the extension, and the title now names the file.
        QCOMPARE(Title(), ApplicationTitle() + " - 图形.tarnwick");
        QVERIFY(QFile::exists(Path("图形.tarnwick")));

        // Ctrl+S again writes to the same file without asking.
        fx.AddFunction("x^2");
        QApplication::setActiveWindow(frame.get());
        // Ctrl+S on a document that has a path saves in place, with no dialog and no message.
        QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Title(), ApplicationTitle() + " - 图形.tarnwick");
        QVERIFY(fx.messages.isEmpty());

        fx.doc.ClearObjects();
        // Resetting the view first shows that the reopened file restores the panned left edge of
        // -6.
        ResetViewSettings();
        QVERIFY(frame->OpenDocumentFile(Path("图形.tarnwick")));
        QCOMPARE(Listed(), (QStringList{"y = x^2", "y = sin(x)"}));
        QCOMPARE(g_xFrom, -6.0);
        // Opening through the frame puts the file at the head of the recent list.
        QCOMPARE(frame->RecentFiles().Files().value(0), Path("图形.tarnwick"));
    }

    void aFailedSaveIsReportedAndTheGraphStaysUnsaved() {
        QVERIFY(QDir(dir->path()).mkdir("sub"));
        fx.AddFunction("x");
        QString error;
        // The save sets the path, and removing the folder afterwards makes the next save fail.
        QVERIFY(fx.doc.OnSaveDocument(Path("sub/kept.tarnwick"), &error));
        QVERIFY(QDir(Path("sub")).removeRecursively());  // the folder is gone
        fx.AddFunction("x^3");
        // OnFileSave returns false, and the one message starts with the failure text and names the
        // file.
        QVERIFY(!frame->OnFileSave());
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages[0].startsWith("无法保存图形文件") &&
                     fx.messages[0].contains("kept.tarnwick"),
                 qPrintable(fx.messages[0]));
        QVERIFY(Title().endsWith("kept.tarnwick*"));
        // A failed save keeps the document modified and keeps the title's "*".
        QVERIFY(fx.doc.IsModified());
    }

    void aBrokenDocumentIsReportedAndTheGraphStays() {
        fx.AddFunction("cos(x)");
        // The file is well-formed JSON with the right format and version but an empty view; the
        // refusal names the file and the view.
        WriteFile(Path("broken.tarnwick"), R"({"format":"tarnwick-graph","version":1,"view":{}})");
        QVERIFY(!frame->OpenDocumentFile(Path("broken.tarnwick")));
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages[0].contains("broken.tarnwick") && fx.messages[0].contains("视图"),
                 qPrintable(fx.messages[0]));
        // The graph from before the failed open is untouched and still unsaved.
        QCOMPARE(Listed(), QStringList{"y = cos(x)"});
        QVERIFY(Title().endsWith("*"));
    }

    void unsavedChangesAreAskedAboutBeforeTheyGo_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        // For both new and exit, Discard lets the command go on and Cancel stops it.
        QTest::newRow("new, don't save") << int(ID_FILE_NEW) << int(QMessageBox::Discard) << true;
        QTest::newRow("new, cancel") << int(ID_FILE_NEW) << int(QMessageBox::Cancel) << false;
        QTest::newRow("exit, cancel") << int(ID_APP_EXIT) << int(QMessageBox::Cancel) << false;
        QTest::newRow("exit, don't save") << int(ID_APP_EXIT) << int(QMessageBox::Discard) << true;
    }
    void unsavedChangesAreAskedAboutBeforeTheyGo() {
        QFETCH(int, command);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        fx.AddFunction("x");
        fx.catcher.answer = static_cast<QMessageBox::StandardButton>(answer);
        Command(command)->trigger();
        // The question names the untitled document in quotes.
        QCOMPARE(fx.messages, QStringList{"是否保存对“无标题”的更改？"});
        if (command == ID_APP_EXIT) {
            // Exit hides the window only when it goes on.
            QCOMPARE(frame->isVisible(), !goesOn);
        } else {
            // New keeps the graph either way; only the question decides whether it goes on.
            QCOMPARE(fx.doc.UndoStack().count() == 0, goesOn);
        }
        fx.catcher.Clear();
        // Nothing unsaved: nothing is asked.
        fx.doc.ClearObjects();
        QString error;
        QVERIFY(fx.doc.OnSaveDocument(Path("saved.tarnwick"), &error));
        // Shown again in case the exit row hid it.
        frame->show();
        // Just saved, the document has nothing unsaved, so new asks nothing.
        Command(ID_FILE_NEW)->trigger();
        QVERIFY(fx.messages.isEmpty());
    }

    void openAsksFirstAndSavingFromTheQuestionWrites() {
        fx.AddFunction("x");
        QString error;
        QVERIFY(fx.doc.OnSaveDocument(Path("first.tarnwick"), &error));
        fx.AddFunction("x^2");
        // The Save answer writes to the document's existing path without a dialog; the one dialog
        // that opens is the open dialog, which is rejected.
        fx.catcher.answer = QMessageBox::Save;
        const int dialogs = WithModalDialogs([&] { Command(ID_FILE_OPEN)->trigger(); },
                                             [](QDialog* dialog) { dialog->reject(); });
        QCOMPARE(dialogs, 1);  // the question saved to the file; then the open dialog
        QCOMPARE(fx.messages.size(), 1);
        CGraphContent saved = LoadGraphFile(Path("first.tarnwick"));
        // The file now holds both functions, and the title has lost its "*".
        QCOMPARE(saved.objects.size(), std::size_t{2});
        QVERIFY(!Title().endsWith("*"));
    }

    void everyKindOfChangeIsUndoneAndRedone() {
        // Undo and redo are the frame's actions, and their text names the change at the top of the
        // stack.
        QAction* undo = Command(ID_EDIT_UNDO);
        QAction* redo = Command(ID_EDIT_REDO);
        QVERIFY(!undo->isEnabled());

        // Added through the dialog.
        WithModalDialogs([&] { Command(ID_DRAW_FUNCTION)->trigger(); },
                         [](QDialog* dialog) {
                             auto* dlg = qobject_cast<CAddFuncDlg*>(dialog);
                             dlg->FormulaField()->setText("sin(x)");
                             dlg->OnOK();
                         });
        QCOMPARE(undo->text(), QString("撤销 添加 sin(x)"));
        // Modified through the dialog.
        COrvImageObject* sin = theEnvironment.Objects().front().get();
        WithModalDialogs([&] { ModifyPlotObject(fx.doc, sin, frame.get()); },
                         [](QDialog* dialog) {
                             auto* dlg = qobject_cast<CAddFuncDlg*>(dialog);
                             dlg->FormulaField()->setText("cos(x)");
                             dlg->OnOK();
                         });
        QCOMPARE(undo->text(), QString("撤销 修改 sin(x)"));
        // A vector, deleted from the list.
        fx.doc.AddObject(std::make_unique<COrvImageVector>("v", WorldPoint{0, 0, 0}, WorldPoint{1, 1, 0}));
        {
            CExplanations list(fx.doc);
            list.OnInitDialog();
            list.List()->setCurrentItem(list.List()->topLevelItem(0));
            // Deleting from the list records an undo entry named after the vector.
            list.OnDelete();
        }
        QCOMPARE(undo->text(), QString("撤销 删除 (0, 0) -> (1, 1)"));
        // Loaded data.
        LoadDataFileFrom(fx.doc, QFINDTESTDATA("../data/three_points.txt"), frame.get());
        // The settings dialog.
        {
            SingleSetDlg settings(fx.doc);
            settings.OnInitDialog();
            settings.XFromField()->setText("-10");
            // The settings change moves x from -5 to -10 and is undone as one entry.
            settings.OnOK();
        }
        QCOMPARE(undo->text(), QString("撤销 坐标系设置"));
        // Cleared.
        Command(ID_CLEAR_PICTURE)->trigger();
        QVERIFY(Listed().isEmpty());

        // Each entry is the list expected after one more undo, walking back from the clear to the
        // first add.
        const QStringList states[] = {
            {"three_points.txt", "y = cos(x)"},  // before the clear
            {"three_points.txt", "y = cos(x)"},  // before the settings (objects alike)
            {"y = cos(x)"},                      // before the data
            {"(0, 0) -> (1, 1)", "y = cos(x)"},  // before the delete
            {"y = cos(x)"},                      // before the vector
            {"y = sin(x)"},                      // before the modify
            {},                                  // before the add
        };
        for (const QStringList& state : states) {
            QVERIFY(undo->isEnabled());
            undo->trigger();
            QCOMPARE(Listed(), state);
        }
        QVERIFY(!undo->isEnabled());
        // With everything undone, the view is back at the start window's -5.
        QCOMPARE(g_xFrom, -5.0);
        // All the way forward again: the same objects in the same places.
        while (redo->isEnabled()) {
            redo->trigger();
        }
        QVERIFY(Listed().isEmpty());
        QCOMPARE(g_xFrom, -10.0);
        undo->trigger();
        QCOMPARE(Listed(), (QStringList{"three_points.txt", "y = cos(x)"}));
        // Undoing to an earlier state still leaves the document marked unsaved.
        QVERIFY(Title().endsWith("*"));
    }

    void deleteUnderTheMouseIsUndone() {
        // "0" is the line y = 0, drawn across the middle of the view.
        COrvImageObject* line = fx.AddFunction("0");
        Settle();
        // The first move goes elsewhere so the second is a change of position; the second lands
        // one pixel below the middle, on the line.
        QMouseEvent away(QEvent::MouseMove, QPointF(100, 100), QPointF(), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame->View(), &away);
        QMouseEvent onto(QEvent::MouseMove, QPointF(105, frame->View()->height() / 2 + 1),
                         QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame->View(), &onto);
        QVERIFY(frame->View()->HoverEntry() != nullptr);
        // The delete acts on the object under the mouse, which the view found as its hover entry.
        frame->View()->OnDeleteObject();
        QVERIFY(theEnvironment.Objects().empty());
        QCOMPARE(Command(ID_EDIT_UNDO)->text(), QString("撤销 删除 0"));
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(theEnvironment.Objects().size(), std::size_t{1});
        // Undo brings back the same object rather than a rebuilt copy, so its address is
        // unchanged.
        QCOMPARE(theEnvironment.Objects().front().get(), line);  // the very same object
        QTest::keyClick(frame.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(theEnvironment.Objects().empty());
        // Ctrl+Shift+Z also redoes, but after Ctrl+Y nothing is left to redo.
        QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(theEnvironment.Objects().empty());  // nothing more to redo
    }

    void panAndZoomAreNotUndoneButMarkTheGraphUnsaved() {
        QString error;
        QVERIFY(fx.doc.OnSaveDocument(Path("p.tarnwick"), &error));
        QVERIFY(!Title().endsWith("*"));
        // A pan marks the graph unsaved but adds no undo entry.
        QTest::keyClick(frame->View(), Qt::Key_Right);
        QVERIFY(Title().endsWith("*"));
        QVERIFY(!Command(ID_EDIT_UNDO)->isEnabled());
    }

    void openEndsTheUndoHistory() {
        fx.AddFunction("x");
        QString error;
        QVERIFY(fx.doc.OnSaveDocument(Path("o.tarnwick"), &error));
        // Opening the file that was just saved leaves undo disabled, so the add before it can no
        // longer be undone.
        QVERIFY(frame->OpenDocumentFile(Path("o.tarnwick")));
        QVERIFY(!Command(ID_EDIT_UNDO)->isEnabled());
    }

    void copyPutsThePictureOnTheClipboard() {
        fx.AddFunction("sin(x)");
        Settle();
        // Copy puts two versions on the clipboard: a bitmap the size of the cached picture and an
        // SVG.
        Command(ID_EDIT_COPY)->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.size(), theEnvironment.CachedPicture().size());
        QVERIFY(CountColor(image, 0xFF0000) > 0);
        QVERIFY(data->data("image/svg+xml").contains("<svg"));
    }

    void pasteAddsAFunctionPerLineAndReportsTheRefusedOnes() {
        // Six lines: three valid functions, one empty line, one padded with spaces and two broken
        // ones.
        QGuiApplication::clipboard()->setText("sin(x)\n\n  x^2  \nsin(x\n2x\ncos(x)");
        Command(ID_EDIT_PASTE)->trigger();
        // The empty line is skipped and the padding trimmed; the three valid lines are added, and
        // the last of them is listed first.
        QCOMPARE(Listed(), (QStringList{"y = cos(x)", "y = x^2", "y = sin(x)"}));
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages[0].contains("第 4 行“sin(x”：解析式出错！C++异常 => 括号不匹配！") &&
                     fx.messages[0].contains("第 5 行“2x”"),
                 qPrintable(fx.messages[0]));
        // One change: one undo takes all three.
        QCOMPARE(Command(ID_EDIT_UNDO)->text(), QString("撤销 粘贴"));
        Command(ID_EDIT_UNDO)->trigger();
        QVERIFY(Listed().isEmpty());
        // Cut stays greyed after the paste.
        QVERIFY(!Command(ID_EDIT_CUT)->isEnabled());
    }

    void recentFilesKeepTheLastEightNewestFirst() {
        // Ten saves under ten names, each added to the recent list.
        for (int i = 0; i < 10; ++i) {
            QString error;
            QVERIFY(fx.doc.OnSaveDocument(Path(QString("g%1.tarnwick").arg(i)), &error));
            frame->RecentFiles().Add(fx.doc.GetPathName());
        }
        const QStringList files = frame->RecentFiles().Files();
        // Only eight are kept, newest first: g9 down to g2.
        QCOMPARE(files.size(), 8);
        QCOMPARE(files.first(), Path("g9.tarnwick"));
        QCOMPARE(files.last(), Path("g2.tarnwick"));
        // The menu shows them, and choosing one opens it.
        QMenu* file = frame->findChild<QMenu*>("fileMenu");
        QAction* entry = nullptr;
        for (QAction* action : file->actions()) {
            // Entries are numbered from 1 by place, with a mnemonic, and show the file name; "&2"
            // is the second newest, g8.
            if (action->text() == "&2 g8.tarnwick") {
                entry = action;
            }
        }
        QVERIFY(entry != nullptr);
        entry->trigger();
        QCOMPARE(fx.doc.GetPathName(), Path("g8.tarnwick"));
        // Another run sees the same list.
        QCOMPARE(CRecentFiles().Files(), frame->RecentFiles().Files());
    }

    void aChangeOnDiskIsReadAgain() {
        fx.AddFunction("x");
        QString error;
        QVERIFY(fx.doc.OnSaveDocument(Path("f.tarnwick"), &error));
        // The follower is pointed at the file, and OnFileChanged is then called directly rather
        // than waiting for a change notice.
        frame->Follower().Follow(Path("f.tarnwick"));

        // Written by another program while nothing is unsaved: read again at once.
        WriteFile(Path("f.tarnwick"),
                  R"({"format":"tarnwick-graph","version":1,"view":{"xFrom":-1,"xTo":1,"yBottom":-1,"yTop":1,"samples":0,"decimals":4},"objects":[{"kind":"function","formula":"x^5","color":"ff"}]})");
        // With nothing unsaved, the new contents replace the graph without a question.
        frame->Follower().OnFileChanged();
        QCOMPARE(Listed(), QStringList{"y = x^5"});
        QVERIFY(fx.messages.isEmpty());

        // With unsaved changes the user is asked; No keeps them.
        fx.AddFunction("x^7");
        // Answering No to the question keeps the unsaved graph and skips the reload.
        fx.catcher.answer = QMessageBox::No;
        WriteFile(Path("f.tarnwick"),
                  R"({"format":"tarnwick-graph","version":1,"view":{"xFrom":-1,"xTo":1,"yBottom":-1,"yTop":1,"samples":0,"decimals":4},"objects":[]})");
        frame->Follower().OnFileChanged();
        QCOMPARE(fx.messages.size(), 1);
        QVERIFY2(fx.messages[0].contains("已被其他程序修改"), qPrintable(fx.messages.join('|')));
        QCOMPARE(Listed(), (QStringList{"y = x^7", "y = x^5"}));

        // A file that becomes unreadable is reported once.
        fx.catcher.Clear();
        // Yes would reload, but the new contents are not a graph.
        fx.catcher.answer = QMessageBox::Yes;
        WriteFile(Path("f.tarnwick"), "not a graph");
        frame->Follower().OnFileChanged();
        // A second notice about the same unreadable file adds no further report.
        frame->Follower().OnFileChanged();
        QCOMPARE(fx.messages.size(), 2);  // the question, then the one report
        QVERIFY(fx.messages[1].contains("无法重新载入"));
        // The graph stays as it was after the failed reload.
        QCOMPARE(Listed(), (QStringList{"y = x^7", "y = x^5"}));
    }

    void theRecoveryFileHoldsTheUnsavedGraphAndIsOfferedBack() {
        fx.AddFunction("tan(x)");
        // With unsaved changes, Update writes the graph to this run's recovery file.
        frame->Recovery().Update();
        const QString path = frame->Recovery().Path();
        QVERIFY(QFile::exists(path));
        CGraphContent kept = LoadGraphFile(path);
        QCOMPARE(kept.objects.size(), std::size_t{1});

        // A run that was killed leaves its file; the next start offers it.
        const QString left = CRecoveryFile::Folder() + "/recovery-999999.tarnwick";
        QVERIFY(QFile::copy(path, left));
        fx.doc.ClearObjects();
        fx.catcher.answer = QMessageBox::Yes;
        // With the offer accepted, the left file is loaded as an untitled, unsaved graph and
        // removed from the folder.
        frame->OfferRecovery();
        QCOMPARE(Listed(), QStringList{"y = tan(x)"});
        QVERIFY(Title().endsWith("无标题*"));
        QVERIFY(!QFile::exists(left));

        // Saving removes this run's file.
        QString error;
        QVERIFY(fx.doc.OnSaveDocument(Path("r.tarnwick"), &error));
        // After the save nothing is unsaved, and Update removes this run's recovery file.
        frame->Recovery().Update();
        QVERIFY(!QFile::exists(path));
    }

    // An unchanged graph is not written again on every tick; a change is written at the next.
    void theRecoveryFileIsWrittenAgainOnlyAfterAChange() {
        fx.AddFunction("x^3");
        frame->Recovery().Update();
        const QString path = frame->Recovery().Path();
        // Replaces the file with a marker, so any rewrite shows.
        const auto overwrite = [&] {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("marked");
        };
        const auto contents = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        overwrite();
        // Nothing has changed since the last write, so Update leaves the marker in place.
        frame->Recovery().Update();
        QCOMPARE(contents(), QByteArray("marked"));

        fx.AddFunction("x^5");
        // After a change, the next Update rewrites the file with both functions.
        frame->Recovery().Update();
        QCOMPARE(LoadGraphFile(path).objects.size(), std::size_t{2});
        // Removes this run's recovery file before the test ends.
        frame->Recovery().Remove();
    }
};

QTEST_MAIN(FrameDocumentTest)
#include "frame_document_test.moc"
