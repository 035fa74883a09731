/*
 * Plans the driving for a gun mounted on the vehicle but held in its own record. createPlan
 * measures the target against the weapon chosen from that gun, then either keeps the running plan
 * or builds one body: approachMove, retreatMove or aimAndHold. The mode and the "close" flag
 * stored in the fire wrapper together identify a plan, so a change of either one rebuilds it.
 * aimAndHold also uses approachMove as one branch of its tree, and its conditions share two script
 * variables with the aiming wrapper.
 */
#include "game/ai/generator/BBPFire2dDriver.h"

#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/generator/WeaponChoice.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATurn.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConObjectValidAiming.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPVariable.h"
#include "game/ai/plan/BAPWrapper.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

namespace {

constexpr float kFiveDegrees = 0.0872665f;

// Farther from the target than the distance.
BAPCondition* beyond(PlanBuild& parts, unsigned int handle, float distance) {
    return parts.join(parts.make<BAPConNot>(), {parts.make<BAPConObjectDistance>(handle, distance, true, false)});
}

// Turns the control number into a one-bit mask, so control 3 gives 8. A number outside 0 to 63
// gives an empty mask, because shifting a 64-bit value by such an amount is undefined.
std::uint64_t turnControlsOf(Information& own) {
    const int turn = driveTurnControlOf(own);
    return turn >= 0 && turn < 64 ? std::uint64_t(1) << turn : 0;
}

}  // namespace

PlanGenerator* BBPFire2dDriver::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPFire2dDriver(behaviourId));
}

BotScript* BBPFire2dDriver::createPlan(Bot* bot) {
    if (!beginRequest(bot))
        return nullptr;
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    const unsigned int handle = getTarget(bot);
    Information* target = lookUpInformation(handle);
    if (!target || !own || !own->getObject())
        return nullptr;
    int it = 0;
    // The ranges come from the first secondary object alone; a vehicle without one, or whose gun
    // has no armament view, gets no plan.
    AIObject* gunObject = own->getObject()->getFirstSecondaryObject(it);
    Information* gunRecord = gunObject ? lookUpInformation(gunObject->getInformation(bot->getSide())) : nullptr;
    IPIArmament* armament = gunRecord ? armamentViewOf(*gunRecord) : nullptr;
    auto* physical = static_cast<IPIPhysical*>(target->getPlugIn(IPTPhysical));
    if (!armament || !physical)
        return nullptr;
    const unsigned int gun = gunObject->getInformation(own->getSide());
    const float distance = (target->getPosition() - own->getPosition()).getMagnitude();
    const int w = choseWeapon(armament->getWeapons(), getProposedWeapon(bot), distance, physical->getStrengthType(),
        false, false);
    auto* weapon = w >= 0 ? dynamic_cast<Weapon*>(armament->getWeapon(w)) : nullptr;
    // Leaves before replacePlan, so a request that finds no usable weapon does not go through the
    // replacement below.
    if (!weapon) {
        own->getObject()->update();
        return nullptr;
    }
    const float minRange = weapon->getTemplate()->getMinRange();
    const float maxRange = weapon->getTemplate()->getMaxRange();
    Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(handle);
    // Sight is tested first, so the indirect line is computed only for a target that is unspotted
    // or out of sight.
    int mode = 0;
    if (spotted && !spotted->outOfSight)
        mode = 1;
    else if (indirectLineOfFire(weapon, *own, *target, fireAimPoint(*target, spotted)))
        mode = 2;
    const bool close = distance < minRange + 0.5f;
    // The flag has to match as well as the mode: with a minimum range of 20, a target coming from
    // 25 to 20.4 keeps its mode but turns close, and the holding plan must give way to a retreat.
    // The cast is unchecked and relies on keptRoot returning a fire wrapper.
    if (BotScript* kept = keptRoot(bot, handle, mode); kept && static_cast<BAPIWFire*>(kept)->getSecondFlag() == close)
        return kept;
    replacePlan(bot);
    PlanBuild parts;
    BAPStatement* body = nullptr;
    // Mode 0 wins over closeness: a target that can be neither seen nor reached is approached even
    // inside the minimum range.
    if (mode == 0)
        body = approachMove(parts, bot, *own, *target, handle, distance, minRange, maxRange);
    else if (close)
        body = retreatMove(parts, bot, *own, *target, handle, minRange);
    else
        body = aimAndHold(parts, bot, *own, *target, handle, gun, distance, minRange, maxRange);
    // A null body without a build failure means that no ground was found, and only then is the
    // target blocked. A failed build goes on to wrap instead.
    if (!body && !parts.failed()) {
        // No ground to drive to: the target cannot be served from here.
        blockTarget(bot, handle, *target);
        return nullptr;
    }
    return wrap(parts, bot, handle, close, w, mode, body);
}

// Aims well past the range it needs: with a minimum range of 20 the point sought is 45 from the
// target, while the move's condition is already met beyond 21. That lies above the 20.5 at which
// createPlan calls the target close, so a finished retreat does not immediately ask for another.
BAPStatement* BBPFire2dDriver::retreatMove(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, float minRange) {
    Vec3 away;
    BBPFireInfantery::calculateAwayPosition(own.getPosition(), target.getPosition(), vehicleNumberOf(own), away,
        2.0f * minRange + 5.0f);
    const float speed = maxSpeedOf(own);
    return parts.make<BAPAMoveToFinding>(bot, Pos3(away.x, 0.0f, away.z), speed, speed,
        beyond(parts, handle, minRange + 1.0f), driveControlsOf(own), mBehaviourId, false, 0.0f);
}

BAPStatement* BBPFire2dDriver::aimAndHold(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, unsigned int gun, float distance, float minRange, float maxRange) {
    // Built first because a null approach ends the method, and createPlan reads that null as
    // having no ground to drive to.
    BAPStatement* approach = approachMove(parts, bot, own, target, handle, distance, minRange, maxRange);
    if (!approach)
        return nullptr;
    BAPContext& context = *bot->getScriptContext();
    auto* validVar = context.createVariable<bool>(false);
    auto* vecVar = context.createVariable<Vec3>(Vec3(0.0f, 1.0f, 0.0f));
    // A turnable vehicle can correct its yaw on the spot, so only a bad pitch sends it driving.
    // Any other vehicle has to drive for either fault, so its full aim is tested.
    const bool turnable = turnableOf(own);
    BAPCondition* aimable = nullptr;
    if (turnable)
        aimable = parts.make<BAPConObjectValidPitchAiming>(handle, gun, validVar, vecVar);
    else
        aimable = parts.make<BAPConObjectValidAiming>(handle, gun, validVar, vecVar);
    // Driving closer starts at nine tenths of the range, at 90 for a maximum of 100, before the
    // target is actually out of reach.
    auto* reposition = parts.join(parts.make<BAPConOr>(),
        {beyond(parts, handle, 0.9f * maxRange), parts.join(parts.make<BAPConNot>(), {aimable})});

    auto* stopped = parts.join(parts.make<BAPConOr>(),
        {parts.make<BAPConObjectHealth>(handle, 0.0f),
            parts.join(parts.make<BAPConNot>(), {parts.make<BAPConObjectOccupied>(gun)})});
    // The loop gives up when the target comes within the minimum range plus 0.5, when its health
    // condition at 0 holds, or when nobody occupies the gun.
    auto* holdWhile = parts.join(parts.make<BAPConAnd>(),
        {beyond(parts, handle, minRange + 0.5f), parts.join(parts.make<BAPConNot>(), {stopped})});
    BAPStatement* hold = parts.make<BAPFlowCWhile>(holdWhile,
        parts.make<BAPAResetControls>(true, true, true, mBehaviourId), mBehaviourId);
    BAPStatement* held = hold;
    // Holding needs a valid yaw; otherwise the vehicle turns until it faces the target within the
    // tolerance, using only its turn control.
    if (turnable) {
        held = parts.make<BAPFlowCIf>(parts.make<BAPConObjectValidYawAiming>(handle, gun, validVar, vecVar), hold,
            parts.make<BAPATurnTowardsObject>(bot, handle, kFiveDegrees, parts.make<BAPConFalse>(), turnControlsOf(own),
                mBehaviourId),
            mBehaviourId, true);
    }
    auto* x = parts.make<BAPFlowCIf>(reposition, approach, held, mBehaviourId, true);
    // Inside the minimum range this tree does nothing. The bound equals the one behind the close
    // flag, so the next request that sees the target in sight or indirectly reachable replaces the
    // plan with a retreat.
    auto* z = parts.make<BAPFlowCIf>(parts.make<BAPConObjectDistance>(handle, minRange + 0.5f, true, false), nullptr, x,
        mBehaviourId, true);
    // Runs in parallel with the driving tree rather than before it, so the gun's aiming continues
    // while the vehicle drives, turns or holds.
    auto* aiming = parts.make<BAPWrapperAiming>(vecVar, validVar, gun, handle, false);
    return parts.combine(parts.make<BAPCombinerParallel>(mBehaviourId), {aiming, z});
}

}  // namespace quor::gw::ai
