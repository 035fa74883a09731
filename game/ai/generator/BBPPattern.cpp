/*
 * Clears away what a bot's last plan left behind and tells which behaviour a running plan was
 * built for, which is what generators need to choose between keeping and rebuilding.
 */
#include "game/ai/generator/BBPPattern.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/BAPVariable.h"

namespace quor::gw::ai {

int BBPPattern::rootBehaviourId(BotScript* root) {
    auto* statement = dynamic_cast<BAPStatement*>(root);
    return statement ? statement->getBehaviourId() : -1;
}

void BBPPattern::clearPlanState(Bot* bot) {
    if (BotScriptDebugger* debugger = bot->getDebugger())
        debugger->clear();
    if (BAPContext* context = bot->getScriptContext())
        context->clear();
}

void BBPPattern::dropPlan(Bot* bot) {
    if (BotScript* plan = bot->getPlan()) {
        delete plan;
        // Deleting does not change the bot's own pointer; left as it was, getPlan would hand out a
        // dangling plan.
        bot->setPlan(nullptr);
    }
}

BotScript* BBPPattern::notInitiated(Bot* bot) {
    clearPlanState(bot);
    dropPlan(bot);
    return nullptr;
}

BotScript* BBPPattern::currentPlan(Bot* bot) { return bot->getPlan(); }

bool BBPPattern::holdsPlanOf(Bot* bot, int behaviourId) {
    return bot->hasPlan() && bot->getPlan() && rootBehaviourId(bot->getPlan()) == behaviourId;
}

}  // namespace quor::gw::ai
