/*
 * Connects the tool commands of the command table to their handlers and keeps two menu states in
 * step: the intersections check follows the document's display options, and the object menu's
 * derive item shows only over a function curve. Derivatives from either menu go through
 * AddDerivative, which adds the curve and then stops a running game.
 */
#include "shell/ToolCommands.h"

#include <QAction>
#include <QMenu>

#include "curves/ObjectRow.h"
#include "expr/TextError.h"
#include "games/GameHost.h"
#include "plot/ColorText.h"
#include "plot/DerivativeInput.h"
#include "plot/GraphEnvironment.h"
#include "shell/AreaDlg.h"
#include "shell/CommandIds.h"
#include "shell/CommandTable.h"
#include "shell/Document.h"
#include "shell/FunctionChoice.h"
#include "shell/MessageBox.h"
#include "shell/ShellGlobals.h"
#include "shell/TarnwickView.h"
#include "shell/ValueTableDlg.h"

CToolCommands::CToolCommands(CTarnwickDoc& doc, CCommandTable& table, CTarnwickView& toolView,
                             QMenu& objectMenu, CGameHost& host, QWidget* parentWindow)
    : QObject(parentWindow),
      document(doc),
      commands(table),
      view(toolView),
      gameHost(host),
      window(parentWindow) {
    // Both commands are toggles; their handlers read the check state the click has just set.
    commands.Action(ID_TOOL_INTERSECTIONS)->setCheckable(true);
    commands.Action(ID_TOOL_TRACE)->setCheckable(true);
    commands.SetHandler(ID_TOOL_DERIVATIVE, [this] { OnDerivative(); });
    commands.SetHandler(ID_DERIVE_OBJECT, [this] { OnDeriveObject(); });
    commands.SetHandler(ID_TOOL_INTERSECTIONS, [this] { OnIntersections(); });
    commands.SetHandler(ID_TOOL_TRACE, [this] { OnTrace(); });
    commands.SetHandler(ID_TOOL_TABLE, [this] { OnValueTable(); });
    commands.SetHandler(ID_TOOL_AREA, [this] { OnArea(); });

    // The check follows the graph: a document opened with intersections shows them checked.
    auto followDisplay = [this] {
        commands.Action(ID_TOOL_INTERSECTIONS)
            ->setChecked(theEnvironment.DisplayOptions().intersections);
    };
    connect(&document, &CTarnwickDoc::DisplayOptionsChanged, this, followDisplay);
    // Run once now as well, so the check matches display options set before the first change
    // signal.
    followDisplay();
    connect(&objectMenu, &QMenu::aboutToShow, this, &CToolCommands::UpdateObjectMenu);
}

void CToolCommands::UpdateObjectMenu() {
    const HitEntry* entry = view.HoverEntry();
    // A null entry, with nothing under the pointer, hides the item too.
    const bool function = entry != nullptr && entry->object->Kind() == PlotType::Function;
    commands.Action(ID_DERIVE_OBJECT)->setVisible(function);
}

void CToolCommands::AddDerivative(const COrvImageFunction& function) {
    // A colour no listed curve has, so that f' is told from f and the others at a glance.
    std::vector<COLORREF> taken;
    for (const auto& object : theEnvironment.Objects()) {
        const std::string color = DescribeObject(*object).color;
        // Objects with an empty colour text add nothing to the taken list.
        if (!color.empty()) {
            taken.push_back(ParseColorText(color));
        }
    }
    try {
        document.AddObject(BuildDerivative(function.Formula(), DerivativeColorText(taken)));
    } catch (const CTextError& e) {
        ShowMessage(window, QString::fromStdString(e.Text()));
        // Returning here skips StopGame, so a refused derivative leaves a running game alone.
        return;
    }
    gameHost.StopGame();  // as every drawing command does once it has drawn
}

void CToolCommands::OnDerivative() {
    if (const COrvImageFunction* f = ChooseFunction(document, tr("绘制导函数"), window)) {
        AddDerivative(*f);
    }
}

void CToolCommands::OnDeriveObject() {
    const HitEntry* entry = view.HoverEntry();
    // The kind is checked again at the click, and the static_cast relies on this check.
    if (entry != nullptr && entry->object->Kind() == PlotType::Function) {
        AddDerivative(static_cast<const COrvImageFunction&>(*entry->object));
    }
}

void CToolCommands::OnIntersections() {
    CDisplayOptions display = theEnvironment.DisplayOptions();
    // The click has already toggled the check; every other display option is copied unchanged.
    display.intersections = commands.Action(ID_TOOL_INTERSECTIONS)->isChecked();
    document.SetDisplayOptions(display);
}

void CToolCommands::OnTrace() {
    view.SetTracing(commands.Action(ID_TOOL_TRACE)->isChecked());
}

void CToolCommands::OnValueTable() {
    CValueTableDlg dlg(document, window);
    dlg.exec();
}

void CToolCommands::OnArea() {
    CAreaDlg dlg(document, window);
    // Only an accepted area dialog stops the game; cancelling leaves it running.
    if (dlg.exec() == QDialog::Accepted) {
        gameHost.StopGame();
    }
}
