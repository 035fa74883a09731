// One simulated tick of the server: the bots, every player's input, the world's objects, physics and
// collision, the death cameras and the rules, in that order; the passes over the players are
// ServerPlayerTicks'.
#include "game/net/server/GameServer.h"

#include "game/api/GameStatus.h"
#include "game/net/PlayerWalk.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/api/IResponsePhysics.h"
#include "world/template/FreeCamera.h"

namespace quor::gw {

using namespace quor::tal2;

bool GameServer::simulateFrame(float dt) {
    const bool paused = getGameStatus() == GSPaused;
    if (getGameStatus() == GSPlaying)
        updateAI(dt);
    simulatePlayersUpdate(dt);
    if (paused) {
        if (world::objectManager)
            world::objectManager->destroyObjects();
    } else {
        updateWorldObjects(dt);
        simulatePlayersPhysics(dt);
        if (world::physicsNodeManager)
            world::physicsNodeManager->update(dt, 0, nullptr);
        updateWorldCollisionUncached(dt);
        simulatePlayersCollisions(dt);
        forEachPlayer([](GWPlayer& player) {
            if (player.getIsAlive() || player.getIsAIPlayer())
                return;
            if (auto* camera = dynamic_cast<world::FreeCamera*>(player.getDefaultCamera()))
                camera->updateDeathCamera();
        });
        updateGameLogic(dt);
        updatePortals(dt);
    }
    ++mTickNumber;
    return true;
}

}  // namespace quor::gw
