// The coordinate settings dialog: what it shows, what OK stores (everything but a range that
// is not a finite number), and that Cancel changes nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cfloat>
#include <climits>

#include "dialog_fixture.h"
#include "shell/SingleSetDlg.h"

namespace {

// Tests SingleSetDlg, which edits the global view settings g_xFrom, g_xTo, g_yBottom, g_yTop,
// g_decimals and g_sampleCount. Fields gives the six line edits in one fixed order, so data rows
// can list texts and expected values by position. FieldTexts reads the fields back, and Current
// snapshots the globals into a Settings. The cancel and refusal tests expect fixture.Reset to
// restore -5, 5, -3, 3, 4 and 0. Some tests call OnInitDialog and OnOK directly, and others drive
// exec through WithModalDialogs with real key presses.
QList<QLineEdit*> Fields(const SingleSetDlg& dlg) {
    // The order of the settings: x from, x to, y bottom, y top, decimals, samples.
    return {dlg.XFromField(), dlg.XToField(),      dlg.YBottomField(),
            dlg.YTopField(),  dlg.DecimalsField(), dlg.SamplesField()};
}

QStringList FieldTexts(const SingleSetDlg& dlg) {
    QStringList texts;
    for (const QLineEdit* field : Fields(dlg)) {
        texts << field->text();
    }
    return texts;
}

struct Settings {
    double xFrom, xTo, yBottom, yTop;
    int decimals, samples;
};

}  // namespace

// The declaration must stand outside every namespace, which is why the anonymous namespace closes
// around it. Without it, addColumn<Settings> and QFETCH could not carry the struct.
Q_DECLARE_METATYPE(Settings)

namespace {

Settings Current() {
    // The initialiser order must match the field order of Settings.
    return {g_xFrom, g_xTo, g_yBottom, g_yTop, g_decimals, g_sampleCount};
}

}  // namespace

class SingleSetDlgTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture.Reset(); }

    void showsTheSettings_data() {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("program start")
            << Settings{-5, 5, -3, 3, 4, 0} << QStringList{"-5", "5", "-3", "3", "4", "0"};
        // -5 / 1.2 is -4.1666… and shows with six significant digits as -4.16667. The same style
        // gives 1.79769e+308 and 0.000123457 in the next row.
        QTest::newRow("after Shift+Right")
            << Settings{-5 / 1.2, 5 / 1.2, -3, 3, 4, 0}
            << QStringList{"-4.16667", "4.16667", "-3", "3", "4", "0"};
        // Negative decimals and INT_MIN samples are shown as stored, with no clamp on display.
        QTest::newRow("extremes") << Settings{-DBL_MAX, 1e308, 0.000123456789, 1e-300, -7, INT_MIN}
                                  << QStringList{"-1.79769e+308", "1e+308", "0.000123457",
                                                 "1e-300",        "-7",     "-2147483648"};
        // More samples than are ever drawn: the count in use.
        QTest::newRow("clamped samples")
            << Settings{-5, 5, -3, 3, 4, 99999999}
            << QStringList{"-5", "5", "-3", "3", "4",
                           QString::number(CGraphEnvironment::kMaxSampleCount)};
    }
    void showsTheSettings() {
        QFETCH(Settings, settings);
        QFETCH(QStringList, texts);
        g_xFrom = settings.xFrom;
        g_xTo = settings.xTo;
        g_yBottom = settings.yBottom;
        g_yTop = settings.yTop;
        g_decimals = settings.decimals;
        g_sampleCount = settings.samples;
        SingleSetDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("坐标系设置"));
        QCOMPARE(FieldTexts(dlg), texts);
        // The first control of the tab order has the focus: the OK button.
        auto* focus = qobject_cast<QPushButton*>(dlg.focusWidget());
        QVERIFY(focus);
        QCOMPARE(focus->text(), QStringLiteral("确定"));
    }

    void okStoresWhatWasTyped_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Settings>("stored");
        QTest::newRow("plain") << QStringList{"-1", "2.5", "-0.5", "0.75", "6", "300"}
                               << Settings{-1, 2.5, -0.5, 0.75, 6, 300};
        // On OK, decimals are capped at 12. Samples get no clamp: -5 and 2000000000 are stored,
        // and so are negative decimals.
        QTest::newRow("decimals above 12")
            << QStringList{"-5", "5", "-3", "3", "20", "0"} << Settings{-5, 5, -3, 3, 12, 0};
        QTest::newRow("decimals 99, samples -5")
            << QStringList{"-5", "5", "-3", "3", "99", "-5"} << Settings{-5, 5, -3, 3, 12, -5};
        QTest::newRow("negative decimals, huge samples")
            << QStringList{"-5", "5", "-3", "3", "-3", "2000000000"}
            << Settings{-5, 5, -3, 3, -3, 2000000000};
        // Each field takes its leading number and skips a leading space, so "-1e2x" gives -100 and
        // "+.5" gives 0.5. The integer fields stop at "." or "e", so "12.9" gives 12 and "3e5"
        // gives 3.
        QTest::newRow("number prefixes")
            << QStringList{"2.5abc", " 7", "-1e2x", "+.5", "12.9", "3e5"}
            << Settings{2.5, 7, -100, 0.5, 12, 3};
        // Blank text, a lone "-" or "." and "x1" have no leading number and store 0.
        QTest::newRow("no numbers")
            << QStringList{"", "abc", "-", ".", "", "x1"} << Settings{0, 0, 0, 0, 0, 0};
        // A comma ends the number, so "1,5" stores 1.
        QTest::newRow("comma is not a decimal point")
            << QStringList{"1,5", "2,5", "-3", "3", "4", "0"} << Settings{1, 2, -3, 3, 4, 0};
        QTest::newRow("equal and reversed ranges")
            << QStringList{"1", "1", "3", "-3", "4", "0"} << Settings{1, 1, 3, -3, 4, 0};
        QTest::newRow("1e308 ranges")
            << QStringList{"-1e308", "1e308", "-1e308", "1e308", "12", "0"}
            << Settings{-1e308, 1e308, -1e308, 1e308, 12, 0};
        QTest::newRow("beyond int")
            << QStringList{"-5", "5", "-3", "3", "99999999999", "-99999999999"}
            << Settings{-5, 5, -3, 3, 12, INT_MIN};
    }
    void okStoresWhatWasTyped() {
        QFETCH(QStringList, texts);
        QFETCH(Settings, stored);
        SingleSetDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        const QList<QLineEdit*> fields = Fields(dlg);
        for (int i = 0; i < fields.size(); ++i) {
            fields[i]->setText(texts[i]);
        }
        dlg.OnOK();

        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(g_xFrom, stored.xFrom);
        QCOMPARE(g_xTo, stored.xTo);
        QCOMPARE(g_yBottom, stored.yBottom);
        QCOMPARE(g_yTop, stored.yTop);
        QCOMPARE(g_decimals, stored.decimals);
        QCOMPARE(g_sampleCount, stored.samples);
        QVERIFY(fixture.messages.isEmpty());
        QVERIFY(fixture.RedrawRequested());
    }

    // Numbers that are not finite have no place in a view window: the dialog says so and
    // stays open, and nothing changes.
    void nonFiniteRangesAreRefused_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        const char* const texts[] = {"nan", "inf", "-inf", "1e400", "-1e400", "INFINITY", "nan(1)"};
        const char* const names[] = {"x from", "x to", "y bottom", "y top"};
        // There are 4 range fields times 7 texts, which gives 28 rows named like "x to inf".
        // "1e400" overflows double to infinity. Decimals and samples are not covered here.
        for (int field = 0; field < 4; ++field) {
            for (const char* text : texts) {
                QTest::addRow("%s %s", names[field], text) << field << QString::fromLatin1(text);
            }
        }
    }
    void nonFiniteRangesAreRefused() {
        QFETCH(int, field);
        QFETCH(QString, text);
        SingleSetDlg dlg(fixture.doc);
        const int result =
            WithModalDialogs([&] { return dlg.exec(); },
                             [&](QDialog*) {
                                 const QList<QLineEdit*> fields = Fields(dlg);
                                 // Typing a valid 7 into x to first, then checking that xTo stays
                                 // 5, proves that a refusal discards the other edits too. When
                                 // field is 1, the bad text overwrites it.
                                 fields[1]->setText("7");
                                 fields[field]->setText(text);
                                 // Return in a field triggers OK. The refusal must keep the dialog
                                 // visible, show one message with the expected text and move focus
                                 // to the offending field.
                                 QTest::keyClick(fields[field], Qt::Key_Return);
                                 QVERIFY(dlg.isVisible());
                                 QCOMPARE(fixture.messages.size(), 1);
                                 QVERIFY(fixture.messages[0].contains(QStringLiteral("有限")));
                                 QVERIFY(dlg.focusWidget() == fields[field]);
                             });
        QCOMPARE(result, 1);
        // Even though OK was attempted, the dialog ends rejected and the four ranges keep their
        // reset values.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        const Settings now = Current();
        QCOMPARE(now.xFrom, -5.0);
        QCOMPARE(now.xTo, 5.0);
        QCOMPARE(now.yBottom, -3.0);
        QCOMPARE(now.yTop, 3.0);
        QVERIFY(!fixture.RedrawRequested());
    }

    // With no edits, OK parses the six-digit display text back in, so the stored value is rounded.
    // For example, 5 / 1.2 = 4.1666… becomes 4.16667.
    void okWithoutEditsRoundsToSixDigits() {
        g_xFrom = -5 / 1.2;
        g_xTo = 5 / 1.2;
        SingleSetDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.OnOK();
        QCOMPARE(g_xTo, 4.16667);
        QCOMPARE(g_xFrom, -4.16667);
        QCOMPARE(g_yTop, 3.0);
    }

    void cancelChangesNothing() {
        SingleSetDlg dlg(fixture.doc);
        const int result = WithModalDialogs([&] { return dlg.exec(); },
                                            [&](QDialog*) {
                                                for (QLineEdit* field : Fields(dlg)) {
                                                    field->setText("9");
                                                }
                                                // Escape rejects the dialog, so the six fields typed
                                                // as 9 leave every global at its reset value.
                                                QTest::keyClick(&dlg, Qt::Key_Escape);
                                            });
        QCOMPARE(result, 1);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        const Settings now = Current();
        QCOMPARE(now.xFrom, -5.0);
        QCOMPARE(now.xTo, 5.0);
        QCOMPARE(now.yBottom, -3.0);
        QCOMPARE(now.yTop, 3.0);
        QCOMPARE(now.decimals, 4);
        QCOMPARE(now.samples, 0);
        QVERIFY(!fixture.RedrawRequested());
    }

    void enterStoresAndCloses() {
        SingleSetDlg dlg(fixture.doc);
        WithModalDialogs([&] { return dlg.exec(); },
                         [&](QDialog*) {
                             dlg.DecimalsField()->setText("7");
                             // Return in a line edit accepts the dialog and stores the typed 7.
                             QTest::keyClick(dlg.DecimalsField(), Qt::Key_Return);
                         });
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(g_decimals, 7);
    }

    void fieldsTakeAtMost62Bytes() {
        SingleSetDlg dlg(fixture.doc);
        dlg.OnInitDialog();
        dlg.XFromField()->clear();
        // Typed one digit at a time, only the first 62 characters are kept. Each digit is one
        // byte, so the byte and character counts agree.
        QTest::keyClicks(dlg.XFromField(), QString(100, '1'));
        QCOMPARE(dlg.XFromField()->text(), QString(62, '1'));
    }

private:
    CDialogFixture fixture;
};

QTEST_MAIN(SingleSetDlgTest)
#include "dialog_settings_test.moc"
