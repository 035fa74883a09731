#pragma once
// The lines of the game's settings files that the server program meets in a data folder it shares with the game
// (the README's layout: the server beside the game's root, which ships Settings/Default.con and Profile.con): the
// game's sound setup and the profile the menus chose. The server has neither; these bindings take such a line
// and do nothing, so that it runs only what is meant for it and an error line is always a fault.
#include "core/ConsoleObjects.h"

namespace tarvos::ded {

const quor::tal2::ConsoleObjectList& gameSettingsLines();

// The bindings registered for as long as it lives.
class GameSettingsLinesRegistered {
public:
    GameSettingsLinesRegistered() { quor::tal2::mainConsoleObjects.registerConsoleObjects(gameSettingsLines()); }
    ~GameSettingsLinesRegistered() { quor::tal2::mainConsoleObjects.unregisterConsoleObjects(gameSettingsLines()); }
    GameSettingsLinesRegistered(const GameSettingsLinesRegistered&) = delete;
    GameSettingsLinesRegistered& operator=(const GameSettingsLinesRegistered&) = delete;
};

}  // namespace tarvos::ded
