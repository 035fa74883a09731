#pragma once
// The menu buttons by number; 1 ("Select") presses and releases the focused area.
namespace quor::vyne {

class Button {
public:
    enum {
        NONE = 0,
        SELECT = 1,
        CANCEL = 2,
        BACK = 3,
        EDIT = 4,
        LEFTWARDS = 5,
        UPWARDS = 6,
        RIGHTWARDS = 7,
        DOWNWARDS = 8,
        HOME = 9,
        END = 10,
        PAGEUP = 11,
        PAGEDOWN = 12,
        INSERT = 13,
        DELETE = 14,
        BACKSPACE = 15,
        TAB = 16,
        START = 17,
        ENTER = 18,
        SCROLLUP = 19,
        SCROLLDOWN = 20,
        LAST = SCROLLDOWN
    };
    // Null for a number without a button.
    static const char* buttonName(int button);
};

}  // namespace quor::vyne
