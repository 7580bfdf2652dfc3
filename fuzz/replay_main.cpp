// Runs a fuzz target's LLVMFuzzerTestOneInput on every file of the folders (or the files)
// given, as a normal test: a fault in any input crashes the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

// Defined by the fuzz target this file is linked with, so the same target runs under the fuzzer or
// as a replay.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Reads the whole file as bytes and calls the target once. It returns false only when the file
// cannot be opened; a crash or abort inside the target ends the process.
bool Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR_OR_FILE...\n", argv[0]);
        return 1;
    }
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        std::error_code error;
        // Errors from is_directory go into `error` instead of being thrown. A path that fails that
        // check is handled as a file, and Replay reports it if it cannot be read.
        if (std::filesystem::is_directory(path, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                // Entries that are not regular files, such as subfolders, are skipped and not
                // counted.
                if (entry.is_regular_file()) {
                    if (!Replay(entry.path())) {
                        return 1;
                    }
                    ++replayed;
                }
            }
        } else {
            if (!Replay(path)) {
                return 1;
            }
            ++replayed;
        }
    }
    // Replaying nothing, for example from empty folders, is a failure, so a run with nothing to
    // check does not pass.
    if (replayed == 0) {
        std::fprintf(stderr, "no inputs found\n");
        return 1;
    }
    std::printf("replayed %d inputs\n", replayed);
    return 0;
}
