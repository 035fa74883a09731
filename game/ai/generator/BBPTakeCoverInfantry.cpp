/*
 * Turns a threat and an optional cover object into one of two serial plan trees for a soldier.
 * createPlan collects the vehicle's reads, its vehicle number and the threat's position in a
 * Soldier, picks the point to hide at and hands both to coverTree or groundTree; the result goes
 * into the base class's wrapper. Both trees start with turnToThreat and finish with a look held on
 * the threat. They differ in between: the cover tree decides its pose from the threat's line of
 * fire, the ground tree stays down throughout.
 */
#include "game/ai/generator/BBPTakeCoverInfantry.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/InfantryCoverPoints.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPCConLookDeviation.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos2;

namespace {

// The look angles are in radians: about 12.5 degrees here, 15 for the turn limit on a threat
// object and 0.6 for the final watch.
constexpr float kSoldierLookTolerance = 0.2181662f;
constexpr float kObjectTurnLimit = 0.2617994f;
constexpr float kWatchTolerance = 0.01f;
constexpr int kPoseFireThreshold = 5;
constexpr float kGroundArrival = 4.0f;

}  // namespace

// What createPlan reads once for the whole build, so that the point searches and the tree builders
// work from the same position, speed and threat.
struct BBPTakeCoverInfantry::Soldier {
    VehicleReads reads;
    int vehicle;
    Pos3 threat;
};

PlanGenerator* BBPTakeCoverInfantry::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPTakeCoverInfantry(behaviourId));
}

BotScript* BBPTakeCoverInfantry::createPlan(Bot* bot) {
    BotScript* answer = nullptr;
    if (!startsAfresh(
            bot, [&] { return keepsPlan(bot); }, answer))
        return answer;
    Soldier soldier;
    if (!readVehicle(bot, soldier.reads, VNMotion))
        return nullptr;
    // The record is dereferenced without a test, which holds only after readVehicle has succeeded.
    soldier.vehicle = vehicleNumberOf(*soldier.reads.record);
    // A cover handle that does not resolve is no failure: the soldier seeks low ground instead.
    Information* cover = lookUpInformation(coverObjects.get(bot));
    AIObject* coverObject = cover ? cover->getObject() : nullptr;
    auto* portals = coverObject ? dynamic_cast<AIObjectCover*>(coverObject->getPlugIn(AIOFCover)) : nullptr;
    // A handle that does resolve must bring all that the portal search uses: the physical part,
    // the cover part and the object's cover plug-in. If one is missing there is no plan at all;
    // low ground is sought only when the handle itself does not resolve.
    if (cover && (!cover->getPlugIn(IPTPhysical) || !cover->getPlugIn(IPTCover) || !portals))
        return nullptr;
    // Both trees and the point searches before them use the threat's position, so a threat object
    // that is gone ends the build here.
    if (!threatPosition(bot, soldier.threat))
        return nullptr;

    PlanBuild build;
    if (!cover)
        return wrapped(build, bot, soldier.threat,
            groundTree(build, bot, soldier, lowGroundPoint(soldier.vehicle, soldier.reads.position, soldier.threat)));
    Pos2 point(0.0f, 0.0f);
    // A negative index means that no portal was found, and it is tested before portalCoverPoint is
    // asked about it. The point found is a ground point whose y becomes the map's z: (120, 340)
    // turns into (120, 0, 340).
    const int portal = facingPortal(*cover, *portals, soldier.threat);
    // Without a passable start at the portal the soldier hides by the object as a vehicle would, not at the
    // map's corner.
    Pos3 coverPoint = portal >= 0 && portalCoverPoint(soldier.vehicle, *cover, *portals, portal, soldier.threat, point)
                          ? Pos3(point.x, 0.0f, point.y)
                          : sensePoint(bot, soldier.vehicle, coverObject);
    return wrapped(build, bot, soldier.threat, coverTree(build, bot, soldier, coverPoint));
}

// Loops the look until its own deviation is within the limit. The condition measures the same look
// node that the loop runs, so the two must not be built from separate looks. A threat object gets
// the wider limit: at 14 degrees off the turn is finished for an object, but goes on for a
// position, whose limit is 12.5.
BAPStatement* BBPTakeCoverInfantry::turnToThreat(PlanBuild& build, Bot* bot, const Soldier& soldier) {
    const float limit = isThreatObject(bot) ? kObjectTurnLimit : kSoldierLookTolerance;
    BAPALook* look = lookAtThreat(build, bot, soldier.reads.position, soldier.threat, kSoldierLookTolerance,
        soldier.reads.lookControls);
    auto* within = look ? build.make<BAPCConLookDeviation>(look, limit, true) : nullptr;
    auto* turning = build.join(build.make<BAPConNot>(), {within});
    return build.owning<BAPFlowCWhile>({look}, turning, look, behaviourId);
}

// Picks one of four conditions, by kind of threat and by whether a pose is given. Each call makes
// a new condition, so coverTree can hang the results under different parents.
BAPCondition* BBPTakeCoverInfantry::lineOfFire(PlanBuild& build, Bot* bot, const Soldier& soldier, int pose) {
    const auto asPose = static_cast<SoldierPose>(pose);
    if (isThreatObject(bot)) {
        const unsigned int threat = threatObjects.get(bot);
        return pose == SPNone ? build.make<BAPConObjectLineOfFire>(threat, false)
                              : build.make<BAPConObjectLineOfFire>(threat, false, asPose);
    }
    return pose == SPNone ? build.make<BAPConLineOfFire>(soldier.threat, false)
                          : build.make<BAPConLineOfFire>(soldier.threat, false, asPose);
}

// The steps run in the order they are added: turn, release controls, move while adapting the pose,
// settle into a pose, watch. The settling pose has to come after the move, because its lines of
// fire are meant for the place the soldier has reached.
BAPStatement* BBPTakeCoverInfantry::coverTree(PlanBuild& build, Bot* bot, const Soldier& soldier,
    const Pos3& coverPoint) {
    const VehicleReads& reads = soldier.reads;
    auto* serial = build.make<BAPCombinerSerial>(behaviourId);
    build.add(serial, turnToThreat(build, bot, soldier));
    build.add(serial, build.make<BAPAResetControls>(true, false, true, behaviourId));

    auto* never = build.make<BAPConFalse>();
    auto* always = build.make<BAPConTrue>();
    auto* adapting = build.owningConditions<BAPASoldierPose>({always, never}, SPStanding, SPLying, kPoseFireThreshold,
        SPCrouching, 0.0f, always, never, behaviourId);
    // Arrival takes both the end of the path and nearness to the cover point. The radius depends
    // on speed: a top speed of 3 gives 4, one of 10 gives 5.
    auto* reached = build.join(build.make<BAPConAnd>(),
        {build.make<BAPConEndOfPath>(),
            build.make<BAPConPosition>(Pos2(coverPoint.x, coverPoint.z), arrivalRadius(reads.topSpeed))});
    auto* arrived = build.join(build.make<BAPConOr>(), {build.make<BAPConFalse>(), reached});
    auto* move = build.owningConditions<BAPAMoveToFinding>({arrived}, bot, Pos3(coverPoint.x, 0.0f, coverPoint.z),
        reads.topSpeed, reads.topSpeed, arrived, reads.driveControls, behaviourId, false, 0.0f);
    build.add(serial, build.combine(build.make<BAPCombinerParallel>(behaviourId, false), {adapting, move}));

    const auto pose = [&](SoldierPose kind) {
        auto* at = build.make<BAPConTrue>();
        return build.owningConditions<BAPASoldierPose>({at}, kind, at, behaviourId);
    };
    // The choice is nested from the inside out and tests standing first. Hit when standing but not
    // when crouching, the soldier crouches; hit in both, he lies down; hit in neither, he stands.
    auto* crouchedSeen = lineOfFire(build, bot, soldier, SPCrouching);
    auto* low = build.owningConditions<BAPFlowCIf>({crouchedSeen}, crouchedSeen, pose(SPLying), pose(SPCrouching),
        behaviourId, false);
    auto* standingSeen = lineOfFire(build, bot, soldier, SPStanding);
    auto* choice =
        build.owningConditions<BAPFlowCIf>({standingSeen}, standingSeen, low, pose(SPStanding), behaviourId, false);
    build.add(serial, build.combine(build.make<BAPCombinerParallel>(behaviourId, false), {choice}));

    // The watch lasts while the threat has no line of fire, tested without naming a pose. Once it
    // has one, the loop and with it the serial come to their end.
    auto* unseen = build.join(build.make<BAPConNot>(), {lineOfFire(build, bot, soldier, SPNone)});
    BAPALook* watch = lookAtThreat(build, bot, reads.position, soldier.threat, kWatchTolerance, reads.lookControls);
    build.add(serial, build.owning<BAPFlowCWhile>({watch}, unseen, watch, behaviourId));
    return serial;
}

// Lies down before the move so that the whole way is crawled, and again after it, once the
// controls have been reset.
BAPStatement* BBPTakeCoverInfantry::groundTree(PlanBuild& build, Bot* bot, const Soldier& soldier, const Pos3& target) {
    const VehicleReads& reads = soldier.reads;
    // Makes a fresh pose and condition per call, as the pose appears twice in the tree and a node
    // can have only one place in it.
    const auto lying = [&] {
        auto* at = build.make<BAPConTrue>();
        return build.owningConditions<BAPASoldierPose>({at}, SPLying, at, behaviourId);
    };
    auto* serial = build.make<BAPCombinerSerial>(behaviourId);
    build.add(serial, turnToThreat(build, bot, soldier));
    build.add(serial, lying());
    // The crawl ends within a fixed 4 of the target, whatever the soldier's top speed.
    auto* there = build.make<BAPConPosition>(target, kGroundArrival);
    build.add(serial, build.owningConditions<BAPAMoveToFinding>({there}, bot, target, reads.topSpeed, reads.topSpeed,
                          there, reads.driveControls, behaviourId, false, 0.0f));
    build.add(serial, build.make<BAPAResetControls>(true, false, false, behaviourId));
    build.add(serial, lying());
    BAPALook* watch = lookAtThreat(build, bot, reads.position, soldier.threat, kWatchTolerance, reads.lookControls);
    // Unlike the watch in cover this one has no end of its own: its condition stays true, so the
    // plan lasts until something outside replaces it.
    build.add(serial, build.owning<BAPFlowCWhile>({watch}, build.make<BAPConTrue>(), watch, behaviourId));
    return serial;
}

}  // namespace quor::gw::ai
