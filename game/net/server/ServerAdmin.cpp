// The admin's player list and map changes.
#include "game/net/server/ServerAdmin.h"

#include "game/api/ISetup.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetServer.h"
#include "world/api/IPlayer.h"

#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

// Builds one line per player, for example "Id:3 - Name is local. is an AI bot." for a local bot.
// Without a player manager the text is empty; without a network server, remote players are still
// listed but have no address.
std::string ServerAdmin::listPlayers(io::INetServer* server) {
    std::string text;
    if (!world::playerManager)
        return text;
    for (world::IPlayer* listed : world::playerManager->getPlayers()) {
        GWPlayer* player = asGWPlayer(listed);
        if (!player)
            continue;
        text += "Id:" + std::to_string(player->getId()) + " - " + player->getName();
        if (player->getIsRemote()) {
            // The address is added only if it splits into all five numbers, four for the host and
            // one for the port. Otherwise this part of the line ends after "is remote ".
            text += " is remote ";
            std::string address;
            int a = 0, b = 0, c = 0, d = 0, port = 0;
            if (server && server->getConnectionIp(player->getId(), address) &&
                std::sscanf(address.c_str(), "%d.%d.%d.%d:%d", &a, &b, &c, &d, &port) == 5)
                text += "ip: " + std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." +
                        std::to_string(d) + ":" + std::to_string(port);
        } else {
            text += " is local.";
        }
        if (player->getIsAIPlayer())
            text += " is an AI bot.";
        text += "\n";
    }
    return text;
}

void ServerAdmin::changeMap(int mapIndex) {
    // With a list of 4 maps the indexes 0 to 3 pass. The negative test comes before the cast to an
    // unsigned type, and the null test before the list is read.
    if (!setup || mapIndex < 0 || static_cast<std::size_t>(mapIndex) >= setup->getMapList().size())
        return;
    // A copy: choosing the next level may rewrite the list.
    const MapListEntry entry = setup->getMapList()[static_cast<std::size_t>(mapIndex)];
    setup->setNextLevel(entry);
    setup->runNextLevel();
}

void ServerAdmin::changeMap(const std::string& level, const std::string& mode, const std::string& mod) {
    // The level is run only once the setup has accepted it, so a refused name leaves the current
    // level running.
    if (setup && setup->setNextLevel(level, mode, mod))
        setup->runNextLevel();
}

}  // namespace quor::gw
