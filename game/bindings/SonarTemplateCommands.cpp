// The commands of sonar templates: how far a sonar senses and listens, whether it listens for enemy
// sonars and whether it looks upwards like a radar.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/sonar/SonarObject.h"
#include "world/template/SettingConsole.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_SonarObjectTemplate;
using Sonar = tal2::world::SonarObjectTemplate;
using SonarRows =
    tal2::world::SettingConsole<Sonar, CID_SonarObjectTemplate, tal2::world::sonarSettingRows, &Sonar::sonarSettings>;

std::vector<ConsoleRow> sonarRows() {
    std::vector<ConsoleRow> rows{SetConsoleClassDefaults("ObjectTemplate", 2)};
    const std::vector<ConsoleRow> settings = SonarRows::all();
    rows.insert(rows.end(), settings.begin(), settings.end());
    return rows;
}

}  // namespace

const ConsoleTable& sonarTemplateCommands() {
    static const ConsoleTable table(sonarRows());
    return table;
}

}  // namespace quor::gw::bindings
