// A vehicle's upkeep, twice a second on its root: an abandoned vehicle's time to live runs down and then it
// is damaged, as it is outside the playable area; a submarine below its maximum depth is damaged, and its
// oxygen is used under water and refilled near the surface.
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "geom/api/ITerrain.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IAuthority.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPlayer.h"
#include "world/api/SpawnerVehicleTerms.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

constexpr float kUpkeepInterval = 0.5f;
}  // namespace

// The loop takes the object and its siblings, the recursion the children of each, until a null
// child ends it. Soldiers at any depth are hit, each at its own position.
void damageAllAttachedSoldiers(ICompositeObject* object, float amount) {
    if (!authority)
        return;
    for (ICompositeObject* o = object; o; o = o->getSibling()) {
        if (hasTemplateClass(o, CID_GWSoldierTemplate))
            authority->giveDamage(o, amount, o->getAbsolutePosition());
        damageAllAttachedSoldiers(o->getChild(), amount);
    }
}

void PlayerControlObject::handleFrameUpdate(float timeStep) {
    if (mParent)
        return;
    // The time gathered, not the nominal interval, goes to the steps below, so their rates hold
    // per second at any frame rate: frames of 0.2 s give one upkeep of 0.6 s at the third frame.
    mUpkeepTimer += timeStep;
    if (mUpkeepTimer < kUpkeepInterval)
        return;
    // A time to live of -1 turns off the countdown and with it the damage outside the world. The
    // oxygen below runs without the authority check.
    if (isAuthority() && mTimeToLiveLeft != -1.0f)
        runDownTimeToLive(mUpkeepTimer);
    useOxygen(mUpkeepTimer);
    mUpkeepTimer = 0.0f;
}

// Tries three reasons in turn: the spawner is near enough, a living soldier on foot is within the
// bounding radius, or a position is occupied. spawnerTerms is filled even when the answer is
// false, because runDownTimeToLive takes the damage rate from it; without a spawner it keeps the
// caller's null.
bool PlayerControlObject::isLookedAfter(const ISpawnerVehicleTerms*& spawnerTerms) {
    const Pos3 here = getAbsolutePosition();
    IObject* spawner = objectManager ? objectManager->getObjectSpawner(mObjectSpawnerId) : nullptr;
    if (hasTemplateClass(spawner, CID_ObjectSpawnerTemplate)) {
        spawnerTerms = spawnerVehicleTermsOf(spawner->getTemplate());
        if (spawnerTerms) {
            const float reach = spawnerTerms->getDistance();
            if ((here - spawner->getAbsolutePosition()).getMagnitudeSqr() <= reach * reach)
                return true;
        }
    }
    if (playerManager) {
        const float radius = getBoundingRadius();
        for (IPlayer* player : playerManager->getPlayers()) {
            gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
            // A player who controls something other than a soldier does not count here, however
            // close it is.
            IObject* soldier = player->getVehicle();
            if (gwPlayer && gwPlayer->getIsAlive() && hasTemplateClass(soldier, CID_GWSoldierTemplate) &&
                (soldier->getAbsolutePosition() - here).getMagnitudeSqr() < radius * radius)
                return true;
        }
    }
    return std::any_of(mPcos.begin(), mPcos.end(), [](const auto& entry) { return entry.second->isOccupied(); });
}

void PlayerControlObject::runDownTimeToLive(float elapsed) {
    const ISpawnerVehicleTerms* spawnerTerms = nullptr;
    if (isLookedAfter(spawnerTerms)) {
        // Any care restarts the full countdown, even after it had reached 0.
        mTimeToLiveLeft = mTimeToLiveUnused;
        return;
    }
    // The comparison with exactly 0 works because the countdown is clamped there: 0.3 left less
    // 0.5 gives 0, and the damage starts with the next upkeep.
    if (mTimeToLiveLeft == 0.0f)
        authority->giveDamage(this, elapsed * (spawnerTerms ? spawnerTerms->getDamageWhenLost() : 1.0f), Pos3(0, 0, 0));
    else
        mTimeToLiveLeft = std::max(0.0f, mTimeToLiveLeft - elapsed);
    // Comes on top of the damage for a lost vehicle and also during the countdown, but a vehicle
    // looked after has returned above and is spared.
    if (isOutsideWorld())
        authority->giveDamage(this, getPcoTemplate()->mDamageForBeingOutSideWorld * elapsed, Pos3(0, 0, 0));
}

bool PlayerControlObject::isOutsideWorld() {
    float x0 = 0.0f, z0 = 0.0f, width = 0.0f, depth = 0.0f;
    const geom::ITerrain* terrain = geom::terrainBase;
    if (gw::game && gw::game->getUseActiveCombatArea()) {
        gw::game->getActiveCombatArea(&x0, &z0, &width, &depth);
    } else if (terrain) {
        width = terrain->getSizeX();
        depth = terrain->getSizeZ();
    }
    // The edges count as inside: an x0 of 100 and a width of 200 allow x from 100 to 300. Within
    // them the ground's material can still mark a spot as outside.
    const Pos3 here = getAbsolutePosition();
    if (here.x < x0 || here.x > x0 + width || here.z < z0 || here.z > z0 + depth)
        return true;
    return terrain && authority && terrain->getMaterial(here.x, here.z) == authority->getMaterialToGiveDamage();
}

void PlayerControlObject::useOxygen(float elapsed) {
    const PlayerControlObjectTemplate* t = getPcoTemplate();
    if (!t || !(t->mSubmarine.maxDepth > 0.0f) || !mPhysicsNode)
        return;
    const SubmarineData& sub = t->mSubmarine;
    const float depth = mPhysicsNode->getUnderWater();
    if (depth > sub.maxDepth)
        if (authority)
            authority->giveDamage(this, sub.maxDepthDamageRate * elapsed, getAbsolutePosition());
    // The oxygen level stays between 0 and 1. With 0.02 left, a usage rate of 0.1 and 0.5 s
    // elapsed, it falls to -0.03, is set to 0, and the soldiers take damage for the whole 0.5 s.
    if (depth > sub.periscopeMaxDepth) {
        mOxygenLevel -= elapsed * sub.oxygenUsagerate;
        if (mOxygenLevel < 0.0f) {
            mOxygenLevel = 0.0f;
            damageAllAttachedSoldiers(this, sub.oxygenDamageRate * elapsed);
        }
    } else {
        mOxygenLevel = std::min(1.0f, mOxygenLevel + elapsed * sub.oxygenFillrate);
    }
}

}  // namespace quor::tal2::world
