// Writes the dense data files the benchmarks and bench/compare_gnuplot.sh draw.
// Usage: make_points FOLDER smooth|noisy COUNT   (prints the file's path)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PointFiles.h"

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[2], "smooth") != 0 && std::strcmp(argv[2], "noisy") != 0)) {
        std::fprintf(stderr, "usage: make_points FOLDER smooth|noisy COUNT\n");
        return 1;
    }
    const PointShape shape =
        std::strcmp(argv[2], "smooth") == 0 ? PointShape::Smooth : PointShape::Noisy;
    std::printf("%s\n", PointFile(argv[1], shape, std::atoi(argv[3])).c_str());
    return 0;
}
