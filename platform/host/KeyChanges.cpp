/*
 * Holds key changes in one first-in, first-out queue shared by the three functions, created on
 * first use.
 */
#include "platform/host/KeyChanges.h"

#include <deque>

namespace tarvos::host {

namespace {

std::deque<KeyChange>& changes() {
    static std::deque<KeyChange> waiting;
    return waiting;
}

}  // namespace

void noteKeyChange(int scancode, bool down) {
    std::deque<KeyChange>& waiting = changes();
    waiting.push_back({scancode, down});
    // Trimmed after the push, so the newest change is kept: the 129th drops the first.
    while (waiting.size() > kKeyChangeCapacity)
        waiting.pop_front();
}

bool takeKeyChange(KeyChange& change) {
    std::deque<KeyChange>& waiting = changes();
    if (waiting.empty())
        return false;
    change = waiting.front();
    waiting.pop_front();
    return true;
}

void clearKeyChanges() { changes().clear(); }

}  // namespace tarvos::host
