// Pure work over many items shared between this thread and one more, for the loops that take
// long enough to pay for a thread (sampling a curve at hundreds of thousands of points). Every
// item is computed exactly as a single thread computes it; only who computes it differs.
#pragma once

#include <cstddef>
#include <exception>
#include <thread>

// Below this many samples a curve is sampled faster than a thread starts.
inline constexpr std::size_t kSamplesWorthAThread = 16384;

// Runs body(from, to) on consecutive ranges that together cover [0, count) once each: all of it
// here when count is below `minimumToSplit`, otherwise the second half on another thread at the
// same time. `body` must touch nothing the other half touches. An exception of either half is
// passed on once both have ended.
template <typename Body>
void SplitWork(std::size_t count, std::size_t minimumToSplit, Body&& body) {
    if (count < minimumToSplit || std::thread::hardware_concurrency() < 2) {
        body(std::size_t{0}, count);
        return;
    }
    const std::size_t half = count / 2;
    std::exception_ptr failure;
    std::thread helper([&] {
        try {
            body(half, count);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    try {
        body(std::size_t{0}, half);
    } catch (...) {
        helper.join();
        throw;
    }
    helper.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}
