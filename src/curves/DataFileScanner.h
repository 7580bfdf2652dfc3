// Reads numbers from a text file the way formatted extraction of the standard streams reads
// them in the classic locale (white space skipped, then the longest number at the position),
// but fast: the file is read in large blocks and converted with std::from_chars.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/ReadableFile.h"

class CDataFileScanner {
public:
    // The largest block read at once; numbers longer than a block do not convert.
    static constexpr std::size_t kBlockSize = 1 << 20;

    // A smaller block size than the usual lets tests reach the block edges with small files.
    explicit CDataFileScanner(std::size_t blockSize = kBlockSize);
    ~CDataFileScanner();
    CDataFileScanner(const CDataFileScanner&) = delete;
    CDataFileScanner& operator=(const CDataFileScanner&) = delete;

    // Opens a regular file for reading; anything else is refused without waiting for it. A
    // file that grows meanwhile is read as far as it was when opened.
    OpenProblem Open(const std::string& path);

    // An optional sign and decimal digits. False when there is none, or it is out of range.
    bool ExtractInt(int& value);
    // An optional sign, digits with at most one decimal point, and an optional exponent of
    // "e" or "E", an optional sign and digits. False when there is none, when an exponent has
    // no digits, or when the value is too large for a double. A number that ends at the end
    // of the file converts like any other.
    bool ExtractDouble(double& value);
    // Up to `count` doubles, exactly as that many ExtractDouble would read them, stopping at
    // the first that fails; they are handed to `take` in order, a batch at a time, and their
    // number is returned. Plain numbers within what has been read are converted in a tight
    // loop, and a large block by this thread and one more, each taking half of it.
    std::size_t ExtractDoubles(std::size_t count,
                               const std::function<void(std::span<const double>)>& take);

    // The size of a regular file in bytes, or -1 when it is not known.
    long long FileSize() const { return fileSize; }

private:
    // Skips white space; false at the end of the file.
    bool SkipWhiteSpace();
    // True when the characters from `from` on may all belong to a number and reach the end
    // of what has been read, with more of the file to come.
    bool ReachesEnd(const char* from) const;
    // Moves what is unread to the front of the buffer and reads more after it; false when
    // nothing more could be read.
    bool ReadMore();

    std::size_t blockSize;
    std::optional<CReadableFile> file;
    int fd = -1;
    long long fileSize = -1;
    long long unread = -1;  // what is left of the size at opening; -1: read to the end
    std::vector<char> buffer;
    std::size_t pos = 0;
    std::size_t end = 0;
    bool atEnd = false;
    bool failed = false;  // a read error: nothing after it counts
};
