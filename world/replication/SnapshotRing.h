#pragma once
// The ring of replicated snapshots a client keeps per networked object, stepped for each update that
// arrives: a reset (or the first update) starts it again at slot 0; otherwise the next slot becomes the
// current one, dropping the oldest when the ring is full. Every replicated kind steps its ring so.

namespace quor::tal2::world {

// Steps the ring; answers the slot the new current snapshot starts as a copy of, or -1 when it started again.
inline int advanceSnapshotRing(bool reset, bool& firstUpdate, int& current, int& oldest, int& count, int size) {
    if (firstUpdate)
        reset = true;
    firstUpdate = false;
    if (reset || count == 0) {
        current = oldest = 0;
        count = 1;
        return -1;
    }
    if (count == size) {
        oldest = (oldest + 1) % size;
        count = size - 1;
    }
    const int previous = current;
    current = (current + 1) % size;
    ++count;
    return previous;
}

}  // namespace quor::tal2::world
