/*
 * Keeps the state by which plans steer a bot's body. Inclination input gathers between decision
 * passes and is smoothed once per pass, while targets and requests carry the game time at which
 * they were set.
 */
#include "game/ai/bot/BotBody.h"

#include "game/ai/api/IAIObject.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <cfloat>

namespace quor::gw::ai {

BotBody::BotBody() : mPrecisionTimeStamp(-FLT_MAX), mPoseChangeTime(-FLT_MAX), mRequestedControlObjectTime(-FLT_MAX) {}

// Moves the value a fifth of the way to the pending sum, which then restarts from zero: the
// initial 0 and 1 give 0.2, and a second pass with nothing added gives 0.16.
void BotBody::stepMoveInclination() {
    mMoveInclination = 0.2f * mPendingMoveInclination + 0.8f * mMoveInclination;
    mPendingMoveInclination = 0.0f;
}

void BotBody::stepFireInclination() {
    mFireInclination = 0.2f * mPendingFireInclination + 0.8f * mFireInclination;
    mPendingFireInclination = 0.0f;
}

bool BotBody::setFiringTarget(unsigned int handle) {
    if (handle == mFiringTarget)
        return false;
    mFiringTarget = handle;
    mFiringTargetTime = static_cast<float>(botGameTime());
    return true;
}

// True while the player is missing or dead and once more on the first call that finds it alive.
// That call clears the flag, so a second caller gets false.
bool BotBody::isJustSpawned(AIPlayer* player) {
    if (!player || !player->getIsAlive()) {
        mWasDead = true;
        return true;
    }
    const bool spawned = mWasDead;
    mWasDead = false;
    return spawned;
}

void BotBody::resetPlayerControlObject() {
    mRequestedControlObject = 0xFFFFFFFFu;
    mRequestedControlObjectTime = -1000.0f;
}

void BotBody::playerRequestPlayerControlObject(quor::tal2::world::IPlayer* human, AIPlayer* player, int side) {
    if (!human || AIPlayer(human).getSide() != side || !player)
        return;
    IAIObject* vehicle = player->getCurrentVehicle();
    if (!vehicle || vehicle->isOfType(ITSoldier))
        return;
    mRequestedControlObject = vehicle->getInformation(side);
    mRequestedControlObjectTime = static_cast<float>(botGameTime());
}

void BotBody::event_airborn(unsigned int equipment) {
    Information* body = lookUpInformation(equipment);
    mAirBorn = body && body->isOfType(ITAir);
}

}  // namespace quor::gw::ai
