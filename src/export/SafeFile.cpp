#include "export/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace {

// What a system error means, in words.
QString Reason(int error) {
    switch (error) {
        case ENOSPC:
            return QCoreApplication::translate("SafeFile", "磁盘空间不足");
        case EDQUOT:
            return QCoreApplication::translate("SafeFile", "超出了磁盘配额");
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("SafeFile", "没有写入的权限");
        case EROFS:
            return QCoreApplication::translate("SafeFile", "磁盘是只读的");
        case ENOENT:
            return QCoreApplication::translate("SafeFile", "文件夹不存在");
        case ENOTDIR:
            return QCoreApplication::translate("SafeFile", "路径中有一项不是文件夹");
        case EISDIR:
            return QCoreApplication::translate("SafeFile", "这是一个文件夹");
        case EIO:
            return QCoreApplication::translate("SafeFile", "磁盘读写出错");
        case EFBIG:
            return QCoreApplication::translate("SafeFile", "文件太大");
        case ENAMETOOLONG:
            return QCoreApplication::translate("SafeFile", "文件名太长");
        default:
            return QString::fromLocal8Bit(std::strerror(error));
    }
}

// How a failure left the file that was there before, if any.
enum class OldFile { None, Untouched, Restored, Lost };

CWriteResult Failure(const QString& reason, OldFile old) {
    switch (old) {
        case OldFile::None:
            return {false, reason + QCoreApplication::translate("SafeFile", "。")};
        case OldFile::Untouched:
            return {false,
                    reason + QCoreApplication::translate("SafeFile", "，原来的文件没有改动。")};
        case OldFile::Restored:
            return {false,
                    reason + QCoreApplication::translate("SafeFile", "，原来的文件已恢复原样。")};
        case OldFile::Lost:
            break;
    }
    return {false, reason + QCoreApplication::translate("SafeFile",
                                                        "，原来的文件也没能恢复，可能已损坏。")};
}

// The errno of the call that just failed, or a stand-in when the library left none.
int LastError(int fallback) {
    return errno != 0 ? errno : fallback;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = pwrite(fd, bytes.constData() + done,
                                     static_cast<std::size_t>(bytes.size() - done), done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            if (wrote == 0) {
                errno = ENOSPC;  // a write that takes nothing: no room
            }
            return false;
        }
        done += wrote;
    }
    return true;
}

bool ReadAll(int fd, QByteArray& bytes) {
    bytes.clear();
    char block[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t got = pread(fd, block, sizeof block, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.append(block, got);
        at += got;
    }
}

// Makes the file hold exactly `bytes`, on the disk.
bool Fill(int fd, const QByteArray& bytes) {
    return WriteAll(fd, bytes) && ftruncate(fd, bytes.size()) == 0 && fsync(fd) == 0;
}

// The file is written over where it is; its old bytes are read first and put back when the
// new ones cannot all be written.
CWriteResult WriteInPlace(const QByteArray& name, const QByteArray& bytes, int openError) {
    const int fd = open(name.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return Failure(Reason(openError), OldFile::None);
    }
    struct stat info {};
    QByteArray old;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return Failure(QCoreApplication::translate("SafeFile", "这不是一个普通文件"),
                       OldFile::Untouched);
    }
    if (!ReadAll(fd, old)) {
        const int error = errno;
        close(fd);
        return Failure(
            QCoreApplication::translate("SafeFile", "读不出原来的文件（%1），无法安全地改写它")
                .arg(Reason(error)),
            OldFile::Untouched);
    }
    // Written first and cut to length after, so that the room the old bytes need is never
    // given away before the new ones are all in.
    const bool written = Fill(fd, bytes);
    if (!written) {
        const int error = errno;
        const bool restored = Fill(fd, old);
        close(fd);
        return Failure(Reason(error), restored ? OldFile::Restored : OldFile::Lost);
    }
    if (close(fd) != 0) {
        const int error = errno;
        const int again = open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        const bool restored = again >= 0 && Fill(again, old);
        if (again >= 0) {
            close(again);
        }
        return Failure(Reason(error), restored ? OldFile::Restored : OldFile::Lost);
    }
    return {true, {}};
}

}  // namespace

CWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    const bool existed = stat(name.constData(), &info) == 0;

    // A temporary file beside the old one, renamed over it once complete.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = LastError(EACCES);
        if (existed && S_ISREG(info.st_mode)) {
            // The folder takes no new file; the file itself may still be writable.
            return WriteInPlace(name, bytes, error);
        }
        return Failure(Reason(error), existed ? OldFile::Untouched : OldFile::None);
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int error = LastError(EIO);
        file.cancelWriting();
        return Failure(Reason(error), existed ? OldFile::Untouched : OldFile::None);
    }
    errno = 0;
    if (!file.commit()) {
        return Failure(Reason(LastError(EIO)), existed ? OldFile::Untouched : OldFile::None);
    }
    return {true, {}};
}
