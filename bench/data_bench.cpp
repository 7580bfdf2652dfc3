// Loading a data file of a million points, beside reading the same numbers with
// std::from_chars from the whole file in memory.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "curves/PointData.h"
#include "common/GuiBench.h"

namespace {

constexpr int kPoints = 1'000'000;

// A million measured-looking points, written once per run.
const std::string& DataFile() {
    // The lambda runs once, on the first call. Every benchmark and main's cleanup therefore share
    // one file, and the process id in its name keeps runs that happen at the same time apart.
    static const std::string path = [] {
        const std::string p = "/tmp/tarnwick-bench-points-" + std::to_string(getpid()) + ".txt";
        std::FILE* file = std::fopen(p.c_str(), "w");
        std::fprintf(file, "%d\n", kPoints);
        for (int i = 0; i < kPoints; ++i) {
            // x steps by 0.001 from -500, so the millionth point sits at 499.999. y adds a small
            // (i % 7) * 0.01 ramp to a sine of amplitude 1000.
            const double x = -500 + i * 0.001;
            std::fprintf(file, "%.3f %.9g\n", x, 1000 * std::sin(x) + (i % 7) * 0.01);
        }
        std::fclose(file);
        return p;
    }();
    return path;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode returns the bytes exactly as written, with nothing converted at line ends.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Accepting '\r' lets files with CRLF line ends parse as well.
bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// The plain way: white space skipped by hand, every number converted by std::from_chars.
std::vector<DataPoint> FromChars(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    auto skip = [&] {
        while (p < end && IsSpace(*p)) {
            ++p;
        }
    };
    int count = 0;
    skip();
    // The file starts with the point count. Reserving that many up front means push_back never
    // reallocates during the loop.
    p = std::from_chars(p, end, count).ptr;
    std::vector<DataPoint> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        DataPoint point;
        skip();
        p = std::from_chars(p, end, point.x).ptr;
        skip();
        p = std::from_chars(p, end, point.y).ptr;
        points.push_back(point);
    }
    return points;
}

void BM_LoadDataFile(benchmark::State& state) {
    const std::string& path = DataFile();
    for (auto _ : state) {
        CPointData data;
        data.Load(path);
        // The same file is loaded on every pass. A short table marks the run as an error rather
        // than reporting a partial load as a time.
        if (data.Count() != kPoints) {
            state.SkipWithError("points lost");
        }
        benchmark::DoNotOptimize(data.Points().data());
    }
    // Items processed makes the report show points per second, which can be compared across all
    // three benchmarks.
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

void BM_FromCharsInMemory(benchmark::State& state) {
    // The file is read once, outside the loop, so only the parsing is timed.
    // BM_ReadFileThenFromChars adds the read back in.
    const std::string text = ReadWholeFile(DataFile());
    for (auto _ : state) {
        const auto points = FromChars(text);
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_FromCharsInMemory)->Unit(benchmark::kMillisecond);

void BM_ReadFileThenFromChars(benchmark::State& state) {
    const std::string& path = DataFile();
    for (auto _ : state) {
        const auto points = FromChars(ReadWholeFile(path));
        benchmark::DoNotOptimize(points.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_ReadFileThenFromChars)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int result = RunGuiBenchmarks(argc, argv);
    // DataFile is called after the runs. If no benchmark had used it, this call first writes the
    // file and then removes it.
    std::remove(DataFile().c_str());
    return result;
}
