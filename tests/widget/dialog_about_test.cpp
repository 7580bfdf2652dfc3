// The about box: its caption, its two texts as they are laid out, and the OK button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "shell/AboutDlg.h"

class AboutDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsUsageAndCautions() {
        CAboutDlg dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("关于 Tarnwick"));
        const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 2);
        const QLabel* usage = labels[0];
        const QLabel* cautions = labels[1];

        // The title line is indented with blanks, which must survive as they are.
        const QStringList usageLines = usage->text().split('\n');
        QCOMPARE(usageLines.size(), 8);
        QCOMPARE(usageLines[0], QStringLiteral("             Tarnwick 使用说明"));
        QCOMPARE(usageLines[1], QString());
        QVERIFY(usageLines[7].startsWith(QStringLiteral("3.")));
        QCOMPARE(usage->textFormat(), Qt::PlainText);
        QVERIFY(!usage->wordWrap());

        const QStringList cautionLines = cautions->text().split('\n');
        QCOMPARE(cautionLines.size(), 8);
        QCOMPARE(cautionLines[0], QStringLiteral("4.注意事项："));
        QCOMPARE(cautionLines[1], QStringLiteral("  (1) 乘号不能省略,比方说2*x不能写成2x."));
        QCOMPARE(cautionLines.mid(4, 2), (QStringList{QString(), QString()}));
        QVERIFY(!cautionLines[6].isEmpty());
        QVERIFY(!cautionLines[7].isEmpty());
        QVERIFY(cautions->wordWrap());

        // Nothing is cut off: the texts fit in the laid-out box.
        dlg.adjustSize();
        QVERIFY(usage->width() >= usage->sizeHint().width());
    }

    void okCloses() {
        CAboutDlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* ok = dlg.findChild<QPushButton*>();
        QCOMPARE(ok->text(), QStringLiteral("确定"));
        QVERIFY(ok->hasFocus());
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(AboutDlgTest)
#include "dialog_about_test.moc"
