/*
 * Turns and walks a soldier by writing mouse look and throttle straight into the input record.
 * Each call reduces the move to one angle and one speed: the facing branch takes the angle from
 * the move's direction, the walking branch from its next two points. Both branches then share the
 * code that scales the two values into inputs and applies the pose. Reaching a point does not
 * finish the move here, while a missing point fails and finishes it.
 */
#include "game/ai/entry/EntryInfanteryMoveToDirection.h"

#include "game/ai/api/IAIPathfinding.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/ControlFunctions.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/IGroundDirectionMove.h"
#include "game/ai/entry/InfanteryControl.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/SoldierEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/plan/BAPAComponentSoldierPose.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/Information.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
namespace io = quor::tal2::io;

namespace {

constexpr float kSoldierHalfTurn = std::numbers::pi_v<float> / 2.0f;
// Within ten degrees the mouse look is proportional, beyond it fast; the speed of full throttle.
constexpr float kSoldierTenDegrees = 0.17453292f;
constexpr float kSoldierFullThrottleSpeed = 6.829f;

float soldierDot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }

// The angle to turn toward u: positive toward N, a quarter turn toward u's side when u lies behind (none
// exactly behind).
float soldierTurnAngle(const Vec2& F, const Vec2& N, const Vec2& u) {
    // With F = (0, 1) and N = (1, 0), a u of (0.5, 0.866) gives acos(0.5) = 60 degrees and so a =
    // 30 degrees. For (0.5, -0.866) a is again 30, but u lies behind F and the result becomes the
    // full 90. The clamp keeps a dot product rounded just past 1 from making acos return NaN.
    const float a = kSoldierHalfTurn - std::acos(std::clamp(soldierDot(N, u), -1.0f, 1.0f));
    return soldierDot(F, u) < 0.0f ? signOf(a) * kSoldierHalfTurn : a;
}

// The path-finding level under the soldier against its vehicle's ground level: 0 on it, 1 one above, 2
// anything else (also without path finding).
int soldierLevelBand(Information& soldier) {
    IAIMobileTemplate* mobile = soldierMobileTemplate(&soldier);
    if (!aiPathfinding || !mobile)
        return 2;
    const int vehicle = mobile->getVehicleNumber();
    const int level = aiPathfinding->getLevel(vehicle, soldier.getPosition());
    const int ground = static_cast<int>(aiPathfinding->getVehicleMinLevel(vehicle));
    return level == ground ? 0 : (level == ground + 1 ? 1 : 2);
}

}  // namespace

int EntryInfanteryMoveToDirection::getTargetId() { return BAPSTMoveToDirection; }

bool EntryInfanteryMoveToDirection::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryInfanteryMoveToDirection", __LINE__);
    auto* move = statementAs<IGroundDirectionMove>(statement, "EntryInfanteryMoveToDirection", ok, finished);
    if (!move)
        return true;
    Information* soldier = beginSoldierMove(move->getBreakCondition(), bot, SNMobileView | SNInput, ok, finished);
    if (!soldier)
        return true;
    auto* mobile = static_cast<IPIMobile*>(soldier->getPlugIn(IPTMobile));
    io::PlayerInput* input = bot->getPlayerInput();
    wakeSoldierPhysics(soldier);
    ok = true;
    const Pos3& at = soldier->getPosition();
    const Pos2 P(at.x, at.z);
    const Vec3 facing = soldier->getFaceing();
    const Vec2 F(facing.x, facing.z);
    // N is F turned a quarter in the ground plane. It is normalised because a tilted facing leaves
    // its x and z part shorter than 1; F can stay as it is, since only the sign of its dot product
    // is used.
    const Vec2 N = normalisedXZ(Vec2(F.y, -F.x));

    // The facing branch leaves speed at 0, which releases the throttle further down and makes the
    // soldier turn on the spot.
    float angle = 0.0f, speed = 0.0f;
    if (statementConditionHolds(move->getFacingCondition(), bot)) {
        const Vec3 direction = move->getDirection();
        angle = soldierTurnAngle(F, N, Vec2(direction.x, direction.z));
    } else {
        bool exists = false;
        const Pos2* first = move->getFirstPoint();
        const Pos2* second = move->getSecondPoint(exists);
        ok = exists && first && second;
        if (!ok) {
            finished = true;
            return true;
        }
        Vec2 d1 = *first - P;
        Vec2 d2 = *second - P;
        // The speed is signed by whether the soldier moves along its facing. In band 2 a soldier
        // standing or moving backwards therefore has a reach of zero or less and does not advance
        // its point.
        const float v = mobile->getSpeedMagnitude() * signOf(facing.dot(mobile->getSpeed()));
        const int band = soldierLevelBand(*soldier);
        const float reach = band == 0 ? 4.0f : (band == 1 ? 5.0f : 2.5f * v);
        if (d1.getMagnitude() < reach) {
            // After the advance the old second point is the one to walk to, so d1 takes over d2
            // and only the new second point is read again.
            move->advancePoint(bot);
            d1 = d2;
            second = move->getSecondPoint(exists);
            ok = exists && second;
            if (!ok) {
                finished = true;
                return true;
            }
            d2 = *second - P;
        }
        const float near = d1.getMagnitude();
        // The closer the first point, the further the aim shifts along the way to the second. In
        // band 2 with v = 4 and near = 12, cut is 18 - 12 = 6; from near = 18 outwards it is 0 and
        // the soldier heads straight for the first point.
        const float cut = band == 0 ? 0.0f : std::max((band == 1 ? 2.5f : 4.5f) * v - near, 0.0f);
        const Vec2 aim = normalisedXZ(d1 + normalisedXZ(d2) * cut);
        angle = soldierTurnAngle(F, N, aim);
        speed = soldierMaxSpeed(soldier);
    }

    // An angle of 5 degrees gives a look of 0.5, while 20 degrees gives 5.
    const float look = std::fabs(angle) <= kSoldierTenDegrees ? angle / kSoldierTenDegrees : 5.0f * signOf(angle);
    setInput(*input, io::PIMouseLookX, look);
    setInput(*input, io::PIThrottle,
        std::fabs(speed) < kSoldierFullThrottleSpeed ? speed / kSoldierFullThrottleSpeed : signOf(speed));

    // The pose keys decide the final ok; without a pose component it stays true.
    if (BAPAComponentSoldierPose* pose = move->getPoseComponent())
        ok = infanteryPose(*input, soldier->getObject()->getSoldierPose(), soldierMovePose(*pose, bot, soldier));
    return true;
}

}  // namespace quor::gw::ai
