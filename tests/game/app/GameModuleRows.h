#pragma once
// The game module's console commands registered with the main console while a test holds them, as the game
// module's init registers them: the settings files and mods' scripts call them, and they act on the
// application object while one exists.
#include "game/commands/GameModuleCommands.h"
#include "tests/support/ScopedBindings.h"

namespace tarvos::test {

class GameModuleCommands : public ScopedBindings {
public:
    GameModuleCommands() : ScopedBindings(quor::gw::commands::gameModuleCommands()) {}
};

}  // namespace tarvos::test
