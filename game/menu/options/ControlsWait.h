#pragma once
// One wait of the controls page for the input that binds a control: the keys and mouse buttons held when it began
// (the Enter or the click that started it) count as up until they have been released, so that the wait takes the
// next input and never the one that started it.
#include "io/api/IInputDevice.h"

#include <bitset>

namespace quor::gw::menu {

class ControlsWait {
public:
    bool begun() const { return mBegun; }
    // The devices' held inputs now are those of the start (either device may be absent).
    void begin(const tal2::io::IKeyboardDevice* keyboard, const tal2::io::IAdvancedInputDevice* mouse);
    void end() { mBegun = false; }
    // What is released now no longer counts as held at the start; call once per poll, before the questions.
    void forgetReleased(const tal2::io::IKeyboardDevice* keyboard, const tal2::io::IAdvancedInputDevice* mouse);
    // Down, and not held since the start.
    bool keyDown(const tal2::io::IKeyboardDevice& keyboard, int scanCode) const;
    bool buttonDown(const tal2::io::IAdvancedInputDevice& mouse, int number) const;

private:
    static constexpr int kKeys = 256;
    static constexpr int kButtons = 32;
    bool mBegun = false;
    std::bitset<kKeys> mKeysHeld;
    std::bitset<kButtons> mButtonsHeld;
};

}  // namespace quor::gw::menu
