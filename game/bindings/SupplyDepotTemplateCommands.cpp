// The commands of supply depot templates: the service radius and team, the ammunition, vehicle and health
// supplies, and whether vehicles and soldiers are served.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/depot/SupplyDepot.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_SupplyDepotTemplate;
using Depot = tal2::world::SupplyDepotTemplate;

Depot* depot() { return activeTemplateOf<Depot, CID_SupplyDepotTemplate>(); }

}  // namespace

const ConsoleTable& supplyDepotTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<Depot, CID_SupplyDepotTemplate>(
            property("radius", on(depot, &Depot::getRadius), on(depot, &Depot::setRadius))),
        onActive<Depot, CID_SupplyDepotTemplate>(
            property("team", on(depot, &Depot::getTeam), on(depot, &Depot::setTeam))),
        onActive<Depot, CID_SupplyDepotTemplate>(method("addAmmoType", on(depot, &Depot::addAmmoType))),
        onActive<Depot, CID_SupplyDepotTemplate>(method("addVehicleType", on(depot, &Depot::addVehicleType))),
        onActive<Depot, CID_SupplyDepotTemplate>(method("setHealth", on(depot, &Depot::setHealth))),
        onActive<Depot, CID_SupplyDepotTemplate>(
            property("workOnVehicles", on(depot, &Depot::getWorkOnVehicles), on(depot, &Depot::setWorkOnVehicles))),
        onActive<Depot, CID_SupplyDepotTemplate>(
            property("workOnSoldiers", on(depot, &Depot::getWorkOnSoldiers), on(depot, &Depot::setWorkOnSoldiers))),
    };
    return table;
}

}  // namespace quor::gw::bindings
