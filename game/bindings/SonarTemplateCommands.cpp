// The commands of sonar templates: how far a sonar senses and listens, whether it listens for enemy
// sonars and whether it looks upwards like a radar.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/sonar/SonarObject.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_SonarObjectTemplate;
using Sonar = tal2::world::SonarObjectTemplate;

Sonar* sonar() { return activeTemplateOf<Sonar, CID_SonarObjectTemplate>(); }

}  // namespace

const ConsoleTable& sonarTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<Sonar, CID_SonarObjectTemplate>(
            property("detectionRadius", on(sonar, &Sonar::getDetectionRadius), on(sonar, &Sonar::setDetectionRadius))),
        onActive<Sonar, CID_SonarObjectTemplate>(property("scanForEnemySonars",
            on(sonar, &Sonar::getScanForEnemySonars), on(sonar, &Sonar::setScanForEnemySonars))),
        onActive<Sonar, CID_SonarObjectTemplate>(
            property("enableRadarMode", on(sonar, &Sonar::getEnableRadarMode), on(sonar, &Sonar::setEnableRadarMode))),
    };
    return table;
}

}  // namespace quor::gw::bindings
