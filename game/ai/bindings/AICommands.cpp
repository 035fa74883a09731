// The AI console object: the AI module's own commands, under the static name "AI" and found at any time,
// with the rows of the AI as a whole spliced in at their places.
#include "game/ai/AILifetime.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AIBotCommands.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/bindings/AIMapCommands.h"

namespace quor::gw::ai {

using namespace bindings;

namespace {

std::vector<ConsoleRow> aiRows() {
    std::vector<ConsoleRow> rows{
        SetConsoleClassDefaults("AI", 2),
        aiInitRow(),
        method("reset", [] { return resetAI(aiSingletons()); }),
        method("kill", [] { return killAI(); }),
    };
    for (const std::vector<ConsoleRow>& part : {aiBotCommandRows(), aiMapRows(), aiBotQueryRows()})
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace

const quor::tal2::ConsoleTable& aiCommands() {
    static const ConsoleTable table(aiRows());
    return table;
}

}  // namespace quor::gw::ai
