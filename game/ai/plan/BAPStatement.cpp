/*
 * Passes child statements on to the bot's plan interpreter, and holds the statement counters, the
 * default debug text and two condition pools.
 */
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStatement.h"

#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/api/IBotManager.h"

namespace quor::gw::ai {

// news minus destroys is the number of statements alive: 5 made and 3 destroyed leave 2.
int BAPStatement::news = 0;
int BAPStatement::destroys = 0;

void BAPStatement::debug(BotScriptDebugger::DebugLevel, std::string& text) { text = "Standard debug."; }

bool runStatement(BAPStatement* child, Bot* bot, bool& ok, bool& finished) {
    PlanInterpreter* interpreter = child && bot ? bot->getPlanInterpreter() : nullptr;
    if (!interpreter) {
        ok = false;
        finished = true;
        return false;
    }
    return interpreter->execute(child, bot, ok, finished);
}

constinit MemoryPool BAPConTrue::s_pool(sizeof(BAPConTrue), 20);
constinit MemoryPool BAPConFalse::s_pool(sizeof(BAPConFalse), 20);

}  // namespace quor::gw::ai
