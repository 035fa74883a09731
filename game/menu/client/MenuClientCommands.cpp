#include "game/menu/MenuClientCommands.h"

#include "game/menu/client/SinglePlayerCommands.h"

namespace quor::gw::menu {

std::vector<const quor::tal2::console::ConsoleTable*> menuClientCommandTables() {
    return {&skirmishCommands(), &campaignCommands()};
}

}  // namespace quor::gw::menu
