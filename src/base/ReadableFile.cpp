#include "base/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

CReadableFile::CReadableFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits until a writer opens it.
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) {
        error = errno;
        return;
    }
    struct stat info {};
    if (fstat(opened, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        problem = OpenProblem::Folder;
    } else if (!S_ISREG(info.st_mode)) {
        problem = OpenProblem::NotRegular;
    } else {
        // Reads of a regular file never wait; blocking mode keeps them plain.
        const int flags = fcntl(opened, F_GETFL);
        if (flags >= 0 && fcntl(opened, F_SETFL, flags & ~O_NONBLOCK) == 0) {
            problem = OpenProblem::None;
            fd = opened;
            size = info.st_size;
            return;
        }
        error = errno;
    }
    close(opened);
}

CReadableFile::~CReadableFile() {
    if (fd >= 0) {
        close(fd);
    }
}
