/*
 * Supplies the shared ground move sequence with a rule set for each pairing of car, tank or boat
 * with a plain or an object move: a source name, view masks, a target mode and two callbacks. The
 * arrive callback resets the controls and decides whether the move is finished; the steer callback
 * turns a wanted direction into inputs. Car and tank steer in two stages, manoeuvre decision first
 * and vehicle control second, while the boat passes its move straight to BoatControl.
 */
#include "game/ai/entry/DrivingRules.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/BoatControl.h"
#include "game/ai/entry/CarControl.h"
#include "game/ai/entry/CommonControls.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/TankControl.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

using quor::tal2::Vec2;
using quor::tal2::io::PlayerInput;

namespace driving_rules {

// So large that it sets no practical bound on the boat's speed.
constexpr float kNoSpeedCap = 1000000000.0f;

bool driveArrive(Bot* bot, PlayerInput& input, bool followsObject, bool& finished) {
    // While an object is followed the end of the path is not even asked for and the move goes on;
    // the controls are reset either way.
    finished = !followsObject && bot->reachedEndOfPath();
    return CarControl::resetControls(input, true, false, false);
}

bool carSteer(Bot* bot, Information* vehicle, BAPAMoveTo& move, const Vec2& direction, PlayerInput& input, bool) {
    float drive = 0.0f, angle = 0.0f, motion = 0.0f;
    // The control below needs drive, angle and motion, so a failed decision returns before the
    // input record is touched.
    if (!CommonControls::actionStatusDecision(bot, vehicle, direction, &move, drive, angle, motion))
        return false;
    GroundVehicle reading;
    readGroundVehicle(vehicle, reading);
    return CarControl::controlTowardsDirection(vehicle, nullptr, nullptr, nullptr, input, direction, reading.maxSpeed,
        drive, angle, motion);
}

// A tank records its facing and speed after each steering tick.
bool tankSteer(Bot* bot, Information* vehicle, BAPAMoveTo& move, const Vec2& direction, PlayerInput& input,
    bool followsObject) {
    float drive = 0.0f, angle = 0.0f, motion = 0.0f;
    if (!CommonControls::actionStatusDecision(bot, vehicle, direction, &move, drive, angle, motion))
        return false;
    GroundVehicle reading;
    readGroundVehicle(vehicle, reading);
    // 60 applies only to an emergency move that follows no object; otherwise the threshold is 30.
    const float threshold = !followsObject && move.getIsEmergencyMove() ? 60.0f : 30.0f;
    const bool ok = TankControl::controlTowardsDirection(vehicle, nullptr, nullptr, nullptr, input, direction,
        reading.maxSpeed, drive, angle, motion, threshold);
    // Recorded even when the control call fails, and taken from the reading made before it; a
    // failed decision records nothing.
    move.setLastHeading(normalisedXZ(reading.groundFacing()));
    move.setLastSpeed(reading.speed);
    return ok;
}

// A boat finishes only once it has braked to 1 m/s; after an object it keeps following.
bool boatArrive(Bot* bot, PlayerInput&, bool followsObject, bool& finished) {
    bool done = false;
    const bool ok = BoatControl::resetControls(bot, true, false, false, done);
    finished = !followsObject && done && bot->reachedEndOfPath();
    return ok;
}

bool boatSteer(Bot* bot, Information* vehicle, BAPAMoveTo& move, const Vec2& direction, PlayerInput& input, bool) {
    return BoatControl::towardsDirection(bot, vehicle, direction, &move, input, kNoSpeedCap);
}

}  // namespace driving_rules

// Built once, on the first call, and shared by later callers through the same reference.
const GroundMoveRules& carMoveRules() {
    static const GroundMoveRules rules{"EntryCarMoveTo", 0u, drivingViews(), MoveTarget::None,
        driving_rules::driveArrive, driving_rules::carSteer};
    return rules;
}

// Shares both callbacks with the plain car move; the source name, masks and target mode set it
// apart.
const GroundMoveRules& carObjectRules() {
    static const GroundMoveRules rules{"EntryCarMoveToObject", movingBodyViews(), drivingViews(),
        MoveTarget::BeforeAndAfterWaking, driving_rules::driveArrive, driving_rules::carSteer};
    return rules;
}

const GroundMoveRules& tankMoveRules() {
    static const GroundMoveRules rules{"EntryTankMoveTo", 0u, drivingViews(), MoveTarget::None,
        driving_rules::driveArrive, driving_rules::tankSteer};
    return rules;
}

const GroundMoveRules& tankObjectRules() {
    static const GroundMoveRules rules{"EntryTankMoveToObject", drivingViews(), 0u, MoveTarget::AfterWaking,
        driving_rules::driveArrive, driving_rules::tankSteer};
    return rules;
}

const GroundMoveRules& boatMoveRules() {
    // Shift binds tighter than |, so the second mask holds exactly the bits for IPTMobile and
    // IPTControlInfo.
    static const GroundMoveRules rules{"EntryBoatMoveTo", movingBodyViews(), 1u << IPTMobile | 1u << IPTControlInfo,
        MoveTarget::None, driving_rules::boatArrive, driving_rules::boatSteer};
    return rules;
}

const GroundMoveRules& boatObjectRules() {
    static const GroundMoveRules rules{"EntryBoatMoveToObject", movingBodyViews(), 0u, MoveTarget::BeforeWakingReached,
        driving_rules::boatArrive, driving_rules::boatSteer};
    return rules;
}

}  // namespace quor::gw::ai
