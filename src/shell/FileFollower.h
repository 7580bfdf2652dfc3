// Follows the document's file on disk: when another program changes it (an editor, a
// script), the graph is read again by itself if it has no unsaved changes, and the user is
// asked first if it has. A file that has become unreadable is reported once, not again at
// every change, until it is readable again. The program's own saves are not changes.
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class CTarnwickDoc;
class QWidget;

class CFileFollower : public QObject {
    Q_OBJECT
public:
    CFileFollower(CTarnwickDoc& doc, QWidget* window);

    // The document's file is `path` now ("" for none), as it was just read or written.
    void Follow(const QString& path);

    // What a change of the file does; the watcher calls it, tests may too.
    void OnFileChanged();

private:
    QByteArray Contents() const;

    CTarnwickDoc& document;
    QWidget* window;
    QFileSystemWatcher watcher;
    QString path;
    QByteArray known;     // the contents the graph was read from or written as
    QByteArray reported;  // the unreadable contents already reported
    bool handling = false;  // a change arriving while the user is asked waits for the answer
};
