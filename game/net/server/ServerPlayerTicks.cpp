// The local players' actions, and the server tick's passes over the players: each player's input of the tick
// (the oldest buffered action, or a neutral one through a short gap), then his vehicle's physics, then its
// collision.
#include "game/net/server/ServerPlayerTicks.h"

#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerStatus.h"
#include "game/net/server/ServerTriggers.h"

#include "game/api/GameStatus.h"
#include "game/net/ClientConnection.h"
#include "game/net/PlayerWalk.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "io/api/Input.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerObject.h"

namespace quor::gw {

using namespace quor::tal2;

void ServerPlayerTicks::processLocalPlayersInputs(int ticks) {
    for (auto entry = mLocalInputs.begin(); entry != mLocalInputs.end();) {
        GWPlayer* player =
            asGWPlayer(world::playerManager ? world::playerManager->getPlayerFromId(entry->first) : nullptr);
        if (!player) {
            mLocalInputs.erase(entry);
            entry = mLocalInputs.begin();
            continue;
        }
        ActionBuffer* buffer = player->getActionBuffer();
        if (!player->getIsAIPlayer() && buffer) {
            auto input = entry->second.begin();
            const io::PlayerInput none;
            for (int tick = 0; tick < ticks; ++tick) {
                const bool queued = input != entry->second.end();
                PlayerAction action(queued ? *input : none);
                action.actionIndex = mTickNumber;
                buffer->pushBack(action);
                if (queued)
                    ++input;
            }
        }
        ++entry;
    }
}

void ServerPlayerTicks::addLocalQueue(int playerId) { mLocalInputs[playerId]; }

void ServerPlayerTicks::dropLocalQueue(int playerId) { mLocalInputs.erase(playerId); }

void ServerPlayerTicks::clearLocalInputs() {
    for (auto& [id, queue] : mLocalInputs)
        queue.clear();
}

bool ServerPlayerTicks::simulatePlayersUpdate(float dt) {
    bool simulated = false;
    int humans = 0;
    forEachPlayer([&](GWPlayer& player) {
        if (!player.getIsAIPlayer())
            ++humans;
        const ClientConnection* connection = player.getIsRemote() ? mConnections.getClient(player.getId()) : nullptr;
        if (connection && !connection->isReady())
            return;
        simulatePlayerUpdate(&player, dt);
        simulated = true;
    });
    return simulated && humans != 0;
}

bool ServerPlayerTicks::simulatePlayerUpdate(GWPlayer* player, float dt) {
    int& inputIndex = mInputIndex;
    io::PlayerInput input;
    player->setInputApplied(false);
    if (ActionBuffer* buffer = player->getActionBuffer()) {
        if (!buffer->empty()) {
            input.clearAllInput();
            buffer->front().toPlayerInput(input);
            inputIndex = buffer->front().actionIndex;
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
            inputIndex = last == -1 ? 0 : ActionBuffer::following(last);
        }
    }
    world::IObject* vehicle = player->getVehicle();
    const int status = mStatus.get();
    if (status == GSPlaying || (status == GSPreGame && player->getIsAIPlayer())) {
        mTriggers.checkPlayerTriggers(player, input);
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

void ServerPlayerTicks::simulatePlayersPhysics(float dt) {
    forEachPlayer([&](GWPlayer& player) { simulatePlayerPhysics(&player, dt); });
}

void ServerPlayerTicks::simulatePlayerPhysics(GWPlayer* player, float dt) {
    if (player->getInputApplied())
        performMobilePhysicsUpdate(dt, player->getVehicle(), false);
}

void ServerPlayerTicks::simulatePlayersCollisions(float dt) {
    forEachPlayer([&](GWPlayer& player) { simulatePlayerCollisions(&player, dt); });
}

void ServerPlayerTicks::simulatePlayerCollisions(GWPlayer* player, float dt) {
    if (!player->getInputApplied())
        return;
    player->setInputApplied(false);
    performMobileCollisionUpdate(dt, player->getVehicle(), false);
}

}  // namespace quor::gw
