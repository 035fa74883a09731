#pragma once
// The server program's status window: on this system the terminal it was started in, a screen of
// character cells (the host layer's, over ncurses). The server's own build has it.
#include "platform/host/CharacterScreen.h"

#include <memory>

namespace PSL {

using CharacterScreen = tarvos::host::CharacterScreen;

// True when standard input and output are terminals, so that a character window can be made.
inline bool CharacterWindowAvailable() { return tarvos::host::terminalAvailable(); }
// The terminal's size in cells; false when it cannot be read.
inline bool CharacterWindowSize(int& rows, int& columns) { return tarvos::host::terminalSize(rows, columns); }
// Null when no window can be made.
inline std::unique_ptr<CharacterScreen> OpenCharacterWindow(int rows, int columns) {
    return tarvos::host::openTerminalScreen(rows, columns);
}
// The terminal as it was before the window, at once (before the program replaces itself).
inline void RestoreTerminal() { tarvos::host::restoreTerminal(); }
// The terminal for a message on standard error; the window's next refresh draws it anew.
inline void SuspendCharacterWindow() { tarvos::host::suspendTerminal(); }

}  // namespace PSL
