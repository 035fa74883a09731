/*
 * Builds the console commands of the emitter template once, on first use, from the shared setting
 * rows plus a startProbability property of its own.
 */
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/EmitterTemplate.h"
#include "world/template/SettingConsole.h"

namespace quor::tal2::world {

namespace {

using EmitterRows =
    SettingConsole<EmitterTemplate, CID_EmitterTemplate, fx::emitterSettingRows, &EmitterTemplate::emitterSettings>;

std::vector<console::ConsoleRow> emitterRows() {
    using namespace console;
    std::vector<ConsoleRow> rows{SetConsoleClassDefaults("ObjectTemplate", 2)};
    for (const ConsoleRow& row : EmitterRows::all())
        rows.push_back(row);
    // This property goes through the template's getter and setter instead of the settings struct,
    // so a value typed at the console meets the 0 to 1 check.
    rows.push_back(property("startProbability",
        on(activeTemplateOf<EmitterTemplate, CID_EmitterTemplate>, &EmitterTemplate::getStartProbability),
        on(activeTemplateOf<EmitterTemplate, CID_EmitterTemplate>, &EmitterTemplate::setStartProbability))
                       .dynamic());
    return rows;
}

}  // namespace

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const ConsoleTable& emitterTemplateCommands() {
    using namespace world;
    static const ConsoleTable table(emitterRows());
    return table;
}

}  // namespace quor::tal2::fx
