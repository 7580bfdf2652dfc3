// Fuzzes the point-data reader: any file content ends in a table of points, or in one of the
// two messages, never in a crash or a table larger than the count the file begins with.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "curves/PointData.h"
#include "expr/TextError.h"

namespace {

// One temporary file per process, rewritten for every input and removed at exit.
class CScratchFile {
public:
    CScratchFile() {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/tarnwick_data_fuzz_XXXXXX";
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CScratchFile file;
    const std::string& path = file.Write(data, size);
    CPointData points;
    try {
        points.Load(path);
    } catch (const CTextError& error) {
        if (error.Text() != "文件格式错误" && error.Text() != "打开文件失败！") {
            std::fprintf(stderr, "unexpected message: %s\n", error.what());
            std::abort();
        }
        return 0;
    }
    // "1 2" and a separator: no pair takes fewer than three bytes of the file.
    if (points.Count() < 0 || points.Count() > CPointData::kMaxPointCount ||
        static_cast<std::size_t>(points.Count()) > size / 3 + 1) {
        std::fprintf(stderr, "%d points from %zu bytes\n", points.Count(), size);
        std::abort();
    }
    return 0;
}
