#include "shell/CommandTable.h"

#include <QAction>
#include <QKeySequence>
#include <QList>

#include "shell/CommandIds.h"
#include "shell/Icons.h"

namespace {

// The menu text, the status-bar prompt, the tooltip and the accelerators of a command.
// Only the framework's standard commands have a prompt and a tooltip.
struct CCommandText {
    int id;
    const char* text;
    const char* prompt;
    const char* tip;
    QList<QKeySequence> keys;
};

QList<CCommandText> CommandTexts() {
    using K = QKeySequence;
    return {
        {ID_COORD_SETTINGS, "坐标环境设置...", "", "", {}},
        {ID_DRAW_FUNCTION, "绘制一元单值函数图像...", "", "", {}},
        {ID_CLEAR_PICTURE, "清除图像", "", "", {}},
        {ID_DRAW_PARAM, "绘制一元参数方程图像...", "", "", {}},
        {ID_DRAW_PARAM3D, "三维参数方程...", "", "", {}},
        {ID_TRUE_3D, "真3D参数方程...", "", "", {}},
        {ID_DRAW_CONIC, "圆锥曲线...", "", "", {}},
        {ID_EXPRESSION_LIST, "表达式列表...", "", "", {}},
        {ID_DELETE_OBJECT, "删除", "", "", {}},
        {ID_MODIFY_OBJECT, "修改", "", "", {}},
        {ID_SAVE_PICTURE, "保存图像...", "", "", {}},
        {ID_DRAW_VECTOR, "绘制平面向量...", "", "", {}},
        {ID_DRAW_POLAR, "绘制平面极坐标曲线...", "", "", {}},
        {ID_GAME_BLOCKS, "3D 俄罗斯方块", "", "", {}},
        {ID_LOAD_DATA, "加载数据文件...", "", "", {}},
        {ID_TOOL_DERIVATIVE, "绘制导函数", "", "", {}},
        {ID_DERIVE_OBJECT, "绘制导函数", "", "", {}},
        {ID_TOOL_INTERSECTIONS, "标出交点", "", "", {}},
        {ID_TOOL_TRACE, "跟踪", "", "", {}},
        {ID_TOOL_TABLE, "数值表...", "", "", {}},
        {ID_TOOL_AREA, "积分面积...", "", "", {}},
        {ID_FILE_NEW, "新建", "建立新文档", "新建", {K(Qt::CTRL | Qt::Key_N)}},
        {ID_FILE_OPEN, "打开...", "打开一个现有文档", "打开", {K(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE, "保存", "", "", {K(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_SAVE_AS, "另存为...", "", "", {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {ID_FILE_PRINT, "打印...", "打印活动文档", "打印", {K(Qt::CTRL | Qt::Key_P)}},
        {ID_EDIT_COPY,
         "复制",
         "复制被选对象并将其置于剪贴板上",
         "复制",
         {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
        {ID_EDIT_CUT,
         "剪切",
         "剪切被选对象并将其置于剪贴板上",
         "剪切",
         {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)}},
        {ID_EDIT_PASTE,
         "粘贴",
         "插入剪贴板内容",
         "粘贴",
         {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_EDIT_UNDO, "撤销", "", "", {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace)}},
        {ID_EDIT_REDO,
         "重做",
         "",
         "",
         {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {ID_APP_ABOUT, "关于Tarnwick...", "显示程序信息，版本号和版权", "关于", {}},
        {ID_APP_EXIT, "退出", "", "", {}},
        {ID_NEXT_PANE, "下一窗格", "", "", {K(Qt::Key_F6)}},
        {ID_PREV_PANE, "前一窗格", "", "", {K(Qt::SHIFT | Qt::Key_F6)}},
    };
}

}  // namespace

CCommandTable::CCommandTable(QObject* parent) : QObject(parent) {
    for (const CCommandText& command : CommandTexts()) {
        auto* action = new QAction(QString::fromUtf8(command.text), this);
        action->setObjectName(QStringLiteral("command%1").arg(command.id));
        action->setData(command.id);
        action->setStatusTip(QString::fromUtf8(command.prompt));
        action->setToolTip(QString::fromUtf8(command.tip));
        action->setShortcuts(command.keys);
        action->setIcon(CommandIcon(command.id));
        action->setIconVisibleInMenu(false);
        action->setEnabled(false);  // until its handler is connected
        actions[command.id] = action;
        if (*command.tip != '\0') {
            withToolTip.insert(command.id);
        }
    }
}

QAction* CCommandTable::Action(int id) const {
    const auto it = actions.find(id);
    return it != actions.end() ? it->second : nullptr;
}

void CCommandTable::SetHandler(int id, std::function<void()> handler) {
    QAction* action = Action(id);
    if (action == nullptr || HasHandler(id)) {
        return;
    }
    QObject::connect(action, &QAction::triggered, this,
                     [handler = std::move(handler)] { handler(); });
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
    if (command == nullptr) {
        alias->setEnabled(false);
        return alias;
    }
    alias->setStatusTip(command->statusTip());
    alias->setEnabled(command->isEnabled());
    QObject::connect(alias, &QAction::triggered, command, &QAction::trigger);
    QObject::connect(command, &QAction::changed, alias,
                     [alias, command] { alias->setEnabled(command->isEnabled()); });
    return alias;
}

QList<QAction*> CCommandTable::Actions() const {
    QList<QAction*> result;
    for (const auto& [id, action] : actions) {
        result.append(action);
    }
    return result;
}
