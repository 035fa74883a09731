// One simulated tick of the server: the bots, every player's input, the world's objects, physics and
// collision, the death cameras and the rules, in that order. Each player's input is applied before any
// physics of the tick, and every player's physics before any collision.
#include "game/net/server/GameServer.h"

#include "game/api/GameStatus.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/net/PlayerWalk.h"
#include "game/rules/GWPlayer.h"
#include "world/api/ICameraObject.h"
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

bool GameServer::simulatePlayersUpdate(float dt) {
    bool simulated = false;
    int humans = 0;
    forEachPlayer([&](GWPlayer& player) {
        if (!player.getIsAIPlayer())
            ++humans;
        const ClientConnection* connection = player.getIsRemote() ? getClient(player.getId()) : nullptr;
        if (connection && !connection->isReady())
            return;
        simulatePlayerUpdate(&player, dt);
        simulated = true;
    });
    return simulated && humans != 0;
}

bool GameServer::simulatePlayerUpdate(GWPlayer* player, float dt) {
    io::PlayerInput input;
    player->setInputApplied(false);
    if (ActionBuffer* buffer = player->getActionBuffer()) {
        if (!buffer->empty()) {
            input.clearAllInput();
            buffer->front().toPlayerInput(input);
            mCurrentInputIndex = buffer->front().actionIndex;
            buffer->takeOldest();
        } else {
            // A neutral input: the ids stay mapped, every axis is 0. For a few ticks the triggers held in
            // the last applied action stay held: the action is late, not released, and a release here
            // would turn the player's one held press into two. A longer gap releases them.
            buffer->getLastTaken().toPlayerInput(input);
            input.clearAllInput();
            const std::uint32_t held = buffer->holdThroughGap();
            for (int id = io::PIFire; id < 40; ++id)
                if (held >> (id - 8) & 1u)
                    input.setInput(id, 1.0f);
            const int last = buffer->getLastTakenIndex();
            mCurrentInputIndex = last == -1 ? 0 : last + 1;
        }
    }
    IObject* vehicle = player->getVehicle();
    const int status = getGameStatus();
    if (status == GSPlaying || (status == GSPreGame && player->getIsAIPlayer())) {
        checkPlayerTriggers(player, input);
        player->handleInput(input, dt);
        performHandleUpdate(dt, vehicle, 0, false);
    } else if (world::IPlayerObject* camera = player->getDefaultCamera()) {
        camera->handlePlayerInput(player, input, dt);
    }
    player->setInputApplied(true);
    if (player->getIsRemote() && !player->getIsAIPlayer())
        if (world::ICameraObject* camera = player->getCamera()) {
            // Its time-dependent state (the shake) advances once per applied tick, as on the player's machine.
            Mat4 scratch;
            camera->getTransformation(dt, scratch);
        }
    return true;
}

void GameServer::simulatePlayersPhysics(float dt) {
    forEachPlayer([&](GWPlayer& player) { simulatePlayerPhysics(&player, dt); });
}

void GameServer::simulatePlayerPhysics(GWPlayer* player, float dt) {
    if (player->getInputApplied())
        performMobilePhysicsUpdate(dt, player->getVehicle(), false);
}

void GameServer::simulatePlayersCollisions(float dt) {
    forEachPlayer([&](GWPlayer& player) { simulatePlayerCollisions(&player, dt); });
}

void GameServer::simulatePlayerCollisions(GWPlayer* player, float dt) {
    if (!player->getInputApplied())
        return;
    player->setInputApplied(false);
    performMobileCollisionUpdate(dt, player->getVehicle(), false);
}

}  // namespace quor::gw
