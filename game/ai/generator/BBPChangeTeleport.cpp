/*
 * Replaces the walk to a vehicle with a request to the strategic AI and a wait. createPlan of the
 * base calls beforeBuild first, so the change target is set before buildTree registers the bot,
 * and it is set for seat changes too.
 */
#include "game/ai/generator/BBPChangeTeleport.h"

#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/plan/BAPConTime.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInterruptControl.h"

#include <new>

namespace quor::gw::ai {

PlanGenerator* BBPChangeTeleport::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPChangeTeleport(behaviourId));
}

void BBPChangeTeleport::beforeBuild(Bot* bot) { bot->setChangeTarget(getTarget(bot)); }

BAPStatement* BBPChangeTeleport::buildTree(PlanBuild& build, Bot* bot, Information*, Information* target) {
    if (getSeatChange(bot))
        return seatChangeTree(build, bot, target);
    // Without a strategic AI for the side nothing is registered, yet the waiting plan is still
    // built. A kept plan does not come through here, so it does not register the bot again.
    if (ISAI* sai = aiMain ? aiMain->getSAI(bot->getSide()) : nullptr)
        sai->registerTeleporter(bot->getBotId());
    auto* parallel = build.make<BAPCombinerParallel>(behaviourId);
    build.add(parallel, build.make<BAPICChangeVehicle>(getTarget(bot)));
    auto* twoSeconds = build.make<BAPConTime>(2.0f, false, false);
    build.add(parallel, build.owningConditions<BAPFlowCWait>({twoSeconds}, twoSeconds, behaviourId));
    return parallel;
}

}  // namespace quor::gw::ai
