// The menus over the command table: the menu bar, and the view's two context menus.
#pragma once

class CCommandTable;
class QMenu;
class QMenuBar;
class QWidget;

class QAction;

// What the frame changes in the menu bar later: the recent files go into "文件" before
// `recentFilesEnd` (the separator before "退出").
// The picture's style and legend go into `style`, "视图".
struct CMenuBarParts {
    QMenu* file = nullptr;
    QAction* recentFilesEnd = nullptr;
    QMenu* style = nullptr;
    // "帮助 → 语言 / Language": checkable, one of them checked; each names itself in its
    // own language.
    QAction* chinese = nullptr;
    QAction* english = nullptr;
};

// "文件", "编辑", "视图", "工具", "平面直角坐标系", "平面极坐标系", "三维坐标系（测试）", "游戏",
// "帮助" (with the language submenu).
CMenuBarParts BuildMenuBar(QMenuBar* bar, CCommandTable& commands);

// Menu 145, "操作": the drawing commands, for a right click over empty space.
QMenu* BuildViewMenu(CCommandTable& commands, QWidget* parent);

// Menu 141, "操作": delete and modify, and the derivative of a function, for a right click
// over an object.
QMenu* BuildObjectMenu(CCommandTable& commands, QWidget* parent);
