#pragma once
// A screen of character cells with a cursor and a keyboard: what the server program's status window draws
// on and reads keys from. The terminal's (over ncurses, the server program's only) or a test's.
#include <memory>

namespace tarvos::host {

// Keys beyond the character codes, numbered as curses numbers them.
inline constexpr int kScreenKeyDown = 258;
inline constexpr int kScreenKeyUp = 259;
inline constexpr int kScreenKeyLeft = 260;
inline constexpr int kScreenKeyRight = 261;
inline constexpr int kScreenKeyBackspace = 263;
inline constexpr int kScreenKeyPageDown = 338;
inline constexpr int kScreenKeyPageUp = 339;
inline constexpr int kScreenKeyEnter = 343;
inline constexpr int kScreenKeyResize = 410;

class CharacterScreen {
public:
    virtual ~CharacterScreen() = default;
    // The row's cells from its first column on: count bytes of Windows-1252 text.
    virtual void drawRow(int row, const char* cells, int count) = 0;
    // Where the cursor stands; solid while the screen has the focus, else a hollow box.
    virtual void placeCursor(int row, int column, bool solid) = 0;
    // Shows what was drawn since the last flush.
    virtual void flush() = 0;
    // The next key typed, without waiting: a character code (0-255), a key code above 255 (among them those
    // above), or -1.
    virtual int readKey() = 0;
    // A clock of 60 ticks a second.
    virtual unsigned long tickCount() = 0;
    virtual bool hasFocus() = 0;
};

// True when standard input and standard output are both terminals.
bool terminalAvailable();
// The terminal's screen of rows x columns in its top left corner, taken over until the screen is
// destroyed (then the terminal is as it was). Null when there is no terminal or it cannot be driven.
// Only one exists at a time.
std::unique_ptr<CharacterScreen> openTerminalScreen(int rows, int columns);
// Gives the terminal back to the shell at once, should a screen still hold it (before the process is
// replaced, or ends without unwinding); a screen that lives on draws nothing more.
void restoreTerminal();
// Lends the terminal to text written past the screen (a message on standard error) until the screen's next
// flush, which draws the whole screen anew.
void suspendTerminal();

}  // namespace tarvos::host
