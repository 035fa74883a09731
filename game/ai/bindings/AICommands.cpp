// The AI console object: the AI module's own commands, under the static name "AI" and found at any time.
#include "game/ai/AIModule.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/bindings/AIMapCommands.h"

namespace quor::gw::ai {

using namespace bindings;

namespace {

std::vector<ConsoleRow> aiRows() {
    std::vector<ConsoleRow> rows{
        SetConsoleClassDefaults("AI", 2),
        method("reset", [] { return Module::reset(Module::aiSingletons()); }),
        method("kill", [] { return Module::kill(); }),
    };
    for (auto more : {aiMapRows, aiBotQueryRows})
        for (const ConsoleRow& row : more())
            rows.push_back(row);
    return rows;
}

}  // namespace

const ConsoleTable& aiCommands() {
    static const ConsoleTable table{aiRows()};
    return table;
}

}  // namespace quor::gw::ai
