#include "menu/engine/GameInputButtons.h"

#include "core/MathScalar.h"
#include "menu/System.h"

namespace quor::tal2::menu {

namespace {

struct InputButton {
    int input;
    int button;
    bool repeats;
};

// In the order they are handled. Cancel and Back both go back; no input is the menus' Cancel.
constexpr InputButton kInputButtons[GameInputButtons::kInputs] = {
    {io::GIOk, 1, false},
    {io::GIEnter, 18, true},
    {io::GITab, 16, true},
    {io::GICancel, 3, true},
    {io::GIUp, 6, true},
    {io::GIDown, 8, true},
    {io::GIPageUp, 11, true},
    {io::GIPageDown, 12, true},
    {io::GIMouseWheelUp, 19, true},
    {io::GIMouseWheelDown, 20, true},
    {io::GILeft, 5, true},
    {io::GIRight, 7, true},
    {io::GIDelete, 14, true},
    {io::GIBack, 3, true},
    {io::GIInGameMenu, 17, false},
};

bool validSlot(int index) { return index >= 0 && index < GameInputButtons::kSlots; }

}  // namespace

void GameInputButtons::set(const io::GameInput& input, int index) {
    if (validSlot(index))
        mInputs[index] = input;
}

void GameInputButtons::clear(int index) {
    if (validSlot(index))
        mInputs[index] = io::GameInput();
}

void GameInputButtons::resetTimers(int index) {
    if (validSlot(index))
        for (float& timer : mTimers[index])
            timer = 0;
}

void GameInputButtons::update(vyne::System& system, float seconds, float start, float rate) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int inputIndex = slot + 1;
        for (int row = 0; row < kInputs; ++row) {
            const InputButton& entry = kInputButtons[row];
            float& timer = mTimers[slot][row];
            const bool held = mInputs[slot].testInput(entry.input);
            if (held && timer == 0) {
                timer = 1;
                system.buttonPress(entry.button, inputIndex, 1);
            } else if (held && entry.repeats) {
                const int before = truncToInt(timer);
                timer += seconds * rate;
                const int after = truncToInt(timer);
                if (static_cast<float>(after) > start && after != before)
                    system.buttonPress(entry.button, inputIndex, truncToInt(timer - (start - 1)));
            } else if (!held && timer != 0) {
                timer = 0;
                system.buttonRelease(entry.button, inputIndex);
            }
        }
    }
}

}  // namespace quor::tal2::menu
