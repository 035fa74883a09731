/*
 * Builds plans that keep a bot looking in one stored direction and sensing along it. init stores
 * the direction as a unit vector, keepsPlan measures the running plan against it, and both
 * createPlan versions put the shared watch into their own combiner before wrapped closes the tree.
 * The vehicle version may put a hull turn in the watch's place, while the soldier version adds a
 * pose statement to it. The scout wrapper stores the direction the tree was built for, which the
 * next keep test reads.
 */
#include "game/ai/generator/BBPScout.h"

#include "core/Random.h"
#include "game/ai/api/AIEnums.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPASense.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPATurn.h"
#include "game/ai/plan/BAPCConLookDeviation.h"
#include "game/ai/plan/BAPConObjectValidAiming.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterruptControl.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

namespace {

constexpr int kScoutInfoType = 5;
constexpr float kKeptCosine = 0.95f;
// About 10 degrees in radians: how far the look may be off before the sense's first condition
// fails.
constexpr float kSenseDeviation = 0.17453292f;
// About 5 degrees, in radians.
constexpr float kTurnTolerance = 0.08726646f;
// Passed to the yaw test in place of a target, since a scout has only a direction.
constexpr unsigned int kNoObject = 0xFFFFFFFFu;

// The bot's vehicle or soldier with the control-info template its statements take their inputs from; false
// for a stale handle or a record without it. The mobile part is optional: a fixed gun scouts too.
bool readScout(Bot* bot, Information*& record, const AITemplateControlInfo*& controls) {
    record = lookUpInformation(bot->getCurrentEquipment());
    AIObjectControlInfo* part = controlInfoPartOf(record);
    controls = part ? dynamic_cast<const AITemplateControlInfo*>(part->getTemplate()) : nullptr;
    return controls != nullptr;
}

}  // namespace

PlanGenerator* BBPScout::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPScout(behaviourId)); }

PlanGenerator* BBPScoutInfantery::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPScoutInfantery(behaviourId));
}

// The direction must have unit length, because keepsPlan reads the dot product of two directions
// as the cosine of their angle.
void BBPScout::init(const Vec3& direction, Bot* bot) {
    Vec3 unit = direction;
    unit.normalize();
    scoutDirections.set(bot, unit);
    forceInitiated(bot);
}

// Compares with the direction the plan was built for, so small changes add up. After a turn of 10
// degrees the cosine is 0.98 and the plan stays; after another 10 it is 0.94 and the plan is
// replaced.
bool BBPScout::keepsPlan(Bot* bot) {
    if (!holdsPlanOf(bot, behaviourId) || rootInfoType(bot->getPlan()) != kScoutInfoType)
        return false;
    auto* root = dynamic_cast<BAPIWScout*>(bot->getPlan());
    return root && root->getDirection().dot(scoutDirections.get(bot)) > kKeptCosine;
}

// Returns the combiner itself, not just a statement, so that a caller can add children, as the
// soldiers' plan does with its pose. The look and the sense both get an end condition that is
// never true, so the watch lasts until the plan is replaced or dropped.
BAPCombinerParallel* BBPScout::watch(PlanBuild& build, const Vec3& direction, std::uint64_t lookControls) {
    auto* never = build.make<BAPConFalse>();
    auto* look = build.owningConditions<BAPALookInDir>({never}, direction, 0.0f, never, lookControls, behaviourId);
    // The condition refers to the look node, so it cannot be made when the look is missing, and
    // the two have to stay in the same tree.
    auto* onTarget = look ? build.make<BAPCConLookDeviation>(look, kSenseDeviation, true) : nullptr;
    auto* endless = build.make<BAPConFalse>();
    auto* sense = build.owningConditions<BAPASense>({onTarget, endless}, onTarget, endless, behaviourId);
    return build.combine(build.make<BAPCombinerParallel>(behaviourId), {build.make<BAPICScout>(), look, sense});
}

BotScript* BBPScout::wrapped(PlanBuild& build, const Vec3& direction, BAPStatement* body) {
    BotScript* root = build.finish(build.owning<BAPIWScout>({body}, direction, body, behaviourId));
    if (root)
        root->setParent(this);
    return root;
}

// Follows the steps of startsAfresh by hand, because the controls have to be reset between the
// initiated test and the keep test, even when the plan is kept.
BotScript* BBPScout::createPlan(Bot* bot) {
    if (!isInitiated(bot))
        return notInitiated(bot);
    bot->resetAllControls(true, false, true);
    if (keepsPlan(bot))
        return bot->getPlan();
    dropPlan(bot);
    clearPlanState(bot);
    Information* vehicle = nullptr;
    const AITemplateControlInfo* controls = nullptr;
    if (!readScout(bot, vehicle, controls))
        return nullptr;
    const Vec3 direction = scoutDirections.get(bot);
    // The mobile part is tested first, so a fixed gun never gets to the turnable test and simply
    // watches.
    const bool turnable = vehicle->getPlugIn(IPTMobile) && turnableOf(*vehicle);

    PlanBuild build;
    auto* top = build.make<BAPCombinerParallel>(behaviourId);
    build.add(top, build.make<BAPAResetControls>(true, false, false, behaviourId));
    BAPStatement* watching = watch(build, direction, widenControls(controls->getLookControls()));
    if (turnable) {
        BAPContext& context = *bot->getScriptContext();
        // Both variables live in the bot's script context, so they are created after
        // clearPlanState. They start out as aimable and along the scout direction.
        auto* valid = context.createVariable<bool>(true);
        auto* aim = context.createVariable<Vec3>(direction);
        if (!valid || !aim)
            build.fail();
        auto* aimable = build.make<BAPConObjectValidYawAiming>(kNoObject, valid, aim);
        auto* never = build.make<BAPConFalse>();
        auto* turn = build.owningConditions<BAPATurnTowardsDirection>({never}, direction, kTurnTolerance, never,
            widenControls(controls->getDriveControls()), behaviourId);
        // Chooses between watching and turning the hull by whether the gun can be aimed that way.
        // The result takes over the name of the watch, so the tree is closed the same way with or
        // without a turn.
        watching = build.owning<BAPFlowCIf>({watching, turn}, aimable, watching, turn, behaviourId, true);
    }
    build.add(top, watching);
    return wrapped(build, direction, top);
}

// Unlike the vehicles' version, a kept plan is returned without touching the controls; the reset
// is the first step of the tree instead.
BotScript* BBPScoutInfantery::createPlan(Bot* bot) {
    BotScript* answer = nullptr;
    if (!startsAfresh(
            bot, [&] { return keepsPlan(bot); }, answer))
        return answer;
    Information* soldier = nullptr;
    const AITemplateControlInfo* controls = nullptr;
    if (!readScout(bot, soldier, controls))
        return nullptr;
    const Vec3 direction = scoutDirections.get(bot);
    // One draw per plan: how many fire objects make the soldier lie down, 1 to 10.
    const int threshold = 1 + static_cast<int>(9.0f * quor::tal2::Rand.getUniform());

    PlanBuild build;
    auto* serial = build.make<BAPCombinerSerial>(behaviourId);
    build.add(serial, build.make<BAPAResetControls>(true, false, true, behaviourId));
    BAPCombinerParallel* watching = watch(build, direction, widenControls(controls->getLookControls()));
    auto* run = build.make<BAPConTrue>();
    auto* stop = build.make<BAPConTrue>();
    // The pose goes into the watch's parallel combiner, beside the look and the sense, so the
    // soldier can change it while watching. Its two conditions are separate nodes although both
    // are always true.
    build.add(watching, build.owningConditions<BAPASoldierPose>({run, stop}, SPStanding, SPLying, threshold,
                            SPCrouching, 0.0f, run, stop, behaviourId));
    build.add(serial, watching);
    return wrapped(build, direction, serial);
}

}  // namespace quor::gw::ai
