/*
 * Plans fire at one target by sorting the situation into a mode: 0 drives closer, 1 fires with the
 * target in sight, 2 fires indirectly, and 3 gives the target up. createPlan takes the shot data,
 * finds the mode and keeps a root that already matches it; otherwise it builds a new body and
 * wraps it with the mode for the next comparison. preciseAim supplies the aim and the press
 * condition inside the firing plan.
 */
#include "game/ai/generator/BBPFire2d.h"

#include "game/ai/plan/BAPAAimAt.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

namespace {

constexpr float kTwoDegrees = 0.0349066f;

}  // namespace

PlanGenerator* BBPFire2d::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPFire2d(behaviourId)); }

float BBPFire2d::precisionRadius(float distance, float minRange, float maxRange, float size) {
    const float span = maxRange - minRange;
    // Equal ranges would divide by zero and count as the near end. With ranges 0 to 200, distance
    // 100 and size 10, t is 0.5, the factor 2.55 and the radius 25.5.
    const float t = span != 0.0f ? (distance - minRange) / span : 0.0f;
    return (0.1f * (1.0f - t) + 5.0f * t) * size;
}

float BBPFire2d::targetSize(Information& target, bool knownTarget) {
    float extent = 0.0f;
    if (auto* physical = static_cast<IPIPhysical*>(target.getPlugIn(IPTPhysical))) {
        const quor::tal2::LocalBoundingBox& box = physical->getLocalBoundingBox();
        extent = std::max({box.mMax.x - box.mMin.x, box.mMax.y - box.mMin.y, box.mMax.z - box.mMin.z});
    }
    // An extent of 10 gives 8 for an aircraft, 25 for a known target and 15 for another. Without a
    // physical plug-in the extent is 0 and the lower bounds 0.5, 10 and 5 apply.
    if (target.isOfType(ITAir))
        return std::max(0.5f, 0.8f * extent);
    return knownTarget ? std::max(10.0f, 2.5f * extent) : std::max(5.0f, 1.5f * extent);
}

BotScript* BBPFire2d::createPlan(Bot* bot) {
    if (!beginRequest(bot))
        return nullptr;
    Shot shot;
    if (!takeShot(bot, false, shot))
        return nullptr;
    Information* own = shot.own;
    Information* target = shot.target;
    const unsigned int handle = shot.handle;
    const float distance = shot.distance;
    const int w = shot.weaponIndex;
    Weapon* weapon = shot.weapon;
    Bot::SpottedObject* spotted = bot->getSpottedObjectFromHandle(handle);
    const float minRange = weapon->getTemplate()->getMinRange();
    const float maxRange = weapon->getTemplate()->getMaxRange();
    const bool mobile = own->hasPlugIn(IPTMobile);

    // This start value stands when the target is beyond 95 percent of the maximum range, and also
    // when it is nearer but neither in sight nor open to indirect fire: what can move drives, what
    // cannot gives up.
    int mode = mobile ? 0 : 3;
    if (distance <= 0.95f * maxRange) {
        if (spotted && !spotted->outOfSight)
            mode = 1;
        else if (indirectLineOfFire(weapon, *own, *target, fireAimPoint(*target, spotted)))
            mode = 2;
    }
    // The mode is part of the test, so a plan for the same target is rebuilt when, say, sight is
    // lost and direct fire turns into indirect.
    if (BotScript* kept = keptRoot(bot, handle, mode))
        return kept;
    replacePlan(bot);
    if (mode == 3) {
        blockTarget(bot, handle, *target);
        return nullptr;
    }
    PlanBuild parts;
    BAPStatement* body = nullptr;
    if (mode == 0) {
        body = approachAndLook(parts, bot, *own, *target, handle, distance, minRange, maxRange, kTwoDegrees);
    } else {
        // The callback returns the aim and hands the press condition back through its reference
        // parameter.
        body = firingPlan(parts, bot, *own, handle, w, *weapon, separateDriveAndAim(*own),
            [&](PlanBuild& cycle, BAPCondition*& press) {
                return preciseAim(cycle, bot, *own, *target, handle, *weapon, distance, press);
            });
    }
    // A null body has two causes. Only when the builder has not failed does it mean that the
    // target is out of reach and gets blocked; a failed build goes on to wrap.
    if (!body && !parts.failed()) {
        // No ground to drive to: the target cannot be served from here.
        blockTarget(bot, handle, *target);
        return nullptr;
    }
    return wrap(parts, bot, handle, false, w, mode, body);
}

BAPStatement* BBPFire2d::preciseAim(PlanBuild& parts, Bot* bot, Information& own, Information& target,
    unsigned int handle, Weapon& weapon, float distance, BAPCondition*& press) {
    const WeaponTemplateImpl& kind = *weapon.getTemplate();
    const bool known = getKnownTarget(bot);
    auto* aim = parts.make<BAPAAimAtObject>(bot, handle, Pos3(0.0f, 0.0f, 0.0f), parts.make<BAPConFalse>(),
        aimControlsOf(own), mBehaviourId, known);
    const float radius = precisionRadius(distance, kind.getMinRange(), kind.getMaxRange(), targetSize(target, known));
    // The precision condition refers to the aim, so the aim must exist first; without one press
    // stays null and the builder is marked as failed.
    press = aim ? parts.make<BAPCConPrecision>(handle, aim, radius, !kind.getBurst()) : nullptr;
    if (!aim)
        parts.fail();
    return aim;
}

}  // namespace quor::gw::ai
