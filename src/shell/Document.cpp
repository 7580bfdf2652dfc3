/*
 * Keeps the graph's saved state and passes changes to theEnvironment. Object and view-setting
 * changes go onto the undo stack as commands whose callback redraws the views; pan, zoom, display
 * options and a new document keeping a graph set changedOutsideUndo instead. The graph counts as
 * modified while that flag is set or the stack is away from its clean index, and SetSaved emits
 * TitleChanged only when that answer flips. Opening replaces objects, settings and display options
 * and clears the undo history; saving writes them and marks the stack clean.
 */
#include "shell/Document.h"

#include <QFileInfo>

#include "doc/GraphFile.h"
#include "expr/TextError.h"
#include "plot/GraphEnvironment.h"
#include "shell/GraphCommands.h"
#include "shell/ShellGlobals.h"

namespace {

QString Untitled() {
    return CTarnwickDoc::tr("无标题");
}

bool IsEmptyGraph() {
    // Empty means no objects and view settings equal to a default-constructed CViewSettings.
    return theEnvironment.Objects().empty() && CurrentViewSettings() == CViewSettings{};
}

}  // namespace

CTarnwickDoc::CTarnwickDoc(QObject* parent) : QObject(parent), title(Untitled()) {
    // Undoing or redoing onto or off the clean index changes IsModified; SetSaved(false) clears
    // nothing, it only rechecks the title.
    connect(&undoStack, &QUndoStack::cleanChanged, this, [this] { SetSaved(false); });
}

bool CTarnwickDoc::IsModified() const {
    return changedOutsideUndo || !undoStack.isClean();
}

void CTarnwickDoc::SetSaved(bool saved) {
    // Saving clears both sources of modification; setClean records the current undo index as the
    // saved one, so undoing past it later makes the graph modified again.
    if (saved) {
        changedOutsideUndo = false;
        undoStack.setClean();
    }
    // lastModified holds the answer last reported, so repeated calls emit TitleChanged only on a
    // real change.
    if (IsModified() != lastModified) {
        lastModified = IsModified();
        Q_EMIT TitleChanged();
    }
}

bool CTarnwickDoc::OnNewDocument() {
    undoStack.clear();
    SetPathName(QString());
    // The graph stays; kept, it is a graph nobody saved.
    changedOutsideUndo = !IsEmptyGraph();
    // The history is empty, so this only makes the stack itself clean; whether the title shows
    // unsaved rests on changedOutsideUndo.
    undoStack.setClean();
    SetSaved(false);
    return true;
}

bool CTarnwickDoc::OnOpenDocument(const QString& path, QString* error) {
    CGraphContent content;
    // Loading into a local first means a failed read leaves the environment untouched; only
    // CTextError is caught here.
    try {
        content = LoadGraphFile(path);
    } catch (const CTextError& e) {
        if (error != nullptr) {
            *error = QString::fromStdString(e.Text());
        }
        return false;
    }
    // From here the graph changes: objects, view settings, display options, then the menu is told
    // before the undo history goes.
    ReplaceObjects(theEnvironment, content);
    ApplyViewSettings(content.settings);
    theEnvironment.SetDisplayOptions(content.display);
    Q_EMIT DisplayOptionsChanged();
    undoStack.clear();  // undo goes no further than the opened graph
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetSaved(true);
    UpdateAllViews();
    return true;
}

bool CTarnwickDoc::RestoreFrom(const QString& path, QString* error) {
    if (!OnOpenDocument(path, error)) {
        return false;
    }
    SetPathName(QString());
    // Opening marked the graph saved under the file's name; dropping the name and setting the flag
    // makes the recovered graph count as unsaved.
    changedOutsideUndo = true;
    SetSaved(false);
    return true;
}

bool CTarnwickDoc::OnSaveDocument(const QString& path, QString* error) {
    if (!SaveGraphFile(path, theEnvironment.Objects(), CurrentViewSettings(), error,
                       theEnvironment.DisplayOptions())) {
        return false;
    }
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetSaved(true);
    return true;
}

void CTarnwickDoc::SetPathName(const QString& path) {
    pathName = path;
    // An empty path gives the translated untitled caption; otherwise the file name without its
    // directory.
    title = path.isEmpty() ? Untitled() : QFileInfo(path).fileName();
    Q_EMIT TitleChanged();
}

void CTarnwickDoc::PushObjectsChange(const QString& text, std::vector<COrvImageObject*> removed,
                                     std::vector<std::unique_ptr<COrvImageObject>> added) {
    // A change that changes nothing (an equal object refused) leaves nothing to undo: the
    // command makes itself obsolete and the stack drops it.
    undoStack.push(new CObjectsCommand(text, std::move(removed), std::move(added),
                                       [this] { UpdateAllViews(); }));
}

COrvImageObject* CTarnwickDoc::ReplaceObject(COrvImageObject* replaced,
                                             std::unique_ptr<COrvImageObject> object) {
    const QString text = replaced != nullptr ? tr("修改 %1").arg(ObjectCaption(*replaced))
                                             : tr("添加 %1").arg(ObjectCaption(*object));
    COrvImageObject* mine = object.get();
    std::vector<COrvImageObject*> removed;
    if (replaced != nullptr) {
        removed.push_back(replaced);
    }
    std::vector<std::unique_ptr<COrvImageObject>> added;
    added.push_back(std::move(object));
    // The equal object already listed, when the new one is dropped.
    COrvImageObject* equal = nullptr;
    for (const auto& listed : theEnvironment.Objects()) {
        // The object being replaced is skipped, so putting back an equal copy of it is not treated
        // as a duplicate.
        if (listed.get() != replaced && listed->IsSameAs(*mine)) {
            equal = listed.get();
            break;
        }
    }
    PushObjectsChange(text, std::move(removed), std::move(added));
    return equal != nullptr ? equal : mine;
}

COrvImageObject* CTarnwickDoc::AddObject(std::unique_ptr<COrvImageObject> object) {
    return ReplaceObject(nullptr, std::move(object));
}

void CTarnwickDoc::AddObjects(std::vector<std::unique_ptr<COrvImageObject>> objects,
                              const QString& text) {
    PushObjectsChange(text, {}, std::move(objects));
}

void CTarnwickDoc::RemoveObject(COrvImageObject* object) {
    // An object no longer listed pushes no command, but the views still redraw.
    if (!theEnvironment.IsListed(object)) {
        UpdateAllViews();
        return;
    }
    PushObjectsChange(tr("删除 %1").arg(ObjectCaption(*object)), {object}, {});
}

void CTarnwickDoc::ClearObjects() {
    std::vector<COrvImageObject*> all;
    for (const auto& listed : theEnvironment.Objects()) {
        all.push_back(listed.get());
    }
    // With nothing listed no empty clearing step enters the undo history.
    if (all.empty()) {
        UpdateAllViews();
        return;
    }
    PushObjectsChange(tr("清除图像"), std::move(all), {});
}

void CTarnwickDoc::SetViewSettings(const CViewSettings& settings) {
    const CViewSettings before = CurrentViewSettings();
    // Equal settings push nothing, so undo never holds a step that changes nothing.
    if (settings == before) {
        UpdateAllViews();
        return;
    }
    undoStack.push(new CSettingsCommand(before, settings, [this] { UpdateAllViews(); }));
}

void CTarnwickDoc::SetViewWindow(const CViewSettings& settings) {
    // Applied at once, not through the undo stack; changedOutsideUndo keeps the graph modified
    // even when the stack is clean.
    ApplyViewSettings(settings);
    changedOutsideUndo = true;
    SetSaved(false);
    UpdateAllViews();
}

void CTarnwickDoc::SetDisplayOptions(const CDisplayOptions& options) {
    // Unchanged options return without marking the graph, signalling the menu or redrawing.
    if (options == theEnvironment.DisplayOptions()) {
        return;
    }
    theEnvironment.SetDisplayOptions(options);
    changedOutsideUndo = true;
    SetSaved(false);
    Q_EMIT DisplayOptionsChanged();
    UpdateAllViews();
}

void CTarnwickDoc::UpdateAllViews() {
    Q_EMIT ViewsNeedUpdate();
}
