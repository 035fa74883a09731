/*
 * Plans a drive to a point near a cover object while the vehicle looks towards a threat. The
 * threat is kept either as a fixed position or as an object handle, and the init overload used
 * sets a flag that the other methods branch on. createPlan finds the threat, picks a point at the
 * cover, and runs the drive and the look side by side. The root wrapper stores the threat in the
 * same form, so keepsPlan can compare like with like on the next call.
 */
#include "game/ai/generator/BBPTakeCover.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/generator/GroundFire.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos2;

namespace {

constexpr int kTakeCoverInfoType = 6;
// About 18 degrees, in radians.
constexpr float kCoverLookTolerance = 0.314f;

}  // namespace

BBPTakeCover::BBPTakeCover(int behaviourId)
    : behaviourId(behaviourId), coverObjects(0), approachPositions(Pos3(0.0f, 0.0f, 0.0f)),
      threatPositions(Pos3(0.0f, 0.0f, 0.0f)), threatObjects(0), threatIsObject(0) {}

PlanGenerator* BBPTakeCover::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPTakeCover(behaviourId));
}

// A handle from an earlier call of the other overload stays stored, but it is not read while the
// flag is 0.
void BBPTakeCover::init(Bot* bot, const Pos3& threat, const Pos3& approach, unsigned int cover) {
    coverObjects.set(bot, cover);
    approachPositions.set(bot, approach);
    threatPositions.set(bot, threat);
    threatIsObject.set(bot, 0);
    forceInitiated(bot);
}

// A handle that cannot be looked up takes back the initiated flag, so the next createPlan drops
// the running plan and answers null.
void BBPTakeCover::init(Bot* bot, unsigned int threat, const Pos3& approach, unsigned int cover) {
    coverObjects.set(bot, cover);
    approachPositions.set(bot, approach);
    threatObjects.set(bot, threat);
    threatIsObject.set(bot, 1);
    if (Information* record = lookUpInformation(threat)) {
        threatPositions.set(bot, record->getPosition());
        forceInitiated(bot);
    } else {
        unInit(bot);
    }
}

// Below a top speed of 4 the radius is fixed at 4; from there on it is half the speed. A speed of
// 3 gives 4, and 20 gives 10.
float BBPTakeCover::arrivalRadius(float topSpeed) { return topSpeed < 4.0f ? 4.0f : 0.5f * topSpeed; }

// A plan built for a position is never kept for an object, nor the other way round.
bool BBPTakeCover::keepsPlan(Bot* bot) {
    if (!holdsPlanOf(bot, behaviourId) || rootInfoType(bot->getPlan()) != kTakeCoverInfoType)
        return false;
    auto* root = dynamic_cast<BAPIWTakeCover*>(bot->getPlan());
    if (!root || root->isByObject() != isThreatObject(bot))
        return false;
    // Distances are compared squared: a threat position less than 3 units from the planned one
    // keeps the plan.
    if (!root->isByObject())
        return (root->getPosition() - threatPositions.get(bot)).getMagnitudeSqr() < 9.0f;
    Information* now = lookUpInformation(threatObjects.get(bot));
    Information* then = lookUpInformation(root->getObject());
    // The objects are compared instead of the handles, so another handle to the same threat still
    // matches. The threat must also be less than 1 unit from the wrapper's position, a tighter
    // limit than for a fixed position.
    return now && then && now->getObject() == then->getObject() &&
           (root->getPosition() - now->getPosition()).getMagnitudeSqr() < 1.0f;
}

// An object is looked up again on each call for its present position; false means it is gone, and
// createPlan then gives up. A fixed position always succeeds.
bool BBPTakeCover::threatPosition(Bot* bot, Pos3& out) {
    if (!isThreatObject(bot)) {
        out = threatPositions.get(bot);
        return true;
    }
    Information* threat = lookUpInformation(threatObjects.get(bot));
    if (!threat)
        return false;
    out = threat->getPosition();
    return true;
}

// Takes a random position at the cover and traces from the approach point towards it; the place
// where the trace ends becomes the goal. Two plans for the same cover can therefore lead to
// different points.
BBPTakeCover::Pos3 BBPTakeCover::sensePoint(Bot* bot, int vehicle, AIObject* cover) {
    Pos3 surface(0.0f, 0.0f, 0.0f);
    quor::tal2::Vec3 local(0.0f, 0.0f, 0.0f);
    if (aiEnvironment)
        aiEnvironment->pickRandomSensePosition(surface, local, Pos3(0.0f, 0.0f, 0.0f), cover);
    const Pos3 approach = approachPositions.get(bot);
    // Without an answer the bot stays at the approach point rather than at the map's corner.
    Pos2 end(approach.x, approach.z);
    if (aiPathfinding)
        aiPathfinding->trace(vehicle, Pos2(approach.x, approach.z), Pos2(surface.x, surface.z), &end);
    return Pos3(end.x, 0.0f, end.y);
}

// An object is followed by its handle as it moves. For a fixed position the direction is worked
// out once, from where the vehicle stands when the plan is built, and does not change during the
// drive.
BAPALook* BBPTakeCover::lookAtThreat(PlanBuild& build, Bot* bot, const Pos3& from, const Pos3& threat, float tolerance,
    std::uint64_t lookControls) {
    auto* never = build.make<BAPConFalse>();
    if (isThreatObject(bot))
        return build.owningConditions<BAPALookAtObject>({never}, bot, threatObjects.get(bot), tolerance, never,
            lookControls, behaviourId);
    return build.owningConditions<BAPALookInDir>({never}, threat - from, tolerance, never, lookControls, behaviourId);
}

BotScript* BBPTakeCover::createPlan(Bot* bot) {
    BotScript* answer = nullptr;
    if (!startsAfresh(
            bot, [&] { return keepsPlan(bot); }, answer))
        return answer;
    VehicleReads vehicle;
    Information* cover = lookUpInformation(coverObjects.get(bot));
    Pos3 threat;
    // The threat comes last in the test, as it also fills in the position used below. The cover
    // needs a physical part, or no plan is made.
    if (!readVehicle(bot, vehicle, VNMotion) || !cover || !cover->getPlugIn(IPTPhysical) ||
        !threatPosition(bot, threat))
        return nullptr;
    const Pos3 point = sensePoint(bot, vehicleNumberOf(*vehicle.record), cover->getObject());

    PlanBuild build;
    // Both must hold: the path is used up and the vehicle is within the arrival radius of the
    // point, so passing close by on the way does not end the drive.
    auto* arrived = build.join(build.make<BAPConAnd>(),
        {build.make<BAPConEndOfPath>(),
            build.make<BAPConPosition>(Pos2(point.x, point.z), arrivalRadius(vehicle.topSpeed))});
    auto* drive = build.owningConditions<BAPAMoveToFinding>({arrived}, bot, point, vehicle.topSpeed, vehicle.topSpeed,
        arrived, vehicle.driveControls, behaviourId, false, 0.0f);
    BAPALook* look = lookAtThreat(build, bot, vehicle.position, threat, kCoverLookTolerance, vehicle.lookControls);
    // The look's end condition is never true, so of the two only the drive has one that can be
    // met.
    auto* moving = build.combine(build.make<BAPCombinerParallel>(behaviourId, false), {drive, look});
    auto* serial = build.combine(build.make<BAPCombinerSerial>(behaviourId),
        {build.make<BAPAResetControls>(true, false, false, behaviourId), moving});
    return wrapped(build, bot, threat, serial);
}

// The constructor is chosen by the same flag that keepsPlan later compares with the wrapper's
// isByObject. The parent is set only when finish hands back a tree.
BotScript* BBPTakeCover::wrapped(PlanBuild& build, Bot* bot, const Pos3& threat, BAPStatement* body) {
    BAPStatement* root = isThreatObject(bot) ? static_cast<BAPStatement*>(build.owning<BAPIWTakeCover>({body},
                                                   threatObjects.get(bot), body, behaviourId))
                                             : build.owning<BAPIWTakeCover>({body}, threat, body, behaviourId);
    root = build.finish(root);
    if (root)
        root->setParent(this);
    return root;
}

}  // namespace quor::gw::ai
