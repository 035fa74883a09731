// The command of obstacle templates: the damage a soldier takes on touching one.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/vehicle/Obstacle.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_ObstacleTemplate;
using Obs = tal2::world::ObstacleTemplate;

using ObstacleRows =
    tal2::world::SettingConsole<Obs, CID_ObstacleTemplate, tal2::world::obstacleSettingRows, &Obs::obstacleSettings>;

}  // namespace

const ConsoleTable& obstacleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        ObstacleRows::row<&tal2::world::ObstacleSettings::damage>(),
    };
    return table;
}

}  // namespace quor::gw::bindings
