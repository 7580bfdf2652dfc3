// The document: the graph as the user works on it. It is the one place the graph changes:
// dialogs, the view, the list and the frame hand it their changes of the plot objects and of
// the view settings; it applies them (through its undo stack, except pan and zoom) and asks
// its views to update. It knows whether the graph has changes not yet saved, and reads and
// writes the graph document file that is its name.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <vector>

#include "plot/DisplayOptions.h"
#include "plot/ViewSettings.h"

class COrvImageObject;

class CTarnwickDoc : public QObject {
    Q_OBJECT

public:
    explicit CTarnwickDoc(QObject* parent = nullptr);

    // --- the file ---
    // A new, untitled document ("无标题"). The graph stays as it is, now unsaved.
    bool OnNewDocument();
    // Makes the graph of the document at `path` the graph, all or nothing: on failure the
    // graph stays exactly as it was and `error` says what is wrong with the file.
    bool OnOpenDocument(const QString& path, QString* error);
    // Writes the graph to `path`, which becomes the document's name; on failure the old file
    // is kept, the graph stays unsaved and `error` says why.
    bool OnSaveDocument(const QString& path, QString* error);
    // Makes an unsaved copy of the graph at `path` (a recovered graph) the graph; the
    // document stays untitled.
    bool RestoreFrom(const QString& path, QString* error);

    QString GetTitle() const { return title; }
    QString GetPathName() const { return pathName; }
    // True while the graph has changes that are not saved.
    bool IsModified() const;

    // --- changes of the graph; each ends with a full redraw ---
    // `replaced` (when not null) is removed, then `object` is added; an object equal to a
    // listed one is dropped. Returns the listed object (the new one or the equal one kept).
    COrvImageObject* ReplaceObject(COrvImageObject* replaced,
                                   std::unique_ptr<COrvImageObject> object);
    COrvImageObject* AddObject(std::unique_ptr<COrvImageObject> object);
    // Several objects as one change (paste), under `text` in the edit menu.
    void AddObjects(std::vector<std::unique_ptr<COrvImageObject>> objects, const QString& text);
    void RemoveObject(COrvImageObject* object);
    void ClearObjects();
    // The settings dialog's change: undone like the objects.
    void SetViewSettings(const CViewSettings& settings);
    // Pan and zoom: not undone, but the graph has changed.
    void SetViewWindow(const CViewSettings& settings);
    // What the picture shows beyond the objects (intersection labels): not undone, but the
    // graph has changed.
    void SetDisplayOptions(const CDisplayOptions& options);

    QUndoStack& UndoStack() { return undoStack; }

    // The full redraw: every view of the document paints anew, asynchronously.
    void UpdateAllViews();

Q_SIGNALS:
    // A full redraw was asked for.
    void ViewsNeedUpdate();
    // The name, or whether the graph is saved, changed: the window title follows.
    void TitleChanged();
    // The display options changed (set, or read with a document): the menu's checks follow.
    void DisplayOptionsChanged();

private:
    void SetPathName(const QString& path);
    // Marks the graph saved (true) or as having changes the undo stack does not know of.
    void SetSaved(bool saved);
    void PushObjectsChange(const QString& text, std::vector<COrvImageObject*> removed,
                           std::vector<std::unique_ptr<COrvImageObject>> added);

    QString title;
    QString pathName;
    QUndoStack undoStack;
    bool changedOutsideUndo = false;  // pan, zoom, or a new document keeping a graph
    bool lastModified = false;
};
