#pragma once
// The game's per-frame input records as the menus' buttons: four input slots (input indexes 1 to 4), each
// with a timer per mapped input, pressing once when an input goes down, repeating while it is held (for the
// inputs that repeat) and releasing when it goes up.
#include "io/api/Input.h"

namespace quor::vyne {
class System;
}

namespace quor::tal2::menu {

class GameInputButtons {
public:
    static constexpr int kSlots = 4;
    static constexpr int kInputs = 15;

    // Indexes outside 0..3 are ignored.
    void set(const io::GameInput& input, int index);
    void clear(int index);
    void resetTimers(int index);
    // Presses and releases the buttons of every slot through the System, after a frame of that many seconds;
    // a held input repeats when its timer, advancing at rate per second, passes start.
    void update(vyne::System& system, float seconds, float start, float rate);

private:
    io::GameInput mInputs[kSlots];
    float mTimers[kSlots][kInputs] = {};
};

}  // namespace quor::tal2::menu
