#pragma once
// The game module's console commands registered with the main console once per test program, as the game
// module's init registers them: the settings files and mods' scripts call them, and they act on the
// application object while one exists.
#include "core/ConsoleObjects.h"
#include "game/commands/GameModuleCommands.h"

namespace tarvos::test {

inline void registerGameModuleCommands() {
    static const bool registered =
        quor::tal2::mainConsoleObjects.registerConsoleObjects(quor::gw::commands::gameModuleCommands());
    (void)registered;
}

}  // namespace tarvos::test
