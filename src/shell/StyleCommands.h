// The "视图" menu: the picture's style, classic or clear, and the legend. Both go into the
// graph's display options; the last style chosen is kept with QSettings for new graphs.
#pragma once

#include <QObject>

#include "plot/DisplayOptions.h"

class CTarnwickDoc;
class QAction;
class QMenu;

class CStyleCommands : public QObject {
    Q_OBJECT
public:
    // Fills `menu` with the commands; the graph of `doc` gets the style kept from last time
    // when it has none of its own yet.
    CStyleCommands(CTarnwickDoc& doc, QMenu& menu, QObject* parent = nullptr);

    QAction* ClassicAction() const { return classic; }
    QAction* ClearAction() const { return clear; }
    QAction* LegendAction() const { return legend; }

    // The style new graphs start with: the one chosen last.
    static PictureStyle RememberedStyle();

private:
    void OnStyle(PictureStyle style);
    void OnLegend(bool on);
    void FollowDisplay();

    CTarnwickDoc& document;
    QAction* classic = nullptr;
    QAction* clear = nullptr;
    QAction* legend = nullptr;
};
