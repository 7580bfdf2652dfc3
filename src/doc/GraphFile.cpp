/*
 * Loads and saves graph documents on disk. LoadGraphFile opens the file through CReadableFile and
 * turns each open problem into a refusal. It also caps the size at kMaxGraphFileBytes, reads the
 * bytes with read and hands them to ReadGraph. SaveGraphFile writes WriteGraph's bytes with
 * WriteWholeFile and reports failure through an optional error string.
 */
#include "doc/GraphFile.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>

#include "base/ReadableFile.h"
#include "doc/Refuse.h"
#include "export/SafeFile.h"
#include "expr/TextError.h"

CGraphContent LoadGraphFile(const QString& path) {
    // Opened without waiting: a FIFO or a device is refused rather than waited on.
    const CReadableFile file(QFile::encodeName(path).toStdString());
    // Each problem case ends in Refuse, which throws, so no case falls through to the next.
    switch (file.Problem()) {
        case OpenProblem::None:
            break;
        case OpenProblem::Folder:
            Refuse(QCoreApplication::translate("GraphFile", "这是一个文件夹。"));
        case OpenProblem::NotRegular:
            Refuse(QCoreApplication::translate("GraphFile", "这不是一个普通文件。"));
        case OpenProblem::CannotOpen:
            // A missing file gets a translated message; any other errno is shown as the system's
            // own text.
            Refuse(file.Error() == ENOENT ? QCoreApplication::translate("GraphFile", "文件不存在。")
                                          : QString::fromLocal8Bit(std::strerror(file.Error())));
    }
    // Shifting kMaxGraphFileBytes right by 20 gives the limit in MiB for the message.
    if (file.Size() > kMaxGraphFileBytes) {
        Refuse(QCoreApplication::translate("GraphFile", "文件太大：图形文件最多 %1 MiB。")
                   .arg(kMaxGraphFileBytes >> 20));
    }
    // What the file held when it was opened; a writer that goes on adds nothing to the read.
    QByteArray bytes(static_cast<qsizetype>(file.Size()), Qt::Uninitialized);
    qsizetype got = 0;
    // read may return fewer bytes than asked, so the loop goes on until the buffer is full or the
    // file ends.
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.Descriptor(), bytes.data() + got,
                                 static_cast<std::size_t>(bytes.size() - got));
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            Refuse(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (n == 0) {
            break;  // shorter than it was: what is there
        }
        got += n;
    }
    // A file that shrank leaves an uninitialized tail; cutting it off means ReadGraph sees only
    // bytes actually read.
    bytes.truncate(got);
    return ReadGraph(bytes);
}

bool SaveGraphFile(const QString& path, const CGraphEnvironment::ObjectList& objects,
                   const CViewSettings& settings, QString* error, const CDisplayOptions& display) {
    const CWriteResult written = WriteWholeFile(path, WriteGraph(objects, settings, display));
    // error is optional; with a null pointer the caller learns only the returned flag.
    if (!written.ok && error != nullptr) {
        *error = written.error;
    }
    return written.ok;
}
