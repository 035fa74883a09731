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
        onActive<Sonar, CID_SonarObjectTemplate>(property(
            "detectionRadius", [] { return sonar()->getDetectionRadius(); },
            [](float radius) { sonar()->setDetectionRadius(radius); })),
        onActive<Sonar, CID_SonarObjectTemplate>(property(
            "scanForEnemySonars", [] { return sonar()->getScanForEnemySonars(); },
            [](bool on) { sonar()->setScanForEnemySonars(on); })),
        onActive<Sonar, CID_SonarObjectTemplate>(property(
            "enableRadarMode", [] { return sonar()->getEnableRadarMode(); },
            [](bool on) { sonar()->setEnableRadarMode(on); })),
    };
    return table;
}

}  // namespace quor::gw::bindings
