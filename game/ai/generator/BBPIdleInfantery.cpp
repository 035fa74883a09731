/*
 * Gives soldiers the endless reset loop of BBPIdle2d::restingPlan, passing its own behaviour and
 * itself as the generator, so holdsPlanOf recognises the plan on later calls.
 */
#include "game/ai/generator/BBPIdleInfantery.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/BBPIdle2d.h"
#include "game/ai/path/MemoryPool.h"

#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPIdleInfantery::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPIdleInfantery(behaviourId));
}

BotScript* BBPIdleInfantery::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    clearPlanState(bot);
    if (holdsPlanOf(bot, behaviourId))
        return bot->getPlan();
    dropPlan(bot);
    return BBPIdle2d::restingPlan(behaviourId, this);
}

}  // namespace quor::gw::ai
