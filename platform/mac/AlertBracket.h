#pragma once
// The bracket around every alert and message box: the game display is suspended (a full-screen game gives the
// desktop back), the mouse's clicks and cursor go back to the system and the cursor shows while it is up; when it
// closes they are taken again in reverse order and the cursor level is what it was.
class AlertBracket {
public:
    AlertBracket();
    ~AlertBracket();
    AlertBracket(const AlertBracket&) = delete;
    AlertBracket& operator=(const AlertBracket&) = delete;

private:
    int mCursorLevel = 0;
};
