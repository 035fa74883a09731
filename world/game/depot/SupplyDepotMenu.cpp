// What the HUD's map asks a supply depot: whether to show its healing, repair and ammunition services to
// a player.
#include "game/api/IGWPlayer.h"
#include "world/api/IFireArms.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/object/ObjectTree.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

IObject* rootObjectOf(IObject* object) { return getRootParent(static_cast<const IObject*>(object)); }

// The player's game team; the query is refused without one.
bool teamOf(IPlayer* player, int& team) {
    gw::IGWPlayer* gwPlayer = gw::getGWPlayer(player);
    if (!gwPlayer)
        return false;
    team = gwPlayer->getTeam();
    return true;
}

}  // namespace

// Compares ammunition types only. Stocks and due rounds play no part, so an empty depot still
// counts as a match.
bool SupplyDepot::usesDepotAmmo(IObject* object, bool allPositions) {
    IPlayerControlObject* owner = positionAbove(object);
    if (!owner)
        return false;
    std::vector<IPlayerControlObject*> positions{owner};
    if (allPositions) {
        // The owner is dropped before the full list is taken, so it is not searched twice if that
        // list holds it too.
        positions.clear();
        for (const auto& [id, position] : owner->getPcos())
            positions.push_back(position);
    }
    const std::vector<AmmoSupply>& types = getDepotTemplate()->depotSettings().ammo;
    for (IPlayerControlObject* position : positions)
        for (IObject* weapon : position->getWeapons())
            if (IFireArms* fireArms = getFireArms(weapon))
                if (std::any_of(types.begin(), types.end(),
                        [&](const AmmoSupply& a) { return a.type == fireArms->getAmmoType(); }))
                    return true;
    return false;
}

bool SupplyDepot::showHealIconInMenu(IPlayer* player) {
    int team = 0;
    if (!teamOf(player, team) || !serves(team) || !getDepotTemplate()->depotSettings().workOnSoldiers)
        return false;
    IObject* soldier = soldierOf(player);
    // The same rule as in workOnSoldiers: a seated soldier is served only when the depot shares
    // its root object. On foot there is no parent and the radius alone decides.
    if (!soldier || (soldier->getParent() && rootObjectOf(soldier) != rootObjectOf(this)))
        return false;
    return withinRadius(soldier) && getDepotTemplate()->depotSettings().health.rate > 0.0f;
}

bool SupplyDepot::showRepairIconInMenu(IPlayer* player) {
    int team = 0;
    if (!teamOf(player, team) || !serves(team) || !getDepotTemplate()->depotSettings().workOnVehicles)
        return false;
    IObject* vehicle = player->getVehicle();
    // A player on foot controls its soldier, which is never repaired, so the soldier class is
    // refused here.
    if (!vehicle || hasTemplateClass(vehicle, CID_GWSoldierTemplate) || !withinRadius(vehicle))
        return false;
    // The lookup uses the object the player controls, not its root, so a seat with a template of
    // its own shows the icon only when that template is listed.
    const unsigned int id = vehicle->getTemplate() ? vehicle->getTemplate()->getId() : static_cast<unsigned int>(-1);
    return std::find(mVehicleTemplateIds.begin(), mVehicleTemplateIds.end(), id) != mVehicleTemplateIds.end();
}

bool SupplyDepot::showAmmoIconInMenu(IPlayer* player) {
    int team = 0;
    if (!teamOf(player, team) || !serves(team))
        return false;
    const SupplyDepotSettings& s = getDepotTemplate()->depotSettings();
    IObject* vehicle = player->getVehicle();
    IObject* soldier = soldierOf(player);
    if (vehicle && !hasTemplateClass(vehicle, CID_GWSoldierTemplate)) {
        if (s.workOnVehicles) {
            // The distance is taken from the root because workOnVehicles serves whole vehicles,
            // not seats. Out of range ends the query here, without trying the soldier's own
            // weapons.
            if (!withinRadius(rootObjectOf(vehicle)))
                return false;
            // In the root position the weapons of all positions count; in any other seat only
            // those of that seat do.
            if (usesDepotAmmo(vehicle, vehicle->getParent() == nullptr))
                return true;
        }
        // Reached when the vehicle's weapons gave no match: a depot on board the same vehicle can
        // still refill the weapons the soldier carries.
        if (s.workOnSoldiers && soldier && rootObjectOf(soldier) == rootObjectOf(this)) {
            if (!withinRadius(soldier))
                return false;
            return usesDepotAmmo(soldier, false);
        }
        return false;
    }
    // The player is on foot or controls nothing, so only the soldier's weapons matter.
    return s.workOnSoldiers && soldier && withinRadius(soldier) && usesDepotAmmo(soldier, false);
}

}  // namespace quor::tal2::world
