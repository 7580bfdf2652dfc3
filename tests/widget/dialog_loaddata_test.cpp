// The load-data-file command: the chosen file becomes a black imported-data object named
// after the file; unreadable files are reported with the caption "错误提示" and change
// nothing; the open-file dialog can be cancelled.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "curves/ImportData.h"
#include "dialog_fixture.h"
#include "shell/LoadDataFile.h"

namespace {

// QFINDTESTDATA looks the file up relative to the test's source and build folders. A file it does
// not find yields an empty path.
QString DataFile(const QString& name) {
    return QFINDTESTDATA("../data/" + name);
}

// Gives null unless exactly one object is listed and it is imported data.
const COrvImageImportData* OnlyData() {
    if (theEnvironment.Objects().size() != 1) {
        return nullptr;
    }
    return dynamic_cast<const COrvImageImportData*>(theEnvironment.Objects().front().get());
}

// Copies the x and y of each point into a QPointF list so a whole file's points can be compared in
// one QCOMPARE.
QList<QPointF> Points(const COrvImageImportData* data) {
    QList<QPointF> points;
    for (const DataPoint& p : data->Data().Points()) {
        points << QPointF(p.x, p.y);
    }
    return points;
}

}  // namespace

class LoadDataFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    // Each row pairs a data file with the points the load must produce; as the row names say, a
    // short or unreadable tail drops pairs, and a file with no readable pair still gives a listed
    // object with no points.
    void fileBecomesABlackObjectNamedAfterIt_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("three points")
            << "three_points.txt" << QList<QPointF>{{0, 0}, {1, 1.5}, {2, -0.25}};
        QTest::newRow("last number at the very end counts")
            << "no_final_newline.txt" << QList<QPointF>{{1, 2}, {3, 4}, {5, 6}};
        QTest::newRow("fewer pairs than the count")
            << "short_of_pairs.txt" << QList<QPointF>{{1, 2}, {3, 4}};
        QTest::newRow("first pair unreadable: listed without points")
            << "bad_first_pair.txt" << QList<QPointF>{};
    }
    void fileBecomesABlackObjectNamedAfterIt() {
        QFETCH(QString, file);
        QFETCH(QList<QPointF>, points);
        // Loads the given path directly, with no owner widget and no file dialog.
        LoadDataFileFrom(fixture.doc, DataFile(file), nullptr);

        QCOMPARE(fixture.messages.size(), 0);
        const COrvImageImportData* data = OnlyData();
        QVERIFY(data);
        // The name is the file name alone, without its folder.
        QCOMPARE(QString::fromStdString(data->Name()), file);
        QCOMPARE(data->Color(), COLORREF(0));
        QCOMPARE(Points(data), points);
        QVERIFY(fixture.RedrawRequested());
    }

    // Paths that cannot be opened (missing, a folder, empty) get the open-failed message. Files
    // that open but whose leading count is absent, 0, negative or too large get the format
    // message.
    void unreadableFileIsReportedAndAddsNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        const QString openFailed = QStringLiteral("打开文件失败！");
        const QString badFormat = QStringLiteral("文件格式错误");
        // The appended suffix names a file beside an existing data file that is not there.
        QTest::newRow("missing") << DataFile("three_points.txt") + ".missing" << openFailed;
        // The folder holding the data files cannot be read as a file.
        QTest::newRow("a folder") << QFileInfo(DataFile("three_points.txt")).absolutePath()
                                  << openFailed;
        QTest::newRow("no path") << QString() << openFailed;
        QTest::newRow("empty") << DataFile("empty.txt") << badFormat;
        QTest::newRow("begins with a word") << DataFile("word_first.txt") << badFormat;
        QTest::newRow("count 0") << DataFile("zero_count.txt") << badFormat;
        QTest::newRow("negative count") << DataFile("negative_count.txt") << badFormat;
        QTest::newRow("count beyond memory") << DataFile("huge_count.txt") << badFormat;
    }
    void unreadableFileIsReportedAndAddsNothing() {
        QFETCH(QString, path);
        QFETCH(QString, message);
        LoadDataFileFrom(fixture.doc, path, nullptr);

        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(fixture.messages[0], message);
        // The caption is checked as well as the text of the single message.
        QCOMPARE(fixture.catcher.captions[0], QStringLiteral("错误提示"));
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

    // Loading the same file again, then a file whose name differs only in letter case, in another
    // folder, must add nothing. Names are matched without folder and case.
    void aFileOfAListedNameIsNotAddedAgain() {
        LoadDataFileFrom(fixture.doc, DataFile("three_points.txt"), nullptr);
        const COrvImageObject* first = theEnvironment.Objects().front().get();
        LoadDataFileFrom(fixture.doc, DataFile("three_points.txt"), nullptr);

        // The same name in another folder, in other letters, with other points.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile other(folder.filePath("THREE_POINTS.TXT"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // A count of 1 and the single pair 9 9; the object kept must still have the three points
        // of the first load.
        other.write("1\n9 9\n");
        other.close();
        LoadDataFileFrom(fixture.doc, other.fileName(), nullptr);

        QCOMPARE(fixture.messages.size(), 0);
        QVERIFY(OnlyData());
        QCOMPARE(OnlyData(), first);
        QCOMPARE(OnlyData()->Data().Count(), 3);
    }

    // The working folder is switched to the data folder so the bare file name resolves there. It
    // is restored before any check, so a failing check cannot leave it changed.
    void aRelativePathIsNamedAfterTheFile() {
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QFileInfo(DataFile("three_points.txt")).absolutePath()));
        LoadDataFileFrom(fixture.doc, "three_points.txt", nullptr);
        QDir::setCurrent(previous);
        QVERIFY(OnlyData());
        QCOMPARE(OnlyData()->Name(), std::string("three_points.txt"));
    }

    void theOpenFileDialogChoosesTheFile() {
        const QString path = DataFile("three_points.txt");
        QWidget owner;
        int acceptMode = -1;
        const int dialogs =
            WithModalDialogs([&] { LoadDataFile(fixture.doc, &owner); },
                             [&](QDialog* modal) {
                                 auto* chooser = qobject_cast<QFileDialog*>(modal);
                                 QVERIFY(chooser);
                                 // The chooser's accept mode must be AcceptOpen, that is, an open
                                 // dialog and not a save dialog.
                                 acceptMode = chooser->acceptMode();
                                 chooser->selectFile(path);
                                 modal->accept();  // through QDialog: the override is protected
                             });
        QCOMPARE(dialogs, 1);
        QCOMPARE(acceptMode, int(QFileDialog::AcceptOpen));
        QVERIFY(OnlyData());
        QCOMPARE(OnlyData()->Name(), std::string("three_points.txt"));
        QVERIFY(fixture.RedrawRequested());
    }

    void cancellingTheOpenFileDialogChangesNothing() {
        const int dialogs = WithModalDialogs([&] { LoadDataFile(fixture.doc, nullptr); },
                                             [](QDialog* modal) { modal->reject(); });
        QCOMPARE(dialogs, 1);
        QCOMPARE(fixture.messages.size(), 0);
        QVERIFY(theEnvironment.Objects().empty());
        QVERIFY(!fixture.RedrawRequested());
    }

private:
    CDialogFixture fixture;
};

// Generates main and runs every private slot as a test.
QTEST_MAIN(LoadDataFileTest)

#include "dialog_loaddata_test.moc"
