// The game-event stream's builders: each takes one event from the event pool, fills it and queues it.
#include "game/api/IStreamManagers.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayerObject.h"

namespace quor::gw {

namespace {

// Yields 0 both for no object and for one without a networkable part, so callers may pass a null
// vehicle or camera.
unsigned short networkIdOf(quor::tal2::world::IObject* object) {
    return object && object->mNetworkable ? object->mNetworkable->mNetworkId : 0;
}

}  // namespace

bool IGameEventManager::destroyPlayer(unsigned char playerId) {
    return addEventToSendQueue(new DestroyPlayerEvent(playerId));
}

bool IGameEventManager::destroyObject(unsigned short networkId) {
    return addEventToSendQueue(new DestroyObjectEvent(networkId));
}

bool IGameEventManager::createObject(unsigned int templateId, unsigned short networkId, bool placed,
    const quor::tal2::Vec3& position, quor::tal2::Vec3 rotation) {
    return addEventToSendQueue(new CreateObjectEvent(templateId, networkId, placed, position, rotation));
}

bool IGameEventManager::createMultipleObjects(unsigned int templateId, unsigned short firstNetworkId, int count) {
    // Checked before the event is made, so a refused count takes nothing from the pool. Zero and
    // kMaxCount itself both pass.
    if (count < 0 || count > static_cast<int>(CreateMultipleObjectsEvent::kMaxCount))
        return false;
    return addEventToSendQueue(new CreateMultipleObjectsEvent(templateId, firstNetworkId, count));
}

bool IGameEventManager::createPlayer(GWPlayer* player, bool remote) {
    if (!player)
        return false;
    auto* event = new CreatePlayerEvent();
    // The fields below are filled through the pointer, so a failed allocation has to be caught
    // here; the shorter builders can pass their new event straight on, as the queue turns down
    // null.
    if (!event)
        return false;
    event->setName(player->getName());
    // Team, kit and player id are each cut to 8 bits: only values from 0 to 255 arrive unchanged.
    event->mTeam = static_cast<unsigned char>(player->getTeam());
    event->mKit = static_cast<unsigned char>(player->getKit());
    event->mRemote = remote;
    event->mPlayerId = static_cast<unsigned char>(player->getId());
    event->mPlayerNetworkId = player->mNetworkId;
    // The vehicle and camera travel as network ids rather than pointers, with 0 when the player
    // has none.
    event->mDefaultVehicleNetworkId = networkIdOf(player->getDefaultVehicle());
    event->mDefaultCameraNetworkId = networkIdOf(player->getDefaultCamera());
    event->mBot = player->getIsAIPlayer();
    return addEventToSendQueue(event);
}

bool IGameEventManager::sendLevelPath(const std::string& levelPath, const std::string& startupScript,
    const std::string& session, unsigned char timeAllowedOutsideWorld, unsigned char nameTagDistance,
    unsigned short nameTagDistanceScope, unsigned char scriptCheck, unsigned short ticketsTeam1,
    unsigned short ticketsTeam2, unsigned char minNrOfPlayers, GamePlayMode mode, unsigned int timeLimit) {
    auto* level = new SetLevelEvent();
    // Returning here queues neither event, so a session id does not go out without its level for
    // want of memory.
    if (!level)
        return false;
    fields::setText(level->mLevelPath, levelPath, SetLevelEvent::kBytes - 1);
    fields::setText(level->mStartupScript, startupScript, SetLevelEvent::kBytes - 1);
    level->mTimeAllowedOutSideWorld = timeAllowedOutsideWorld;
    level->mNameTagDistance = nameTagDistance;
    level->mNameTagDistanceScope = nameTagDistanceScope;
    level->mScriptCheck = scriptCheck;
    level->mTicketsTeam1 = ticketsTeam1;
    level->mTicketsTeam2 = ticketsTeam2;
    level->mMinNrOfPlayers = minNrOfPlayers;
    level->mGamePlayMode = static_cast<unsigned int>(mode);
    level->mTimeLimit = timeLimit;
    // The level is queued before the session id, and the stream keeps that order at the receiver.
    // Its result is held in a variable so that the session id is queued whatever became of the
    // level; putting levelQueued first in the && below would skip that call after a failure. The
    // caller gets true only when both were queued.
    const bool levelQueued = addEventToSendQueue(level);
    return addEventToSendQueue(new SessionIdEvent(session)) && levelQueued;
}

}  // namespace quor::gw
