/*
 * Picks a shot, derives the mode from its distance, and either keeps the current plan, blocks the
 * target, or builds an approach or a firing plan. takeShot supplies the weapon, target and
 * distance that the later steps rely on, and replacePlan runs only once keptRoot has found nothing
 * to keep.
 */
#include "game/ai/generator/BBPFireGuided.h"

#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

namespace {

// Two degrees in radians, shared by the look during the approach and the look during a shot.
constexpr float kGuidedTolerance = 0.03490658f;

}  // namespace

PlanGenerator* BBPFireGuided::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPFireGuided(behaviourId));
}

BotScript* BBPFireGuided::createPlan(Bot* bot) {
    if (!beginRequest(bot))
        return nullptr;
    Shot shot;
    if (!takeShot(bot, true, shot))
        return nullptr;
    Information& own = *shot.own;
    const unsigned int handle = shot.handle;
    const float minRange = shot.weapon->getTemplate()->getMinRange();
    const float maxRange = shot.weapon->getTemplate()->getMaxRange();
    int mode = Engage;
    // With a maximum range of 400, a target at exactly 380 is engaged and one at 381 is not. The
    // minimum range does not affect the mode; it is only passed to the approach.
    if (shot.distance > 0.95f * maxRange)
        mode = own.hasPlugIn(IPTMobile) ? Approach : OutOfReach;
    if (BotScript* kept = keptRoot(bot, handle, mode))
        return kept;
    replacePlan(bot);
    // This mode is never wrapped into a plan; the old plan has been replaced by now, and the bot
    // is left with none.
    if (mode == OutOfReach) {
        blockTarget(bot, handle, *shot.target);
        return nullptr;
    }
    PlanBuild parts;
    BAPStatement* body = nullptr;
    if (mode == Approach) {
        body =
            approachAndLook(parts, bot, own, *shot.target, handle, shot.distance, minRange, maxRange, kGuidedTolerance);
    } else {
        // The callback builds the aim of a firing cycle. Its press condition is constantly true,
        // so the shot does not wait for precision, and the look has an always-false condition so
        // that it does not end itself. It captures locals by reference and must not outlive this
        // call.
        body = firingPlan(parts, bot, own, handle, shot.weaponIndex, *shot.weapon, false,
            [&](PlanBuild& cycle, BAPCondition*& press) {
                press = cycle.make<BAPConTrue>();
                return cycle.make<BAPALookAtObject>(bot, handle, kGuidedTolerance, cycle.make<BAPConFalse>(),
                    lookControlsOf(own), mBehaviourId);
            });
    }
    if (!body && !parts.failed()) {
        // No ground on the way to the target: it is out of reach as for a launcher that cannot move.
        blockTarget(bot, handle, *shot.target);
        return nullptr;
    }
    return wrap(parts, bot, handle, false, shot.weaponIndex, mode, body);
}

}  // namespace quor::gw::ai
