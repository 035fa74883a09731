/*
 * Allocates the strategic map's grids, smooths a float grid into another one and picks the cells
 * with the largest values. Smoothing can be spread over several calls: the caller keeps resumeRow
 * between them, and the inner rows come first, the borders last. A grid that could not be
 * allocated has size 0 by 0, so the loops over its cells do nothing.
 */
#include "game/ai/strategic/ScalarMap.h"

#include "core/Debug.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace quor::gw::ai::strategic {

namespace {

template <class T>
std::unique_ptr<T[]> allocateCells(int width, int height) {
    // Multiplied as long long because large sides overflow an int: 70000 by 70000 is 4.9 billion.
    // A product of 0 or less counts as a failed allocation.
    const long long cells = static_cast<long long>(width) * height;
    std::unique_ptr<T[]> made(cells > 0 ? new (std::nothrow) T[static_cast<size_t>(cells)]() : nullptr);
    if (!made)
        quor::tal2::debugError() << "AI::Allocation failed";
    return made;
}

bool counterReached(IMapCounter& counter, std::uint64_t deadline) { return counter.getCount() >= deadline; }

}  // namespace

ScalarMap::ScalarMap(int width, int height)
    : width(width), height(height), values(allocateCells<float>(width, height)) {
    // Needs this-> because the parameters hide the members of the same name.
    if (!values)
        this->width = this->height = 0;
}

void ScalarMap::fill(float value) { std::fill(values.get(), values.get() + width * height, value); }

// Divides by the cells really visited: 9 inside, 6 on an edge, 4 in a corner of a map at least two
// cells wide and high. A corner window of 1, 2, 3 and 6 gives 3.
float ScalarMap::mean(int x, int y) const {
    float sum = 0.0f;
    int cells = 0;
    for (int v = std::max(y - 1, 0); v <= std::min(y + 1, height - 1); ++v)
        for (int u = std::max(x - 1, 0); u <= std::min(x + 1, width - 1); ++u) {
            sum += at(u, v);
            ++cells;
        }
    return sum * (1.0f / static_cast<float>(cells));
}

// The destination must be a different map, or later cells would average values already smoothed.
// The source should stay unchanged until the pass is complete.
bool ScalarMap::smooth(ScalarMap& destination, std::uint64_t deadline, int& resumeRow, IMapCounter& counter) const {
    // Counts as complete, but the destination is not written.
    if (width * height <= 1 || destination.width != width || destination.height != height)
        return true;
    if (resumeRow >= 0) {
        // A new pass may start with resumeRow 0; row 0 belongs to the borders, so it is raised to
        // 1.
        for (int y = std::max(resumeRow, 1); y <= height - 2; ++y) {
            if (counterReached(counter, deadline)) {
                resumeRow = y;
                return false;
            }
            for (int x = 1; x <= width - 2; ++x)
                destination.at(x, y) = mean(x, y);
        }
        // Set before the clock is checked, so that a stop here makes the next call do only the
        // borders, which run without a further check.
        resumeRow = -1;
        if (counterReached(counter, deadline))
            return false;
    }
    for (int x = 1; x <= width - 2; ++x) {
        destination.at(x, 0) = mean(x, 0);
        destination.at(x, height - 1) = mean(x, height - 1);
    }
    for (int y = 1; y <= height - 2; ++y) {
        destination.at(0, y) = mean(0, y);
        destination.at(width - 1, y) = mean(width - 1, y);
    }
    destination.at(0, 0) = mean(0, 0);
    destination.at(width - 1, 0) = mean(width - 1, 0);
    destination.at(0, height - 1) = mean(0, height - 1);
    destination.at(width - 1, height - 1) = mean(width - 1, height - 1);
    return true;
}

void ScalarMap::sortLargest(int count, int* out) const {
    if (count <= 0)
        return;
    using Kept = std::pair<int, float>;
    // The smallest kept value on top.
    const auto above = [](const Kept& a, const Kept& b) { return a.second > b.second; };
    // The placeholders lose to any value above -1.0e20 and leave -1 in out when cells run out.
    std::vector<Kept> kept(static_cast<size_t>(count), Kept(-1, -1.0e20f));
    for (int cell = 0; cell < width * height; ++cell) {
        // With count 2 and the values 5, 1, 9, 7, the 9 pushes out the 1 and the 7 pushes out the
        // 5, so out becomes 2, 3.
        if (values[cell] > kept.front().second) {
            std::pop_heap(kept.begin(), kept.end(), above);
            kept.back() = Kept(cell, values[cell]);
            std::push_heap(kept.begin(), kept.end(), above);
        }
    }
    // The heap gives up its smallest value first, so out is filled from the back.
    for (int i = count - 1; i >= 0; --i) {
        out[i] = kept.front().first;
        std::pop_heap(kept.begin(), kept.begin() + i + 1, above);
    }
}

StatusMap::StatusMap(int width, int height)
    : width(width), height(height), statuses(allocateCells<Status>(width, height)) {
    if (!statuses)
        this->width = this->height = 0;
}

void StatusMap::fill(Status status) { std::fill(statuses.get(), statuses.get() + width * height, status); }

}  // namespace quor::gw::ai::strategic
