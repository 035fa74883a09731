// The firing plan the ground, guided and driver fire generators share: release the drive, change to the
// weapon when it has an input of its own, reload an empty magazine once, then, while the target lives and
// the magazine holds, reload, cool down, read the magazine and point at the target until one shot has left
// the weapon or it runs hot, and count the shot. The generator decides how the weapon points and when the
// trigger may be pressed.
#include "game/ai/generator/GroundFire.h"
#include "game/ai/plan/BAPAChangeWeapon.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPANotifyBot.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConWeapon.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPExpression.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/plan/BAPWrapper.h"
#include "game/ai/templates/Weapon.h"

namespace quor::gw::ai {

namespace {

// The input number handed to the reload trigger; cycleInputBit turns the same number into the bit
// of its control mask.
constexpr int kCycleReload = 24;
constexpr int kCycleNoInput = 55;

// Shifting a 64-bit value by a negative count or by 64 and more is undefined, so such an input
// gives an empty mask. Input 24 gives 0x1000000.
std::uint64_t cycleInputBit(int input) { return input >= 0 && input < 64 ? std::uint64_t(1) << input : 0; }

// Press reload once: its trigger with the conditions it owns.
BAPStatement* cycleReloadPress(PlanBuild& parts, int behaviourId) {
    return parts.make<BAPATrigger>(kCycleReload, parts.make<BAPConTrue>(), parts.make<BAPConFalse>(),
        cycleInputBit(kCycleReload), behaviourId);
}

// Each call makes its own condition and its own zero to compare with, so the places in the tree
// that test for an empty magazine share only the weapon variable.
BAPCondition* cycleMagazineEmpty(PlanBuild& parts, BAPContext& context, BAPVariable<Weapon*>* weaponVar) {
    return parts.make<BAPConWeaponMagAmmo>(weaponVar, context.createVariable<int>(0), false);
}

}  // namespace

// Only builds the tree; nothing is pressed until the returned plan runs. The weapon and the target
// handle go into context variables that the conditions here and the steps from fireCycle both
// read.
BAPStatement* GroundFireGenerator::firingPlan(PlanBuild& parts, Bot* bot, Information& own, unsigned int handle,
    int weaponIndex, Weapon& weapon, bool separate, const ShotAim& aim) {
    BAPContext& context = *bot->getScriptContext();
    auto* weaponVar = context.createVariable<Weapon*>(&weapon);
    auto* targetVar = context.createVariable<unsigned int>(handle);
    auto* root = parts.make<BAPCombinerSerial>(mBehaviourId);
    if (weapon.getTemplate()->getWeaponActivate() != kCycleNoInput)
        parts.combine(root, {parts.make<BAPAChangeWeapon>(bot, weaponIndex, mBehaviourId)});
    // Has to stand before the loop: an empty magazine also ends the loop, so without this press a
    // plan that starts empty would never reach its first shot.
    auto* reloadOnce = parts.make<BAPFlowCIf>(cycleMagazineEmpty(parts, context, weaponVar),
        cycleReloadPress(parts, mBehaviourId), nullptr, mBehaviourId, false);
    auto* stopped = parts.join(parts.make<BAPConOr>(),
        {parts.make<BAPConObjectHealth>(handle, 0.0f), cycleMagazineEmpty(parts, context, weaponVar)});
    // The loop needs a condition to go on, so the two reasons to stop are joined by an or and
    // negated: dead target or empty magazine, either one ends it.
    auto* goOn = parts.join(parts.make<BAPConNot>(), {stopped});
    BAPStatement* loop = fireCycle(parts, bot, own, handle, weapon, weaponVar, targetVar, aim);
    auto* shooting = parts.make<BAPFlowCWhile>(goOn, loop, mBehaviourId);
    parts.combine(root, {reloadOnce, shooting});
    auto* release = parts.make<BAPAResetControls>(true, false, false, mBehaviourId);
    if (separate)
        return parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId), {release, root});
    return parts.combine(parts.make<BAPCombinerSerial>(mBehaviourId), {release, root});
}

// Builds one pass of the loop in firingPlan. The steps are serial, and their order matters:
// reload, cool down, read the magazine, shoot, count.
BAPStatement* GroundFireGenerator::fireCycle(PlanBuild& parts, Bot* bot, Information& own, unsigned int handle,
    Weapon& weapon, BAPVariable<Weapon*>* weaponVar, BAPVariable<unsigned int>* targetVar, const ShotAim& aim) {
    BAPContext& context = *bot->getScriptContext();
    const WeaponTemplateImpl& kind = *weapon.getTemplate();
    auto* loop = parts.make<BAPCombinerSerial>(mBehaviourId);
    // Unlike the single press before the loop, this one repeats until the magazine is no longer
    // empty. Weapons that reload by themselves get no such step.
    if (!weapon.hasAutoReload()) {
        parts.combine(loop, {parts.make<BAPFlowCWhile>(cycleMagazineEmpty(parts, context, weaponVar),
                                cycleReloadPress(parts, mBehaviourId), mBehaviourId)});
    }
    if (!weapon.hasHeat()) {
        auto* cool = parts.make<BAPCombinerSerial>(mBehaviourId);
        parts.combine(cool, {parts.make<BAPALookAtObject>(bot, handle, 0.1f,
                                 parts.make<BAPConWeaponHeat>(weaponVar, 0.7f), lookControlsOf(own), mBehaviourId),
                                parts.make<BAPAResetControls>(false, false, true, mBehaviourId)});
        parts.combine(loop, {parts.make<BAPFlowCIf>(parts.make<BAPConWeaponHeat>(weaponVar, 0.8f), cool, nullptr,
                                mBehaviourId, false)});
    }
    // Holds the magazine as it was before the shot. It must be filled ahead of the trigger, since
    // the stop condition compares against it: with 30 rounds read here, the shot counts as fired
    // once 29 are left.
    auto* before = context.createVariable<int>(0);
    parts.combine(loop, {parts.make<BAPWrapperWeapon>(BAPWrapperWeapon::Magazine, before, weaponVar, false)});

    // The callback fills this in through its reference parameter, so it has to be called before
    // either trigger below is made. If it leaves it alone, the trigger gets a null condition.
    BAPCondition* press = nullptr;
    BAPStatement* pointing = aim(parts, press);
    auto* heatVar = context.createVariable<float>(0.0f);
    // Runs beside the trigger, so that the hot test below sees heat read during the shot and not
    // the 0 the variable starts with.
    auto* heat = parts.make<BAPWrapperWeapon>(BAPWrapperWeapon::Heat, heatVar, weaponVar, true);
    const int fire = kind.getWeaponFire();
    auto* hot = parts.make<BAPConOpLessThan<float>>();
    // The operands are set by hand, so a failed allocation has to be caught here. The order makes
    // it 0.5 less than heat: 0.6 stops the shot, exactly 0.5 does not.
    if (hot) {
        hot->firstVariable = context.createVariable<float>(0.5f);
        hot->secondVariable = heatVar;
    }
    auto* shotLeft = parts.make<BAPConWeaponMagAmmo>(weaponVar, before, true);
    auto* stop = parts.join(parts.make<BAPConOr>(), {shotLeft, hot});
    BAPStatement* trigger = nullptr;
    // A burst weapon gets one trigger that takes the stop condition itself; other weapons get
    // separate presses, repeated by a loop until the same condition holds.
    if (kind.getBurst()) {
        trigger = parts.make<BAPATriggerContinously>(fire, press, nullptr, stop, cycleInputBit(fire), mBehaviourId);
    } else {
        trigger = parts.make<BAPFlowCWhile>(parts.join(parts.make<BAPConNot>(), {stop}),
            parts.make<BAPATrigger>(fire, press, parts.make<BAPConFalse>(), cycleInputBit(fire), mBehaviourId),
            mBehaviourId);
    }
    parts.combine(loop,
        {parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId, false), {pointing, heat, trigger})});
    // Comes last in the pass and adds 1 to the target's record for the whole pass, not for each
    // round of a burst.
    parts.combine(loop,
        {parts.make<BAPANotifyBot>(BAPANotifyBot::AddToSpottedObject, context.createVariable<int>(1), targetVar)});
    return loop;
}

}  // namespace quor::gw::ai
