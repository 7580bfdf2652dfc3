// Start-up: the main window with the untitled document, a file argument naming the document,
// a file that cannot be opened ending start-up, and Qt's own texts in Chinese.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "BlockingPaths.h"
#include "WidgetTestSupport.h"
#include "shell/MainFrame.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"
#include "shell/TarnwickApp.h"
#include "shell/TarnwickView.h"

// Runs each start-up case through InitInstance on the single application object that main creates,
// then checks the main frame it leaves and the messages the catcher collects.
class FrameAppTest : public QObject {
    Q_OBJECT

    CTarnwickApp& app;
    // Catches message boxes so their texts land in messages instead of blocking the run; init
    // clears it before each test.
    CMessageCatcher catcher;
    QStringList& messages = catcher.messages;

public:
    explicit FrameAppTest(CTarnwickApp& application) : app(application) {}

private Q_SLOTS:
    void init() { catcher.Clear(); }

    void startsWithTheUntitledDocumentAndTheStartWindow() {
        // A stale view setting shows that start-up resets the view to the start window, whose left
        // edge is -5.
        g_xFrom = 42;  // whatever came before, the program starts with the start window
        QVERIFY(app.InitInstance({}));
        CMainFrame* frame = app.MainFrame();
        QVERIFY(frame != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCOMPARE(frame->windowTitle(), ApplicationTitle() + " - 无标题");
        QCOMPARE(g_xFrom, -5.0);
        QVERIFY(frame->View()->hasFocus() || frame->focusWidget() == frame->View());
        QVERIFY(!frame->windowIcon().isNull());
    }

    void fileArgumentNamesTheDocument() {
        QTemporaryDir dir;
        const QString path = dir.filePath("数据.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The unknown option before the path is passed over, and the file's name, not its full
        // path, goes into the title.
        QVERIFY(app.InitInstance({"-someoption", path}));
        QCOMPARE(app.MainFrame()->windowTitle(), ApplicationTitle() + " - 数据.txt");
        QVERIFY(messages.isEmpty());
    }

    void fileThatCannotBeOpenedEndsStartUp() {
        // A failed open returns false, creates no main frame and reports one message that names
        // the file.
        QVERIFY(!app.InitInstance({"/nonexistent-folder/missing.twk"}));
        QCOMPARE(app.MainFrame(), nullptr);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains("missing.twk"));
    }

    // Opening never waits for a writer: what is not a regular file is refused at once.
    void whatIsNotARegularFileEndsStartUpAtOnce_data() {
        // "fifo" is a relative name and is placed in the test's temporary folder; "/dev/zero" is
        // used as it stands.
        QTest::addColumn<QString>("path");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("an endless device") << QStringLiteral("/dev/zero");
    }
    void whatIsNotARegularFileEndsStartUpAtOnce() {
        QFETCH(QString, path);
        QTemporaryDir dir;
        // The FIFO is made for both rows, so each row runs with a FIFO present in the folder.
        const CFifo fifo(QFile::encodeName(dir.filePath("fifo")).toStdString());
        QVERIFY(fifo.Made());
        if (!path.startsWith('/')) {
            path = dir.filePath(path);
        }
        // If start-up still blocks after 20 seconds, the watchdog calls Release on the FIFO; Stop
        // then reports that it fired, which fails the check below.
        CWatchdog watchdog(std::chrono::seconds(20), [&] { fifo.Release(); });
        const bool started = app.InitInstance({path});
        QVERIFY2(!watchdog.Stop(), "the open waited for a writer");
        QVERIFY(!started);
        QCOMPARE(app.MainFrame(), nullptr);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(path));
        QVERIFY(messages.first().contains(QStringLiteral("普通文件")));
    }

    void qtOwnTextsAreChinese() {
        // These checks pass only when the application has installed Qt's own translations.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("取消"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QString("保存(&S)"));
    }
};

int main(int argc, char** argv) {
    // The application must exist before the test object and qExec, so main is written out here
    // instead of using QTEST_MAIN.
    CTarnwickApp app(argc, argv);
    FrameAppTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "frame_app_test.moc"
