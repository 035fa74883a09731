/*
 * Turns held inputs into button presses and releases by comparing each slot's input record with
 * one timer per row of the button table. A timer of 0 means up; any other value means a press was
 * sent and its release is still owed. A record stays in force for every update until it is
 * replaced or cleared.
 */
#include "menu/engine/GameInputButtons.h"

#include "core/MathScalar.h"
#include "menu/Button.h"
#include "menu/System.h"

namespace quor::tal2::menu {

namespace {

// A row's index in the table also picks its timer.
struct InputButton {
    int input;
    int button;
    bool repeats;
};

using vyne::Button;

// In the order they are handled. Cancel and Back both go back; no input is the menus' Cancel.
constexpr InputButton kInputButtons[GameInputButtons::kInputs] = {
    {io::GIOk, Button::SELECT, false},
    {io::GIEnter, Button::ENTER, true},
    {io::GITab, Button::TAB, true},
    {io::GICancel, Button::BACK, true},
    {io::GIUp, Button::UPWARDS, true},
    {io::GIDown, Button::DOWNWARDS, true},
    {io::GIPageUp, Button::PAGEUP, true},
    {io::GIPageDown, Button::PAGEDOWN, true},
    {io::GIMouseWheelUp, Button::SCROLLUP, true},
    {io::GIMouseWheelDown, Button::SCROLLDOWN, true},
    {io::GILeft, Button::LEFTWARDS, true},
    {io::GIRight, Button::RIGHTWARDS, true},
    {io::GIDelete, Button::DELETE, true},
    {io::GIBack, Button::BACK, true},
    {io::GIInGameMenu, Button::START, false},
};

bool validSlot(int index) { return index >= 0 && index < GameInputButtons::kSlots; }

}  // namespace

void GameInputButtons::set(const io::GameInput& input, int index) {
    if (validSlot(index))
        mInputs[index] = input;
}

// The timers stay, so a release still owed goes out with the next update that finds the input up.
void GameInputButtons::clear(int index) {
    if (validSlot(index))
        mInputs[index] = io::GameInput();
}

// Sends no release, and an input still held presses anew at the next update.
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
            // GICancel and GIBack share a button but not a timer, so each sends its own press and
            // release.
            float& timer = mTimers[slot][row];
            const bool held = mInputs[slot].testInput(entry.input);
            if (held && timer == 0) {
                // Marks the button as down and is where the repeat count starts.
                timer = 1;
                system.buttonPress(entry.button, inputIndex, 1);
            } else if (held && entry.repeats) {
                // A repeat needs a new whole number on the timer, so one update sends at most one
                // per row. With start 4, rate 8 and frames of 0.125 s the timer runs 1, 2, 3, 4,
                // 5: the first repeat comes at 5 with count 5 - 3 = 2, the next at 6 with 3.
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
