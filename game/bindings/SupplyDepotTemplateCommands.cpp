// The commands of supply depot templates: the service radius and team, the ammunition, vehicle and health
// supplies, and whether vehicles and soldiers are served.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/depot/SupplyDepot.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_SupplyDepotTemplate;
using Depot = tal2::world::SupplyDepotTemplate;

using DepotSettings = tal2::world::SupplyDepotSettings;
using DepotRows = tal2::world::SettingConsole<Depot, CID_SupplyDepotTemplate, tal2::world::supplyDepotSettingRows,
    &Depot::depotSettings>;

Depot* depot() { return activeTemplateOf<Depot, CID_SupplyDepotTemplate>(); }

}  // namespace

const ConsoleTable& supplyDepotTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        DepotRows::row<&DepotSettings::radius>(),
        DepotRows::row<&DepotSettings::team>(),
        onActive<Depot, CID_SupplyDepotTemplate>(method("addAmmoType", on(depot, &Depot::addAmmoType))),
        onActive<Depot, CID_SupplyDepotTemplate>(method("addVehicleType", on(depot, &Depot::addVehicleType))),
        onActive<Depot, CID_SupplyDepotTemplate>(method("setHealth", on(depot, &Depot::setHealth))),
        DepotRows::row<&DepotSettings::workOnVehicles>(),
        DepotRows::row<&DepotSettings::workOnSoldiers>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
