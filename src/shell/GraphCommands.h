// The undoable changes of the graph, for the document's undo stack: objects added, removed
// or replaced (the dialogs, the list, the view's delete, loading data, paste, clear) and the
// settings dialog's change. Pan and zoom are not undone.
#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <memory>
#include <vector>

#include "plot/ViewSettings.h"

class COrvImageObject;

// What the commands do after every change: the views repaint.
using ChangeNotice = std::function<void()>;

// Removes `removed` (listed objects) and then adds `added` (new ones; an object equal to a
// listed one is dropped, as AddObject does). Undo takes the added objects out and puts the
// removed ones back where they stood; redo does it again with the very same objects.
class CObjectsCommand : public QUndoCommand {
public:
    CObjectsCommand(const QString& text, std::vector<COrvImageObject*> removed,
                    std::vector<std::unique_ptr<COrvImageObject>> added, ChangeNotice notice);
    ~CObjectsCommand() override;

    void redo() override;
    void undo() override;

    // True when redo changed nothing (nothing removed, every object dropped as a duplicate).
    bool ChangedNothing() const;

private:
    struct CRemoved {
        COrvImageObject* object;
        std::size_t position = 0;
        std::unique_ptr<COrvImageObject> held;  // while it is out of the list
    };

    std::vector<CRemoved> removed;
    // Owned while out of the list: before the first redo (in the order given) and after an
    // undo (oldest first).
    std::vector<std::unique_ptr<COrvImageObject>> toAdd;
    std::vector<COrvImageObject*> listedAdded;
    bool firstRedo = true;
    ChangeNotice notice;
};

// The settings dialog's change of the six view settings.
class CSettingsCommand : public QUndoCommand {
public:
    CSettingsCommand(const CViewSettings& before, const CViewSettings& after, ChangeNotice notice);

    void redo() override;
    void undo() override;

private:
    CViewSettings before;
    CViewSettings after;
    ChangeNotice notice;
};

// The short name of an object in command texts: "sin(x)", "x = cos(t), y = sin(t)", "v".
QString ObjectCaption(const COrvImageObject& object);
