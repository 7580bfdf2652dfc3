// The document: it holds nothing of the picture (that lives in the graph environment), only
// a name. New, open and save change that name and so the window title; open reads nothing
// from the file and save writes no graph data.
#pragma once

#include <QString>
#include <functional>

class CTarnwickDoc {
public:
    CTarnwickDoc();

    // A new, untitled document ("无标题").
    bool OnNewDocument();
    // Takes `path` as the document's file; false, with the reason, when it cannot be read.
    bool OnOpenDocument(const QString& path, QString* error);
    // Takes `path` as the document's file. A new file is created empty; an existing file is
    // left as it is, since the document has nothing to write into it.
    bool OnSaveDocument(const QString& path, QString* error);

    QString GetTitle() const { return title; }
    QString GetPathName() const { return pathName; }

    // Called whenever the title changes.
    void SetTitleListener(std::function<void()> listener) { titleListener = std::move(listener); }

private:
    void SetPathName(const QString& path);

    QString title;
    QString pathName;
    std::function<void()> titleListener;
};
