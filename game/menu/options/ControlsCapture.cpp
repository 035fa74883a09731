// The controls page's capture: one poll of the keyboard, the mouse and the first game controller per call,
// binding what is held to the active column, device after device (the last binding stays).
#include "core/Locale.h"
#include "game/api/GwMenu.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/KeyTexts.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"

#include <cmath>
#include <utility>

namespace quor::gw::menu {

namespace controls_capture {

using namespace tal2::io;

// captureKeys refuses this scan code: it clears the active column and raises the error dialog.
// kEscape clears the column too, but without a dialog.
constexpr int kGrave = 41;
constexpr int kEscape = 1;
// The code the input layer gives a key name it does not know.
constexpr int kUnknownKey = 255;
// How far an axis must go, in either direction, to count as moved. The mouse is measured from
// zero, the game controller from its rest reading.
constexpr float kMoved = 0.2f;

// Searched from front to back, so with two of these keys down the earlier entry is bound: left
// arrow beats F1. Digits and letters are absent because captureDigitsAndLetters polls them after
// the mouse and the game controller.
constexpr std::pair<const char*, int> kNamedKeys[] = {{"IDKey_ArrowLeft", 203}, {"IDKey_ArrowRight", 205},
    {"IDKey_ArrowUp", 200}, {"IDKey_ArrowDown", 208}, {"IDKey_LeftAlt", 56}, {"IDKey_RightAlt", 184},
    {"IDKey_LeftShift", 42}, {"IDKey_RightShift", 54}, {"IDKey_LeftCtrl", 29}, {"IDKey_RightCtrl", 157},
    {"IDKey_F1", 59}, {"IDKey_F2", 60}, {"IDKey_F3", 61}, {"IDKey_F4", 62}, {"IDKey_F5", 63}, {"IDKey_F6", 64},
    {"IDKey_F7", 65}, {"IDKey_F8", 66}, {"IDKey_F9", 67}, {"IDKey_F10", 68}, {"IDKey_F11", 87}, {"IDKey_F12", 88},
    {"IDKey_Tab", 15}, {"IDKey_PageUp", 201}, {"IDKey_PageDown", 209}, {"IDKey_Insert", 210}, {"IDKey_Delete", 211},
    {"IDKey_Home", 199}, {"IDKey_End", 207}, {"IDKey_Numpad0", 82}, {"IDKey_Numpad1", 79}, {"IDKey_Numpad2", 80},
    {"IDKey_Numpad3", 81}, {"IDKey_Numpad4", 75}, {"IDKey_Numpad5", 76}, {"IDKey_Numpad6", 77}, {"IDKey_Numpad7", 71},
    {"IDKey_Numpad8", 72}, {"IDKey_Numpad9", 73}, {"IDKey_Multiply", 55}, {"IDKey_Add", 78}, {"IDKey_Subtract", 74},
    {"IDKey_Divide", 181}, {"IDKey_NumpadComma", 179}, {"IDKey_NumpadEnter", 156}, {"IDKey_Enter", 28},
    {"IDKey_Space", 57}, {"IDKey_Pause", 197}, {"IDKey_Backspace", 14}, {"IDKey_PrintScreen", 183}, {"IDKey_Comma", 51},
    {"IDKey_Period", 52}, {"IDKey_Slash", 53}, {"IDKey_Backslash", 43}, {"IDKey_Equals", 13}, {"IDKey_LeftBracket", 26},
    {"IDKey_RightBracket", 27}, {"IDKey_Semicolon", 39}, {"IDKey_Minus", 12}, {"IDKey_Apostrophe", 40},
    {"IDKey_Decimal", 83}, {"IDKey_OEM_102", 86}, {"IDKey_Capital", 58}, {"IDKey_Numlock", 69},
    {"IDKey_ScrollLock", 70}};

// Gives null when there is no manager, no such device or no such interface, so callers have a
// single pointer to test. The cast relies on queryInterface returning a pointer that matches the
// requested IID.
template <class Device>
Device* device(InputDeviceFlags flag) {
    IInputDevice* found = inputDeviceManager ? inputDeviceManager->getInputDevice(flag) : nullptr;
    return found ? static_cast<Device*>(found->queryInterface(Device::IID)) : nullptr;
}

// Both comparisons are strict: 0.2 itself is not a movement, 0.21 and -0.21 are.
bool moved(float value) { return value > kMoved || value < -kMoved; }

// What the waiting column shows: the lexicon's text, or a text of its own where the lexicon has none.
std::wstring waitText() {
    constexpr const char* kWaitKey = "CONTROLS_PRESS_A_KEY";
    const std::wstring text = tal2::locale.getWideLocale(kWaitKey);
    // A missing text is recognised by the lookup handing back the key itself, which is why the
    // result is compared with the widened key.
    return text == tal2::Locale::asciiToUnicode(kWaitKey) ? std::wstring(L"PRESS A KEY") : text;
}

InputDeviceAxes axis(int number) { return static_cast<InputDeviceAxes>(number); }
// Turns a button number into its mask bit, so 3 becomes 8. The number must lie in 0 to 31, the
// width of the shifted value.
InputDeviceButtons button(int number) { return static_cast<InputDeviceButtons>(1u << number); }

}  // namespace controls_capture

using namespace controls_capture;

// More than a query: once mWaitForKey has been cleared, the next call closes the wait and puts the
// column's text back. Further calls do no harm, since endWait returns at once when no wait has
// begun.
bool Controls::isWaitingForKey() {
    if (!mWaitForKey)
        endWait();
    return mWaitForKey;
}

void Controls::beginWait(const IKeyboardDevice* keyboard, const IAdvancedInputDevice* mouse) {
    mWait.begin(keyboard, mouse);
    // The slot and the alternate flag are remembered because the active column may change during
    // the wait, and endWait must restore the column that received the prompt.
    mWaitSlot = mActiveKey;
    mWaitAlternate = mAlternate;
    // Shown in the column's datum only: the column keeps its binding until the capture replaces it.
    if (mSystem)
        set(*mSystem, active(mActiveKey).data, waitText());
}

void Controls::endWait() {
    if (!mWait.begun())
        return;
    mWait.end();
    Column& waited = (mWaitAlternate ? mAltColumns : mColumns)[index(mWaitSlot)];
    // Shows the column's own text again, which is the old binding if nothing replaced it and the
    // new one otherwise.
    show(waited, waited.text);
}

bool Controls::handleControlsInput() {
    bool captured = false;
    IKeyboardDevice* keyboard = device<IKeyboardDevice>(IDFKeyboard);
    IAdvancedInputDevice* mouse = device<IAdvancedInputDevice>(IDFMouse);
    // The first poll of a wait takes the snapshot of held inputs, so a key or mouse button already
    // down in this poll is masked and cannot bind.
    if (!mWait.begun())
        beginWait(keyboard, mouse);
    // Must come before the captures: a key let go since the last poll loses its mask here and can
    // bind when pressed again.
    mWait.forgetReleased(keyboard, mouse);
    // The capture call stands to the left of || in each of these lines. With captured first,
    // short-circuiting would skip the later devices after the first hit.
    if (keyboard)
        captured = captureKeys(*keyboard) || captured;
    if (mouse)
        captured = captureMouse(*mouse) || captured;
    if (IAdvancedInputDevice* pad = device<IAdvancedInputDevice>(IDFGameController_0))
        captured = captureGameController(*pad) || captured;
    if (keyboard)
        captured = captureDigitsAndLetters(*keyboard) || captured;
    checkKeyCollision();
    return captured;
}

// Returns true for a refused or clearing key as well, although nothing is bound then, so the
// caller learns that the input was dealt with.
bool Controls::captureKeys(IKeyboardDevice& keyboard) {
    const auto illegal = [this] {
        setKey(std::wstring(), std::string(), false);
        if (mParts.root)
            mParts.root->showErrorDialog("CONFIRMATION_ILLEGAL_BUTTON_ERROR");
        return true;
    };
    const auto down = [&](int code) { return mWait.keyDown(keyboard, code); };
    if (down(kGrave))
        return illegal();
    if (down(kEscape)) {
        setKey(std::wstring(), std::string(), false);
        return true;
    }
    for (const auto& [name, code] : kNamedKeys) {
        if (down(code)) {
            bind(name, 0, name);
            return true;
        }
    }
    // Tested last, so a key from the table that is down at the same time is bound instead of
    // raising the error.
    return down(kUnknownKey) && illegal();
}

bool Controls::captureMouse(IAdvancedInputDevice& mouse) {
    const float x = mouse.readAxis(axis(0), true);
    const float y = mouse.readAxis(axis(1), true);
    const float wheel = mouse.readAxis(axis(2), true);
    // Buttons go before the axes, so a click made while the mouse is moving binds the button. The
    // prefix Mouse_ keeps these names apart from the game controller's, which use the same
    // IDButton_ words.
    for (int number = 1; number <= 5; ++number) {
        if (mWait.buttonDown(mouse, number)) {
            const std::string word = "IDButton_" + std::to_string(number);
            bind(word, 0, "Mouse_" + word);
            return true;
        }
    }
    // The larger movement wins. With x at 0.5 and y at 0.3 axis 0 is bound; with both at 0.5
    // neither is, and the wheel is looked at next.
    if (moved(x) && std::fabs(x) > std::fabs(y)) {
        bindMouseAxis(0);
        return true;
    }
    if (moved(y) && std::fabs(y) > std::fabs(x)) {
        bindMouseAxis(1);
        return true;
    }
    if (wheel > 1.0f || wheel < -1.0f) {
        active(mActiveKey).invert = false;
        const char* direction = wheel > 1.0f ? "MWheelUp" : "MWheelDown";
        bind(direction, 0, direction);
        return true;
    }
    return false;
}

bool Controls::captureGameController(IAdvancedInputDevice& pad) {
    std::array<float, 4> moves{};
    for (int k = 0; k < 4; ++k) {
        const float reading = pad.readAxis(axis(k), true);
        // The first reading of an axis becomes its rest and leaves its move at 0, so a stick or
        // throttle that idles off centre does not bind by itself.
        if (!mJoystickRestTaken[k]) {
            mJoystickRest[k] = reading;
            mJoystickRestTaken[k] = true;
        } else {
            // Rest minus reading, so the sign is reversed: a rest of 0.1 and a reading of 0.5 give
            // -0.4.
            moves[k] = mJoystickRest[k] - reading;
        }
    }
    for (int number = 0; number < 32; ++number) {
        if (pad.buttonDown(button(number))) {
            const std::string word = "IDButton_" + std::to_string(number);
            bind(word, 1, "Joystick_" + word);
            return true;
        }
    }
    for (int k = 0; k < 4; ++k) {
        // An axis qualifies if it moved and strictly exceeds the other three. Moves of 0.5, 0.3, 0
        // and 0 bind axis 0; two equal largest moves bind nothing in this poll.
        bool largest = moved(moves[k]);
        for (int j = 0; j < 4 && largest; ++j)
            largest = j == k || std::fabs(moves[k]) > std::fabs(moves[j]);
        if (largest) {
            // The flag is true when the reading fell below the rest, which is where the move is
            // positive.
            bindGameControllerAxis(k, moves[k] > kMoved);
            // Axes 2 and 3 take their rest again after each binding.
            if (k >= 2)
                mJoystickRestTaken[k] = false;
            return true;
        }
    }
    return false;
}

bool Controls::captureDigitsAndLetters(IKeyboardDevice& keyboard) {
    if (mWait.keyDown(keyboard, 11)) {
        bind("IDKey_0", 0, "IDKey_0");
        return true;
    }
    for (int digit = 1; digit <= 9; ++digit) {
        // The digits 1 to 9 have the scan codes 2 to 10, and 0 follows at 11, hence its separate
        // test above.
        if (mWait.keyDown(keyboard, digit + 1)) {
            const std::string name = "IDKey_" + std::to_string(digit);
            bind(name, 0, name);
            return true;
        }
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        // Scan codes follow the keyboard's layout, not the alphabet, so each letter's code has to
        // be looked up.
        if (mWait.keyDown(keyboard, static_cast<int>(letterScanCode(letter)))) {
            const std::string name = std::string("IDKey_") + letter;
            bind(name, 0, name);
            return true;
        }
    }
    return false;
}

// Binds the same axis to both halves of a slot pair. As bind works on the active column,
// mActiveKey is moved to the partner for the second call and must be put back afterwards.
void Controls::bindMouseAxis(int number) {
    const int slot = mActiveKey;
    const std::string word = "IDAxis_" + std::to_string(number);
    bind(word, 0, "Mouse_" + word);
    active(slot).invert = false;
    // Zero means that the slot has no partner, so slot 0 can never be one.
    if (const int partner = getNextAxisIndex(slot)) {
        active(partner).invert = false;
        mActiveKey = partner;
        bind(word, 0, "Mouse_" + word);
        mActiveKey = slot;
    }
}

// Gives the two halves of a pair opposite directions of one axis. For axis 1 pushed below its
// rest, plus is true: the slot is bound with 1 and inverted, its partner with 2 and not inverted.
// The same push on axis 0 makes plus false and swaps the two.
void Controls::bindGameControllerAxis(int number, bool below) {
    const int slot = mActiveKey;
    // Axes 0 and 3 read the other way round from 1 and 2.
    const bool plus = (number == 1 || number == 2) ? below : !below;
    const std::string word = "IDAxis_" + std::to_string(number);
    bind(word, plus ? 1 : 2, "Joystick_" + word);
    active(slot).invert = plus;
    if (const int partner = getNextAxisIndex(slot)) {
        active(partner).invert = !plus;
        mActiveKey = partner;
        bind(word, plus ? 2 : 1, "Joystick_" + word);
        mActiveKey = slot;
    }
}

}  // namespace quor::gw::menu
