/*
 * Builds the tree that brings a bot from its current equipment to another seat or vehicle.
 * buildTree picks the branch; walkTree and driveTree both start from the values approachOf
 * gathers, put their steps into a serial and hand it to alongsideChange, which runs it beside the
 * node naming the target vehicle. When usesNoPathfinding holds for the target, soldiers and ground
 * vehicles head for a point traced near it, and must also satisfy a condition on being behind it.
 */
#include "game/ai/generator/BBPChange.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToObjectFinding.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPAUpdateVehicle.h"
#include "game/ai/plan/BAPConObjectPlace.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPInterruptControl.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/Information.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;

namespace {

constexpr float kBehindVehicle = 12.0f;
// Compared squared in walkTree (156.25) to decide whether a walk is needed, and scaled by 0.99 to
// 12.375 as the distance for pressing use.
constexpr float kEnterReach = 12.5f;

// The point 12 behind the target along its ground-plane forward axis.
Pos2 behindPoint(Information* target) {
    const Pos3& at = target->getPosition();
    const quor::tal2::Vec3 forward(target->getTransformation().at(2));
    // Height is dropped before normalising, so the 12 are measured level even when the target
    // stands on a slope. The y of this Vec2 holds the world z: a target at x 100, z 50 facing
    // along +x gives the point 88, 50.
    const Vec2 f = normalisedXZ(Vec2(forward.x, forward.z));
    return Pos2(at.x - kBehindVehicle * f.x, at.z - kBehindVehicle * f.y);
}

// The first valid point for the vehicle from `from` towards `to`; a failed trace goes to the target's own
// ground position instead of a point the path finder never wrote.
Pos3 validPoint(int vehicle, const Pos2& from, const Pos2& to, const Pos2& fallback) {
    Pos2 found = fallback;
    // The result is reset after a failed trace as well, so that nothing the trace may have left in
    // it is used.
    if (!aiPathfinding || !aiPathfinding->traceValidPoint(vehicle, from, to, found))
        found = fallback;
    Pos3 lifted;
    return quor::tal2::pos2ToPos3XZ(found, lifted);
}

}  // namespace

PlanGenerator* BBPChange::make(int behaviourId) { return checkPointer(new (std::nothrow) BBPChange(behaviourId)); }

// The order of the tests matters. A seat change comes first because it goes on even when the
// target record is null, while the walk and the drive read the target's position. The soldier test
// precedes the mobile test, so a soldier walks whatever plug-ins its record has. Equipment that
// cannot move is left with one press of use, and the bot can go on from there under a later plan.
BAPStatement* BBPChange::buildTree(PlanBuild& build, Bot* bot, Information* own, Information* target) {
    if (getSeatChange(bot))
        return seatChangeTree(build, bot, target);
    if (!target)
        return nullptr;
    if (own->isOfType(ITSoldier))
        return walkTree(build, bot, own, target);
    if (!own->hasPlugIn(IPTMobile))
        return useOnceTree(build, bot);
    return driveTree(build, bot, own, target);
}

BBPChange::Approach BBPChange::approachOf(Bot* bot, Information* own, Information* target) const {
    // The values follow the member order of Approach, and both callers unpack them by position, so
    // a change of order must be made in all three places.
    return {getTarget(bot), driveControlsOf(own), maxSpeedOf(own), target->getPosition(), own->getPosition(),
        usesNoPathfinding(target)};
}

// The change node and the steps are siblings, so the target vehicle stays named for as long as the
// steps run.
BAPStatement* BBPChange::alongsideChange(PlanBuild& build, unsigned int handle, BAPStatement* serial) {
    auto* parallel = build.make<BAPCombinerParallel>(behaviourId);
    build.add(parallel, build.make<BAPICChangeVehicle>(handle));
    build.add(parallel, serial);
    return parallel;
}

BAPStatement* BBPChange::driveTree(PlanBuild& build, Bot* bot, Information* own, Information* target) {
    const auto [handle, controls, speed, tp, cp, noPath] = approachOf(bot, own, target);
    // The radius is the present ground distance less 5, so the drive covers only a first stretch:
    // from 40 away it ends at 35. The bot then leaves its vehicle, and the rest of the way falls
    // to a later plan.
    auto* stop = build.make<BAPConPosition>(Pos2(tp.x, tp.z), quor::tal2::distXZ(cp, tp) - 5.0f);
    const bool air = own->isOfType(ITAir);
    BAPStatement* move = nullptr;
    if (!noPath && air) {
        move = build.owningConditions<BAPAMoveTo3dObject>({stop}, handle, 0.5f, speed, 0.5f * speed, 25.0f, stop,
            controls, behaviourId);
    } else if (!noPath) {
        // A target that moves by 10 calls for a new path; the walk uses 5 for the same purpose.
        auto* replan = build.make<BAPConObjectMoved>(handle, 10.0f);
        move = build.owningConditions<BAPAMoveToObjectFinding>({stop, replan}, bot, handle, 0.5f, speed, 0.5f * speed,
            stop, controls, behaviourId, false, replan, 0.0f);
    } else if (air) {
        move = build.owningConditions<BAPAMoveTo3d>({stop}, bot, tp, tp, speed, 0.75f * speed, stop, controls, 25.0f,
            behaviourId);
    } else {
        const Pos2 ground(tp.x, tp.z);
        // The trace runs from the target toward the point behind it. walkTree traces the opposite
        // way, from behind toward the target.
        const Pos3 goal = validPoint(vehicleNumberOf(own), ground, behindPoint(target), ground);
        // Without path finding the shorter distance is not enough: the drive also waits for the
        // condition on being behind the target.
        auto* both = build.make<BAPConAnd>();
        build.join(both, stop);
        build.join(both, build.make<BAPConObjectBehind>(handle, -0.95f, false));
        move = build.owningConditions<BAPAMoveToFinding>({both}, bot, goal, speed, 0.75f * speed, both, controls,
            behaviourId, false, 0.0f);
    }

    auto* serial = build.make<BAPCombinerSerial>(behaviourId);
    build.add(serial, move);
    // The lock must be on before use is pressed and come off only after the vehicle update, so
    // that the change of equipment is finished under this plan. Dropping the last step would leave
    // the lock on.
    build.add(serial, build.make<BAPICTurnLock>(true));
    // The press condition holds from the start; the trigger breaks off when an enemy mans the
    // target.
    auto* press = build.make<BAPConTrue>();
    auto* manned = build.make<BAPConObjectEnemyOccupied>(handle);
    build.add(serial, build.owningConditions<BAPATrigger>({press, manned}, kUseInput, press, manned,
                          inputMask(kUseInput), behaviourId));
    build.add(serial, build.make<BAPAUpdateVehicle>(behaviourId));
    build.add(serial, build.make<BAPICTurnLock>(false));
    return alongsideChange(build, handle, serial);
}

BAPStatement* BBPChange::walkTree(PlanBuild& build, Bot* bot, Information* own, Information* target) {
    const auto [handle, controls, speed, tp, cp, noPath] = approachOf(bot, own, target);
    // Taken by anybody, or manned by an enemy: the walk is over.
    const auto taken = [&build, vehicle = handle] {
        // Every call makes a new set of conditions, because the move that receives them owns them
        // and they cannot be shared between nodes.
        auto* either = build.make<BAPConOr>();
        build.join(either, build.make<BAPConObjectOccupied>(vehicle));
        build.join(either, build.make<BAPConObjectEnemyOccupied>(vehicle));
        return either;
    };

    auto* any = build.make<BAPCombinerParallel>(behaviourId, false);
    if (noPath) {
        const Pos2 ground(tp.x, tp.z);
        const Pos3 goal = validPoint(vehicleNumberOf(own), behindPoint(target), ground, ground);
        auto* breakOff = taken();
        build.add(any, build.owningConditions<BAPAMoveToFinding>({breakOff}, bot, goal, speed, 0.75f * speed, breakOff,
                           controls, behaviourId, false, 0.5f));
    } else if ((tp - cp).getMagnitudeSqr() > kEnterReach * kEnterReach) {
        // Only a soldier farther than 12.5 gets this move. At 10 away the squared distance is 100,
        // below 156.25, and the parallel holds the trigger alone.
        auto* breakOff = taken();
        auto* replan = build.make<BAPConObjectMoved>(handle, 5.0f);
        build.add(any, build.owningConditions<BAPAMoveToObjectFinding>({breakOff, replan}, bot, handle, 6.25f, speed,
                           0.5f * speed, breakOff, controls, behaviourId, false, replan, 0.0f));
    }

    // The start distance lies slightly inside the walk limit, at 12.375, and applies to the
    // soldier who walks as well as to the one already near.
    BAPCondition* start = build.make<BAPConObjectDistance>(handle, 0.99f * kEnterReach, false, false);
    if (noPath) {
        auto* both = build.make<BAPConAnd>();
        build.join(both, start);
        build.join(both, build.make<BAPConObjectBehind>(handle, -0.8f, false));
        // The combined condition replaces the plain distance, so the trigger below owns the pair
        // through this one pointer.
        start = both;
    }
    auto* entered = build.make<BAPConObjectOccupied>(handle);
    build.add(any, build.owningConditions<BAPATrigger>({start, entered}, kUseInput, start, entered,
                       inputMask(kUseInput), behaviourId));

    auto* serial = build.make<BAPCombinerSerial>(behaviourId);
    // The update comes after the walk and the press, since the current equipment is worth reading
    // again only once they are over.
    build.add(serial, any);
    build.add(serial, build.make<BAPAUpdateVehicle>(behaviourId));
    return alongsideChange(build, handle, serial);
}

}  // namespace quor::gw::ai
