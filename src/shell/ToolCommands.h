// The tools menu's commands ("工具"): the derivative of a function (also from the context
// menu of a function curve), labels at intersections, tracing a curve with the pointer, the
// table of values and the shaded area with its integral.
#pragma once

#include <QObject>

class CCommandTable;
class CGameHost;
class COrvImageFunction;
class CTarnwickDoc;
class CTarnwickView;
class QMenu;
class QWidget;

class CToolCommands : public QObject {
    Q_OBJECT
public:
    // Connects the handlers of the tool commands; `objectMenu` is the view's menu 141, whose
    // "绘制导函数" shows only over a function curve. Dialogs open over `window`.
    CToolCommands(CTarnwickDoc& doc, CCommandTable& commands, CTarnwickView& view,
                  QMenu& objectMenu, CGameHost& gameHost, QWidget* window);

    // "绘制导函数" of the tools menu: of the only function, or of one the user chooses.
    void OnDerivative();
    // "绘制导函数" of menu 141: of the function under the mouse.
    void OnDeriveObject();
    // "标出交点": the check goes into the graph's display options.
    void OnIntersections();
    // "跟踪": the check switches tracing in the view.
    void OnTrace();
    void OnValueTable();
    void OnArea();

    // Adds the derivative of `function` through the document, in a colour no listed curve
    // has; shows the message when it cannot be drawn.
    void AddDerivative(const COrvImageFunction& function);

private:
    // The object menu is about to show: "绘制导函数" only over a function curve.
    void UpdateObjectMenu();

    CTarnwickDoc& document;
    CCommandTable& commands;
    CTarnwickView& view;
    CGameHost& gameHost;
    QWidget* window;
};
