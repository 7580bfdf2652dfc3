#include "shell/GraphCommands.h"

#include <QCoreApplication>
#include <algorithm>

#include "curves/ObjectRow.h"
#include "plot/FunctionCurve.h"
#include "plot/GraphEnvironment.h"
#include "shell/ShellGlobals.h"

namespace {

constexpr qsizetype kCaptionLength = 40;  // longer captions would widen the menu

}  // namespace

QString ObjectCaption(const COrvImageObject& object) {
    QString caption =
        object.Kind() == PlotType::Function
            ? QString::fromStdString(static_cast<const COrvImageFunction&>(object).Formula())
            : QString::fromStdString(DescribeObject(object, RowTexts::Translated).expression);
    if (caption.size() > kCaptionLength) {
        caption = caption.left(kCaptionLength - 1) + QChar(0x2026);
    }
    return caption;
}

CObjectsCommand::CObjectsCommand(const QString& text, std::vector<COrvImageObject*> toRemove,
                                 std::vector<std::unique_ptr<COrvImageObject>> added,
                                 ChangeNotice changeNotice)
    : QUndoCommand(text), toAdd(std::move(added)), notice(std::move(changeNotice)) {
    for (COrvImageObject* object : toRemove) {
        removed.push_back({object, 0, nullptr});
    }
}

CObjectsCommand::~CObjectsCommand() = default;

void CObjectsCommand::redo() {
    // Every position is taken in the list as it stands before anything goes, so that undo,
    // putting them back in ascending order, rebuilds that list.
    for (CRemoved& r : removed) {
        r.position = theEnvironment.PositionOf(r.object);
    }
    for (CRemoved& r : removed) {
        r.held = theEnvironment.TakeObject(r.object);
    }
    if (firstRedo) {
        firstRedo = false;
        for (auto& object : toAdd) {
            COrvImageObject* mine = object.get();
            COrvImageObject* listed = theEnvironment.AddObject(std::move(object));
            if (listed == mine) {
                listedAdded.insert(listedAdded.begin(), listed);
            }
        }
        toAdd.clear();
        // Nothing to undo: the undo stack drops the command.
        setObsolete(ChangedNothing());
    } else {
        // The same objects go back on top, oldest first, as they were added.
        for (auto& object : toAdd) {
            theEnvironment.InsertObject(0, std::move(object));
        }
        toAdd.clear();
    }
    if (notice) {
        notice();
    }
}

void CObjectsCommand::undo() {
    // listedAdded is newest first: after taking them all, toAdd holds them oldest first.
    for (auto it = listedAdded.rbegin(); it != listedAdded.rend(); ++it) {
        toAdd.push_back(theEnvironment.TakeObject(*it));
    }
    std::vector<CRemoved*> order;
    for (CRemoved& r : removed) {
        order.push_back(&r);
    }
    std::sort(order.begin(), order.end(),
              [](const CRemoved* a, const CRemoved* b) { return a->position < b->position; });
    for (CRemoved* r : order) {
        if (r->held) {
            theEnvironment.InsertObject(r->position, std::move(r->held));
        }
    }
    if (notice) {
        notice();
    }
}

bool CObjectsCommand::ChangedNothing() const {
    return removed.empty() && listedAdded.empty();
}

CSettingsCommand::CSettingsCommand(const CViewSettings& previous, const CViewSettings& next,
                                   ChangeNotice changeNotice)
    : QUndoCommand(QCoreApplication::translate("GraphCommands", "坐标系设置")),
      before(previous),
      after(next),
      notice(std::move(changeNotice)) {}

void CSettingsCommand::redo() {
    ApplyViewSettings(after);
    if (notice) {
        notice();
    }
}

void CSettingsCommand::undo() {
    ApplyViewSettings(before);
    if (notice) {
        notice();
    }
}
