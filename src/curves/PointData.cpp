#include "curves/PointData.h"

#include <QCoreApplication>

#include <algorithm>

#include "curves/DataFileScanner.h"
#include "expr/TextError.h"

namespace {

// No pair takes fewer than four bytes ("1 2" and a separator), so a file holds at most this
// many; a count beyond it reserves nothing that cannot be filled.
long long PairsThatFit(long long fileSize) {
    return fileSize < 0 ? 4096 : fileSize / 4 + 1;
}

}  // namespace

void CPointData::Load(const std::string& path, std::size_t blockSize) {
    points.clear();
    CDataFileScanner in(blockSize);
    switch (in.Open(path)) {
        case OpenProblem::None:
            break;
        case OpenProblem::NotRegular:
            throw CTextError(
                QCoreApplication::translate("CPointData", kNotRegularFileText).toStdString());
        case OpenProblem::CannotOpen:
        case OpenProblem::Folder:
            throw CTextError(
                QCoreApplication::translate("CPointData", "打开文件失败！").toStdString());
    }
    int count = 0;
    if (!in.ExtractInt(count) || count <= 0 || count > kMaxPointCount) {
        throw CTextError(QCoreApplication::translate("CPointData", "文件格式错误").toStdString());
    }
    points.reserve(
        static_cast<std::size_t>(std::min<long long>(count, PairsThatFit(in.FileSize()))));
    // The pairs up to the first number that does not convert; a pair cut short by it is
    // dropped with the rest.
    bool haveX = false;
    double x = 0.0;
    in.ExtractDoubles(2 * static_cast<std::size_t>(count), [&](std::span<const double> values) {
        for (const double v : values) {
            if (haveX) {
                points.push_back({x, v});
            } else {
                x = v;
            }
            haveX = !haveX;
        }
    });
}
