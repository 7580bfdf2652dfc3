// The document: the one place the graph changes. Dialogs, the view, the list and the frame
// hand it their changes of the plot objects and of the view settings; it applies them to the
// graph environment and the view settings and asks its views to update (the full redraw).
// It also holds the document's name, which the window title shows.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "plot/ViewSettings.h"

class COrvImageObject;

class CTarnwickDoc : public QObject {
    Q_OBJECT

public:
    explicit CTarnwickDoc(QObject* parent = nullptr);

    // A new, untitled document ("无标题").
    bool OnNewDocument();
    // Takes `path` as the document's file; false, with the reason, when it cannot be read.
    bool OnOpenDocument(const QString& path, QString* error);
    // Takes `path` as the document's file. A new file is created empty; an existing file is
    // left as it is, since the document has nothing to write into it.
    bool OnSaveDocument(const QString& path, QString* error);

    QString GetTitle() const { return title; }
    QString GetPathName() const { return pathName; }

    // --- changes of the graph; each ends with a full redraw ---
    // `replaced` (when not null) is removed and destroyed, then `object` is added; an object
    // equal to a listed one is dropped. Returns the listed object (the new one or the equal
    // one kept).
    COrvImageObject* ReplaceObject(COrvImageObject* replaced,
                                   std::unique_ptr<COrvImageObject> object);
    COrvImageObject* AddObject(std::unique_ptr<COrvImageObject> object);
    void RemoveObject(COrvImageObject* object);
    void ClearObjects();
    void SetViewSettings(const CViewSettings& settings);

    // The full redraw: every view of the document paints anew, asynchronously.
    void UpdateAllViews();

Q_SIGNALS:
    // A full redraw was asked for.
    void ViewsNeedUpdate();
    // The name, and so the window title, changed.
    void TitleChanged();

private:
    void SetPathName(const QString& path);

    QString title;
    QString pathName;
};
