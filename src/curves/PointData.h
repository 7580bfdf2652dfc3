// The point table of imported data, read from a text file: a point count, then that many
// x y pairs, all separated by white space.
#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

#include "curves/DataFileScanner.h"

struct DataPoint {
    double x = 0.0;
    double y = 0.0;
};

// What loading a path that is not a regular file raises.
inline constexpr const char* kNotRegularFileText =
    QT_TRANSLATE_NOOP("CPointData", "不是普通文件，无法读取！");

class CPointData {
public:
    // Larger counts would need gigabytes to hold and draw; they are a format error.
    static constexpr int kMaxPointCount = 10'000'000;

    CPointData() = default;
    // A table of these points, as a graph document keeps them.
    explicit CPointData(std::vector<DataPoint> table) : points(std::move(table)) {}

    // Fills the table from the file at `path`. Throws CTextError "打开文件失败！" when the file
    // cannot be opened, kNotRegularFileText when it is a FIFO, a device or a socket, and
    // "文件格式错误" when it does not begin with a count from 1 to kMaxPointCount. Fewer
    // readable pairs than the count are not an error: the table holds the pairs before the
    // first one that does not convert, and a last pair that ends the file without white space
    // after it counts. The file is read in blocks of at most `blockSize` bytes.
    void Load(const std::string& path, std::size_t blockSize = CDataFileScanner::kBlockSize);

    int Count() const { return static_cast<int>(points.size()); }
    const std::vector<DataPoint>& Points() const { return points; }

private:
    std::vector<DataPoint> points;
};
