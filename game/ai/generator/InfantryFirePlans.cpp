// The infantry fire plans: from the bot's firing state, a movement part (close in while firing, close in and
// then fire, walk to a position and then fire, or stand) around the firing sequence (pose, reload, cool
// down, aim, press when precise, count the shots, end after the shot count or the target's death).
#include "game/ai/api/IAITimer.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/plan/BAPAChangeWeapon.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPANotifyBot.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPATurn.h"
#include "game/ai/plan/BAPCConLookDeviation.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPConObjectInsideFrustum.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConObjectValidAiming.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPConSharedCondition.h"
#include "game/ai/plan/BAPConTime.h"
#include "game/ai/plan/BAPConWeapon.h"
#include "game/ai/plan/BAPExpression.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/plan/BAPWrapper.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIControlInfo.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;

namespace {

constexpr int kReloadInput = 24;
constexpr int kNoInput = 55;
constexpr float kFiveDegrees = 0.0872665f;
constexpr float kThirtyDegrees = 0.5235988f;

// Turns an input number into its bit in a 64 bit control mask: 24 gives 1 << 24. The range check
// is needed because a shift by a negative number or by 64 and more is undefined; such an input
// gives an empty mask. The cast makes the shift 64 bits wide.
std::uint64_t inputBit(int input) { return input >= 0 && input < 64 ? std::uint64_t(1) << input : 0; }

std::uint64_t turnControlsOf(Information& own) { return inputBit(driveTurnControlOf(own)); }

// A weapon that has to be reloaded by hand from more than one magazine.
bool reloadsByHand(Weapon& weapon) { return !weapon.hasAutoReload() && weapon.getNMags() != 1; }

// The largest extent of the target's box for an aircraft (at least 1), else a quarter of its extents' sum (at
// least 0.4).
float precisionOf(Information& target, IPIPhysical& physical) {
    // A target box of 0.6 by 1.8 by 0.6 gives 0.25 * 3.0 = 0.75, and one of 0.5 on each side gives
    // 0.375, raised to 0.4. An aircraft of 12 by 4 by 10 gives 12.
    const quor::tal2::LocalBoundingBox& box = physical.getLocalBoundingBox();
    const Vec3 extent = box.mMax - box.mMin;
    if (target.isOfType(ITAir))
        return std::max(1.0f, std::max({extent.x, extent.y, extent.z}));
    return std::max(0.4f, 0.25f * (extent.x + extent.y + extent.z));
}

// Helpers for the small pieces that both plan methods build repeatedly. It holds references to the
// caller's PlanBuild and context, so it must not outlive them.
struct Builder {
    PlanBuild& parts;
    BAPContext& context;
    int id;

    // Given as the end condition of looks, aims and walks that another part of the plan has to
    // stop.
    BAPCondition* falseCondition() { return parts.make<BAPConFalse>(); }
    BAPCondition* negation(BAPCondition* condition) { return parts.join(parts.make<BAPConNot>(), {condition}); }
    BAPCondition* magazineEmpty(BAPVariable<Weapon*>* weaponVar) {
        return parts.make<BAPConWeaponMagAmmo>(weaponVar, context.createVariable<int>(0), false);
    }
    BAPStatement* reloadPress() {
        return parts.make<BAPATrigger>(kReloadInput, parts.make<BAPConTrue>(), parts.make<BAPConFalse>(),
            inputBit(kReloadInput), id);
    }
    // Another holder of the shared condition.
    BAPCondition* copyOf(BAPConSharedCondition* shared) {
        // A missing source or a failed copy marks the whole build as failed, so that a plan
        // lacking one of its tests is not taken for a good one.
        BAPCondition* copy = shared ? shared->getNewSharedCondition() : nullptr;
        if (!copy)
            parts.fail();
        return copy;
    }
};

}  // namespace

// Builds the bot's plan anew from its firing state. The old plan and its variables go first, then
// the inputs are checked, and then a serial root gets the preparation steps followed by one of
// four bodies. A null return means there is nothing to run, for example for a state without a
// weapon.
BotScript* BBPFireInfantery::createPlanInternal(Bot* bot, bool lowLodTarget) {
    FiringState* f = stateOf(bot);
    if (BotScriptDebugger* debugger = bot->getDebugger())
        debugger->clear();
    // Has to come before the createVariable calls below, because the variables of the new plan
    // live in this same context.
    if (BAPContext* context = bot->getScriptContext())
        context->clear();
    bot->setHadPrecisionTimeStamp(aiTimer ? aiTimer->getGameTime() : 0.0f);
    dropPlan(bot);
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    IPIArmament* armament = own ? armamentViewOf(*own) : nullptr;
    auto* control = own ? static_cast<IPIControlInfo*>(own->getPlugIn(IPTControlInfo)) : nullptr;
    BAPContext* context = bot->getScriptContext();
    // Being mobile is not required here: an immobile bot can still get the plan that stands and
    // fires.
    if (!f || !armament || !own->hasPlugIn(IPTPhysical) || !control || !context)
        return nullptr;
    const bool mobile = own->hasPlugIn(IPTMobile);
    const bool turnable = mobile && turnableOf(*own);
    const Vec3 ownPos = own->getPosition();
    const unsigned int handle = f->target;
    Information* target = lookUpInformation(handle);
    auto* targetPhysical = target ? static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical)) : nullptr;
    // A weapon index that no longer names a weapon of the armament gives no plan.
    auto* weapon = f->weaponIndex >= 0 ? dynamic_cast<Weapon*>(armament->getWeapon(f->weaponIndex)) : nullptr;
    if (!targetPhysical || !weapon)
        return nullptr;
    // Done after the checks, so a state that gives no plan leaves the active weapon as it is.
    armament->setActiveWeapon(f->weaponIndex, bot->getSide());
    const WeaponTemplateImpl& kind = *weapon->getTemplate();
    const float minR = kind.getMinRange();
    const float maxR = kind.getMaxRange();
    // The preferred distance is the middle of the weapon's range but at most 50 beyond the
    // minimum: a range of 10 to 60 gives 35, one of 10 to 400 gives 60.
    const float preferred = minR + std::min(0.5f * (maxR - minR), 50.0f);
    // Within 5 of the move position the bot has as good as arrived, so a new one is worked out at
    // the preferred distance from the target. It is written through f into the bot's firing state,
    // not into a local copy.
    if (mobile && (ownPos - f->movePosition).getMagnitudeSqr() < 25.0f)
        calculateAwayPosition(ownPos, target->getPosition(), vehicleNumberOf(*own), f->movePosition, preferred);

    auto* weaponVar = context->createVariable<Weapon*>(weapon);
    auto* targetVar = context->createVariable<unsigned int>(handle);
    // This flag and the aim vector are shared by the aiming wrapper, the aiming tests and the fire
    // plan of the first body. The other bodies pass null for both.
    auto* validVar = context->createVariable<bool>(false);
    auto* aimVectorVar = context->createVariable<Vec3>(Vec3(0.0f, 1.0f, 0.0f));
    PlanBuild parts;
    Builder b{parts, *context, mBehaviourId};
    // Its children run in order: controls are reset, the weapon is changed and an empty magazine
    // is reloaded before the movement and firing part starts.
    auto* root = parts.make<BAPCombinerSerial>(mBehaviourId);
    parts.add(root, parts.make<BAPAResetControls>(true, false, true, mBehaviourId));
    if (kind.getWeaponActivate() != kNoInput)
        parts.add(root, parts.make<BAPAChangeWeapon>(bot, f->weaponIndex, mBehaviourId));
    if (reloadsByHand(*weapon))
        parts.add(root,
            parts.make<BAPFlowCIf>(b.magazineEmpty(weaponVar), b.reloadPress(), nullptr, mBehaviourId, false));
    // A count of 0 is a pure move, while -1 fires without a count, so the test is for 0 and not
    // for a positive number.
    const bool fires = f->weaponIndex != -1 && f->shotCount != 0;
    const float maxSpeed = maxSpeedOf(*own);
    const std::uint64_t drive = driveControlsOf(*own);
    const std::uint64_t aim = aimControlsOf(*own);
    const unsigned int equipment = bot->getCurrentEquipment();
    auto firePlan = [&](BAPVariable<bool>* valid, BAPVariable<Vec3>* vector) -> BAPStatement* {
        // Null has two meanings here. A plan that is not meant to fire returns it without harm,
        // but a fire plan that could not be built marks the build as failed.
        if (!fires)
            return nullptr;
        BAPStatement* fire =
            createFirePlan(bot, f, weaponVar, targetVar, valid, vector, weapon, own, control, target, targetPhysical);
        if (!fire)
            parts.fail();
        return fire;
    };

    if (mobile && f->mayCloseIn && f->separateControls) {
        // Ready means between the minimum and 0.9 of the maximum range, so 5 to 90 for a weapon of
        // 5 to 100, with a line of fire and, when firing, a valid aim. A turnable bot is tested
        // for pitch alone, because the act part below turns it for the yaw.
        BAPConAnd* readiness = parts.join(parts.make<BAPConAnd>(),
            {parts.make<BAPConObjectDistance>(handle, minR, 0.9f * maxR, true, false),
                !fires     ? nullptr
                : turnable ? static_cast<BAPCondition*>(
                                 parts.make<BAPConObjectValidPitchAiming>(handle, equipment, validVar, aimVectorVar))
                           : parts.make<BAPConObjectValidAiming>(handle, equipment, validVar, aimVectorVar),
                parts.make<BAPConObjectLineOfFire>(handle, lowLodTarget)});
        auto* ready = parts.make<BAPConSharedCondition>(readiness);
        // The shared condition would have taken over the readiness test; if it could not be made,
        // nothing else owns the test.
        if (!ready)
            delete readiness;
        // The distances 0.9 * maxR and 1.1 * minR fit the readiness bounds, so the approach leads
        // to a place where the distance test can pass. It watches the negated copy of the same
        // shared condition.
        auto* approach = parts.make<BAPAMoveToObjectFinding>(bot, handle, 0.9f * maxR, maxSpeed, 0.5f * maxSpeed,
            b.falseCondition(), drive, mBehaviourId, false, b.negation(b.copyOf(ready)), 1.1f * minR);
        auto* toPosition = parts.make<BAPAMoveToFinding>(bot, f->movePosition, maxSpeed, maxSpeed, b.falseCondition(),
            drive, mBehaviourId, false, 0.0f);
        // When the target is close to the move position, walking there would not gain distance, so
        // a failing end takes the place of the walk. With a minimum range of 10, close means
        // within 16.
        auto* nearPoint = parts.make<BAPFlowCIf>(parts.make<BAPConObjectDistanceToPoint>(f->movePosition, handle,
                                                     1.5f * minR + 1.0f, true, false),
            parts.make<BAPFlowCEnd>(mBehaviourId, BAPFlowCEnd::FailWhenTrue, nullptr), toPosition, mBehaviourId, false);
        // Moving and acting choose again on every run: at full detail an approach never ends at its object, so a
        // choice made once would keep a bot that has become ready walking and looking for good.
        auto* move = parts.make<BAPFlowCIf>(ready, parts.make<BAPAResetControls>(true, false, false, mBehaviourId),
            parts.make<BAPFlowCIf>(parts.make<BAPConObjectDistance>(handle, preferred, true, false), nearPoint,
                approach, mBehaviourId, false),
            mBehaviourId, true);
        BAPStatement* fire = firePlan(validVar, aimVectorVar);
        auto* look = parts.make<BAPALookAtObject>(bot, handle, kFiveDegrees, b.falseCondition(), aim, mBehaviourId);
        BAPStatement* x = fire;
        // A turnable bot fires once its yaw is valid and otherwise turns towards the target first.
        // A bot that cannot turn goes straight to the fire plan.
        if (turnable)
            x = parts.make<BAPFlowCIf>(parts.make<BAPConObjectValidYawAiming>(handle, equipment, validVar,
                                           aimVectorVar),
                fire,
                parts.make<BAPATurnTowardsObject>(bot, handle, kFiveDegrees, b.falseCondition(), turnControlsOf(*own),
                    mBehaviourId),
                mBehaviourId, false);
        // Mirrors the move part: until the bot is ready it walks and looks at the target, and once
        // ready it stops and fires. Both use the same shared condition, so they switch together.
        auto* act = parts.make<BAPFlowCIf>(b.negation(b.copyOf(ready)), look, x, mBehaviourId, true);
        // The aiming wrapper runs beside moving and acting, since both the readiness test and the
        // fire plan work with its two variables.
        parts.add(root, parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId),
                            {parts.make<BAPWrapperAiming>(aimVectorVar, validVar, equipment, handle, true),
                                parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId, false), {move, act})}));
    } else if (mobile && f->mayCloseIn) {
        // Here moving and aiming share their controls, so the bot either closes in or fires.
        // Readiness has no lower distance bound, and the line of fire counts only when the state
        // asks for it, which the quiet throws do not.
        BAPConAnd* readiness = parts.join(parts.make<BAPConAnd>(),
            {parts.make<BAPConObjectDistance>(handle, 0.9f * maxR, true, false),
                fires ? parts.make<BAPConObjectValidAiming>(handle, nullptr, nullptr) : nullptr,
                f->needsLineOfFire ? parts.make<BAPConObjectLineOfFire>(handle, lowLodTarget) : nullptr});
        auto* ready = parts.make<BAPConSharedCondition>(readiness);
        if (!ready)
            delete readiness;
        auto* closing = parts.make<BAPCombinerParallel>(mBehaviourId);
        // The walk is used to refill an empty magazine; otherwise the reload input is released.
        if (reloadsByHand(*weapon))
            parts.add(closing, parts.make<BAPFlowCIf>(b.magazineEmpty(weaponVar), b.reloadPress(),
                                   parts.make<BAPAResetControls>(kReloadInput, mBehaviourId), mBehaviourId, false));
        // Lets the walk be interrupted once 3 seconds have passed and the target is outside the
        // camera view, so that the look after it gets its turn.
        auto* unseen = parts.join(parts.make<BAPConAnd>(),
            {parts.make<BAPConTime>(3.0f, true, true),
                b.negation(parts.make<BAPConObjectInsideFrustum>(handle, BAPConObjectInsideFrustum::TTCamera))});
        auto* walk = parts.make<BAPAMoveToObjectFinding>(bot, handle, 0.9f * maxR, maxSpeed, 0.5f * maxSpeed, unseen,
            drive, mBehaviourId, false, b.negation(b.copyOf(ready)), 1.1f * minR);
        auto* look = parts.make<BAPALookAtObject>(bot, handle, 0.0f, b.falseCondition(), aim, mBehaviourId);
        // The deviation test measures against this look, so it cannot be made without it. The bot
        // turns its view back when it is off by more than 30 degrees.
        BAPCondition* deviates = look ? parts.make<BAPCConLookDeviation>(look, kThirtyDegrees, false) : nullptr;
        // Tested on every run, so that the look ends once the view is on the target: a look never ends by
        // itself, and the plan would look at a target it cannot fire on for good.
        auto* turnToLook = parts.make<BAPFlowCIf>(b.negation(deviates), look, nullptr, mBehaviourId, true);
        parts.add(closing, parts.combine(parts.make<BAPCombinerSerial>(mBehaviourId), {walk, turnToLook}));
        auto* firing = parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId),
            {parts.make<BAPAResetControls>(true, false, false, mBehaviourId), firePlan(nullptr, nullptr)});
        // Chosen again on every run, for the same reason as above: the walk keeps following its object.
        parts.add(root, parts.make<BAPFlowCIf>(b.negation(ready), closing, firing, mBehaviourId, true));
    } else if (mobile && f->goToPosition) {
        // The walk aims for half the arrival radius while keepOrAbandon accepts the full one: with
        // a radius of 4 the phase counts as reached at 4, although the walk goes on to 2. The
        // height is ignored by this stop condition.
        parts.add(root,
            parts.make<BAPAMoveToFinding>(bot, f->movePosition, maxSpeed, 0.5f * maxSpeed,
                parts.make<BAPConPosition>(Pos2(f->movePosition.x, f->movePosition.z), 0.5f * f->arrivalRadius), drive,
                mBehaviourId, false, 0.0f));
        // Comes after the walk in the serial root. While the shot count is still 0 this adds no
        // fire plan and the bot just walks.
        parts.add(root, firePlan(nullptr, nullptr));
    } else if (fires) {
        parts.add(root, firePlan(nullptr, nullptr));
    } else {
        // Neither a move nor a shot is wanted. The root has not been handed to anyone yet, so it
        // is deleted here.
        delete root;
        return nullptr;
    }
    if (parts.failed())
        return parts.finish(root);
    auto* wrapper =
        parts.make<BAPIWFire>(handle, getWrapperFlag(bot), f->movingAway, weapon->getId(), -1, root, mBehaviourId);
    // The wrapper would have taken over the root; without it the root still has to be freed here.
    if (!wrapper) {
        delete root;
        return nullptr;
    }
    wrapper->setParent(this);
    return parts.finish(wrapper);
}

// Builds the repeated firing passes. One pass notes the magazine, aims and presses, then counts
// and releases; a pause for reloading or cooling takes the place of a pass. The flag and vector
// variables may be null, as they are simply handed on to the aim.
BAPStatement* BBPFireInfantery::createFirePlan(Bot* bot, const FiringState* state, BAPVariable<Weapon*>* weaponVar,
    BAPVariable<unsigned int>* targetVar, BAPVariable<bool>* validVar, BAPVariable<Vec3>* aimVectorVar, Weapon* weapon,
    Information* own, IPIControlInfo*, Information* target, IPIPhysical* targetPhysical) {
    BAPContext* context = bot->getScriptContext();
    if (!state || !weapon || !own || !target || !targetPhysical || !context)
        return nullptr;
    PlanBuild parts;
    Builder b{parts, *context, mBehaviourId};
    const unsigned int handle = state->target;
    const WeaponTemplateImpl& kind = *weapon->getTemplate();
    const bool byHand = reloadsByHand(*weapon);
    auto* root = parts.make<BAPCombinerParallel>(mBehaviourId, false);
    if (state->hasPose)
        parts.add(root, parts.make<BAPASoldierPose>(state->pose, parts.make<BAPConTrue>(), parts.make<BAPConFalse>(),
                            mBehaviourId));

    auto* counter = context->createVariable<int>(0);
    // Part of the continue condition in both cases, so a dead target also ends a counted burst
    // before its count is reached.
    BAPCondition* alive = b.negation(parts.make<BAPConObjectHealth>(handle, 0.0f));
    BAPCondition* goOn = alive;
    // With a count of 3, passes go on while the counter is 0, 1 or 2. A count of -1 leaves the
    // target's health as the sole condition.
    if (state->shotCount >= 0) {
        auto* below = parts.make<BAPConOpLessThan<int>>();
        if (below) {
            below->firstVariable = counter;
            below->secondVariable = context->createVariable<int>(state->shotCount);
        }
        goOn = parts.join(parts.make<BAPConAnd>(), {below, alive});
    }

    BAPConSharedCondition* empty = nullptr;
    // The empty magazine test is shared, so that the choice to pause and the reload press inside
    // the pause rest on the same condition.
    if (byHand) {
        BAPCondition* source = b.magazineEmpty(weaponVar);
        empty = parts.make<BAPConSharedCondition>(source);
        if (!empty)
            delete source;
    }
    // A weapon that neither reloads by hand nor has heat adds no reason to pause.
    auto* pause = parts.join(parts.make<BAPConOr>(),
        {empty, weapon->hasHeat() ? b.negation(parts.make<BAPConWeaponHeat>(weaponVar, 0.8f, 0.5f)) : nullptr});

    auto* waiting = parts.make<BAPCombinerParallel>(mBehaviourId);
    if (byHand)
        parts.add(waiting, parts.make<BAPFlowCIf>(b.copyOf(empty), b.reloadPress(), nullptr, mBehaviourId, false));
    // The fire input is released during the pause, while the look below keeps the view on the
    // target so that firing can resume.
    parts.add(waiting, parts.make<BAPAResetControls>(kind.getWeaponFire(), mBehaviourId));
    parts.add(waiting,
        parts.make<BAPALookAtObject>(bot, handle, 0.0f, b.falseCondition(), lookControlsOf(*own), mBehaviourId));

    // Holds the magazine count from the start of a pass. The stop condition compares against it:
    // with 8 stored, the shot that leaves 7 ends the press.
    auto* before = context->createVariable<int>(0);
    BAPAAimAt* aimAt = nullptr;
    // An aim at a point serves throws through a portal or at a last seen place, where the target
    // itself need not be visible.
    if (state->aimAtPoint)
        aimAt = parts.make<BAPAAimAtPoint>(bot, context->createVariable<Vec3>(state->aimPoint), Vec3(0.0f, 0.0f, 0.0f),
            b.falseCondition(), aimControlsOf(*own), mBehaviourId, validVar, aimVectorVar);
    else
        aimAt = parts.make<BAPAAimAtObject>(bot, handle, Pos3(0.0f, 0.0f, 0.0f), b.falseCondition(),
            aimControlsOf(*own), mBehaviourId, false, validVar, aimVectorVar);
    const int fireInput = kind.getWeaponFire();
    // Precision is measured on this very aim and scaled by the target's size, so a large target
    // allows a looser aim than a small one.
    BAPCondition* precise =
        aimAt ? parts.make<BAPCConPrecision>(handle, aimAt, precisionOf(*target, *targetPhysical), !kind.getBurst())
              : nullptr;
    auto* stop = parts.join(parts.make<BAPConOr>(),
        {parts.make<BAPConWeaponMagAmmo>(weaponVar, before, true), b.magazineEmpty(weaponVar)});
    // A burst weapon keeps its trigger held until the stop condition, and other weapons get one
    // press per pass.
    BAPStatement* trigger = kind.getBurst()
                                ? static_cast<BAPStatement*>(parts.make<BAPATriggerContinously>(fireInput, precise,
                                      nullptr, stop, inputBit(fireInput), mBehaviourId))
                                : parts.make<BAPATrigger>(fireInput, precise, stop, inputBit(fireInput), mBehaviourId);
    // The aim's own end condition is constantly false, so it is the trigger that has an end to
    // reach. The reload input is released alongside, in case the pause before this pass left it
    // pressed.
    auto* aiming = parts.make<BAPCombinerParallel>(mBehaviourId, false);
    if (byHand)
        parts.add(aiming,
            parts.make<BAPWrapperFinished>(parts.make<BAPAResetControls>(kReloadInput, mBehaviourId), false));
    parts.combine(aiming, {aimAt, trigger});

    auto* counting = parts.make<BAPCombinerParallel>(mBehaviourId);
    parts.add(counting,
        parts.make<BAPANotifyBot>(BAPANotifyBot::AddToSpottedObject, context->createVariable<int>(1), targetVar));
    // The counter is raised just when there is a count to reach; the notice to the bot goes out in
    // either case.
    if (state->shotCount >= 0)
        parts.add(counting,
            parts.make<BAPAEvaluate>(parts.make<BAPOpAdd<int>>(counter, counter, context->createVariable<int>(1))));
    // Counting is skipped when the magazine is empty, but the controls are reset after each pass
    // either way.
    auto* release = parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId, false),
        {parts.make<BAPFlowCIf>(b.negation(b.magazineEmpty(weaponVar)), counting, nullptr, mBehaviourId, false),
            parts.make<BAPAResetControls>(false, true, true, mBehaviourId)});
    // The order is fixed: the magazine count has to be stored before the trigger runs, or the stop
    // condition would compare with the value from an earlier pass.
    auto* shooting = parts.combine(parts.make<BAPCombinerSerial>(mBehaviourId),
        {parts.make<BAPWrapperWeapon>(BAPWrapperWeapon::Magazine, before, weaponVar, false), aiming, release});

    // The choice is made again on each run, so a weapon that runs empty or too hot in the middle
    // of a pass goes over to the pause.
    BAPStatement* step = parts.make<BAPFlowCIf>(pause, waiting, shooting, mBehaviourId, true);
    AIObject* ownObject = own->getObject();
    // Such a bot keeps turning towards the target during both passes and pauses, because its aim
    // controls work beside the turning ones.
    if (own->hasPlugIn(IPTMobile) && ownObject && ownObject->isPrimary() && turnableOf(*own))
        step = parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId),
            {parts.make<BAPATurnTowardsObject>(bot, handle, kFiveDegrees, b.falseCondition(), turnControlsOf(*own),
                 mBehaviourId),
                step});
    // A pass that ends is no end of the firing: the next pass starts until the continue condition fails.
    BAPStatement* passes = parts.owning<BAPFlowCWhile>({step}, parts.make<BAPConTrue>(), step, mBehaviourId);
    // The continue condition is also tested on each run. Once the count is reached or the target
    // is dead, the end step replaces the passes, which would otherwise repeat without limit.
    parts.add(root, parts.make<BAPFlowCIf>(goOn, passes,
                        parts.make<BAPFlowCEnd>(mBehaviourId, BAPFlowCEnd::FailWhenTrue, nullptr), mBehaviourId, true));
    return parts.finish(root);
}

}  // namespace quor::gw::ai
