/*
 * Gathers the vehicles of the players and climbs from each through its parents, so that an object
 * about to be destroyed can be checked against them.
 */
#include "tools/admin/PlayersObjects.h"

#include "core/Debug.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"

#include <string>

namespace quor::tal2::tool {

// Players without a vehicle add nothing, and two in the same vehicle add it once.
std::set<world::IObject*> objectsPlayersAreIn() {
    std::set<world::IObject*> vehicles;
    if (world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (world::IObject* vehicle = player ? player->getVehicle() : nullptr)
                vehicles.insert(vehicle);
    return vehicles;
}

bool keepsWhatAPlayerIsIn(const world::IObject* object, const char* what) {
    for (world::IObject* vehicle : objectsPlayersAreIn())
        for (const world::IObject* at = vehicle; at; at = at->getParent())
            if (at == object) {
                const world::IObjectTemplate* kind = object->getTemplate();
                debugError() << what << ": a player is in " << (kind ? kind->getName() : std::string("the object"))
                             << " " << object->mId << "; it stays";
                return true;
            }
    return false;
}

}  // namespace quor::tal2::tool
