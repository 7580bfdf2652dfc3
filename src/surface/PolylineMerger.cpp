#include "surface/PolylineMerger.h"

#include <algorithm>

namespace {

// Half blends beyond this many change no pixel any more.
constexpr int kSettledHalves = 8;
// A signature value for a row that some segment covers fully.
constexpr int kFull = -1;
// Columns taller than this keep their points: their signatures would cost too much room.
constexpr int kMaxRows = 1 << 16;

}  // namespace

void CPolylineMerger::Emit(int x, int y) {
    out.push_back({x, y});
    ++pointsOut;
}

void CPolylineMerger::AddToNewColumn(ScreenPoint p) {
    ++pointsIn;
    if (added == 0) {
        out.clear();
        run.clear();
        Emit(p.x, p.y);  // the first point and the cap of the first segment stay
        added = 1;
        last = p;
        lastPushed = false;
        return;
    }
    ++added;
    last = p;
    if (!run.empty()) {
        EmitColumn(runX, run);
        run.clear();
    }
    runX = p.x;
    run.push_back(p.y);
    lastPushed = true;
}

std::span<const ScreenPoint> CPolylineMerger::Finish() {
    if (added == 0) {
        out.clear();
        return {};
    }
    // The last segment carries the end cap: its two points stay as they are.
    if (!run.empty()) {
        if (!lastPushed) {
            EmitColumn(runX, run);  // the last point repeats the one the column ends with
            Emit(last.x, last.y);
        } else if (run.size() == 1) {
            Emit(runX, run.front());
        } else {
            EmitColumn(runX, std::span<const int>(run).first(run.size() - 1));
            Emit(last.x, last.y);
        }
    }
    added = 0;
    run.clear();
    return out;
}

void CPolylineMerger::EmitAll(int x, std::span<const int> ys) {
    for (int y : ys) {
        Emit(x, y);
    }
}

void CPolylineMerger::EmitColumn(int x, std::span<const int> ys) {
    if (ys.size() <= 3) {
        EmitAll(x, ys);
        return;
    }
    if (x < 0 || x >= width) {
        // Nothing of a segment within such a column lands on the picture.
        Emit(x, ys.front());
        if (ys.back() != ys.front()) {
            Emit(x, ys.back());
        }
        return;
    }
    const auto [lowest, highest] = std::minmax_element(ys.begin(), ys.end());
    const int lo = *lowest;
    const int hi = *highest;
    if (static_cast<long long>(hi) - lo > kMaxRows) {
        EmitAll(x, ys);
        return;
    }
    Sign(ys, lo, hi, original);
    if (TryBounces(x, ys, lo, hi) || TryExcursionHulls(x, ys, lo, hi)) {
        return;
    }
    EmitAll(x, ys);
}

void CPolylineMerger::Sign(std::span<const int> ys, int lo, int hi, std::vector<int>& signature) {
    const std::size_t rows = static_cast<std::size_t>(hi - lo) + 1;
    cover.assign(rows + 1, 0);
    signature.assign(rows, 0);
    for (std::size_t i = 1; i < ys.size(); ++i) {
        const int p = std::min(ys[i - 1], ys[i]) - lo;
        const int q = std::max(ys[i - 1], ys[i]) - lo;
        ++signature[static_cast<std::size_t>(p)];
        ++signature[static_cast<std::size_t>(q)];
        if (q - p >= 2) {
            ++cover[static_cast<std::size_t>(p) + 1];
            --cover[static_cast<std::size_t>(q)];
        }
    }
    int covering = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        covering += cover[r];
        signature[r] = covering > 0 ? kFull : std::min(signature[r], kSettledHalves);
    }
}

bool CPolylineMerger::SameSignature(std::span<const int> ys, int lo, int hi) {
    Sign(ys, lo, hi, candidate);
    return candidate == original;
}

// The lowest and the highest row visited as often as their signature asks, by bouncing off the
// row next to them, with one stroke from the one to the other that covers every row between:
// right for a column whose rows between those two are all covered fully, as noisy data make
// them.
bool CPolylineMerger::TryBounces(int x, std::span<const int> ys, int lo, int hi) {
    const std::size_t rows = original.size();
    for (std::size_t r = 1; r + 1 < rows; ++r) {
        if (original[r] != kFull) {
            return false;
        }
    }
    const int first = ys.front();
    const int final = ys.back();
    // How often the walk must pass through `row`, given the ends it has there anyway and the
    // ends its signature asks for.
    auto visitsFor = [&](int row, int wanted) {
        const int ends = (first == row) + (final == row);
        if (wanted >= kSettledHalves) {
            return std::max(0, (kSettledHalves - ends + 1) / 2);
        }
        return wanted >= ends && (wanted - ends) % 2 == 0 ? (wanted - ends) / 2 : -1;
    };
    const int loVisits = visitsFor(lo, original.front());
    const int hiVisits = visitsFor(hi, original.back());
    if (loVisits < 0 || hiVisits < 0) {
        return false;
    }
    const bool canBounce = hi - lo >= 2;
    trial.clear();
    trial.push_back(first);
    // Through `row` once more: straight there, or off the row beside it when already there.
    auto visit = [&](int row) {
        if (trial.back() == row) {
            if (!canBounce) {
                return false;
            }
            trial.push_back(row == lo ? lo + 1 : hi - 1);
        }
        trial.push_back(row);
        return true;
    };
    for (int k = 0; k < loVisits; ++k) {
        if (!visit(lo)) {
            return false;
        }
    }
    for (int k = 0; k < hiVisits; ++k) {
        if (!visit(hi)) {
            return false;
        }
    }
    if (trial.back() == final && trial.size() > 1 && !visit(final)) {
        return false;  // the last visit must stay a visit, not become the end
    }
    if (trial.back() != final) {
        trial.push_back(final);
    } else if (trial.size() == 1) {
        return false;
    }
    if (trial.size() >= ys.size() || !SameSignature(trial, lo, hi)) {
        return false;
    }
    EmitAll(x, trial);
    return true;
}

// Every point on a row that no segment covers fully stays; of the points between two of them,
// only the lowest and the highest, in their order.
bool CPolylineMerger::TryExcursionHulls(int x, std::span<const int> ys, int lo, int hi) {
    trial.clear();
    auto push = [this](int y) {
        if (trial.empty() || trial.back() != y) {
            trial.push_back(y);
        }
    };
    bool open = false;
    int low = 0;
    int high = 0;
    bool lowFirst = true;
    auto close = [&] {
        if (open) {
            push(lowFirst ? low : high);
            push(lowFirst ? high : low);
            open = false;
        }
    };
    push(ys.front());
    for (std::size_t i = 1; i + 1 < ys.size(); ++i) {
        const int y = ys[i];
        if (original[static_cast<std::size_t>(y - lo)] != kFull) {
            close();
            push(y);
        } else if (!open) {
            open = true;
            low = high = y;
        } else if (y < low) {
            low = y;
            lowFirst = false;
        } else if (y > high) {
            high = y;
            lowFirst = true;
        }
    }
    close();
    push(ys.back());
    if (trial.size() >= ys.size() || !SameSignature(trial, lo, hi)) {
        return false;
    }
    EmitAll(x, trial);
    return true;
}
