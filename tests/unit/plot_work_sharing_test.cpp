// Work shared with the helper thread: every item once, exceptions passed on, calls inside calls.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "plot/WorkSharing.h"

namespace {

// Each count gets its own counters, all starting at zero. The counts include 0 and 1, so the empty
// and single-item cases run as well as counts large enough to be split with the helper thread.
TEST(WorkSharing, EveryItemRunsExactlyOnce) {
    for (std::size_t count : {0u, 1u, 2u, 3u, 1000u, 100000u}) {
        std::vector<std::atomic<int>> runs(count);
        ShareWork(count, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(runs[i], 1) << "item " << i << " of " << count;
        }
    }
}

// The counts sit around 8192, the range size passed to ShareRanges. 8191, 8192 and 8193 are one
// item short of a full range, exactly one range, and one item past it. Each range must keep from
// <= to <= count, and the ranges together must cover every item exactly once.
TEST(WorkSharing, RangesCoverTheWholeOnce) {
    for (std::size_t count : {0u, 1u, 8191u, 8192u, 8193u, 200000u}) {
        std::vector<std::atomic<int>> covered(count);
        ShareRanges(count, 8192, [&](std::size_t from, std::size_t to) {
            ASSERT_LE(from, to);
            ASSERT_LE(to, count);
            for (std::size_t i = from; i < to; ++i) {
                ++covered[i];
            }
        });
        for (std::size_t i = 0; i < count; ++i) {
            ASSERT_EQ(covered[i], 1) << "item " << i << " of " << count;
        }
    }
}

// Item 5 throws. Every other item stays counted in `running` for a 200 microsecond sleep, so
// `running` is only back to zero after the throw if ShareWork waited for every item it had already
// taken.
TEST(WorkSharing, AnExceptionIsPassedOnAfterEveryTakenItemHasEnded) {
    std::atomic<int> running{0};
    EXPECT_THROW(ShareWork(64,
                           [&](std::size_t i) {
                               ++running;
                               if (i == 5) {
                                   --running;
                                   throw std::runtime_error("item 5");
                               }
                               std::this_thread::sleep_for(std::chrono::microseconds(200));
                               --running;
                           }),
                 std::runtime_error);
    // Nothing of the call goes on once it has returned.
    EXPECT_EQ(running, 0);
    // The helper serves the next call as before.
    std::atomic<int> sum{0};
    // 0 + 1 + ... + 99 = 99 * 100 / 2 = 4950, so every item ran once on the helper after the
    // failed call.
    ShareWork(100, [&](std::size_t i) { sum += static_cast<int>(i); });
    EXPECT_EQ(sum, 4950);
}

TEST(WorkSharing, WorkSharedFromInsideSharedWorkFinishes) {
    std::atomic<int> inner{0};
    // Eight outer items each share 50 inner items, so 8 * 50 = 400. Reaching the check at all
    // shows that a nested call finishes.
    ShareWork(8, [&](std::size_t) { ShareWork(50, [&](std::size_t) { ++inner; }); });
    EXPECT_EQ(inner, 400);
}

}  // namespace
