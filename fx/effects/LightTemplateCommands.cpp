/*
 * Builds, once at the first call, the console table that lets scripts set a light template's
 * ambient colour, tying the setting to the template's class id and its lightSettings accessor.
 */
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/LightTemplate.h"
#include "world/template/SettingConsole.h"

namespace quor::tal2::fx {

const ConsoleTable& lightTemplateCommands() {
    using namespace world;
    using Rows = SettingConsole<LightTemplate, CID_LightTemplate, lightSettingRows, &LightTemplate::lightSettings>;
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        Rows::row<&LightSettings::ambient>(),
    };
    return table;
}

}  // namespace quor::tal2::fx
