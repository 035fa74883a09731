#pragma once
// The menu buttons by number; 1 ("Select") presses and releases the focused area.
namespace quor::vyne {

class Button {
public:
    enum {
        NONE = 0,
        SELECT = 1,
        BACK = 3,
        LEFTWARDS = 5,
        UPWARDS = 6,
        RIGHTWARDS = 7,
        DOWNWARDS = 8,
        DELETE = 14,
        BACKSPACE = 15,
        TAB = 16,
        LAST = 20
    };
    // Null for a number without a button.
    static const char* buttonName(int button);
};

}  // namespace quor::vyne
