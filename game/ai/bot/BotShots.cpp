/*
 * Keeps one correction record for the last accepted shot and steers it by two flags. event_firing
 * takes a shot only while resultKnown is set and pathKnown is clear, and then clears resultKnown.
 * A hit, a miss or takeFireCorrection sets resultKnown again; the latter two also copy the flight
 * from the collision handler, if there is one, and set pathKnown, which here only newTarget or a
 * hit on the target clears. The record is null after a failed allocation, so each method checks it
 * first.
 */
#include "game/ai/bot/BotShots.h"

#include "game/ai/api/IAICollisionHandler.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

void FireCorrectionData::newTarget(unsigned int handle) {
    hit = true;
    resultKnown = true;
    newShot = true;
    missTime = -1.0f;
    correction = quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    Information* record = lookUpInformation(handle);
    IAIObject* object = record ? record->getAIObject() : nullptr;
    // Kept for event_shotHit to compare with the object struck; null when the handle has no record
    // or the record no AI object.
    target = object ? object->getObject() : nullptr;
}

BotShots::BotShots() : mCorrection(checkPointer(new (std::nothrow) FireCorrectionData())) {
    // No shot is out yet, so there is no result to wait for; were this false, event_firing would
    // refuse the first shot.
    if (mCorrection)
        mCorrection->resultKnown = true;
}

const quor::tal2::Vec3& BotShots::event_firing(bool& accepted, int shotId, const quor::tal2::Vec3& firePoint) {
    static const quor::tal2::Vec3 nowhere(0.0f, 0.0f, 0.0f);
    accepted = false;
    if (!mCorrection)
        return nowhere;
    FireCorrectionData& data = *mCorrection;
    // While shot 7 is unresolved, shot 8 comes back with accepted false and shotId stays 7, so a
    // later miss report for 7 still matches.
    accepted = data.resultKnown && !data.pathKnown;
    if (accepted) {
        data.resultKnown = false;
        data.shotId = shotId;
        data.newShot = true;
        data.missTime = -1.0f;
        data.firePoint = firePoint;
    } else {
        data.newShot = false;
    }
    return data.aimPoint;
}

void BotShots::newTarget(unsigned int handle, unsigned int botId) {
    if (mCorrection) {
        // A new target starts the correction afresh.
        mCorrection->newTarget(handle);
        mCorrection->pathKnown = false;
    }
    if (aiCollisionHandler)
        aiCollisionHandler->removeBotProjectile(botId);
}

void BotShots::takeFireCorrection(unsigned int botId) {
    IAICollisionHandler* tracker = aiCollisionHandler;
    if (!tracker || !mCorrection || !tracker->botProjectilePassedPoint(botId))
        return;
    mCorrection->prePoint = tracker->botProjectilePrePoint(botId);
    mCorrection->postPoint = tracker->botProjectilePostPoint(botId);
    mCorrection->targetPoint = tracker->botProjectileTargetPoint(botId);
    mCorrection->maxHeight = tracker->botProjectileMaxHeight(botId);
    mCorrection->resultKnown = true;
    mCorrection->pathKnown = true;
    mCorrection->passedPoint = true;
    // Removed only after the reads above, which ask the tracker for the projectile under the same
    // bot id.
    tracker->removeBotProjectile(botId);
}

void BotShots::event_shotHit(int shotId, quor::tal2::world::IObject* object, const quor::tal2::Vec3& point,
    unsigned int botId) {
    if (!mCorrection)
        return;
    // Striking anything but the target counts as a miss at that point; the shot id is then checked
    // there.
    if (object != mCorrection->target) {
        event_shotMissed(shotId, point, botId);
        return;
    }
    mCorrection->hit = true;
    mCorrection->resultKnown = true;
    mCorrection->pathKnown = false;
}

void BotShots::event_shotMissed(int shotId, const quor::tal2::Vec3& point, unsigned int botId) {
    // Reports on shots that were not accepted carry another id and must not overwrite the watched
    // shot's data.
    if (!mCorrection || shotId != mCorrection->shotId)
        return;
    FireCorrectionData& f = *mCorrection;
    f.missPoint = point;
    f.missTime = static_cast<float>(botGameTime());
    f.hit = false;
    f.resultKnown = true;
    if (IAICollisionHandler* tracker = aiCollisionHandler) {
        f.prePoint = tracker->botProjectilePrePoint(botId);
        f.postPoint = tracker->botProjectilePostPoint(botId);
        f.targetPoint = tracker->botProjectileTargetPoint(botId);
        f.maxHeight = tracker->botProjectileMaxHeight(botId);
        // Without a tracker there is no flight to hold, so pathKnown keeps its value and does not
        // block the next shot.
        f.pathKnown = true;
        f.passedPoint = tracker->botProjectilePassedPoint(botId);
        tracker->removeBotProjectile(botId);
    }
}

void BotShots::event_shotTimeOut(int shotId, unsigned int botId) {
    if (mCorrection && shotId == mCorrection->shotId && aiCollisionHandler)
        aiCollisionHandler->removeBotProjectile(botId);
}

}  // namespace quor::gw::ai
