/*
 * Builds the style and legend menu items and keeps their checks in step with the environment's
 * display options. Each command updates the options through the document, and FollowDisplay,
 * connected to the document's DisplayOptionsChanged, re-reads them. The chosen style is also
 * written to QSettings, which RememberedStyle reads.
 */
#include "shell/StyleCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>

#include "plot/GraphEnvironment.h"
#include "shell/Document.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr char kStyleKey[] = "display/style";

}  // namespace

CStyleCommands::CStyleCommands(CTarnwickDoc& doc, QMenu& menu, QObject* parent)
    : QObject(parent), document(doc) {
    // The exclusive group makes checking one style uncheck the other; the legend stays outside it
    // as an independent toggle.
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    classic = menu.addAction(tr("经典"));
    clear = menu.addAction(tr("清晰"));
    for (QAction* action : {classic, clear}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    menu.addSeparator();
    legend = menu.addAction(tr("图例"));
    legend->setCheckable(true);
    connect(classic, &QAction::triggered, this, [this] { OnStyle(PictureStyle::Classic); });
    connect(clear, &QAction::triggered, this, [this] { OnStyle(PictureStyle::Clear); });
    connect(legend, &QAction::triggered, this, &CStyleCommands::OnLegend);
    connect(&document, &CTarnwickDoc::DisplayOptionsChanged, this, &CStyleCommands::FollowDisplay);

    // A graph nobody has drawn in yet starts in the style chosen last; it is no change of
    // the graph to save.
    if (theEnvironment.Objects().empty()) {
        // The options are changed on the environment directly, not through the document.
        CDisplayOptions display = theEnvironment.DisplayOptions();
        display.style = RememberedStyle();
        theEnvironment.SetDisplayOptions(display);
    }
    FollowDisplay();
}

PictureStyle CStyleCommands::RememberedStyle() {
    // Only the stored text clear selects Clear; a missing or any other value gives Classic.
    return QSettings().value(QLatin1String(kStyleKey)).toString() == QLatin1String("clear")
               ? PictureStyle::Clear
               : PictureStyle::Classic;
}

void CStyleCommands::OnStyle(PictureStyle style) {
    // The choice is stored before it is applied, so it is kept for new graphs even though only
    // this graph's options change.
    QSettings().setValue(QLatin1String(kStyleKey), style == PictureStyle::Clear
                                                       ? QStringLiteral("clear")
                                                       : QStringLiteral("classic"));
    CDisplayOptions display = theEnvironment.DisplayOptions();
    display.style = style;
    document.SetDisplayOptions(display);
}

void CStyleCommands::OnLegend(bool on) {
    CDisplayOptions display = theEnvironment.DisplayOptions();
    display.legend = on;
    document.SetDisplayOptions(display);
}

void CStyleCommands::FollowDisplay() {
    // The checks follow the graph: a document opened in the clear style shows it checked.
    const CDisplayOptions& display = theEnvironment.DisplayOptions();
    (display.style == PictureStyle::Clear ? clear : classic)->setChecked(true);
    legend->setChecked(display.legend);
}
