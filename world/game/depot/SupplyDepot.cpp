/*
 * Serves soldiers and vehicles near a depot from stocks that drain and grow back. The constructor
 * copies the start stocks into vectors that run parallel to the template's supply lists, so an
 * index means the same supply in both. handleUpdate waits for the template's interval and calls
 * update, which refills the stocks, works out the due rounds and the healing, and then walks the
 * players and the vehicles. Those walks read mAmmoDue, mIsReloadingNow and mHealThisUpdate, so
 * update has to set them first.
 */
#include "world/game/depot/SupplyDepot.h"

#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "game/api/SimulationRate.h"
#include "platform/mac/CRuntime.h"
#include "world/api/IAuthority.h"
#include "world/api/IFireArms.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"
#include "world/api/ISoldierHealth.h"
#include "world/api/ObjectKindCast.h"
#include "world/api/WorldPref.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"

#include <algorithm>

namespace quor::tal2::world {

static_assert(sizeof(SupplyDepot) <= kObjectBlockSize, "a depot must fit a block of the object pool");

namespace {

// Marks a vehicle supply whose template was not found; repairVehicle refuses to match it.
constexpr unsigned int kNoTemplate = static_cast<unsigned int>(-1);

IObject* rootOf(IObject* object) { return getRootParent(static_cast<const IObject*>(object)); }

// Gives the amount from the stock (what is left when it holds no more); only hit points that were missing
// are spent. An unlimited stock (-1) gives and stays.
template <class Give>
void giveFromStock(float& stock, float amount, float missing, Give give) {
    // With a stock of 10, an amount of 4 and 1 point missing, 4 are given but the stock only falls
    // to 9. With a stock of 3, an amount of 5 and 10 missing, the last 3 are given and the stock
    // ends at 0.
    if (stock == -1.0f) {
        give(amount);
        return;
    }
    const float given = stock > amount ? amount : stock;
    give(given);
    stock -= std::min(given, missing);
}

}  // namespace

SupplyDepot::SupplyDepot(const SupplyDepotTemplate* objectTemplate)
    : SimpleObject(objectTemplate), mTeam(objectTemplate ? objectTemplate->depotSettings().team : 0),
      mHealthStock(objectTemplate ? objectTemplate->depotSettings().health.start : -1.0f) {
    if (!objectTemplate)
        return;
    for (const AmmoSupply& ammo : objectTemplate->depotSettings().ammo)
        mAmmoStock.push_back(ammo.start);
    // Sized from the finished stock list, so this must follow the loop above. Timers at 0 fall
    // below it on the first update, which starts the count of due rounds at once.
    mAmmoDue.assign(mAmmoStock.size(), 0);
    mAmmoTimer.assign(mAmmoStock.size(), 0.0f);
    for (const VehicleSupply& vehicle : objectTemplate->depotSettings().vehicles) {
        mVehicleStock.push_back(vehicle.start);
        const IObjectTemplate* found =
            objectTemplateManager ? objectTemplateManager->getTemplate(vehicle.templateName) : nullptr;
        // An unknown template still takes a slot, because the ids must stay in step with
        // mVehicleStock and the template's list.
        mVehicleTemplateIds.push_back(found ? found->getId() : kNoTemplate);
    }
    mHeals = objectTemplate->depotSettings().health.rate != 0.0f;
    mHasVehicleTypes = !mVehicleStock.empty();
    if (isAuthority()) {
        drawUpdatePhase();
        updateFlags(OFHasUpdate, OFIsVisible);
    }
}

const SupplyDepotTemplate* SupplyDepot::getDepotTemplate() const {
    return static_cast<const SupplyDepotTemplate*>(mTemplate.get());
}

void SupplyDepot::drawUpdatePhase() {
    const int fps = static_cast<int>(gw::g_simulationFps);
    // The phase lies between 0 and just under one second: at 30 ticks a second, a draw of 12 gives
    // 0.4. Depots with different phases come due in different ticks. A rate below 1 gives 0 and
    // avoids a modulo by zero.
    mLastUpdateTime = fps > 0 ? static_cast<float>(std::rand() % fps) / gw::g_simulationFps : 0.0f;
}

void SupplyDepot::init() {
    SimpleObject::init();
    if (objectManager)
        objectManager->addSupplyDepot(this);
}

void SupplyDepot::destroy() {
    if (objectManager) {
        // Messages and registration go before the base class tears the object down, so the manager
        // is not left holding a depot that is gone.
        objectManager->removeAllMessagesTo(this);
        objectManager->removeSupplyDepot(this);
    }
    SimpleObject::destroy();
}

void SupplyDepot::handleUpdate(float, unsigned int) {
    const SupplyDepotTemplate* t = getDepotTemplate();
    const float elapsed = static_cast<float>(WorldPref::mWorldTime - mLastUpdateTime);
    if (!t || !(elapsed > t->getUpdateInterval()))
        return;
    // The whole time passed is handed on, not the nominal interval, so refills and healing lose
    // nothing when an update comes late.
    update(elapsed);
    mLastUpdateTime = static_cast<float>(WorldPref::mWorldTime);
}

void SupplyDepot::update(float elapsed) {
    const SupplyDepotTemplate* t = getDepotTemplate();
    // A destroyed depot neither serves nor refills. handleUpdate still moves its clock on, so the
    // time spent destroyed is not made up later.
    if (!t || isArmourDestroyed(this))
        return;
    mIsReloadingNow = false;
    for (std::size_t i = 0; i < mAmmoStock.size(); ++i) {
        const AmmoSupply& ammo = t->depotSettings().ammo[i];
        if (mAmmoStock[i] != -1.0f)
            mAmmoStock[i] = std::min(mAmmoStock[i] + elapsed * ammo.refill, ammo.ceiling);
        if (mAmmoStock[i] == 0.0f)
            continue;
        mAmmoTimer[i] -= elapsed;
        if (mAmmoTimer[i] < 0.0f) {
            // Only whole rounds come due and the remainder stays in the timer. At a rate of 2 and
            // a timer of -1.2, 2 rounds are due and the timer goes back by 2 * 0.5 to -0.2. Slow
            // rates simply let the timer fall over several updates until one round is full.
            mAmmoDue[i] = static_cast<int>(-mAmmoTimer[i] * ammo.rate);
            if (mAmmoDue[i] >= 1) {
                mAmmoTimer[i] += static_cast<float>(mAmmoDue[i]) * ammo.inverseRate;
                mIsReloadingNow = true;
            }
        }
    }
    if (t->depotSettings().workOnSoldiers) {
        if (mHeals) {
            const SupplyEntry& health = t->depotSettings().health;
            if (mHealthStock != -1.0f)
                mHealthStock = std::min(mHealthStock + health.refill * elapsed, health.ceiling);
            // At the default rate of 0.5, an update after 0.6 seconds heals 0.3 points for each
            // soldier served.
            mHealThisUpdate = health.rate * elapsed;
        }
        workOnSoldiers();
    }
    if (t->depotSettings().workOnVehicles) {
        if (mHasVehicleTypes) {
            for (std::size_t i = 0; i < mVehicleStock.size(); ++i) {
                const VehicleSupply& vehicle = t->depotSettings().vehicles[i];
                if (mVehicleStock[i] != -1.0f)
                    mVehicleStock[i] = std::min(mVehicleStock[i] + elapsed * vehicle.refill, vehicle.ceiling);
            }
        }
        // Vehicles draw on the same ammunition stocks after the soldiers, so when a stock runs
        // short the soldiers have had theirs first.
        workOnVehicles();
    }
}

IObject* SupplyDepot::soldierOf(IPlayer* player) {
    gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
    return gwPlayer ? gwPlayer->getDefaultVehicle() : nullptr;
}

bool SupplyDepot::withinRadius(IObject* object) {
    return object &&
           distance(getAbsolutePosition(), object->getAbsolutePosition()) <= getDepotTemplate()->depotSettings().radius;
}

void SupplyDepot::workOnSoldiers() {
    if (!playerManager)
        return;
    for (IPlayer* player : playerManager->getPlayers()) {
        gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
        IObject* soldier = soldierOf(player);
        if (!gwPlayer || !gwPlayer->getIsAlive() || !soldier)
            continue;
        // A seated soldier is served only by a depot on board the same vehicle.
        if (soldier->getParent() && rootOf(soldier) != rootOf(this))
            continue;
        if (!serves(gwPlayer->getTeam()) || !withinRadius(soldier))
            continue;
        if (mIsReloadingNow)
            reloadAmmo(soldier);
        if (mHeals)
            healSoldier(soldier);
    }
}

void SupplyDepot::workOnVehicles() {
    if (!objectManager)
        return;
    for (const auto& [id, object] : objectManager->getPcoMap()) {
        IPlayerControlObject* position = asPosition(object);
        // Only objects without a parent are served here. reloadAmmo reaches the weapons of every
        // position from there, so visiting the seats as well would hand out the same rounds again.
        if (!position || object->getParent() || !serves(position->getTeam()))
            continue;
        // Soldiers are in this map too, but belong to workOnSoldiers.
        if (hasTemplateClass(object, CID_GWSoldierTemplate) || !withinRadius(object))
            continue;
        if (mIsReloadingNow)
            reloadAmmo(object);
        if (mHasVehicleTypes)
            repairVehicle(object);
    }
}

void SupplyDepot::healSoldier(IObject* soldier) {
    IArmor* armour = ownArmour(soldier);
    ISoldierHealth* health = objectOfKind<ISoldierHealth>(soldier, CID_GWSoldierTemplate);
    if (!armour || !health)
        return;
    const float missing = armour->getMaxHitPoints() - armour->getHitPoints();
    // Healing is damage with a negative sign. Soldiers at full health cost the stock nothing, as
    // no points are missing.
    giveFromStock(mHealthStock, mHealThisUpdate, missing, [health](float heal) { health->handleDamage(-heal); });
}

void SupplyDepot::repairVehicle(IObject* vehicle) {
    // An abandoned vehicle whose time has run out is left to its fate.
    if (auto* position = dynamic_cast<PlayerControlObject*>(vehicle);
        position && hasTemplateClass(vehicle, CID_PlayerControlObjectTemplate) && position->getTimeToLiveLeft() == 0.0f)
        return;
    const unsigned int templateId = vehicle->getTemplate() ? vehicle->getTemplate()->getId() : kNoTemplate;
    // The first matching entry is used, so a second supply for the same template has no effect on
    // repairs.
    auto type = std::find(mVehicleTemplateIds.begin(), mVehicleTemplateIds.end(), templateId);
    IArmor* armour = ownArmour(vehicle);
    // The check against kNoTemplate is needed because unknown supplies are stored under that same
    // value, and a vehicle without a template would otherwise match one of them.
    if (type == mVehicleTemplateIds.end() || templateId == kNoTemplate || !armour)
        return;
    const std::size_t i = static_cast<std::size_t>(type - mVehicleTemplateIds.begin());
    const float rate = getDepotTemplate()->depotSettings().vehicles[i].rate;
    const float missing = armour->getMaxHitPoints() - armour->getHitPoints();
    // The rate is given per update and is not multiplied by the time passed, unlike the healing of
    // soldiers.
    giveFromStock(mVehicleStock[i], rate, missing, [armour](float amount) { armour->heal(amount); });
}

void SupplyDepot::reloadAmmo(IObject* object) {
    IPlayerControlObject* owner = positionAbove(object);
    if (!owner)
        return;
    const std::vector<AmmoSupply>& types = getDepotTemplate()->depotSettings().ammo;
    for (const auto& [id, position] : owner->getPcos()) {
        for (IObject* weapon : position->getWeapons()) {
            IFireArms* fireArms = getFireArms(weapon);
            if (!fireArms)
                continue;
            for (std::size_t i = 0; i < types.size(); ++i) {
                // Each matching weapon is offered the full due count, so two guns of one type can
                // draw twice as much.
                const int due = mAmmoDue[i];
                if (due == 0 || types[i].type != fireArms->getAmmoType())
                    continue;
                // The result of the weapon's reloadAmmo is counted as rounds it did not take. With
                // a stock of 10, 4 due and 1 returned, the stock falls by 3 to 7. A stock no
                // larger than the due count is offered instead, and what comes back is the new
                // stock.
                if (mAmmoStock[i] == -1.0f)
                    fireArms->reloadAmmo(due);
                else if (mAmmoStock[i] > static_cast<float>(due))
                    mAmmoStock[i] -= static_cast<float>(due - fireArms->reloadAmmo(due));
                else
                    mAmmoStock[i] = static_cast<float>(fireArms->reloadAmmo(static_cast<int>(mAmmoStock[i])));
            }
        }
    }
}

void SupplyDepot::reset() {
    const SupplyDepotTemplate* t = getDepotTemplate();
    if (!t)
        return;
    // The vectors keep the size they got in the constructor, so the template's lists must not have
    // become shorter since then.
    for (std::size_t i = 0; i < mAmmoStock.size(); ++i) {
        mAmmoStock[i] = t->depotSettings().ammo[i].start;
        mAmmoTimer[i] = 0.0f;
    }
    mHealthStock = t->depotSettings().health.start;
    for (std::size_t i = 0; i < mVehicleStock.size(); ++i)
        mVehicleStock[i] = t->depotSettings().vehicles[i].start;
    mHeals = t->depotSettings().health.rate != 0.0f;
    mHasVehicleTypes = !mVehicleStock.empty();
    drawUpdatePhase();
}

// These three answers come from the template alone, so a depot whose stock has run out still
// reports its service.
bool SupplyDepot::isHealing() const {
    return getDepotTemplate() && getDepotTemplate()->depotSettings().health.rate > 0.0f;
}
bool SupplyDepot::isRepairing() const {
    return getDepotTemplate() && !getDepotTemplate()->depotSettings().vehicles.empty();
}
bool SupplyDepot::isReloading() const {
    return getDepotTemplate() && !getDepotTemplate()->depotSettings().ammo.empty();
}

}  // namespace quor::tal2::world
