// Fuzzes the point-data reader: any file content ends in a table of points, or in one of the
// two messages, never in a crash or a table larger than the count the file begins with; and a
// reader with a small block reads the same as one whose block holds the whole file.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "curves/DataFileScanner.h"
#include "curves/PointData.h"
#include "expr/TextError.h"

namespace {

// Where the scratch file goes: TMPDIR, else memory (/dev/shm) where there is such a folder,
// since a disk file system writes a file that is emptied and refilled out to the disk when it
// is closed after a read, some fifty times slower.
std::string ScratchFolder() {
    const char* dir = std::getenv("TMPDIR");
    if (dir != nullptr && *dir != '\0') {
        return dir;
    }
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

// One temporary file per process, rewritten for every input and removed at exit.
class CScratchFile {
public:
    CScratchFile() {
        path_ = ScratchFolder() + "/tarnwick_data_fuzz_XXXXXX";
        fd_ = mkstemp(path_.data());
        if (fd_ < 0) {
            std::perror("mkstemp");
            std::abort();
        }
    }
    ~CScratchFile() {
        close(fd_);
        unlink(path_.c_str());
    }
    const std::string& Write(const std::uint8_t* data, std::size_t size) {
        if (ftruncate(fd_, 0) != 0 || pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) {
            std::perror("writing the scratch file");
            std::abort();
        }
        return path_;
    }

private:
    std::string path_;
    int fd_ = -1;
};

struct CLoadOutcome {
    std::string message;  // the text raised, or "" when the file loaded
    std::vector<DataPoint> points;
};

CLoadOutcome Load(const std::string& path, std::size_t blockSize) {
    CLoadOutcome outcome;
    CPointData points;
    try {
        points.Load(path, blockSize);
        outcome.points = points.Points();
    } catch (const CTextError& error) {
        outcome.message = error.Text();
    }
    return outcome;
}

bool SameOutcome(const CLoadOutcome& a, const CLoadOutcome& b) {
    if (a.message != b.message || a.points.size() != b.points.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        // Bit for bit: NaN never occurs, and -0 must stay -0.
        if (std::memcmp(&a.points[i], &b.points[i], sizeof(DataPoint)) != 0) {
            return false;
        }
    }
    return true;
}

bool IsNumberChar(std::uint8_t c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// The longest run of characters that may belong to a number: a reader whose block is no
// longer refuses such a number, as the reader refuses any number longer than its block.
std::size_t LongestNumberRun(const std::uint8_t* data, std::size_t size) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < size; ++i) {
        run = IsNumberChar(data[i]) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CScratchFile file;
    const std::string& path = file.Write(data, size);
    const CLoadOutcome whole = Load(path, CDataFileScanner::kBlockSize);
    if (!whole.message.empty() && whole.message != "文件格式错误" &&
        whole.message != "打开文件失败！") {
        std::fprintf(stderr, "unexpected message: %s\n", whole.message.c_str());
        std::abort();
    }
    // "1 2" and a separator: no pair takes fewer than three bytes of the file.
    if (whole.points.size() > static_cast<std::size_t>(CPointData::kMaxPointCount) ||
        whole.points.size() > size / 3 + 1) {
        std::fprintf(stderr, "%zu points from %zu bytes\n", whole.points.size(), size);
        std::abort();
    }
    // A small block, chosen by the input, puts block edges all through it: the reader must
    // read the same points as with one block for the whole file.
    const std::size_t block = 2 + size % 61;
    if (LongestNumberRun(data, size) < block && !SameOutcome(whole, Load(path, block))) {
        std::fprintf(stderr, "a block of %zu bytes reads otherwise than one of the file\n", block);
        std::abort();
    }
    return 0;
}
