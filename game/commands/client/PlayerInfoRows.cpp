// The game's end-user rows on the root menu: saying something to everybody, the address, level and server
// name, and the buddy list.
#include "game/api/IMenuConsole.h"
#include "game/api/IMenuMapNode.h"
#include "game/commands/CommandForms.h"

namespace quor::gw::commands {

std::vector<ConsoleRow> sayAllFormRows() {
    return {
        onRootMenu(method("sayAll", on(rootMenu, &IMenuConsole::sayAll))),
    };
}

std::vector<ConsoleRow> menuInfoFormRows() {
    return {
        onRootMenu(method("getIp", on(rootMenu, &IMenuConsole::getIp))),
        onRootMenu(method("getLevelName", on(rootMenu, &IMenuConsole::getLevelName))),
        onRootMenu(method("getServerName", on(rootMenu, &IMenuConsole::getServerName))),
        method("buddyList", on(mapNode, &IMenuMapNode::buddyList)).dynamic(),
        method("addPlayerToBuddyList", on(mapNode, &IMenuMapNode::addPlayerToBuddyList)).dynamic(),
        method("addPlayerToBuddyListByName", on(mapNode, &IMenuMapNode::addPlayerToBuddyListByName)).dynamic(),
        method("removePlayerFromBuddyList", on(mapNode, &IMenuMapNode::removePlayerFromBuddyList)).dynamic(),
    };
}

}  // namespace quor::gw::commands
