// The server program has no HUD and no options pages: no command of the game's own menus.
#include "game/menu/MenuClientCommands.h"

namespace quor::gw::menu {

std::vector<const quor::tal2::console::ConsoleTable*> menuClientCommandTables() { return {}; }

}  // namespace quor::gw::menu
