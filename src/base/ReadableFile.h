// Opening a file that the user named, for reading, without ever waiting: a FIFO, a device or a
// socket is refused before anything is read from it (opening or reading one could wait for a
// writer forever, or never end), and so is a folder. Plain POSIX, no Qt.
#pragma once

#include <string>

enum class OpenProblem {
    None,        // open: a regular file
    CannotOpen,  // missing, no permission, ...: Error() says why
    Folder,
    NotRegular,  // a FIFO, a device, a socket
};

class CReadableFile {
public:
    explicit CReadableFile(const std::string& path);
    ~CReadableFile();
    CReadableFile(const CReadableFile&) = delete;
    CReadableFile& operator=(const CReadableFile&) = delete;

    OpenProblem Problem() const { return problem; }
    // The errno of a failed open.
    int Error() const { return error; }
    // The open file, in blocking mode; -1 unless Problem() is None.
    int Descriptor() const { return fd; }
    // The size in bytes when the file was opened.
    long long Size() const { return size; }

private:
    int fd = -1;
    OpenProblem problem = OpenProblem::CannotOpen;
    int error = 0;
    long long size = 0;
};
