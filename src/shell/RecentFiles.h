// The last eight graph documents opened or saved, newest first, kept with QSettings so the
// "文件" menu shows them in every session.
#pragma once

#include <QObject>
#include <QStringList>

class CRecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostFiles = 8;

    explicit CRecentFiles(QObject* parent = nullptr);

    QStringList Files() const { return files; }
    // `path` becomes the newest entry (an older entry of it goes).
    void Add(const QString& path);

Q_SIGNALS:
    void Changed();

private:
    void Store();

    QStringList files;
};
