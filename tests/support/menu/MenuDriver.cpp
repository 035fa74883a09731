/*
 * Inputs are followed by an update of zero seconds, so they are handled without moving the menus'
 * time on. The answers of those updates are dropped; a test that needs one calls update itself.
 */
#include "tests/support/menu/MenuDriver.h"

#include "menu/Button.h"
#include "menu/System.h"

namespace quor::vyne::test {

bool MenuDriver::update(float seconds) { return mSystem.update(seconds); }

std::vector<bool> MenuDriver::updates(int count, float seconds) {
    std::vector<bool> answers;
    for (int i = 0; i < count; ++i)
        answers.push_back(update(seconds));
    return answers;
}

void MenuDriver::pointTo(float x, float y) {
    mSystem.pointerMove(x, y);
    update(0.0f);
}

void MenuDriver::press(int button, int inputIndex, int repeatCount) {
    mSystem.buttonPress(button, inputIndex, repeatCount);
    update(0.0f);
}

void MenuDriver::release(int button, int inputIndex) {
    mSystem.buttonRelease(button, inputIndex);
    update(0.0f);
}

void MenuDriver::click(float x, float y, int inputIndex) {
    // The pointer move gets its update before the press is sent, so the press finds the pointer
    // already at (x, y).
    pointTo(x, y);
    press(Button::SELECT, inputIndex);
    release(Button::SELECT, inputIndex);
}

void MenuDriver::type(const std::wstring& text, int inputIndex) {
    for (const wchar_t character : text) {
        mSystem.unicodePress(static_cast<int>(character), inputIndex, 1);
        // Press and release have an update each, so two characters take four.
        update(0.0f);
        mSystem.unicodeRelease(static_cast<int>(character), inputIndex);
        update(0.0f);
    }
}

}  // namespace quor::vyne::test
