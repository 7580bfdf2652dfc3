#include "curves/DataFileScanner.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "plot/WorkSharing.h"

namespace {

// The white space of the classic locale.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberChar(char c) {
    return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

bool IsExponentMark(char c) {
    return c == 'e' || c == 'E';
}

// Where the digits begin after an optional sign, or nullptr when the streams would take no
// number here. The streams take one sign; from_chars takes no "+" and would read "inf" and
// "nan", which the streams do not.
const char* AfterSign(const char* first, const char* last, bool allowPoint) {
    const char* p = first;
    if (p < last && (*p == '+' || *p == '-')) {
        ++p;
    }
    if (p == last || !(IsDigit(*p) || (allowPoint && *p == '.'))) {
        return nullptr;
    }
    return p;
}

// Values beyond the range of a double fail, as in the streams; values below it are 0 or
// subnormal and convert.
bool ConvertOutOfRange(std::string_view number, double& value) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const std::string copy(number);
    value = strtod_l(copy.c_str(), nullptr, cLocale);
    return std::isfinite(value);
}

}  // namespace

CDataFileScanner::CDataFileScanner(std::size_t blockSize)
    : blockSize(std::max<std::size_t>(blockSize, 1)) {}

CDataFileScanner::~CDataFileScanner() = default;

OpenProblem CDataFileScanner::Open(const std::string& path) {
    file.emplace(path);
    if (file->Problem() != OpenProblem::None) {
        return file->Problem();
    }
    fd = file->Descriptor();
    fileSize = file->Size();
    // Some files (of the kernel's) report no size; they are read to their end.
    unread = fileSize > 0 ? fileSize : -1;
    // A small file needs little more than its size.
    constexpr long long kSmallest = 1 << 16;
    const long long wanted = std::max<long long>(fileSize + 1, kSmallest);
    buffer.resize(
        static_cast<std::size_t>(std::min<long long>(wanted, static_cast<long long>(blockSize))));
    return OpenProblem::None;
}

bool CDataFileScanner::ReadMore() {
    if (atEnd) {
        return false;
    }
    std::memmove(buffer.data(), buffer.data() + pos, end - pos);
    end -= pos;
    pos = 0;
    if (end == buffer.size()) {
        return false;  // a single number fills the whole buffer
    }
    std::size_t room = buffer.size() - end;
    if (unread >= 0) {
        // A writer may still be adding to the file: what came after the opening is not read.
        room = static_cast<std::size_t>(std::min<long long>(static_cast<long long>(room), unread));
    }
    while (room > 0) {
        const ssize_t got = read(fd, buffer.data() + end, room);
        if (got > 0) {
            end += static_cast<std::size_t>(got);
            if (unread >= 0) {
                unread -= got;
            }
            return true;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        atEnd = true;
        failed = got < 0;
        return false;
    }
    atEnd = true;
    return false;
}

bool CDataFileScanner::SkipWhiteSpace() {
    while (true) {
        while (pos < end && IsSpace(buffer[pos])) {
            ++pos;
        }
        if (pos < end) {
            return true;
        }
        if (!ReadMore()) {
            return false;
        }
    }
}

bool CDataFileScanner::ReachesEnd(const char* from) const {
    const char* last = buffer.data() + end;
    while (from < last && IsNumberChar(*from)) {
        ++from;
    }
    return from == last && !atEnd;
}

bool CDataFileScanner::ExtractInt(int& value) {
    while (fd >= 0 && SkipWhiteSpace()) {
        const char* first = buffer.data() + pos;
        const char* last = buffer.data() + end;
        if (ReachesEnd(first)) {
            if (!ReadMore() && !atEnd) {
                return false;  // longer than any number needs to be
            }
            continue;  // the number may go on in what comes next
        }
        const char* digits = AfterSign(first, last, false);
        if (digits == nullptr || failed) {
            return false;
        }
        const char* from = *first == '+' ? digits : first;
        const auto result = std::from_chars(from, last, value);
        pos = static_cast<std::size_t>(result.ptr - buffer.data());
        return result.ec == std::errc();
    }
    return false;
}

bool CDataFileScanner::ExtractDouble(double& value) {
    while (fd >= 0 && SkipWhiteSpace()) {
        const char* first = buffer.data() + pos;
        const char* last = buffer.data() + end;
        const char* digits = AfterSign(first, last, true);
        const char* from = (digits != nullptr && *first == '+') ? digits : first;
        const auto result = digits != nullptr
                                ? std::from_chars(from, last, value)
                                : std::from_chars_result{first, std::errc::invalid_argument};
        // A number that runs up to the end of what has been read may go on in what comes next.
        if (ReachesEnd(result.ec == std::errc::invalid_argument ? first : result.ptr)) {
            if (!ReadMore() && !atEnd) {
                return false;  // longer than any number needs to be
            }
            continue;
        }
        if (result.ec == std::errc::invalid_argument || failed) {
            return false;
        }
        // from_chars stops before an "e" without exponent digits; the streams take it and fail.
        if (result.ptr < last && IsExponentMark(*result.ptr) &&
            std::none_of(from, result.ptr, IsExponentMark)) {
            return false;
        }
        pos = static_cast<std::size_t>(result.ptr - buffer.data());
        if (result.ec == std::errc::result_out_of_range) {
            return ConvertOutOfRange(std::string_view(from, result.ptr - from), value);
        }
        return true;
    }
    return false;
}

namespace {

// A block is converted in pieces of about this size, two at a time.
constexpr std::ptrdiff_t kPieceBytes = 1 << 16;

struct CPlainRun {
    const char* at;  // where converting stopped
    bool irregular;  // at a number that needs ExtractDouble's care, or does not convert
};

// Converts the plain numbers that begin before `stop` (a blank or `last`) into `out`, up to
// `limit` of them: an optional sign, a digit or the point, and an end before `last` that no
// further number character follows. Stops at the first number that is anything else.
CPlainRun ConvertPlain(const char* p, const char* stop, const char* last, std::vector<double>& out,
                       std::size_t limit) {
    while (out.size() < limit) {
        while (p < stop && IsSpace(*p)) {
            ++p;
        }
        if (p >= stop) {
            return {p, false};
        }
        const char* digits = AfterSign(p, last, true);
        if (digits == nullptr) {
            return {p, true};
        }
        double value = 0.0;
        const auto result = std::from_chars(*p == '+' ? digits : p, last, value);
        if (result.ec != std::errc() || result.ptr >= last || IsNumberChar(*result.ptr)) {
            return {p, true};
        }
        out.push_back(value);
        p = result.ptr;
    }
    return {p, false};
}

}  // namespace

std::size_t CDataFileScanner::ExtractDoubles(
    std::size_t count, const std::function<void(std::span<const double>)>& take) {
    std::size_t done = 0;
    std::vector<std::vector<double>> converted;
    std::vector<CPlainRun> runs;
    std::vector<const char*> starts;
    while (done < count && fd >= 0) {
        const char* first = buffer.data() + pos;
        const char* last = buffer.data() + end;
        if (!failed) {
            // The block in pieces that end at a blank, so that no number is cut; the pieces
            // are converted at once where a second thread is free, and taken in order.
            starts.assign(1, first);
            for (const char* cut = first + kPieceBytes; cut < last; cut += kPieceBytes) {
                cut = std::find_if(std::max(cut, starts.back()), last, IsSpace);
                if (cut < last) {
                    starts.push_back(cut);
                }
            }
            const std::size_t pieces = starts.size();
            converted.resize(std::max(converted.size(), pieces));
            runs.assign(pieces, CPlainRun{last, false});
            const std::size_t limit = count - done;
            ShareWork(pieces, [&](std::size_t k) {
                const char* stop = k + 1 < pieces ? starts[k + 1] : last;
                converted[k].clear();
                runs[k] = ConvertPlain(starts[k], stop, last, converted[k], limit);
            });
            for (std::size_t k = 0; k < pieces && done < count; ++k) {
                std::vector<double>& values = converted[k];
                values.resize(std::min(values.size(), count - done));
                take(values);
                done += values.size();
                pos = static_cast<std::size_t>(runs[k].at - buffer.data());
                if (runs[k].irregular) {
                    break;
                }
            }
            if (done == count) {
                break;
            }
        }
        // The end of what is read, or a number that needs care: the way ExtractDouble goes.
        double value = 0.0;
        if (!ExtractDouble(value)) {
            break;
        }
        take(std::span<const double>(&value, 1));
        ++done;
    }
    return done;
}
