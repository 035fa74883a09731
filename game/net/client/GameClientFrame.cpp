// The game client's frame and tick as sequences of its parts' steps: the chat lines, the received packets with
// their events, the due ticks, the send pass and the wait for a restarting server; the tick's steps in order;
// and what the game interface asks of the effects and the vehicles.
#include "core/Debug.h"
#include "game/api/GameStatus.h"
#include "game/api/IVoteHelper.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/GameClient.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/ObjectEvents.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/WorldClock.h"
#include "world/api/INetworkable.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectSearch.h"

namespace quor::gw {

using namespace quor::tal2;

// The queues are emptied but their ids stay in the map, so the same local players can be given
// input again next frame. An id leaves the map in destroyPlayer.
void GameClient::clearInputQueues() {
    for (auto& [id, queue] : mInputQueues)
        queue.clear();
}

void GameClient::update(int ticks, float tickLength) {
    // The measured frame time is not tickLength: players, the rejoin wait and the send pass run on
    // elapsed time, while the simulation advances in fixed steps of tickLength.
    const float elapsed = mTicks.beginFrame();
    if (getGameStatus() == 1 && world::playerManager)
        if (world::IPlayer* local = world::playerManager->getLocalHumanPlayer())
            if (GWPlayer* player = asGWPlayer(local))
                player->update(elapsed);
    // With no open link there is nothing to receive or simulate. A pending rejoin gets its time
    // here, and the frame's input is dropped so that it cannot act after a later connect.
    if (!mLink.isOpen()) {
        if (mRejoin.pending())
            mRejoin.update(mLink.serverAddress(), elapsed);
        clearInputQueues();
        return;
    }
    mMessages.showChatLines();
    if (voteHelper)
        voteHelper->updateTime(tickLength);
    processReceivedPackets();
    // The link is tested again because an event just handled may have closed it, and the ticks
    // below must not run on a closed link.
    if (!mLink.isOpen()) {
        clearInputQueues();
        return;
    }
    if (mTicks.simulationActive()) {
        // After a long stall the lost time is not made up in a burst. A frame with exactly
        // kMaxTicksPerFrame due ticks runs them all; with one more it runs a single tick, and that
        // tick finds the input queues empty.
        if (ticks > ClientTicks::kMaxTicksPerFrame) {
            clearInputQueues();
            ticks = 1;
        }
        // This check comes before the ticks, so a connection that is given up here gets no further
        // simulation and no send pass.
        if (mPrediction.checkBacklog(getLocalPlayer(), getConnection(), mRejoin.pending())) {
            disconnect(kReasonDisconnected);
            showDisconnected();
            return;
        }
        for (int tick = 0; tick < ticks; ++tick)
            simulateFrame(tickLength);
    }
    // Sending stands outside the simulation test, so it also happens while no ticks run. It gets
    // the tick count as reduced above, 1 after a stall.
    mLink.sendPass(ticks, elapsed);
    mLink.updateStateString();
    // Input that the ticks did not use ends with the frame instead of piling up for the next one.
    clearInputQueues();
    mTicks.endFrame();
}

// The loop reads until the link has nothing left. A closed link, or an event that ended the
// connection, leaves at once and skips endPass; a packet that is not game data is passed over.
void GameClient::processReceivedPackets() {
    mLink.beginPass();
    for (;;) {
        const ClientLink::Received received = mLink.receive(mRejoin);
        if (received == ClientLink::Received::Closed)
            return;
        if (received == ClientLink::Received::None)
            break;
        if (received != ClientLink::Received::Game)
            continue;
        // Events come before the ghosts of the same packet, because an event can create the object
        // that a ghost update then moves.
        if (!handleReceivedEvents())
            return;
        mLink.readGhosts(getLocalPlayer());
    }
    // This is reached only when the packets have run out. The link may then give a reason to end
    // the connection, and an empty result keeps it.
    if (const std::optional<int> reason = mLink.endPass(mRejoin.pending()))
        disconnect(*reason);
}

// False when an event ended the connection.
bool GameClient::handleReceivedEvents() {
    // The event manager and the connection are fetched once. A handler may disconnect, so after
    // each event the current connection is compared with the remembered pointer, which is only
    // compared and not followed, before the manager is asked for more.
    IGameEventManager* events = mLink.receivedEvents();
    ClientConnection* connection = getConnection();
    while (GameEvent* event = events ? events->getNextRcvdEvent() : nullptr) {
        handleGameEventManagerEvent(event);
        // The event is deleted before the connection is compared, so the event that ends the
        // connection is freed too.
        delete event;
        if (getConnection() != connection)
            return false;
    }
    return true;
}

// The steps depend on their order: the clock moves first and only while the game is playing,
// objects and physics move next, replicated objects are predicted, and collisions then work on the
// positions all of these have left.
bool GameClient::simulateFrame(float tickLength) {
    if (getGameStatus() == GSPlaying)
        advanceWorldClock();
    mPlayers.fireRemoteWeapons();
    IPlayerActionManager* actions = getConnection() ? getConnection()->getPlayerActionManager() : nullptr;
    mPrediction.updatePlayers(mInputQueues, mPlayers, actions, mCurrentInputIndex, tickLength);
    updateWorldObjects(tickLength);
    mPrediction.updatePlayersPhysics(mInputQueues, mPlayers, tickLength);
    if (world::physicsNodeManager)
        world::physicsNodeManager->update(tickLength, 0, nullptr);
    mPrediction.predict(getLocalPlayer());
    updateWorldCollisionUncached(tickLength);
    mPrediction.updatePlayersCollisions(mInputQueues, mPlayers, tickLength);
    updatePortals(tickLength);
    mTicks.countTick();
    return true;
}

bool GameClient::handleCorrection(io::BitStream*, unsigned short networkId, int actionIndex, unsigned int tickCount,
    float tickLength) {
    mPrediction.correct(getLocalPlayer(), networkId, actionIndex, tickCount, tickLength, mCurrentInputIndex,
        getGameStatus() == GSPlaying);
    return true;
}

void GameClient::handleCollisionForProjectile(IObject* object, IObject* other, const Vec3& velocity, const Vec3& normal,
    const Vec3& offset, int material, int otherMaterial) {
    handleCollision(object, other, velocity, normal, offset, material, otherMaterial);
}

// The effects part decides whether a contact shows anything. An empty result means that nothing is
// played.
void GameClient::handleCollision(IObject* object, IObject* other, const Vec3& velocity, const Vec3& normal,
    const Vec3& offset, int material, int otherMaterial) {
    if (const auto shown = mEffects.collisionEffect(object, other, velocity, normal, offset, material, otherMaterial))
        playCollisionEffect(shown->position, shown->effect, shown->facing, shown->impact, shown->speed);
}

void GameClient::handleExplosion(const Pos3& position, float radius, int, float shake, int, world::IArmor* armor, int,
    int, float, IObject*, float, bool, bool) {
    mEffects.explosion(position, radius, shake, armor);
}

void GameClient::renderPredictionStatus(fx::IFont* font, const Mat4& camera, float minCosine) {
    mEffects.renderPredictionStatus(font, camera, minCosine, getLocalPlayer());
}

bool GameClient::setVehicle(unsigned char playerId, unsigned short networkId, bool asDefault) {
    return mVehicles.set(mPlayers, playerId, networkId, asDefault);
}

bool GameClient::enterVehicle(GWPlayer* player, world::IPlayerObject* object, bool asDefault, bool fake) {
    return mVehicles.enter(player, getLocalPlayer(), object, asDefault, fake);
}

// False means that the player had nothing to leave, and in that case neither the view nor the
// vehicle has been touched.
bool GameClient::exitVehicle(GWPlayer* player, bool removal, bool fake) {
    world::IPlayerControlObject* pco = mVehicles.leaving(player);
    if (!pco)
        return false;
    // The scout view is given up while the player is still in the object, before exit takes the
    // player out of it.
    if (player == getLocalPlayer() && pco->getArtPos())
        toggleScoutCamera(kNoScoutCamera);
    return mVehicles.exit(player, getLocalPlayer(), pco, removal, fake);
}

// An id that finds no object switches the view off, which is how exitVehicle uses kNoScoutCamera.
// An id that finds one switches the view on and tells the server.
void GameClient::toggleScoutCamera(unsigned int objectId) {
    world::IObject* scout = world::objectFromAnyGrid(static_cast<int>(objectId));
    world::ICameraObject* camera = artilleryCamera();
    if (!camera)
        return;
    if (!scout) {
        // With no scout view active there is nothing to restore, so switching off twice changes
        // nothing.
        if (scoutView().cameraId() == kNoScoutCamera)
            return;
        scoutView().restore(camera);
        showScope(false);
        scoutView().setCameraId(kNoScoutCamera);
        return;
    }
    // If the camera cannot look through the object, scope and stored id stay as they were and no
    // request is sent.
    if (!scoutView().lookThrough(camera, scout))
        return;
    showScope(true);
    scoutView().setCameraId(objectId);
    GWPlayer* local = localHumanPlayer();
    // The id passed in is a local object id, so the request carries the network id instead, or 0
    // when the object has none.
    const unsigned short networkId = scout->mNetworkable ? scout->mNetworkable->mNetworkId : 0;
    mRequests.send(getConnection(), ReqScoutCameraEvent(local->getId(), networkId));
}

}  // namespace quor::gw
