// The AI console object: the AI module's own commands, under the static name "AI" and found at any time.
#include "game/ai/AIModule.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"

namespace quor::gw::ai {

using namespace bindings;

const ConsoleTable& aiCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("AI", 2),
        method("reset", [] { return Module::reset(Module::aiSingletons()); }),
        method("kill", [] { return Module::kill(); }),
    };
    return table;
}

}  // namespace quor::gw::ai
