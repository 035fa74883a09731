// The aiCheats console object: an access code typed by the player on a single-player AI level, at end-user
// access, answered by the AI console's code handler.
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"

namespace quor::gw::ai {

const quor::tal2::ConsoleTable& aiCheatsCommands() {
    using namespace bindings;
    static const ConsoleTable table{
        SetConsoleClassDefaults("aiCheats", 1),
        method("code", on(&AIConsole::getSinglePlayerInstance, &AIConsole::code)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::ai
