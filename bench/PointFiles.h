// Data files of dense lines for the benchmarks: a smooth sine, and a sine with uniform noise
// a whole unit tall, so that every segment of it is tens of pixels tall as in real
// measurements. The same points on every machine; x runs across the start window.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

enum class PointShape { Smooth, Noisy };

inline const char* ShapeName(PointShape shape) {
    return shape == PointShape::Smooth ? "smooth" : "noisy";
}

// Writes `count` points of the shape to `path`, one "x y" pair a line after the count.
inline bool WritePointFile(const std::string& path, PointShape shape, int count) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::vector<char> line(128);
    std::uint64_t noise = 12345;
    std::fprintf(file, "%d\n", count);
    for (int i = 0; i < count; ++i) {
        const double x = -5 + i * (10.0 / count);
        double y = 2.5 * std::sin(1.3 * x);
        if (shape == PointShape::Noisy) {
            noise = noise * 6364136223846793005ULL + 1442695040888963407ULL;
            y = 2 * std::sin(x) + static_cast<double>(noise >> 11) / 9007199254740992.0 - 0.5;
        }
        char* p = line.data();
        char* end = line.data() + line.size();
        p = std::to_chars(p, end, x, std::chars_format::general, 9).ptr;
        *p++ = ' ';
        p = std::to_chars(p, end, y, std::chars_format::general, 9).ptr;
        *p++ = '\n';
        std::fwrite(line.data(), 1, static_cast<std::size_t>(p - line.data()), file);
    }
    return std::fclose(file) == 0;
}

// The file of `count` points of the shape in `folder`, written unless it is there already.
inline std::string PointFile(const std::filesystem::path& folder, PointShape shape, int count) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path path =
        folder / (std::string(ShapeName(shape)) + "-" + std::to_string(count) + ".txt");
    if (!std::filesystem::exists(path)) {
        const std::string partial = path.string() + ".partial";
        if (WritePointFile(partial, shape, count)) {
            std::filesystem::rename(partial, path);
        }
    }
    return path.string();
}
