/*
 * Masks the inputs that were down when a wait began until they have been let go. begin records
 * them in two bitsets, forgetReleased clears the bit of each one that is up, and the two queries
 * report an input that is down with no bit set. Without a forgetReleased in each poll, a key held
 * at the start would stay masked for the whole wait.
 */
#include "game/menu/options/ControlsWait.h"

namespace quor::gw::menu {

namespace {

using tal2::io::InputDeviceButtons;

InputDeviceButtons buttonBit(int number) { return static_cast<InputDeviceButtons>(1u << number); }

}  // namespace

void ControlsWait::begin(const tal2::io::IKeyboardDevice* keyboard, const tal2::io::IAdvancedInputDevice* mouse) {
    mBegun = true;
    mKeysHeld.reset();
    mButtonsHeld.reset();
    // An absent device leaves its bits clear, so nothing of it is masked.
    for (int code = 0; keyboard && code < kKeys; ++code)
        mKeysHeld.set(static_cast<std::size_t>(code), keyboard->isKeyDown(code));
    for (int number = 0; mouse && number < kButtons; ++number)
        mButtonsHeld.set(static_cast<std::size_t>(number), mouse->buttonDown(buttonBit(number)));
}

// A missing device counts as fully released. Enter, code 28, held at the start is masked, loses
// its bit once up, and counts when pressed again.
void ControlsWait::forgetReleased(const tal2::io::IKeyboardDevice* keyboard,
    const tal2::io::IAdvancedInputDevice* mouse) {
    for (int code = 0; code < kKeys; ++code)
        if (mKeysHeld.test(static_cast<std::size_t>(code)) && !(keyboard && keyboard->isKeyDown(code)))
            mKeysHeld.reset(static_cast<std::size_t>(code));
    for (int number = 0; number < kButtons; ++number)
        if (mButtonsHeld.test(static_cast<std::size_t>(number)) && !(mouse && mouse->buttonDown(buttonBit(number))))
            mButtonsHeld.reset(static_cast<std::size_t>(number));
}

bool ControlsWait::keyDown(const tal2::io::IKeyboardDevice& keyboard, int scanCode) const {
    // Codes outside the bitset are never masked; the range check also keeps test from throwing.
    return keyboard.isKeyDown(scanCode) &&
           !(scanCode >= 0 && scanCode < kKeys && mKeysHeld.test(static_cast<std::size_t>(scanCode)));
}

bool ControlsWait::buttonDown(const tal2::io::IAdvancedInputDevice& mouse, int number) const {
    return mouse.buttonDown(buttonBit(number)) &&
           !(number >= 0 && number < kButtons && mButtonsHeld.test(static_cast<std::size_t>(number)));
}

}  // namespace quor::gw::menu
