#pragma once
// A screen of character cells with a cursor and a keyboard: what the server program's status window and the
// terminal dialogs draw on and read keys from. The terminal's (over ncurses) or a test's.
#include <cstdint>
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
inline constexpr int kScreenKeyTab = 9;
inline constexpr int kScreenKeyReturn = 13;
inline constexpr int kScreenKeyEscape = 27;
inline constexpr int kScreenKeyHome = 262;
inline constexpr int kScreenKeyF1 = 265;  // F1 to F12 follow in order
inline constexpr int kScreenKeyDelete = 330;
inline constexpr int kScreenKeyBackTab = 353;
inline constexpr int kScreenKeyEnd = 360;
// A click of the mouse; mouseClick tells where.
inline constexpr int kScreenKeyMouse = 409;
// A typed character beyond ASCII: this plus its Unicode number.
inline constexpr int kScreenKeyCharacter = 0x1000000;

// Cell attributes, any combination.
inline constexpr std::uint8_t kCellReverse = 1;
inline constexpr std::uint8_t kCellBold = 2;
inline constexpr std::uint8_t kCellUnderline = 4;

// Colour pairs the cells name (0: the terminal's own colours).
inline constexpr std::uint8_t kPairWindow = 1;
inline constexpr std::uint8_t kPairDisabled = 2;
inline constexpr std::uint8_t kPairSelection = 3;
inline constexpr std::uint8_t kPairPane = 4;

struct ScreenCell {
    char32_t character = U' ';
    std::uint8_t attributes = 0;
    std::uint8_t colourPair = 0;
    bool operator==(const ScreenCell&) const = default;
};

class CharacterScreen {
public:
    virtual ~CharacterScreen() = default;
    // The row's cells from its first column on: count bytes of Windows-1252 text.
    virtual void drawRow(int row, const char* cells, int count) = 0;
    // The row's cells with their attributes; a screen without them draws the characters, ASCII only.
    virtual void drawCells(int row, const ScreenCell* cells, int count);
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
    // The screen is rows x columns from now on (its terminal changed size); what it showed is drawn anew.
    virtual void resize(int rows, int columns) { (void)rows, (void)columns; }
    // Where the last click (kScreenKeyMouse) was and how many clicks it was; false when none is known.
    virtual bool mouseClick(int& row, int& column, int& count) {
        (void)row, (void)column, (void)count;
        return false;
    }
};

// True when standard input and standard output are both terminals.
bool terminalAvailable();
// True when standard error is a terminal.
bool standardErrorIsTerminal();
// The terminal's size in cells; false when it cannot be read.
bool terminalSize(int& rows, int& columns);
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
