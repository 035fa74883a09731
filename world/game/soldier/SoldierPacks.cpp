// The medic and repair packs: healing a wounded comrade or oneself, repairing the nearest friendly vehicle,
// disarming charges and mines while crouching, the progress shown, and the records of their use in the
// server's event log.
#include "world/game/soldier/SoldierPacks.h"

#include "game/api/IArmor.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/ISoldierHealth.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierSeat.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectSearch.h"
#include "world/template/Bundle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::world {
namespace {

// The template's item template ids.
enum PackTemplateIndex { kPackExpPackProjectile = 0, kPackLandmineProjectile = 5 };
constexpr int kExpPackLauncherSlot = 4;
constexpr int kLandmineLauncherSlot = 5;
constexpr int kCrouching = 1;
constexpr float kRepairIdleTimeout = 1.0f;

// The roots around the position within the radius.
ObjectVector objectsAround(const Pos3& position, float radius) {
    // Stays empty without an object manager. Callers measure the distance again, against their own
    // reach.
    ObjectVector found;
    ObjectFlagPredicator roots(OFIsRoot);
    if (objectManager)
        objectManager->getObjectsFromGrid(position, radius, found, &roots);
    return found;
}

float squaredDistance(const Pos3& a, const Pos3& b) { return (b - a).getMagnitudeSqr(); }

// No armour, a destroyed one and full hit points all count as not wounded.
bool isWounded(IArmor* armour) {
    return armour && !armour->isDestroyed() && armour->getHitPoints() < armour->getMaxHitPoints();
}

bool hasTemplateId(const IObject* object, int id) {
    // An id of -1 stands for no template and matches nothing, nor does an object without a
    // template.
    return object->getTemplate() && id != -1 && static_cast<int>(object->getTemplate()->getId()) == id;
}

// The run's event log; null while none is open.
gw::IEventLogger* packEventLog() { return gw::setup ? gw::setup->getEventLogger() : nullptr; }

// Pack use is recorded while an event log is open or statistics are recorded.
bool packUseRecorded() { return packEventLog() || (gw::setup && gw::setup->getStatsRecorder()); }

// One event of the user's pack into the open log: the status (the rounds in the active magazine of the item,
// when it is an item with magazines) and the further parameters by name.
void logPackEvent(IPlayer* user, const std::string& event, const std::string& statusName, IObject* item,
    const std::vector<std::pair<std::string, std::string>>& params = {}) {
    gw::IEventLogger* log = packEventLog();
    if (!log)
        return;
    log->beginEvent(event, user);
    // Without an item that has magazines the status parameter is left out; the event is still
    // written.
    if (auto* weapon = getItemObject(item) ? dynamic_cast<FireArms*>(item) : nullptr)
        log->addEventParam(statusName, weapon->getAmmoInActiveMag());
    for (const auto& [name, text] : params)
        log->addEventParam(name, text);
    log->endEvent();
}

}  // namespace

SoldierPacks::SoldierPacks(Bundle& soldier, const SoldierBody& body, const GWSoldierTemplate& t,
    const SoldierInventory& inventory, const SoldierSeat& seat)
    : mSoldier(soldier), mBody(body), mTemplate(t), mInventory(inventory), mSeat(seat) {}

// Heals at most one soldier per call: the first wounded comrade the search returns, not the
// nearest, and the user himself only when there is none. False means nothing was healed, and the
// progress and start time are then untouched.
bool SoldierPacks::useMedPack() {
    if (!mSeat.getOccupingPlayer())
        return false;
    const GWSoldierTemplate* t = &mTemplate;
    const Pos3 position = mSoldier.getAbsolutePosition();
    IObject* healed = nullptr;
    for (IObject* o : objectsAround(position, t->healDistance)) {
        // A comrade is known by having the user's own template. Distances are compared squared: an
        // offset of 2 and 2 gives 8, within a reach of 3 (9).
        if (o == &mSoldier || !o->getTemplate() || o->getTemplate()->getId() != t->getId() ||
            squaredDistance(position, o->getAbsolutePosition()) > t->healDistance * t->healDistance)
            continue;
        auto* health = objectOfKind<ISoldierHealth>(o, CID_GWSoldierTemplate);
        if (!health || !isWounded(ownArmour(o)))
            continue;
        // Healing is negative damage, so a heal factor of 5 is passed as -5.
        health->handleDamage(-t->healFactor);
        healed = o;
        break;
    }
    IPlayer* healedPlayer = nullptr;
    if (healed) {
        IPlayerControlObject* position = asPosition(healed);
        // Stays null for a soldier without a player; the event then names him as unknown.
        healedPlayer = position ? position->getOccupingPlayer() : nullptr;
    } else if (isWounded(ownArmour(&mSoldier))) {
        if (auto* self = objectOfKind<ISoldierHealth>(&mSoldier, CID_GWSoldierTemplate))
            self->handleDamage(-t->selfHealFactor);
        healed = &mSoldier;
        healedPlayer = mSeat.getOccupingPlayer();
    } else {
        return false;
    }
    IArmor* armour = ownArmour(healed);
    if (armour && armour->getMaxHitPoints() > 0.0f)
        mMedPackProgress = armour->getHitPoints() / armour->getMaxHitPoints();
    // Healing oneself is recorded in the event log only.
    if (healed == &mSoldier ? !packEventLog() : !packUseRecorded())
        return true;
    // A negative start time means no use is open, so a held pack writes one begin event; further
    // calls only renew the time below.
    if (mMedPackStartTime < 0.0f)
        logPackEvent(mSeat.getOccupingPlayer(), "beginMedPack", "medpack_status", mInventory.itemInHand(),
            {{"healed_player", healedPlayer ? std::to_string(healedPlayer->getId()) : "(unknown)"}});
    mMedPackStartTime = mAliveTime;
    return true;
}

// The pose decides the work: crouching only disarms, any other pose only repairs. A crouching user
// with nothing to disarm gets false, even beside a damaged vehicle.
bool SoldierPacks::useRepairPack() {
    if (!mSeat.getOccupingPlayer())
        return false;
    const GWSoldierTemplate* t = &mTemplate;
    const Pos3 position = mSoldier.getAbsolutePosition();
    // One search with the larger radius serves both kinds of work; each then checks its own
    // distance.
    const ObjectVector around = objectsAround(position, std::max(t->disarmMinesDistance, t->repairDistance));
    if (mBody.getPose() == kCrouching) {
        for (IObject* o : around) {
            if (o == &mSoldier || hasTemplateClass(o, CID_GWSoldierTemplate))
                continue;
            const bool charge = hasTemplateId(o, t->itemTemplateIds[kPackExpPackProjectile]);
            if (!charge && !hasTemplateId(o, t->itemTemplateIds[kPackLandmineProjectile]))
                continue;
            // The object's radius is added so that its edge counts, not its centre: a reach of 2
            // and a radius of 0.5 allow 2.5.
            const float reach = t->disarmMinesDistance + o->getBoundingRadius();
            if (squaredDistance(position, o->getAbsolutePosition()) > reach * reach)
                continue;
            IObject* launcher = mInventory.getItem(charge ? kExpPackLauncherSlot : kLandmineLauncherSlot);
            auto* weapon = dynamic_cast<FireArms*>(launcher);
            // The user gets one round back only if his own launcher in that slot fires this very
            // projectile; otherwise the charge or mine is still reset. The null test on weapon
            // comes first because the slot may be empty.
            if (weapon && hasTemplateClass(launcher, CID_HandFireArmsTemplate) && weapon->getProjectileTemplate() &&
                weapon->getProjectileTemplate()->getId() == o->getTemplate()->getId())
                weapon->reloadAmmo(1);
            if (auto* projectile = dynamic_cast<Projectile*>(o))
                projectile->resetProjectile();
            // One charge or mine per call, the first in reach.
            return true;
        }
        return false;
    }
    IObject* chosen = nullptr;
    float chosenDistance = 0.0f;
    for (IObject* o : around) {
        if (o == &mSoldier || hasTemplateClass(o, CID_GWSoldierTemplate))
            continue;
        IArmor* armour = ownArmour(o);
        IPlayerControlObject* owner = armour ? positionAbove(o) : nullptr;
        // Vehicles of team 0 may be repaired by either side, others only by their own team.
        if (!owner || (owner->getTeam() != 0 && owner->getTeam() != mSeat.getTeam()) || !isWounded(armour))
            continue;
        const float distance = std::sqrt(squaredDistance(position, o->getAbsolutePosition()));
        if (distance > t->repairDistance + o->getBoundingRadius())
            continue;
        const auto* vehicle = dynamic_cast<const PlayerControlObjectTemplate*>(o->getTemplate());
        // A ship at or below its critical damage can no longer be repaired.
        if (vehicle && vehicle->mVehicleCategory == VCSea && armour->getHitPoints() <= armour->getCriticalDamage())
            continue;
        // A later candidate wins only if it is nearer and not larger. After one at 5 with radius
        // 4, one at 3 with radius 2 is taken; one at 1 with radius 6 then changes nothing.
        if (!chosen || (distance < chosenDistance && o->getBoundingRadius() <= chosen->getBoundingRadius())) {
            chosen = o;
            chosenDistance = distance;
        }
    }
    if (!chosen)
        return false;
    IArmor* armour = ownArmour(chosen);
    armour->heal(t->repairFactor);
    const float range = armour->getMaxHitPoints() - armour->getCriticalDamage();
    // Measured from critical damage, not from 0: with 100 at most and 20 critical, 60 gives 0.5,
    // and a wreck below 20 gives a negative value. Without a range between the two it reads as
    // full.
    mRepairPackProgress = range > 0.0f ? (armour->getHitPoints() - armour->getCriticalDamage()) / range : 1.0f;
    if (!packUseRecorded())
        return true;
    if (mRepairPackStartTime < 0.0f) {
        std::vector<std::pair<std::string, std::string>> params{{"vehicle_type", templateNameOf(chosen)}};
        IPlayerControlObject* vehicle = asPosition(chosen);
        // The player is added only for an occupied vehicle; an empty one is logged by its type
        // alone.
        if (vehicle && vehicle->isOccupied() && vehicle->getOccupingPlayer())
            params.emplace_back("vehicle_player", std::to_string(vehicle->getOccupingPlayer()->getId()));
        logPackEvent(mSeat.getOccupingPlayer(), "beginRepair", "repair_status", mInventory.itemInHand(), params);
    }
    mRepairPackStartTime = mAliveTime;
    return true;
}

// A progress of -1 means nothing is shown. A changed value restarts the idle timer, an unchanged
// one runs it down, so at steps of 0.03 the display ends on the 34th tick without a change.
void SoldierPacks::updateRepairProgress(float timeStep) {
    if (mRepairPackProgress == -1.0f)
        return;
    if (mRepairPackProgress != mLastRepairPackProgress) {
        mLastRepairPackProgress = mRepairPackProgress;
        mRepairIdleTimer = kRepairIdleTimeout;
        return;
    }
    mRepairIdleTimer -= timeStep;
    if (mRepairIdleTimer < 0.0f) {
        mRepairIdleTimer = 0.0f;
        // Both are cleared together, so a later repair counts as a change even if it reaches the
        // same value again.
        mRepairPackProgress = mLastRepairPackProgress = -1.0f;
    }
}

void SoldierPacks::endPackUse(float& startTime, const char* event, const char* status, IObject* item) {
    // A use stamps the current alive time, so a stamp equal to it means the pack is still in use.
    // Used at 10.0, it stays open in that tick; if the next tick at 10.03 brings no new use, 10.0
    // is smaller and the end event is written.
    if (startTime < 0.0f || startTime >= mAliveTime)
        return;
    logPackEvent(mSeat.getOccupingPlayer(), event, status, item);
    // Back to the mark for no open use, which lets the next use write a begin event again.
    startTime = -1.0f;
}

void SoldierPacks::logPackUse(float timeStep) {
    if (packUseRecorded()) {
        IObject* item = mInventory.itemInHand();
        endPackUse(mMedPackStartTime, "endMedPack", "medpack_status", item);
        endPackUse(mRepairPackStartTime, "endRepair", "repair_status", item);
    }
    // Advanced after the checks: done before them, a use in this tick would already look past and
    // end at once. The time runs on even while nothing is recorded.
    mAliveTime += timeStep;
}

}  // namespace quor::tal2::world
