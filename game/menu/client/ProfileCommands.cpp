/*
 * Builds a one-row console table that hands the profile command to the object the global menuPages
 * pointer currently refers to.
 */
#include "game/menu/client/ProfileCommands.h"

#include "game/api/IMenuPages.h"

namespace quor::gw::menu {

const tal2::console::ConsoleTable& profileCommands() {
    using namespace tal2::console;
    static const ConsoleTable table{
        tal2::SetConsoleClassDefaults("Game", 2),
        method("setProfile", on(&menuPages, &IMenuPages::setProfile)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::menu
