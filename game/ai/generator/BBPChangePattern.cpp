/*
 * Runs the shared course of a vehicle change: init stores the target and flag per bot, and
 * createPlan keeps the current plan or replaces it. A replacement looks up both records, clears
 * the old plan, calls beforeBuild and then the derived buildTree, and wraps the tree with the
 * target. The wrapper is what the next call reads to decide whether the plan still fits.
 */
#include "game/ai/generator/BBPChangePattern.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterruptControl.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

constexpr int kPlayerInputs = 55;

}  // namespace

BBPChangePattern::BBPChangePattern(int behaviourId) : behaviourId(behaviourId), mTargets(kNoHandle), mSeatChanges(0) {}

void BBPChangePattern::init(unsigned int target, bool seatChange, Bot* bot) {
    forceInitiated(bot);
    mSeatChanges.set(bot, seatChange ? 1 : 0);
    mTargets.set(bot, target);
}

std::uint64_t BBPChangePattern::inputMask(int input) {
    // A key outside the player inputs would shift past the mask: it selects nothing.
    return input >= 0 && input < kPlayerInputs ? std::uint64_t(1) << input : 0;
}

int BBPChangePattern::seatKeyOf(Information* record) {
    AITemplateUnit* unit = unitTemplateOf(record);
    return unit ? unit->getSelectKey() : kPlayerInputs;
}

BotScript* BBPChangePattern::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    const unsigned int target = mTargets.get(bot);
    if (holdsPlanOf(bot, behaviourId)) {
        // The behaviour id alone is not enough: a plan of the same behaviour for another target
        // has to be rebuilt, as has one whose root is no change wrapper.
        auto* wrapper = dynamic_cast<BAPIWChange*>(bot->getPlan());
        if (wrapper && wrapper->getVehicle() == target)
            return bot->getPlan();
    }
    if (resetsControlsOnRebuild())
        bot->resetAllControls(true, true, true);
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    Information* goal = lookUpInformation(target);
    clearPlanState(bot);
    dropPlan(bot);
    // The old plan is already gone here, so a bot whose equipment has no record ends up without a
    // plan.
    if (!own)
        return nullptr;
    beforeBuild(bot);
    PlanBuild build;
    BAPStatement* tree = buildTree(build, bot, own, goal);
    // A null tree means that there is nothing to do for this target, for example when its record
    // is gone, and no wrapper is made.
    if (!tree)
        return nullptr;
    BotScript* root = build.finish(build.owning<BAPIWChange>({tree}, target, tree, behaviourId));
    if (root)
        root->setParent(this);
    return root;
}

BAPStatement* BBPChangePattern::seatChangeTree(PlanBuild& build, Bot* bot, Information* target) {
    const int key = seatKeyOf(target);
    auto* parallel = build.make<BAPCombinerParallel>(behaviourId);
    build.add(parallel, build.make<BAPICChangeVehicle>(mTargets.get(bot)));
    auto* press = build.make<BAPConTrue>();
    // A break condition that never holds leaves the trigger to end by its own press.
    auto* never = build.make<BAPConFalse>();
    build.add(parallel,
        build.owningConditions<BAPATrigger>({press, never}, key, press, never, inputMask(key), behaviourId));
    return parallel;
}

BAPStatement* BBPChangePattern::useOnceTree(PlanBuild& build, Bot* bot) {
    auto* parallel = build.make<BAPCombinerParallel>(behaviourId);
    build.add(parallel, build.make<BAPICChangeVehicle>(mTargets.get(bot)));
    auto* press = build.make<BAPConTrue>();
    auto* never = build.make<BAPConFalse>();
    build.add(parallel, build.owningConditions<BAPATrigger>({press, never}, kUseInput, press, never,
                            inputMask(kUseInput), behaviourId));
    return parallel;
}

}  // namespace quor::gw::ai
