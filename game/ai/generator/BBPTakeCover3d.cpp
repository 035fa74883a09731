/*
 * Builds an aircraft's evasive plan from a single read of its record: position, facing, top speed
 * and drive controls go in, and a serial of control reset, roll and flight comes out. The side is
 * drawn before any node is made, since both the roll direction and the flight target depend on it.
 * When a running plan of the same behaviour is kept, none of this is done and the earlier answer
 * is returned.
 */
#include "game/ai/generator/BBPTakeCover3d.h"

#include "core/Random.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/VehicleParts.h"
#include "game/ai/generator/PlanBuild.h"
#include "game/ai/generator/VehicleReads.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPARoll3d.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/Information.h"

#include <new>

namespace quor::gw::ai {

using quor::tal2::Pos3;
using quor::tal2::Vec2;

namespace {

constexpr float kRollAngle = 4.712389f;
constexpr float kFlightValue = 100.0f;

}  // namespace

PlanGenerator* BBPTakeCover3d::make(int behaviourId) {
    return checkPointer(new (std::nothrow) BBPTakeCover3d(behaviourId));
}

BotScript* BBPTakeCover3d::createPlan(Bot* bot) {
    BotScript* answer = nullptr;
    if (!startsAfresh(
            bot, [&] { return holdsPlanOf(bot, behaviourId); }, answer))
        return answer;
    VehicleReads aircraft;
    if (!readVehicle(bot, aircraft, VNMotion))
        return nullptr;
    const IAIMobileTemplate* kind = mobileTemplateOf(aircraft.record);
    // Without a mobile template the radius is 0, so the flight target falls on the aircraft's own
    // position.
    const float turnRadius = kind ? kind->getTurnRadius() : 0.0f;

    // A quarter turn of the facing's ground part, to the right (roll 0) or, negated, to the left (roll 1).
    Vec2 flat, side;
    quor::tal2::getNormal(quor::tal2::vec3ToVec2XZ(aircraft.record->getFaceing(), flat), side);
    int roll = 0;
    // The side vector and the roll number must change together, or the aircraft would roll one way
    // and fly the other.
    if (quor::tal2::Rand.getUniform() > 0.5f) {
        side = side * -1.0f;
        roll = 1;
    }
    // With a turn radius of 50 the target lies 100 to the side, at the aircraft's present height.
    Pos3 target = aircraft.position;
    quor::tal2::addVec2ToPos3XZ(side * (2.0f * turnRadius), target);

    PlanBuild build;
    auto* never = build.make<BAPConFalse>();
    auto* rolling = build.owningConditions<BAPARoll3d>({never}, bot, roll, kRollAngle, aircraft.topSpeed, never,
        aircraft.driveControls, kFlightValue, behaviourId);
    // The arrival distance grows with speed: a top speed of 40 ends the flight within 10 of the
    // target.
    auto* there = build.make<BAPConPosition>(target, 0.25f * aircraft.topSpeed);
    auto* flight = build.owningConditions<BAPAMoveTo3d>({there}, bot, target, target, aircraft.topSpeed,
        aircraft.topSpeed, there, aircraft.driveControls, kFlightValue, behaviourId);
    auto* root = build.finish(build.combine(build.make<BAPCombinerSerial>(behaviourId),
        {build.make<BAPAResetControls>(false, true, true, behaviourId), rolling, flight}));
    if (root)
        root->setParent(this);
    return root;
}

}  // namespace quor::gw::ai
