#pragma once
// The bracket around every alert and message box: the mouse's clicks and cursor go back to the system while
// it is up and are taken again when it closes, in reverse order.
class AlertBracket {
public:
    AlertBracket();
    ~AlertBracket();
    AlertBracket(const AlertBracket&) = delete;
    AlertBracket& operator=(const AlertBracket&) = delete;
};
