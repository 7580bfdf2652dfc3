// Crash safety: while the graph has unsaved changes it is written every 30 s to a recovery
// file of this process in the user's data folder; a normal exit or a save removes it. After
// a crash or a kill, the next start finds the file a process that is gone left behind.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class CTarnwickDoc;

class CRecoveryFile : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 30'000;

    explicit CRecoveryFile(CTarnwickDoc& doc, QObject* parent = nullptr);
    ~CRecoveryFile() override;

    // Writes the graph now when it has unsaved changes, and removes the file when it has
    // none (the timer does this every 30 s).
    void Update();
    // Removes this process's recovery file.
    void Remove();

    QString Path() const { return path; }

    // The newest recovery file that a process no longer running left, or "".
    static QString FindLeftBehind();
    // The folder of the recovery files.
    static QString Folder();

private:
    CTarnwickDoc& document;
    QString path;
    QTimer timer;
    // Something may have changed since the file was last written: an unchanged graph is not
    // written again every tick.
    bool changed = true;
};
