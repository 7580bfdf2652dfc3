/*
 * Builds one disabled QAction per entry of a fixed text table. Each action is keyed by its command
 * id and carries that id as its data and object name. SetHandler connects a handler to an action's
 * triggered signal and enables it, at most once per id. Alias makes further actions that forward
 * to a command's action and copy its enabled state whenever it changes. The table owns its actions
 * as their Qt parent, while each alias belongs to the parent its caller passes.
 */
#include "shell/CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>

#include "shell/CommandIds.h"
#include "shell/Icons.h"

namespace {

// The menu text, the status-bar prompt, the tooltip and the accelerators of a command.
// Only the framework's standard commands have a prompt and a tooltip.
struct CCommandText {
    int id;
    // Texts are source strings in the CommandTable translation context. An empty string means
    // none, and Translated turns it into an empty QString without a lookup.
    const char* text;
    const char* prompt;
    const char* tip;
    // setShortcuts treats the first sequence as the primary one, the one menus show beside the
    // text.
    QList<QKeySequence> keys;
};

// QT_TRANSLATE_NOOP only marks strings for the translation tools and yields the pointer unchanged.
// So the table holds source texts, and translation happens when the actions are made.
// ID_TOOL_DERIVATIVE and ID_DERIVE_OBJECT share one text but stay two actions because their ids
// differ.
QList<CCommandText> CommandTexts() {
    using K = QKeySequence;
    return {
        {ID_COORD_SETTINGS, QT_TRANSLATE_NOOP("CommandTable", "坐标环境设置..."), "", "", {}},
        {ID_DRAW_FUNCTION,
         QT_TRANSLATE_NOOP("CommandTable", "绘制一元单值函数图像..."),
         "",
         "",
         {}},
        {ID_CLEAR_PICTURE, QT_TRANSLATE_NOOP("CommandTable", "清除图像"), "", "", {}},
        {ID_DRAW_PARAM, QT_TRANSLATE_NOOP("CommandTable", "绘制一元参数方程图像..."), "", "", {}},
        {ID_DRAW_PARAM3D, QT_TRANSLATE_NOOP("CommandTable", "三维参数方程..."), "", "", {}},
        {ID_TRUE_3D, QT_TRANSLATE_NOOP("CommandTable", "真3D参数方程..."), "", "", {}},
        {ID_DRAW_CONIC, QT_TRANSLATE_NOOP("CommandTable", "圆锥曲线..."), "", "", {}},
        {ID_EXPRESSION_LIST, QT_TRANSLATE_NOOP("CommandTable", "表达式列表..."), "", "", {}},
        {ID_DELETE_OBJECT, QT_TRANSLATE_NOOP("CommandTable", "删除"), "", "", {}},
        {ID_MODIFY_OBJECT, QT_TRANSLATE_NOOP("CommandTable", "修改"), "", "", {}},
        {ID_SAVE_PICTURE, QT_TRANSLATE_NOOP("CommandTable", "保存图像..."), "", "", {}},
        {ID_DRAW_VECTOR, QT_TRANSLATE_NOOP("CommandTable", "绘制平面向量..."), "", "", {}},
        {ID_DRAW_POLAR, QT_TRANSLATE_NOOP("CommandTable", "绘制平面极坐标曲线..."), "", "", {}},
        {ID_GAME_BLOCKS, QT_TRANSLATE_NOOP("CommandTable", "3D 俄罗斯方块"), "", "", {}},
        {ID_LOAD_DATA, QT_TRANSLATE_NOOP("CommandTable", "加载数据文件..."), "", "", {}},
        {ID_TOOL_DERIVATIVE, QT_TRANSLATE_NOOP("CommandTable", "绘制导函数"), "", "", {}},
        {ID_DERIVE_OBJECT, QT_TRANSLATE_NOOP("CommandTable", "绘制导函数"), "", "", {}},
        {ID_TOOL_INTERSECTIONS, QT_TRANSLATE_NOOP("CommandTable", "标出交点"), "", "", {}},
        {ID_TOOL_TRACE, QT_TRANSLATE_NOOP("CommandTable", "跟踪"), "", "", {}},
        {ID_TOOL_TABLE, QT_TRANSLATE_NOOP("CommandTable", "数值表..."), "", "", {}},
        {ID_TOOL_AREA, QT_TRANSLATE_NOOP("CommandTable", "积分面积..."), "", "", {}},
        {ID_FILE_NEW,
         QT_TRANSLATE_NOOP("CommandTable", "新建"),
         QT_TRANSLATE_NOOP("CommandTable", "建立新文档"),
         QT_TRANSLATE_NOOP("CommandTable", "新建"),
         {K(Qt::CTRL | Qt::Key_N)}},
        {ID_FILE_OPEN,
         QT_TRANSLATE_NOOP("CommandTable", "打开..."),
         QT_TRANSLATE_NOOP("CommandTable", "打开一个现有文档"),
         QT_TRANSLATE_NOOP("CommandTable", "打开"),
         {K(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE,
         QT_TRANSLATE_NOOP("CommandTable", "保存"),
         "",
         "",
         {K(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_SAVE_AS,
         QT_TRANSLATE_NOOP("CommandTable", "另存为..."),
         "",
         "",
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {ID_FILE_PRINT,
         QT_TRANSLATE_NOOP("CommandTable", "打印..."),
         QT_TRANSLATE_NOOP("CommandTable", "打印活动文档"),
         QT_TRANSLATE_NOOP("CommandTable", "打印"),
         {K(Qt::CTRL | Qt::Key_P)}},
        {ID_EDIT_COPY,
         QT_TRANSLATE_NOOP("CommandTable", "复制"),
         QT_TRANSLATE_NOOP("CommandTable", "复制被选对象并将其置于剪贴板上"),
         QT_TRANSLATE_NOOP("CommandTable", "复制"),
         {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_CUT,
         QT_TRANSLATE_NOOP("CommandTable", "剪切"),
         QT_TRANSLATE_NOOP("CommandTable", "剪切被选对象并将其置于剪贴板上"),
         QT_TRANSLATE_NOOP("CommandTable", "剪切"),
         {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_PASTE,
         QT_TRANSLATE_NOOP("CommandTable", "粘贴"),
         QT_TRANSLATE_NOOP("CommandTable", "插入剪贴板内容"),
         QT_TRANSLATE_NOOP("CommandTable", "粘贴"),
         {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_EDIT_UNDO,
         QT_TRANSLATE_NOOP("CommandTable", "撤销"),
         "",
         "",
         {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace)}},
        {ID_EDIT_REDO,
         QT_TRANSLATE_NOOP("CommandTable", "重做"),
         "",
         "",
         {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {ID_APP_ABOUT,
         QT_TRANSLATE_NOOP("CommandTable", "关于Tarnwick..."),
         QT_TRANSLATE_NOOP("CommandTable", "显示程序信息，版本号和版权"),
         QT_TRANSLATE_NOOP("CommandTable", "关于"),
         {}},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("CommandTable", "退出"), "", "", {}},
        {ID_NEXT_PANE, QT_TRANSLATE_NOOP("CommandTable", "下一窗格"), "", "", {K(Qt::Key_F6)}},
        {ID_PREV_PANE,
         QT_TRANSLATE_NOOP("CommandTable", "前一窗格"),
         "",
         "",
         {K(Qt::SHIFT | Qt::Key_F6)}},
    };
}

// Only non-empty texts are looked up; an empty one stays empty, so the action gets no prompt or
// tooltip.
QString Translated(const char* text) {
    return *text != '\0' ? QCoreApplication::translate("CommandTable", text) : QString();
}

}  // namespace

CCommandTable::CCommandTable(QObject* parent) : QObject(parent) {
    for (const CCommandText& command : CommandTexts()) {
        // Parented to the table, each action is deleted together with it.
        auto* action = new QAction(Translated(command.text), this);
        // The name is "command" followed by the id, e.g. "command57601" for ID_FILE_OPEN, so an
        // action can be found by name.
        action->setObjectName(QStringLiteral("command%1").arg(command.id));
        action->setData(command.id);
        action->setStatusTip(Translated(command.prompt));
        action->setToolTip(Translated(command.tip));
        action->setShortcuts(command.keys);
        action->setIcon(CommandIcon(command.id));
        // Icons appear on toolbars but not beside menu texts.
        action->setIconVisibleInMenu(false);
        action->setEnabled(false);  // until its handler is connected
        // Keyed in a std::map, so an id listed twice would keep only its last action.
        actions[command.id] = action;
        // withToolTip holds only ids whose tip text is non-empty; in the table each of these also
        // has a prompt.
        if (*command.tip != '\0') {
            withToolTip.insert(command.id);
        }
    }
}

// Null for an id not in the table; SetHandler and Alias both depend on that.
QAction* CCommandTable::Action(int id) const {
    const auto it = actions.find(id);
    return it != actions.end() ? it->second : nullptr;
}

void CCommandTable::SetHandler(int id, std::function<void()> handler) {
    QAction* action = Action(id);
    // An unknown id is ignored, and so is every handler after the first: the first connection
    // stays and the action is never connected twice.
    if (action == nullptr || HasHandler(id)) {
        return;
    }
    QObject::connect(action, &QAction::triggered, this,
                     [handler = std::move(handler)] { handler(); });
    // handled only ever stores true, and HasHandler tests presence, not the value.
    handled[id] = true;
    action->setEnabled(true);
}

bool CCommandTable::HasHandler(int id) const {
    return handled.count(id) != 0;
}

QAction* CCommandTable::Alias(int id, const QString& text, QObject* parent) {
    QAction* command = Action(id);
    auto* alias = new QAction(text, parent);
    alias->setData(id);
    // For an unknown id the alias is still made, disabled and connected to nothing, so a menu can
    // show it greyed out.
    if (command == nullptr) {
        alias->setEnabled(false);
        return alias;
    }
    alias->setStatusTip(command->statusTip());
    // The alias starts from the command's current state. changed fires for any property change of
    // the command, and the lambda copies only the enabled flag, so a handler connected later
    // enables every alias too.
    alias->setEnabled(command->isEnabled());
    // Triggering the alias triggers the command's action, which runs its handler; the connection
    // ends when either action is destroyed.
    QObject::connect(alias, &QAction::triggered, command, &QAction::trigger);
    QObject::connect(command, &QAction::changed, alias,
                     [alias, command] { alias->setEnabled(command->isEnabled()); });
    return alias;
}

// Iterating the map gives the actions in ascending id order, so the program's own commands come
// before the framework's.
QList<QAction*> CCommandTable::Actions() const {
    QList<QAction*> result;
    for (const auto& [id, action] : actions) {
        result.append(action);
    }
    return result;
}
