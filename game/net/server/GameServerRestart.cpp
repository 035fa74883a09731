// The admin console's player list, object spawner effects and the map changes the admin and the votes ask
// for.
#include "game/api/ISetup.h"
#include "game/net/server/GameServer.h"
#include "game/net/events/ObjectEvents.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IPlayer.h"
#include "world/object/ObjectSearch.h"

#include <cstdio>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

std::vector<GWPlayer*> playersOfTheGame() {
    std::vector<GWPlayer*> players;
    if (world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (GWPlayer* gamePlayer = asGWPlayer(player))
                players.push_back(gamePlayer);
    return players;
}

}  // namespace

std::string GameServer::listPlayers() {
    std::string text;
    for (GWPlayer* player : playersOfTheGame()) {
        text += "Id:" + std::to_string(player->getId()) + " - " + player->getName();
        if (player->getIsRemote()) {
            text += " is remote ";
            std::string address;
            int a = 0, b = 0, c = 0, d = 0, port = 0;
            if (mNetServer && mNetServer->getConnectionIp(player->getId(), address) &&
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

void GameServer::triggerObjectSpawner(unsigned int spawnerId) {
    const TriggerObjectSpawnerEvent event(spawnerId);
    for (const auto& [id, connection] : mConnections.all())
        if (connection->isJoined())
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(event);
    if (!world::playerManager || !world::playerManager->getLocalHumanPlayer() || !world::objectManager)
        return;
    auto& spawners = world::objectManager->getObjectSpawnerMap();
    auto found = spawners.find(spawnerId);
    if (found != spawners.end())
        if (world::IObjectSpawner* spawner = world::asObjectSpawner(found->second))
            spawner->playEffectOnObjectSpawner();
}

void GameServer::changeMap(int mapIndex) {
    if (!setup || mapIndex < 0 || static_cast<std::size_t>(mapIndex) >= setup->getMapList().size())
        return;
    // A copy: choosing the next level may rewrite the list.
    const MapListEntry entry = setup->getMapList()[static_cast<std::size_t>(mapIndex)];
    setup->setNextLevel(entry);
    setup->runNextLevel();
}

void GameServer::changeMap(const std::string& level, const std::string& mode, const std::string& mod) {
    if (setup && setup->setNextLevel(level, mode, mod))
        setup->runNextLevel();
}

}  // namespace quor::gw
