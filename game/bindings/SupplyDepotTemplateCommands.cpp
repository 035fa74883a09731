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
        onActive<Depot, CID_SupplyDepotTemplate>(property(
            "radius", [] { return depot()->getRadius(); }, [](float radius) { depot()->setRadius(radius); })),
        onActive<Depot, CID_SupplyDepotTemplate>(property(
            "team", [] { return depot()->getTeam(); }, [](int team) { depot()->setTeam(team); })),
        onActive<Depot, CID_SupplyDepotTemplate>(method("addAmmoType",
            [](int type, int amount, float rate, float refill) { depot()->addAmmoType(type, amount, rate, refill); })),
        onActive<Depot, CID_SupplyDepotTemplate>(
            method("addVehicleType", [](std::string name, int amount, float rate,
                                         float refill) { depot()->addVehicleType(name, amount, rate, refill); })),
        onActive<Depot, CID_SupplyDepotTemplate>(method("setHealth",
            [](int amount, float rate, float refill) { depot()->setHealth(amount, rate, refill); })),
        onActive<Depot, CID_SupplyDepotTemplate>(property(
            "workOnVehicles", [] { return depot()->getWorkOnVehicles(); },
            [](bool on) { depot()->setWorkOnVehicles(on); })),
        onActive<Depot, CID_SupplyDepotTemplate>(property(
            "workOnSoldiers", [] { return depot()->getWorkOnSoldiers(); },
            [](bool on) { depot()->setWorkOnSoldiers(on); })),
    };
    return table;
}

}  // namespace quor::gw::bindings
