/*
 * Builds a short serial plan that triggers the use input and then updates the vehicle, and keeps
 * it while it stays valid. createPlan clears the old plan and the controls before buildPlan makes
 * the nodes.
 */
#include "game/ai/generator/BBPBailOut.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPAUpdateVehicle.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"

#include <new>

namespace quor::gw::ai {

namespace {

constexpr int kUseInput = 10;
constexpr std::uint64_t kUseControls = std::uint64_t(1) << kUseInput;

}  // namespace

PlanGenerator* BBPBailOut::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPBailOut(behaviourId)); }

BotScript* BBPBailOut::createPlan(Bot* bot) {
    if (!isInitiated(bot)) {
        // A bot that is not initiated keeps its plan; only what the last plan left behind goes.
        clearPlanState(bot);
        return nullptr;
    }
    // Returning the running plan keeps repeated calls from starting the use press over again.
    if (holdsPlanOf(bot, behaviourId))
        return bot->getPlan();
    dropPlan(bot);
    clearPlanState(bot);
    // Controls still held by the old plan must be released first, or they would carry over into
    // the new one.
    bot->resetAllControls(true, true, true);
    BotScript* root = buildPlan();
    if (root)
        root->setParent(this);
    return root;
}

BotScript* BBPBailOut::buildPlan() {
    // The conditions are made only once the trigger's block is there.
    auto* trigger = checkPointer(new BAPATrigger(kUseInput, checkPointer(new BAPConTrue()),
        checkPointer(new BAPConFalse()), kUseControls, behaviourId));
    auto* update = checkPointer(new BAPAUpdateVehicle(behaviourId));
    auto* root = checkPointer(new BAPCombinerSerial(behaviourId));
    // A trigger that lacks either condition counts as missing too.
    const bool whole = trigger && trigger->getPressCondition() && trigger->getBreakCondition() && update && root;
    if (!whole) {
        // Nothing is linked to the root yet, so the three nodes are freed separately; deleting a
        // null one does nothing.
        delete trigger;
        delete update;
        delete root;
        return nullptr;
    }
    root->addStatement(trigger);
    root->addStatement(update);
    return root;
}

}  // namespace quor::gw::ai
