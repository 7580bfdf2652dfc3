/*
 * Keeps a per-process recovery copy of the graph. The timer calls Update, which writes the
 * environment's objects, view settings and display options while the document is modified and
 * deletes the file once it is not. Document signals set the changed flag, so an unchanged graph is
 * not rewritten. FindLeftBehind inspects other processes' files through the process id in their
 * names.
 */
#include "shell/RecoveryFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <cerrno>
#include <sys/types.h>
#include <unistd.h>

#include "doc/GraphFile.h"
#include "plot/GraphEnvironment.h"
#include "shell/Document.h"
#include "shell/ShellGlobals.h"

namespace {

const char* const kPrefix = "recovery-";
const char* const kSuffix = ".tarnwick";

// Signal 0 only tests the process: success or EPERM (it exists but belongs to someone else) counts
// as running, and a pid of 0 or below never does.
bool ProcessRuns(qint64 pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

}  // namespace

QString CRecoveryFile::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

CRecoveryFile::CRecoveryFile(CTarnwickDoc& doc, QObject* parent)
    : QObject(parent),
      document(doc),
      path(Folder() + QLatin1Char('/') + QLatin1String(kPrefix) +
           QString::number(QCoreApplication::applicationPid()) + QLatin1String(kSuffix)) {
    connect(&timer, &QTimer::timeout, this, &CRecoveryFile::Update);
    const auto note = [this] { changed = true; };
    connect(&doc, &CTarnwickDoc::ViewsNeedUpdate, this, note);
    connect(&doc, &CTarnwickDoc::DisplayOptionsChanged, this, note);
    // changed starts true, so the first tick after start-up writes the file if the graph is
    // already modified.
    timer.start(kIntervalMs);
}

CRecoveryFile::~CRecoveryFile() {
    Remove();
}

void CRecoveryFile::Update() {
    if (!document.IsModified()) {
        Remove();
        return;
    }
    // A file deleted from outside is written again even when nothing changed.
    if (!changed && QFileInfo::exists(path)) {
        return;
    }
    QDir().mkpath(Folder());
    QString error;
    // Best effort: a full disk must not interrupt the work; the next tick tries again.
    changed = !SaveGraphFile(path, theEnvironment.Objects(), CurrentViewSettings(), &error,
                             theEnvironment.DisplayOptions());
}

void CRecoveryFile::Remove() {
    QFile::remove(path);
}

QString CRecoveryFile::FindLeftBehind() {
    const QDir folder(Folder());
    QString newest;
    QDateTime newestTime;
    const QStringList names = folder.entryList(
        {QLatin1String(kPrefix) + QLatin1Char('*') + QLatin1String(kSuffix)}, QDir::Files);
    for (const QString& name : names) {
        const QString number = name.mid(static_cast<qsizetype>(qstrlen(kPrefix)))
                                   .chopped(static_cast<qsizetype>(qstrlen(kSuffix)));
        bool ok = false;
        const qint64 pid = number.toLongLong(&ok);
        // Names whose middle is not a number, this process's own file and files of live processes
        // are skipped; for example, recovery-1234.tarnwick is a candidate once process 1234 is
        // gone.
        if (!ok || pid == QCoreApplication::applicationPid() || ProcessRuns(pid)) {
            continue;
        }
        const QFileInfo info(folder.filePath(name));
        if (newest.isEmpty() || info.lastModified() > newestTime) {
            newest = info.absoluteFilePath();
            newestTime = info.lastModified();
        }
    }
    return newest;
}
