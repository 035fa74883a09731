/*
 * Each tick opens the flight through startFlight, looks the target up afresh, works out a throttle
 * floor and hands both the move's first point and that floor to PlaneControl::towardsPoint. The
 * move statement carries state between ticks: previous speed, previous axes and previous height. A
 * target that no longer resolves ends the statement as failed. On the steering path finished keeps
 * the value it had after startFlight.
 */
#include "game/ai/entry/EntryPlaneMoveToObject.h"

#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/entry/PlaneControl.h"
#include "game/ai/entry/PlaneEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

namespace {

// The throttle floor for the target: full throttle, unless it is an aircraft to be followed close by.
float throttleFloor(BAPAMoveTo3dObject& move, Information* aircraft, Information* target,
    const quor::tal2::io::PlayerInput& input) {
    if (!target->isOfType(ITAir))
        return 1.0f;
    // Either view may be null: without its own the aircraft counts as standing still, without the
    // target's the move's assumed speed stands in.
    auto* own = static_cast<IPIMobile*>(aircraft->getPlugIn(IPTMobile));
    auto* theirs = static_cast<IPIMobile*>(target->getPlugIn(IPTMobile));
    const float airspeed = own ? own->getSpeedMagnitude() : 0.0f;
    const float targetSpeed = theirs ? theirs->getSpeedMagnitude() : move.getAssumedTargetSpeed();
    const float r = move.getFollowDistance();
    const float d2 = (Vec3(target->getPosition()) - Vec3(aircraft->getPosition())).getMagnitudeSqr();
    float throttle = input.getInput(quor::tal2::io::PIThrottle);
    // Distances are compared squared, which saves a root: with a follow distance of 100 this band
    // ends at 10000 and the next at 40000, that is at 200.
    if (d2 <= r * r)
        updateLinear(targetSpeed, airspeed, move.getPreviousSpeed(), throttle, -1.0f, 1.0f, 1.0f);
    else if (d2 <= 4.0f * r * r)
        updateLinear(targetSpeed * d2 / r, airspeed, move.getPreviousSpeed(), throttle, -1.0f, 1.0f, 1.0f);
    else
        throttle = 1.0f;
    // Stored only after updateLinear has read the old value, and in the far band too, so that the
    // next tick compares with this tick's airspeed.
    move.setPreviousSpeed(airspeed);
    return throttle;
}

}  // namespace

int EntryPlaneMoveToObject::getTargetId() { return BAPSTMoveToObject; }

bool EntryPlaneMoveToObject::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryPlaneMoveToObject", __LINE__);
    Information* aircraft = nullptr;
    quor::tal2::io::PlayerInput* input = nullptr;
    auto* move =
        startFlight<BAPAMoveTo3dObject>(statement, bot, "EntryPlaneMoveToObject", ok, finished, aircraft, input);
    if (!move)
        return true;
    Information* target = lookUpInformation(move->getTarget());
    if (!target) {
        ok = false;
        finished = true;
        return true;
    }
    // Worked out before towardsPoint gets the input record, because the floor starts from the
    // throttle that record holds now.
    const float floor = throttleFloor(*move, aircraft, target, *input);
    ok = PlaneControl::towardsPoint(bot, aircraft, move->getFirstPoint(), floor, move->getHeightMargin(), *input);
    move->setPreviousHeight(rememberAxes(aircraft, move->getPreviousAxes()));
    return true;
}

}  // namespace quor::gw::ai
