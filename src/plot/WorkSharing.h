// Pure work over many items shared with one helper thread that the program keeps for it: for
// the loops that take long enough to pay (sampling curves at hundreds of thousands of points,
// working out several curves of a picture, converting a large block of a data file). Every item
// is computed exactly as a single thread computes it; only who computes it differs. The caller
// works through the items itself and waits only for items the helper has already taken, so a
// helper that gets no processor costs nothing but the asking.
#pragma once

#include <cstddef>
#include <functional>

// Runs body(i) once for every i in [0, count), on this thread and, when count is 2 or more,
// the helper at the same time, each taking the next i nobody has taken. Bodies of different i
// must touch nothing in common. An exception of a body is passed on once every taken i has
// ended; the items nobody had taken yet are then skipped.
void ShareWork(std::size_t count, const std::function<void(std::size_t)>& body);

// Samples of a curve handed out at a time: fewer are computed faster than they are handed out.
inline constexpr std::size_t kSamplesPerShare = 8192;

// Runs body(from, to) on consecutive ranges of about `chunk` items that together cover
// [0, count) once each, shared as ShareWork shares them.
void ShareRanges(std::size_t count, std::size_t chunk,
                 const std::function<void(std::size_t from, std::size_t to)>& body);
