// The numbers of the program's commands: menu items, toolbar buttons and accelerators ask
// for their work by these ids.
#pragma once

enum CommandId : int {
    // The program's own commands.
    ID_COORD_SETTINGS = 32772,   // "坐标环境设置..."
    ID_DRAW_FUNCTION = 32776,    // "绘制一元单值函数图像..."
    ID_CLEAR_PICTURE = 32777,    // "清除图像"
    ID_DRAW_PARAM = 32778,       // "绘制一元参数方程图像..."
    ID_DRAW_PARAM3D = 32781,     // "三维参数方程..."
    ID_TRUE_3D = 32782,          // "真3D参数方程...", never enabled
    ID_DRAW_CONIC = 32788,       // "圆锥曲线..." / "二次圆锥曲线..."
    ID_EXPRESSION_LIST = 32789,  // "表达式列表..."
    ID_DELETE_OBJECT = 32790,    // "删除"
    ID_MODIFY_OBJECT = 32791,    // "修改"
    ID_SAVE_PICTURE = 32793,     // "保存图像..."
    ID_DRAW_VECTOR = 32797,      // "绘制平面向量..."
    ID_DRAW_POLAR = 32798,       // "绘制平面极坐标曲线..."
    ID_GAME_BLOCKS = 32825,      // "3D 俄罗斯方块"
    ID_LOAD_DATA = 32830,        // "加载数据文件..."
    // The tools menu.
    ID_TOOL_DERIVATIVE = 32840,     // "绘制导函数": of a function chosen from the list
    ID_DERIVE_OBJECT = 32841,       // "绘制导函数": of the function under the mouse
    ID_TOOL_INTERSECTIONS = 32842,  // "标出交点", checkable
    ID_TOOL_TRACE = 32843,          // "跟踪", checkable
    ID_TOOL_TABLE = 32844,          // "数值表..."
    ID_TOOL_AREA = 32845,           // "积分面积..."

    // The framework's standard commands.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT = 57607,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
};

// The menus asked for by id: the view's context menus.
enum MenuId : int {
    IDR_OBJECT_MENU = 141,  // for the object under the mouse: delete, modify, derivative
    IDR_VIEW_MENU = 145,    // for empty space: the drawing commands
};
