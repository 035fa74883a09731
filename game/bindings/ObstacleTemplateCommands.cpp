// The command of obstacle templates: the damage a soldier takes on touching one.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/vehicle/Obstacle.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ObstacleTemplate;
using Obs = tal2::world::ObstacleTemplate;

Obs* obstacle() { return activeTemplateOf<Obs, CID_ObstacleTemplate>(); }

}  // namespace

const ConsoleTable& obstacleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<Obs, CID_ObstacleTemplate>(
            property("damage", on(obstacle, &Obs::getDamage), on(obstacle, &Obs::setDamage))),
    };
    return table;
}

}  // namespace quor::gw::bindings
