#pragma once
// The key presses and releases the window system reported, in the order it reported them: what the emulated
// keyboard's buffered reads give, so that a key pressed and released between two reads is still seen. The
// event source notes each change as it takes the key's event; the keyboard takes them. Main thread only.
#include <cstddef>

namespace tarvos::host {

struct KeyChange {
    int scancode = 0;  // USB usage, as ScancodeState
    bool down = false;
};

// At most this many wait; beyond it the oldest go (nobody reads them: no keyboard device exists).
inline constexpr std::size_t kKeyChangeCapacity = 128;

void noteKeyChange(int scancode, bool down);
// The oldest change not yet taken: true. None: false.
bool takeKeyChange(KeyChange& change);
void clearKeyChanges();

}  // namespace tarvos::host
