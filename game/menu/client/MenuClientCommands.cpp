#include "game/menu/MenuClientCommands.h"

#include "game/menu/client/CrossHairCommands.h"

namespace quor::gw::menu {

std::vector<const quor::tal2::console::ConsoleTable*> menuClientCommandTables() { return {&crossHairCommands()}; }

}  // namespace quor::gw::menu
