// The prediction's steps of the client's tick: the local players' actions packed, predicted, kept and sent,
// their physics and collisions, and the prediction of the objects the server replicates, with distant ones put
// to sleep; and the frame's look at the action buffer's length.
#include "game/net/client/ClientPrediction.h"

#include "game/api/IStreamManagers.h"
#include "game/net/ClientConnection.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GhostedObjects.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "io/api/INetworkManager.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IObjectManager.h"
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

// Needs a non-null player. When true, predictsLocally() turns false, the physics and collision
// steps pass the soldier over, and predict() moves it instead.
bool ClientPrediction::specialPredictFor(GWPlayer* player) {
    return world::hasTemplateClass(player->getVehicle(), world::CID_GWSoldierTemplate) && io::networkManager &&
           io::networkManager->getSpecialPredict();
}

// A length of 45 resumes prediction, 46 to 450 suspend it, and 451 also returns true. Without a
// player or buffer the suspended flag keeps its last value.
bool ClientPrediction::checkBacklog(GWPlayer* local, ClientConnection* connection, bool reconnecting) {
    if (!local || !local->getActionBuffer())
        return false;
    const std::size_t length = local->getActionBuffer()->size();
    if (length < kSuspendPredictionAt) {
        IStringManager* strings = connection ? connection->getStringManager() : nullptr;
        if (strings && strings->shouldDisplayChokeMessage())
            showDisconnectNotice("CHAT_FLOOD_ERROR");
        else
            clearDisconnectNotice();
        mPredictionSuspended = false;
    } else {
        // The notice is held back during loading or reconnecting, but the suspension below applies
        // regardless.
        if (!loadingTextShown() && !reconnecting)
            showDisconnectNotice("GAME_MESSAGE_CONNECTION_PROBLEM");
        mPredictionSuspended = true;
    }
    return length > kDisconnectAbove;
}

void ClientPrediction::updatePlayers(InputQueues& queues, const ClientPlayers& players, IPlayerActionManager* actions,
    int& currentInputIndex, float tickLength) {
    bool inputMissing = false;
    // One empty queue puts all players on blank input for this tick. With two inputs in one queue
    // and none in the other, both players get a default input and nothing is popped, so the
    // waiting inputs keep their place. It also keeps front() from being called on an empty queue.
    for (const auto& [id, queue] : queues)
        if (queue.empty())
            inputMissing = true;
    for (auto& [id, queue] : queues) {
        GWPlayer* player = players.find(static_cast<unsigned char>(id));
        ActionBuffer* buffer = player ? player->getActionBuffer() : nullptr;
        if (!buffer)
            continue;
        // Taken before the prediction runs, so the caller's index already names the action being
        // predicted; correct() sets it the same way for each replayed action.
        currentInputIndex = buffer->getNextIndex();
        const PlayerAction action(inputMissing ? io::PlayerInput() : queue.front());
        // The prediction sees the input as the server will decode it.
        io::PlayerInput input;
        action.toPlayerInput(input);
        // Set before the test below, even while suspended, because the physics and collision steps
        // read it later through predictsLocally(). This step therefore has to run ahead of them.
        mSpecialPredict = specialPredictFor(player);
        // mSpecialPredict is deliberately not part of this test: triggers and input are still
        // handled here for a soldier whose physics is left to the network manager.
        if (!mPredictionSuspended && mClientsidePrediction) {
            predictTriggers(player, input, 0);
            player->handleInput(input, tickLength);
            performHandleUpdate(tickLength, player->getVehicle(), 0, false);
        }
        // Kept and sent whether or not it was predicted: the server needs the action, and
        // correct() can only replay what the buffer holds. The index is read back from the stored
        // copy.
        PlayerAction& stored = buffer->add(action);
        mLastSentAction = stored.actionIndex;
        if (actions)
            actions->add(stored);
        if (!inputMissing)
            queue.pop_front();
    }
}

void ClientPrediction::updatePlayersPhysics(const InputQueues& queues, const ClientPlayers& players,
    float tickLength) const {
    for (const auto& [id, queue] : queues)
        if (GWPlayer* player = players.find(static_cast<unsigned char>(id)); player && predictsLocally())
            performMobilePhysicsUpdate(tickLength, player->getVehicle(), false);
}

void ClientPrediction::updatePlayersCollisions(const InputQueues& queues, const ClientPlayers& players,
    float tickLength) const {
    // Same order as in correct(): physics, grid, response reset, collisions, so a tick and its
    // replay go through the same steps. These two calls run even when no player is predicted
    // locally.
    if (world::objectManager)
        world::objectManager->updateObjectsInGrid();
    if (world::responsePhysicsManager)
        world::responsePhysicsManager->reset();
    for (const auto& [id, queue] : queues)
        if (GWPlayer* player = players.find(static_cast<unsigned char>(id)); player && predictsLocally())
            performMobileCollisionUpdate(tickLength, player->getVehicle(), false);
}

void ClientPrediction::predict(GWPlayer* local) const {
    if (!io::networkManager)
        return;
    world::IObject* vehicle = local ? local->getVehicle() : nullptr;
    world::IObject* soldier = local ? local->getDefaultVehicle() : nullptr;
    // With no vehicle, distances are measured from the world's origin.
    const Pos3 reference = vehicle ? vehicle->getAbsolutePosition() : Pos3(0.0f, 0.0f, 0.0f);
    const auto now = static_cast<float>(WorldPref::mWorldTime * 1000.0);
    // Squared to match getMagnitudeSqr(). The default 50 gives 2500, so an object 60 away (3600)
    // is distant and one at exactly 50 is not.
    const float sleepDistance = mClientsideSleepingPhysicsDist * mClientsideSleepingPhysicsDist;
    const bool sleeping = mClientsideSleepingPhysics;
    forEachGhostedObject(vehicle, soldier, [&](world::INetworkableObject& part, world::IObject& object) {
        // Written on each pass, before predict(). With sleeping switched off it becomes false,
        // which clears the mark from a part that was distant earlier.
        part.mDistant = sleeping && (object.getAbsolutePosition() - reference).getMagnitudeSqr() > sleepDistance;
        part.predict(now);
    });
    // While the local player is dead and the free camera is off, his default camera is predicted
    // too. The cast gives null for a camera that is no world object.
    if (local && !local->getIsAlive() && !world::FreeCamera::getEnableFreeCamera())
        if (auto* camera = dynamic_cast<world::IObject*>(local->getDefaultCamera()))
            if (world::INetworkableObject* part = predictionOf(camera->mNetworkable.get()))
                part->predict(now);
    // The counterpart of the skipped local physics: the soldier's own networkable is predicted
    // here.
    if (vehicle && local && specialPredictFor(local))
        if (world::INetworkableObject* part = predictionOf(vehicle->mNetworkable.get()))
            part->predict(now);
}

}  // namespace quor::gw
