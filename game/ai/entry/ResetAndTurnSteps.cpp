/*
 * Turns reset and turn statements into player input for ground vehicles and boats. The statement
 * functions at the end check the statement's class and copy its wishes into a request; the run
 * functions then act on the bot's vehicle and input record without knowing the statement. Their
 * return value is true throughout, so success and completion are told through ok and finished.
 */
#include "game/ai/entry/ResetAndTurnSteps.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/BoatControl.h"
#include "game/ai/entry/CarControl.h"
#include "game/ai/entry/EntryEquipment.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/EntryMove.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/GroundMoveSequence.h"
#include "game/ai/entry/GroundVehicle.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/TankControl.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPATurn.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"

#include <cmath>

namespace quor::gw::ai {

using quor::tal2::Vec2;
using quor::tal2::Vec3;

bool runDrivingReset(Bot* bot, const ResetRequest& request, bool& ok, bool& finished) {
    ok = finished = true;
    // A single input takes precedence, and the three group flags are then ignored.
    if (request.singleInput) {
        setBotInput(bot, request.input, 0.0f);
        return true;
    }
    // A bot without an input record has nothing to release and still counts as a successful reset.
    if (quor::tal2::io::PlayerInput* input = bot ? bot->getPlayerInput() : nullptr)
        ok = CarControl::resetControls(*input, request.movement, request.look, request.actions);
    return true;
}

bool runBoatReset(Bot* bot, const ResetRequest& request, bool& ok, bool& finished) {
    // Releasing one input needs no braking, so a boat finishes it at once like a car. For groups,
    // finished comes from the braking reset, and the statement runs again until that reports true.
    if (request.singleInput)
        return runDrivingReset(bot, request, ok, finished);
    ok = BoatControl::resetControls(bot, request.movement, request.look, request.actions, finished);
    return true;
}

bool runTankTurn(Bot* bot, const TurnRequest& request, bool& ok, bool& finished) {
    checkpointPassed("EntryTankTurnTo", __LINE__);
    // Checked ahead of the vehicle, so a bot that has lost its vehicle still ends successfully
    // when the condition holds.
    if (request.breakHolds) {
        ok = finished = true;
        return true;
    }
    finished = false;
    Information* own = vehicleRecordOf(bot);
    quor::tal2::io::PlayerInput* input = bot ? bot->getPlayerInput() : nullptr;
    if (!own || !input)
        return failStatement(ok, finished);
    // The turn works through driving input, which needs live physics; a vehicle placed by a
    // reduced-detail move may still be asleep.
    wakePhysics(own);
    if (!hasViews(own, drivingViews()))
        return failStatement(ok, finished);
    bool valid = false;
    // An empty direction function leaves valid false, which ends the statement as failed, just as
    // a direction reported invalid does.
    const Vec3 direction = request.direction ? request.direction(valid) : Vec3(0.0f, 0.0f, 0.0f);
    ok = valid;
    if (!ok) {
        finished = true;
        return true;
    }
    GroundVehicle tank;
    readGroundVehicle(own, tank);
    const float a = TankControl::turnAngle(normalisedXZ(Vec2(direction.x, direction.z)),
        normalisedXZ(tank.groundForward()), normalisedXZ(tank.groundRight()));
    // Inside the accuracy the movement inputs are released but finished stays false, so the tank
    // holds its direction and turns again if it drifts out. With accuracy 0.1, an angle of -0.3
    // steers and 0.05 releases.
    if (std::fabs(a) > request.accuracy)
        TankControl::turnTowardsDirection(a, request.accuracy, true, own, nullptr, nullptr, *input, nullptr);
    else
        TankControl::resetControls(*input, true, false, false);
    // The records hold the state read before this tick's input takes effect; either pointer may be
    // null.
    if (request.recordedForward)
        *request.recordedForward = tank.transformation.at(2);
    if (request.recordedSpeed)
        *request.recordedSpeed = tank.speed;
    return true;
}

bool runResetStatement(BAPStatement* statement, Bot* bot, const char* source, ResetKind kind, bool& ok,
    bool& finished) {
    checkpointPassed(source, __LINE__);
    auto* reset = statementAs<BAPAResetControls>(statement, source, ok, finished);
    if (!reset)
        return true;
    // The values follow the field order of ResetRequest; the three flags are all bool, so a swap
    // would compile unnoticed.
    const ResetRequest request{reset->hasSingleInput(), reset->getInput(), reset->getResetMovement(),
        reset->getResetLook(), reset->getResetButtons()};
    return kind == ResetKind::Boat ? runBoatReset(bot, request, ok, finished)
                                   : runDrivingReset(bot, request, ok, finished);
}

bool runTurnStatement(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    auto* turn = statementAs<BAPATurn>(statement, "EntryTankTurnTo", ok, finished);
    if (!turn)
        return true;
    TurnRequest request;
    request.breakHolds = conditionHolds(turn->getBreakCondition(), bot);
    // The lambda and the two record pointers refer into the statement, so the request must not
    // outlive this call.
    request.direction = [turn](bool& valid) { return turn->getDirection(valid); };
    request.accuracy = turn->getAngleTolerance();
    request.recordedSpeed = &turn->lastSpeed;
    request.recordedForward = &turn->lastForward;
    return runTankTurn(bot, request, ok, finished);
}

}  // namespace quor::gw::ai
