// The object spawner effects: every joined client plays the spawner's effect, and so does this machine when a
// local human watches.
#include "game/net/server/GameServer.h"
#include "game/net/events/ObjectEvents.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectSpawner.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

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

}  // namespace quor::gw
