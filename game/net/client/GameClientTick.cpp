// The game client's tick: the world clock, the remote players' firing, the local players' actions packed,
// predicted, kept and sent, the world's objects, physics and collisions, and the prediction of the objects the
// server replicates, with distant ones put to sleep.
#include "game/api/GameStatus.h"
#include "game/api/IStreamManagers.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/net/client/GameClient.h"
#include "game/net/client/GhostedObjects.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/WorldClock.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"
#include "world/api/WorldPref.h"
#include "world/object/ObjectSearch.h"
#include "world/template/FreeCamera.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The replicated object a networkable moves, or null for one of no world object.
world::INetworkableObject* predictionOf(world::INetworkable* networkable) {
    return networkable ? networkable->getNetworkableObject() : nullptr;
}

}  // namespace

// Players act first, then objects and physics move, then replicated objects are predicted, and
// only then are collisions worked out, so that they see the positions of this tick.
bool GameClient::simulateFrame(float tickLength) {
    if (getGameStatus() == GSPlaying)
        advanceWorldClock();
    for (const auto& [id, player] : mRemotePlayers) {
        world::IObject* vehicle = player->getVehicle();
        world::INetworkable* record = vehicle ? vehicle->mNetworkable.get() : nullptr;
        // A vehicle that is not an active ghost is not being updated by the server at present, so
        // its player's fire state is not played on it.
        if (!record || !record->mGhostActive)
            continue;
        // Fire is a held state, so the message is repeated each tick while it lasts. Messages 6
        // and 7 are the ones predictPlayerTriggers sends for the local player's fire and alternate
        // fire.
        if (player->getFiring())
            vehicle->handleMessage(world::TemplateMessage{6}, player);
        if (player->getAltFiring())
            vehicle->handleMessage(world::TemplateMessage{7}, player);
    }
    updatePlayers(tickLength);
    updateWorldObjects(tickLength);
    updatePlayersPhysics(tickLength);
    if (world::physicsNodeManager)
        world::physicsNodeManager->update(tickLength, 0, nullptr);
    predict(tickLength);
    updateWorldCollisionUncached(tickLength);
    updatePlayersCollisions(tickLength);
    updatePortals(tickLength);
    ++mSimulatedFrames;
    return true;
}

// All three conditions must hold: the player controls a soldier, a network manager exists, and its
// flag is on. In any other vehicle the answer is false.
bool GameClient::specialPredictFor(GWPlayer* player) const {
    return world::hasTemplateClass(player->getVehicle(), world::CID_GWSoldierTemplate) && io::networkManager &&
           io::networkManager->getSpecialPredict();
}

// For each local player one action is built, predicted, stored and sent. If prediction is off or
// suspended, the action is still stored and sent, so the server gets the input either way.
void GameClient::updatePlayers(float tickLength) {
    bool inputMissing = false;
    // One empty queue makes the tick blank for everyone, which keeps the queues in step. With
    // lengths 2 and 0, both players get empty input and nothing is popped; with 2 and 1, both use
    // their front entry and 1 and 0 remain.
    for (const auto& [id, queue] : mInputQueues)
        if (queue.empty())
            inputMissing = true;
    for (auto& [id, queue] : mInputQueues) {
        GWPlayer* player = findPlayer(static_cast<unsigned char>(id));
        ActionBuffer* buffer = player ? player->getActionBuffer() : nullptr;
        if (!buffer)
            continue;
        // The index is read before the action is stored, so whatever the prediction does below
        // already runs under the number this action is about to get.
        mCurrentInputIndex = buffer->getNextIndex();
        const PlayerAction action(inputMissing ? io::PlayerInput() : queue.front());
        // The prediction sees the input as the server will decode it.
        io::PlayerInput input;
        action.toPlayerInput(input);
        mSpecialPredict = specialPredictFor(player);
        if (!mPredictionSuspended && mClientsidePrediction) {
            predictPlayerTriggers(player, input, 0);
            player->handleInput(input, tickLength);
            performHandleUpdate(tickLength, player->getVehicle(), 0, false);
        }
        storeAndSendPlayerAction(player, action);
        if (!inputMissing)
            queue.pop_front();
    }
}

// The buffer's own copy is sent, not the argument, because the stored action carries the index by
// which a later correction refers to it.
void GameClient::storeAndSendPlayerAction(GWPlayer* player, const PlayerAction& action) {
    PlayerAction& stored = player->getActionBuffer()->add(action);
    mLastSentAction = stored.actionIndex;
    sendPlayerAction(stored);
}

// With no connection or action manager the action simply stays in the player's buffer.
void GameClient::sendPlayerAction(PlayerAction& action) {
    if (IPlayerActionManager* actions = mConnection ? mConnection->getPlayerActionManager() : nullptr)
        actions->add(action);
}

void GameClient::updatePlayersPhysics(float tickLength) {
    for (const auto& [id, queue] : mInputQueues)
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(id)); player && predictsLocally())
            performMobilePhysicsUpdate(tickLength, player->getVehicle(), false);
}

void GameClient::updatePlayersCollisions(float tickLength) {
    // Grid and collision responses are refreshed once, before the first player, so that all are
    // tested against the places the objects have moved to. The replay of a correction keeps the
    // same order.
    if (world::objectManager)
        world::objectManager->updateObjectsInGrid();
    if (world::responsePhysicsManager)
        world::responsePhysicsManager->reset();
    for (const auto& [id, queue] : mInputQueues)
        if (GWPlayer* player = findPlayer(static_cast<unsigned char>(id)); player && predictsLocally())
            performMobileCollisionUpdate(tickLength, player->getVehicle(), false);
}

// Prediction works from the world time, not from the tick length, which is why the parameter has
// no name.
void GameClient::predict(float) {
    if (!io::networkManager)
        return;
    world::IObject* vehicle = mLocalPlayer ? mLocalPlayer->getVehicle() : nullptr;
    world::IObject* soldier = mLocalPlayer ? mLocalPlayer->getDefaultVehicle() : nullptr;
    // Without a vehicle, distances are measured from the world's origin.
    const Pos3 reference = vehicle ? vehicle->getAbsolutePosition() : Pos3(0.0f, 0.0f, 0.0f);
    // World time is turned from seconds into milliseconds: 12.5 becomes 12500.
    const auto now = static_cast<float>(WorldPref::mWorldTime * 1000.0);
    // The limit is squared to match the squared distance below, which saves a root: a limit of 100
    // is compared as 10000, and an object at exactly 100 is not yet distant.
    const float sleepDistance = mClientsideSleepingPhysicsDist * mClientsideSleepingPhysicsDist;
    const bool sleeping = getClientsideSleepingPhysics();
    forEachGhostedObject(vehicle, soldier, [&](world::INetworkableObject& part, world::IObject& object) {
        // The flag is set anew each tick and before predict, so an object that comes near again
        // wakes in the same tick.
        part.mDistant = sleeping && (object.getAbsolutePosition() - reference).getMagnitudeSqr() > sleepDistance;
        part.predict(now);
    });
    // A dead local player looks through the default camera, so its position is predicted here,
    // unless the free camera has taken over.
    if (mLocalPlayer && !mLocalPlayer->getIsAlive() && !world::FreeCamera::getEnableFreeCamera())
        if (auto* camera = dynamic_cast<world::IObject*>(mLocalPlayer->getDefaultCamera()))
            if (world::INetworkableObject* part = predictionOf(camera->mNetworkable.get()))
                part->predict(now);
    // The vehicle under local control is predicted from the server's data here only when
    // specialPredictFor allows it, that is, for a soldier with the network manager's flag on.
    if (vehicle && mLocalPlayer && specialPredictFor(mLocalPlayer))
        if (world::INetworkableObject* part = predictionOf(vehicle->mNetworkable.get()))
            part->predict(now);
}

}  // namespace quor::gw
