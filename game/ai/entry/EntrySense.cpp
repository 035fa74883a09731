/*
 * Evaluates two conditions of the statement each tick and keeps no state of its own. The statement
 * runs on until one of them holds, and both endings report ok.
 */
#include "game/ai/entry/EntrySense.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPASense.h"
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

int EntrySense::getTargetId() { return BAPSTSense; }

bool EntrySense::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntrySense", __LINE__);
    auto* sense = statementAs<BAPASense>(statement, "EntrySense", ok, finished);
    if (!sense)
        return true;
    // A condition that is null never holds, so a statement with neither runs on.
    auto holds = [bot](BAPCondition* condition) { return condition && condition->evaluate(bot); };
    ok = true;
    finished = true;
    // Tested first: when both conditions hold in one tick, the statement ends and the bot's
    // attention stays untouched.
    if (holds(sense->getBreakCondition()))
        return true;
    if (holds(sense->getSenseCondition())) {
        if (bot)
            bot->setInvAttention(0.0f);
        return true;
    }
    finished = false;
    return true;
}

}  // namespace quor::gw::ai
