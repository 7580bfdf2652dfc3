/*
 * Builds the program's menus from the command table: the menu bar, and the two context menus the
 * view pops up, one over empty space and one over an object. Each entry is the action the table
 * returns for a command id, so the menus hold no handlers of their own. The two context menus are
 * owned by the widget passed in. The menu bar builder returns the few menus and actions the frame
 * changes later.
 */
#include "shell/Menus.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "shell/CommandIds.h"
#include "shell/CommandTable.h"

namespace {

// The menu texts are marked where they are written and translated here.
QString Text(const char* utf8) {
    // The context "Menus" must match the one given to QT_TRANSLATE_NOOP where each text is
    // written, or the lookup finds no translation and the source text is shown.
    return QCoreApplication::translate("Menus", utf8);
}

// Adds a translated top-level menu to the bar and gives it an ASCII object name, read as Latin-1,
// that does not change with the language in use.
QMenu* Popup(QMenuBar* bar, const char* title, const char* name) {
    QMenu* menu = bar->addMenu(Text(title));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

CMenuBarParts BuildMenuBar(QMenuBar* bar, CCommandTable& commands) {
    CMenuBarParts parts;
    QMenu* file = Popup(bar, QT_TRANSLATE_NOOP("Menus", "文件"), "fileMenu");
    file->addAction(commands.Action(ID_FILE_NEW));
    file->addAction(commands.Action(ID_FILE_OPEN));
    file->addAction(commands.Action(ID_FILE_SAVE));
    file->addAction(commands.Action(ID_FILE_SAVE_AS));
    file->addSeparator();
    file->addAction(commands.Action(ID_EXPRESSION_LIST));
    file->addAction(commands.Action(ID_SAVE_PICTURE));
    file->addAction(commands.Action(ID_CLEAR_PICTURE));
    parts.file = file;
    // The frame inserts the recent-file actions before this separator, so they land between the
    // clear-picture command and the exit command; moving this line moves where they appear.
    parts.recentFilesEnd = file->addSeparator();
    file->addAction(commands.Action(ID_APP_EXIT));

    QMenu* edit = Popup(bar, QT_TRANSLATE_NOOP("Menus", "编辑"), "editMenu");
    edit->addAction(commands.Action(ID_EDIT_UNDO));
    edit->addAction(commands.Action(ID_EDIT_REDO));
    edit->addSeparator();
    edit->addAction(commands.Action(ID_EDIT_CUT));
    edit->addAction(commands.Action(ID_EDIT_COPY));
    edit->addAction(commands.Action(ID_EDIT_PASTE));

    // Filled by the style commands, which own its actions.
    parts.style = bar->addMenu(Text(QT_TRANSLATE_NOOP("Menus", "视图")));
    parts.style->setObjectName(QStringLiteral("styleMenu"));

    QMenu* tools = Popup(bar, QT_TRANSLATE_NOOP("Menus", "工具"), "toolsMenu");
    tools->addAction(commands.Action(ID_TOOL_DERIVATIVE));
    tools->addAction(commands.Action(ID_TOOL_TABLE));
    tools->addAction(commands.Action(ID_TOOL_AREA));
    tools->addSeparator();
    tools->addAction(commands.Action(ID_TOOL_INTERSECTIONS));
    tools->addAction(commands.Action(ID_TOOL_TRACE));

    QMenu* plane = Popup(bar, QT_TRANSLATE_NOOP("Menus", "平面直角坐标系"), "planeMenu");
    plane->addAction(commands.Action(ID_DRAW_FUNCTION));
    plane->addAction(commands.Action(ID_DRAW_PARAM));
    plane->addAction(commands.Action(ID_LOAD_DATA));
    // The submenu holds only the conic command; the vector and coordinate-settings commands follow
    // it in the plane menu itself.
    QMenu* other = plane->addMenu(Text(QT_TRANSLATE_NOOP("Menus", "其它曲线图像")));
    other->addAction(commands.Action(ID_DRAW_CONIC));
    plane->addAction(commands.Action(ID_DRAW_VECTOR));
    plane->addAction(commands.Action(ID_COORD_SETTINGS));

    QMenu* polar = Popup(bar, QT_TRANSLATE_NOOP("Menus", "平面极坐标系"), "polarMenu");
    polar->addAction(commands.Action(ID_DRAW_POLAR));

    QMenu* space = Popup(bar, QT_TRANSLATE_NOOP("Menus", "三维坐标系（测试）"), "spaceMenu");
    space->addAction(commands.Action(ID_DRAW_PARAM3D));
    space->addAction(commands.Action(ID_TRUE_3D));

    QMenu* games = Popup(bar, QT_TRANSLATE_NOOP("Menus", "游戏"), "gameMenu");
    games->addAction(commands.Action(ID_GAME_BLOCKS));

    QMenu* help = Popup(bar, QT_TRANSLATE_NOOP("Menus", "帮助"), "helpMenu");
    help->addAction(commands.Action(ID_APP_ABOUT));
    help->addSeparator();
    // Bilingual, so that a reader of either language finds it.
    QMenu* language = help->addMenu(Text(QT_TRANSLATE_NOOP("Menus", "语言 / Language")));
    language->setObjectName(QStringLiteral("languageMenu"));
    // The group is parented to the language menu, which deletes it. A group is exclusive by
    // default, so at most one of the two can be checked; neither is checked here.
    auto* languages = new QActionGroup(language);
    // The language names bypass Text, so each stays in its own language whichever translation is
    // loaded.
    parts.chinese = languages->addAction(QStringLiteral("中文"));
    parts.english = languages->addAction(QStringLiteral("English"));
    // Exclusion applies only to checkable actions, and adding an action to a group does not put it
    // in a menu, so both steps are needed for each action.
    for (QAction* action : languages->actions()) {
        action->setCheckable(true);
        language->addAction(action);
    }
    return parts;
}

QMenu* BuildViewMenu(CCommandTable& commands, QWidget* parent) {
    // Owned by `parent`, and popped up by the caller; it has the same title as the object menu.
    auto* menu = new QMenu(Text(QT_TRANSLATE_NOOP("Menus", "操作")), parent);
    menu->setObjectName(QStringLiteral("viewMenu"));
    menu->addAction(commands.Action(ID_DRAW_FUNCTION));
    menu->addAction(commands.Action(ID_DRAW_PARAM));
    QMenu* other = menu->addMenu(Text(QT_TRANSLATE_NOOP("Menus", "其它曲线图像特别支持")));
    // An alias is used rather than the conic action itself, so this entry can carry its own text;
    // the alias is parented to the submenu that shows it.
    other->addAction(
        commands.Alias(ID_DRAW_CONIC, Text(QT_TRANSLATE_NOOP("Menus", "二次圆锥曲线...")), other));
    menu->addAction(commands.Action(ID_DRAW_VECTOR));
    menu->addAction(commands.Action(ID_COORD_SETTINGS));
    menu->addSeparator();
    menu->addAction(commands.Action(ID_EXPRESSION_LIST));
    menu->addAction(commands.Action(ID_SAVE_PICTURE));
    menu->addAction(commands.Action(ID_CLEAR_PICTURE));
    menu->addSeparator();
    menu->addAction(commands.Action(ID_DRAW_POLAR));
    return menu;
}

QMenu* BuildObjectMenu(CCommandTable& commands, QWidget* parent) {
    auto* menu = new QMenu(Text(QT_TRANSLATE_NOOP("Menus", "操作")), parent);
    menu->setObjectName(QStringLiteral("objectMenu"));
    menu->addAction(commands.Action(ID_DELETE_OBJECT));
    menu->addAction(commands.Action(ID_MODIFY_OBJECT));
    menu->addAction(commands.Action(ID_DERIVE_OBJECT));  // shown for functions only
    return menu;
}
