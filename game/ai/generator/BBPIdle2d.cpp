/*
 * Keeps a ground vehicle at rest with an endless loop of control resets. createPlan returns the
 * bot's own idle plan if it has one and otherwise builds a new one through restingPlan, which is
 * static and takes the generator as an argument so that the soldiers' idle generator can use it
 * too.
 */
#include "game/ai/generator/BBPIdle2d.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPFlowControl.h"

#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPIdle2d::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPIdle2d(behaviourId)); }

BotScript* BBPIdle2d::restingPlan(int behaviourId, void* generator) {
    PlanParts parts;
    BAPCondition* always = parts.add(new BAPConTrue());
    BAPStatement* reset = parts.add(new BAPAResetControls(true, true, true, behaviourId));
    if (parts.failed())
        return nullptr;
    return parts.finish(parts.around(new BAPFlowCWhile(always, reset, behaviourId), always, reset), generator);
}

BotScript* BBPIdle2d::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    if (holdsPlanOf(bot, behaviourId))
        return bot->getPlan();
    // A valid plan of another behaviour is the caller's to replace.
    if (!bot->hasPlan())
        dropPlan(bot);
    clearPlanState(bot);
    return restingPlan(behaviourId, this);
}

}  // namespace quor::gw::ai
