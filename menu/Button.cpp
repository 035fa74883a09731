#include "menu/Button.h"

namespace quor::vyne {

const char* Button::buttonName(int button) {
    static const char* const names[] = {"No button", "Select", "Cancel", "Back", "Edit", "Leftwards", "Upwards",
        "Rightwards", "Downwards", "Home", "End", "PageUp", "PageDown", "Insert", "Delete", "Backspace", "Tab", "Start",
        "Enter", "Scroll up", "Scroll down"};
    return button >= 0 && button <= LAST ? names[button] : nullptr;
}

}  // namespace quor::vyne
