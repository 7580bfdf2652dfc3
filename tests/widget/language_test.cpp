// The window in each language: in English every text a user can see (menus, prompts,
// tooltips, status bar, every dialog with Qt's own, messages, list kinds) has no Chinese
// character left and fits where it is shown; in Chinese the texts are today's, Qt's own
// dialogs included; the Help menu's choice is kept for the next start.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "curves/AreaInput.h"
#include "curves/Conic.h"
#include "curves/VectorInput.h"
#include "lang/Language.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/LanguageChoice.h"
#include "shell/MainFrame.h"
#include "shell/TarnwickDialog.h"
#include "shell/TarnwickView.h"
#include "view_fixture.h"

namespace {

bool HasChinese(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF) {
            return true;
        }
        if (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF) {  // full-width forms: ，：（）
            return true;
        }
    }
    return false;
}

// One text a user sees, with where it is shown (for the failure message).
struct CShown {
    QString where;
    QString text;
};

void AddActions(const QString& where, const QList<QAction*>& actions, QList<CShown>& shown) {
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        const QString item = where + " > " + action->text();
        shown.append({item, action->text()});
        shown.append({item + " (prompt)", action->statusTip()});
        shown.append({item + " (tooltip)", action->toolTip()});
        if (action->menu() != nullptr) {
            shown.append({item + " (title)", action->menu()->title()});
            AddActions(item, action->menu()->actions(), shown);
        }
    }
}

// Every text of a window or dialog and the widgets it shows. `cut` collects the labels and
// buttons narrower than their text needs.
void AddWidgetTexts(QWidget* root, QList<CShown>& shown, QStringList* cut = nullptr) {
    const QString where = QString::fromLatin1(root->metaObject()->className());
    shown.append({where + " caption", root->windowTitle()});
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root)) {
            continue;
        }
        QString text;
        bool mustFit = false;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            mustFit = !label->wordWrap();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
            shown.append({where + " tooltip", button->toolTip()});
            mustFit = !text.isEmpty();
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
            if (cut != nullptr &&
                group->width() < group->fontMetrics().horizontalAdvance(text) + 8) {
                *cut << where + ": group " + text;
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                shown.append({where + " choice", combo->itemText(i)});
            }
        } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
            text = field->placeholderText();
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; model != nullptr && c < model->columnCount(); ++c) {
                shown.append({where + " heading", model->headerData(c, Qt::Horizontal).toString()});
                for (int r = 0; r < std::min(model->rowCount(), 20); ++r) {
                    shown.append({where + " row", model->index(r, c).data().toString()});
                }
            }
        }
        shown.append({where, text});
        if (cut != nullptr && mustFit && w->width() < w->sizeHint().width()) {
            *cut << QStringLiteral("%1: \"%2\" is %3 px wide, needs %4")
                        .arg(where, text)
                        .arg(w->width())
                        .arg(w->sizeHint().width());
        }
    }
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        AddActions(where + " menu " + menu->title(), menu->actions(), shown);
    }
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    CWindowFixture fx;
    std::optional<CTranslations> translations;
    std::unique_ptr<CMainFrame> frame;

    QAction* Command(int id) { return frame->Commands().Action(id); }

    void StartIn(Language language) {
        frame.reset();
        translations.reset();
        translations.emplace(language, true);
        QVERIFY(translations->Loaded());
        fx.Reset();
        fx.doc.OnNewDocument();  // as at start-up: titled in the language now in use
        frame = std::make_unique<CMainFrame>(fx.doc);
        frame->resize(1024, 768);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        Settle();
    }

    // One object of every kind, so that the expression list shows every kind's name.
    void AddEveryKind() {
        fx.AddFunction("sin(x)");
        fx.AddFunction("x^2", "FF0000");
        fx.doc.AddObject(BuildArea({"x", "0", "1", "FF00"}));
        fx.doc.AddObject(BuildConic({"1", "1", "4"}));
        fx.doc.AddObject(BuildVector({"v", "0", "0", "1", "1"}));
        Settle();
    }

    // The menus, the toolbar's tooltips, the status bar, the context menus and the undo
    // texts of the main window.
    QList<CShown> WindowTexts() {
        QList<CShown> shown;
        AddActions("menu bar", frame->menuBar()->actions(), shown);
        AddActions("view menu", frame->ViewMenu()->actions(), shown);
        AddActions("object menu", frame->ObjectMenu()->actions(), shown);
        shown.append({"toolbar", frame->ToolBar()->windowTitle()});
        for (QAction* action : frame->ToolBar()->actions()) {
            shown.append({"toolbar tooltip", action->toolTip()});
        }
        for (QLabel* pane : frame->statusBar()->findChildren<QLabel*>()) {
            shown.append({"status bar", pane->text()});
            shown.append({"status bar", pane->property("indicatorText").toString()});
        }
        shown.append({"window title", frame->windowTitle()});
        return shown;
    }

    // Runs every command that opens a dialog, and the tools' dialogs, collecting their texts.
    QList<CShown> DialogTexts(QStringList& cut) {
        QList<CShown> shown;
        fx.catcher.Clear();
        fx.catcher.answer = QMessageBox::Discard;  // the save question before opening a file
        const int commands[] = {
            ID_DRAW_FUNCTION, ID_COORD_SETTINGS,  ID_EXPRESSION_LIST, ID_APP_ABOUT,
            ID_SAVE_PICTURE,  ID_DRAW_PARAM,      ID_DRAW_PARAM3D,    ID_DRAW_CONIC,
            ID_DRAW_VECTOR,   ID_DRAW_POLAR,      ID_LOAD_DATA,       ID_TOOL_TABLE,
            ID_TOOL_AREA,     ID_TOOL_DERIVATIVE, ID_FILE_OPEN,       ID_FILE_SAVE_AS};
        for (const int id : commands) {
            const int opened = WithModalDialogs([&] { Command(id)->trigger(); },
                                                [&](QDialog* dialog) {
                                                    Settle();
                                                    AddWidgetTexts(dialog, shown, &cut);
                                                    dialog->reject();
                                                });
            if (opened != 1) {
                cut << QStringLiteral("command %1 opened %2 dialogs").arg(id).arg(opened);
            }
        }
        for (const QString& message : fx.messages) {
            shown.append({"message", message});
        }
        fx.catcher.Clear();
        return shown;
    }

    // Messages: a refused formula, a refused field, and a tool without a function.
    QStringList MessageTexts() {
        fx.catcher.Clear();
        WithModalDialogs([&] { Command(ID_DRAW_FUNCTION)->trigger(); },
                         [&](QDialog* dialog) {
                             auto* field = dialog->findChild<QLineEdit*>();
                             field->setText("2x");
                             qobject_cast<CTarnwickDialog*>(dialog)->OnOK();
                             field->setText("");
                             qobject_cast<CTarnwickDialog*>(dialog)->OnOK();
                         });
        fx.doc.ClearObjects();
        Settle();
        Command(ID_TOOL_DERIVATIVE)->trigger();
        Settle();
        return fx.messages;
    }

private Q_SLOTS:
    void cleanup() {
        frame.reset();
        translations.reset();
        fx.Reset();
    }

    void englishLeavesNoChineseAndCutsNothingOff() {
        StartIn(Language::English);
        AddEveryKind();
        QStringList cut;
        QList<CShown> shown = WindowTexts();
        shown += DialogTexts(cut);
        QStringList chinese;
        for (const CShown& text : shown) {
            // The language menu names Chinese in Chinese, so that its readers find it.
            if (HasChinese(text.text) && text.text != QStringLiteral("中文")) {
                chinese << text.where + ": " + text.text;
            }
        }
        for (const QString& message : MessageTexts()) {
            if (HasChinese(message)) {
                chinese << "message: " + message;
            }
        }
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join('\n')));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        // The walk saw the texts it should have: a sample of them in English.
        QStringList all;
        for (const CShown& text : shown) {
            all << text.text;
        }
        for (const char* expected : {"File", "Plot Function...", "Coordinate Settings...", "Ready",
                                     "Cancel", "Function", "Vector", "Table of Values",
                                     "Expression", "Standard", "Classic", "Legend", "Scale:"}) {
            QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
        }
    }

    void englishMessagesAndUndoTexts() {
        StartIn(Language::English);
        const QStringList messages = MessageTexts();
        QCOMPARE(messages, (QStringList{"Error in the formula: Missing operator!",
                                        "Please enter a function!", "Plot a function first."}));
        fx.AddFunction("sin(x)");
        Settle();
        QCOMPARE(Command(ID_EDIT_UNDO)->text(), QString("Undo Add sin(x)"));
        QCOMPARE(frame->windowTitle(), frame->windowTitle().section(" - ", 0, 0) + " - Untitled*");
    }

    void chineseIsTodaysTexts() {
        StartIn(Language::Chinese);
        AddEveryKind();
        QStringList cut;
        QList<CShown> shown = WindowTexts();
        shown += DialogTexts(cut);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
        QStringList all;
        for (const CShown& text : shown) {
            all << text.text;
        }
        for (const char* expected :
             {"文件", "平面直角坐标系", "绘制一元单值函数图像...", "坐标环境设置...", "就绪",
              "确定", "取消", "一元单值函数", "向量", "积分面积", "数值表", "表达式",
              "平面曲线 => 绘制一元单值函数图像", "标准方程（一般方程太麻烦，先不考虑）",
              "语言 / Language", "English"}) {
            QVERIFY2(all.contains(QString::fromUtf8(expected)), expected);
        }
        QCOMPARE(MessageTexts(), (QStringList{"解析式出错！C++异常 => 缺少运算符！",
                                              "请输入一个函数表达式！", "请先绘制一个函数图像。"}));
    }

    // Qt's own dialogs speak the program's language: the file dialog has Chinese texts in
    // Chinese and none in English.
    void qtsOwnDialogsFollowTheLanguage() {
        for (const Language language : {Language::Chinese, Language::English}) {
            StartIn(language);
            QList<CShown> shown;
            WithModalDialogs([&] { Command(ID_LOAD_DATA)->trigger(); },
                             [&](QDialog* dialog) {
                                 QVERIFY(qobject_cast<QFileDialog*>(dialog) != nullptr);
                                 AddWidgetTexts(dialog, shown);
                             });
            const bool chinese = std::any_of(shown.begin(), shown.end(),
                                             [](const CShown& s) { return HasChinese(s.text); });
            QCOMPARE(chinese, language == Language::Chinese);
        }
    }

    // The Help menu's choice is kept for the next start and said so, in the language in use;
    // the language in use is the one checked.
    void languageMenuKeepsTheChoice() {
        StartIn(Language::English);
        QMenu* menu = frame->menuBar()->findChild<QMenu*>("languageMenu");
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->title(), QString("Language"));
        const QList<QAction*> choices = menu->actions();
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices[0]->text(), QString::fromUtf8("中文"));
        QVERIFY(choices[1]->isChecked());
        fx.catcher.Clear();
        choices[0]->trigger();
        QCOMPARE(SavedLanguage(), std::optional<Language>(Language::Chinese));
        QCOMPARE(fx.messages,
                 QStringList{"Tarnwick will use the chosen language the next time it starts."});
        fx.catcher.Clear();
        choices[1]->trigger();  // back to the language in use: nothing to say
        QCOMPARE(SavedLanguage(), std::optional<Language>(Language::English));
        QVERIFY(fx.messages.isEmpty());
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
