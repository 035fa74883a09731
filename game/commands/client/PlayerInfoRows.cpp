// The game's end-user rows on the root menu: saying something to everybody, the address, level and server
// name, and the buddy list.
#include "game/api/GwMenu.h"
#include "game/commands/CommandForms.h"

namespace quor::gw::commands {

std::vector<ConsoleRow> sayAllFormRows() {
    return {
        onRootMenu(method("sayAll", on(rootMenu, &GwMenu::sayAll))),
    };
}

std::vector<ConsoleRow> menuInfoFormRows() {
    return {
        onRootMenu(method("getIp", on(rootMenu, &GwMenu::getIp))),
        onRootMenu(method("getLevelName", on(rootMenu, &GwMenu::getLevelName))),
        onRootMenu(method("getServerName", on(rootMenu, &GwMenu::getServerName))),
        method("buddyList", on(mapNode, &IMenuMapNode::buddyList)).dynamic(),
        method("addPlayerToBuddyList", on(mapNode, &IMenuMapNode::addPlayerToBuddyList)).dynamic(),
        method("addPlayerToBuddyListByName", on(mapNode, &IMenuMapNode::addPlayerToBuddyListByName)).dynamic(),
        method("removePlayerFromBuddyList", on(mapNode, &IMenuMapNode::removePlayerFromBuddyList)).dynamic(),
    };
}

}  // namespace quor::gw::commands
