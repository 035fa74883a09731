/*
 * Tests the bot's own situation from its vehicle record, its player's camera and its path state.
 * The conditions keep no state between evaluations. Without a vehicle record the zone and position
 * tests read as true, while the line of fire reads as false.
 */
#include "game/ai/plan/BAPConPosition.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/world/AIObject.h"

namespace quor::gw::ai {

constinit MemoryPool BAPConEndOfPath::s_pool(sizeof(BAPConEndOfPath), 10);
constinit MemoryPool BAPConInsideBattleZone::s_pool(sizeof(BAPConInsideBattleZone), 5);
constinit MemoryPool BAPConLineOfFire::s_pool(sizeof(BAPConLineOfFire), 10);
constinit MemoryPool BAPConPosition::s_pool(sizeof(BAPConPosition), 10);

bool BAPConEndOfPath::evaluate(Bot* bot) { return bot && bot->reachedEndOfPath(); }

bool BAPConInsideBattleZone::evaluate(Bot* bot) {
    Information* own = vehicleRecordOf(bot);
    if (!own || !aiSettings)
        return true;
    const Pos3& p = own->getPosition();
    const float x = aiSettings->getWorldMapSizeX(), z = aiSettings->getWorldMapSizeZ();
    // The lower edges are inclusive and the upper ones exclusive: on a map 1000 wide with a margin
    // of 50, x = 50 is inside and x = 950 is not.
    return mMargin <= p.x && p.x < x - mMargin && mMargin <= p.z && p.z < z - mMargin;
}

bool BAPConLineOfFire::evaluate(Bot* bot) {
    Information* own = vehicleRecordOf(bot);
    AIPlayer* player = bot ? bot->getPlayer() : nullptr;
    if (!own || (mFromCamera && !player))
        return false;
    AIObject* vehicle = own->getObject();
    Pos3 from;
    if (mFromCamera) {
        from = player->getCameraTransformation().at(3);
    } else {
        // The pose's eye point is local to the vehicle and is carried into the world by the
        // record's transformation. Without a vehicle object the line starts at the record's
        // origin.
        const Vec3 eyes = vehicle ? vehicle->getSoldierPoseCameraPosition(mPose) : Vec3(0.0f, 0.0f, 0.0f);
        own->getTransformation().transformVec(Pos3(eyes), from);
    }
    IAIEnvironment::AIObjects ignore;
    // The line starts at the bot's own vehicle, which could otherwise block it.
    if (vehicle)
        ignore.push_back(vehicle);
    return !aiEnvironment ||
           !aiEnvironment->collideLineWithWorld(from, mTarget, ignore, bot->getLodLevel() != BLLFull, 0.75f, true);
}

bool BAPConPosition::evaluate(Bot* bot) {
    Information* own = vehicleRecordOf(bot);
    if (!own)
        return true;
    const Pos3& p = own->getPosition();
    const float dx = p.x - mPosition.x, dy = mThreeDimensional ? p.y - mPosition.y : 0.0f, dz = p.z - mPosition.z;
    // The radius itself counts as near: offsets of 3 and 4 on the ground give 25, which passes a
    // radius of 5.
    return dx * dx + dy * dy + dz * dz <= mRadiusSquared;
}

}  // namespace quor::gw::ai
