// Writing a whole file, the one way the program writes every file: the new bytes replace the
// old file only once they are all written, so that no file is ever left half-written. Where
// the folder takes no new file (which the replacement needs) but the file itself may be
// written, it is written over in place, its old bytes kept and put back when anything fails.
#pragma once

#include <QByteArray>
#include <QString>

struct CWriteResult {
    bool ok = false;
    QString error;  // what happened, in words for the user; the caller names the path
};

CWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);
