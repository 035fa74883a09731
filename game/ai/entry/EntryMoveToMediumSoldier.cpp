/*
 * Places a walking soldier directly, without physics, in two halves that the object-following
 * entry uses too. startPlacedSoldierMove must succeed first, since stepPlacedSoldier relies on the
 * soldier and its object being there. The step then updates the move, takes its next point, picks
 * a new place and heading, sets the height from the ground and writes the whole transformation at
 * once.
 */
#include "game/ai/entry/EntryMoveToMediumSoldier.h"

#include "game/ai/api/AIPlugInTemplates.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/InfanteryControl.h"
#include "game/ai/entry/SoldierEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

namespace {

// Where the soldier's new place stands: sinking by its radius while high above the ground, else at the
// template's height above it.
float placedSoldierHeight(Bot* bot, Information& soldier, Pos3 at, Vec3& normal) {
    const float Y = soldier.getPosition().y;
    float ground = 0.0f, radius = 0.0f;
    normal = Vec3(0.0f, 1.0f, 0.0f);
    if (aiEnvironment)
        aiEnvironment->getPathfindingHeightAndNormal(bot, at.x, at.z, ground, normal, radius);
    // The descent is one radius per call, whatever the frame time: with radius 0.5 over ground 0,
    // a height of 3 becomes 2.5, while a height of 1 or less goes straight to the template's
    // height.
    if (Y > ground && Y - ground > 2.0f * radius)
        return Y - radius;
    IAIMobileTemplate* mobile = soldierMobileTemplate(&soldier);
    return ground + (mobile ? mobile->getLodHeight() : 0.0f);
}

}  // namespace

int EntryMoveToMediumSoldier::getTargetId() { return BAPSTMoveTo; }

bool EntryMoveToMediumSoldier::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryMoveToMediumSoldier", __LINE__);
    auto* move = statementAs<BAPAMoveTo>(statement, "EntryMoveToMediumSoldier", ok, finished);
    if (!move)
        return true;
    if (Information* soldier = startPlacedSoldierMove(*move, bot, ok, finished))
        stepPlacedSoldier(*move, bot, *soldier, false, ok, finished);
    return true;
}

Information* startPlacedSoldierMove(BAPAMoveTo& move, Bot* bot, bool& ok, bool& finished) {
    Information* soldier = beginSoldierMove(move.getBreakCondition(), bot, SNObject, ok, finished);
    if (!soldier)
        return nullptr;
    sleepSoldierPhysics(soldier);
    // A bot without player input is still placed; there are just no controls to release.
    if (quor::tal2::io::PlayerInput* input = bot->getPlayerInput())
        infanteryResetControls(*input, true, false, false);
    return soldier;
}

void stepPlacedSoldier(BAPAMoveTo& move, Bot* bot, Information& soldier, bool followingObject, bool& ok,
    bool& finished) {
    AIObject& object = *soldier.getObject();
    Pos3 Q = object.getPosition();
    const Pos2 P(Q.x, Q.z);
    // The update has to precede the read, as the second point is taken from the updated move.
    move.update(bot, 0);
    bool valid = false;
    const Pos2* point = move.getSecondPoint(valid);
    ok = valid && point;
    if (!ok) {
        finished = true;
        return;
    }
    const Vec2 d = *point - P;
    const float dist = d.getMagnitude();
    // Close enough to the point, the soldier is not placed this tick and ok stays true. When
    // following an object, finished is false here even at the end of the path.
    if (dist < move.getMaxPointRemovalDistance()) {
        finished = !followingObject && bot->reachedEndOfPath();
        return;
    }
    bot->requestSoldierPose(soldierMovePose(move, bot, &soldier));

    // The step uses the pose the soldier has now, not the one just requested.
    const int pose = object.getSoldierPose();
    const float dt = aiTimer ? aiTimer->getTimeIncrease() : 0.0f;
    const float step = dt * soldierMaxSpeed(&soldier) * poseSpeedFactor(pose);
    Mat4 placed = object.getTransformation();
    const Vec3 forward = placed.at(2);
    // Level, so that a soldier who lay on a slope stands upright again.
    const Vec3 levelForward(forward.x, 0.0f, forward.z);
    Vec3 heading(d.x, 0.0f, d.y);
    // With a step of 1, a point 0.7 away is stepped onto exactly. A point 0.3 away is stepped onto
    // only when following; otherwise the soldier goes half a metre along its old facing. A point 4
    // away brings it 1 nearer, so it does not overshoot.
    if (dist < step && (followingObject || dist > 0.5f)) {
        Q.x += d.x;
        Q.z += d.y;
    } else if (dist < step) {
        Q.x += 0.5f * forward.x;
        Q.z += 0.5f * forward.z;
        heading = levelForward;
    } else if (dist > 0.0f) {
        Q.x += step * d.x / dist;
        Q.z += step * d.y / dist;
    }
    // On the point itself no way is the way ahead: keep facing as before.
    if (heading.normalize() != 0) {
        heading = levelForward;
        heading.normalize();
    }

    Vec3 normal;
    Q.y = placedSoldierHeight(bot, soldier, Q, normal);
    // Right is the level heading turned a quarter: heading (0, 0, 1) gives right (1, 0, 0).
    Vec3 up(0.0f, 1.0f, 0.0f), right(heading.z, 0.0f, -heading.x), ahead = heading;
    // A lying soldier is lowered by half a metre and takes the ground normal as up. Right and
    // ahead are rebuilt by cross products in this order so that the three axes stay perpendicular;
    // on level ground they equal the upright ones.
    if (pose == SPLying) {
        Q.y -= 0.5f;
        up = normal;
        right.cross(normal, heading);
        right.normalize();
        ahead.cross(right, normal);
        ahead.normalize();
    }
    placed.at(0) = right;
    placed.at(1) = up;
    placed.at(2) = ahead;
    placed.at(3) = Q;
    object.setTransformation(placed, bot->getSide());
    move.setStatus(0);
}

}  // namespace quor::gw::ai
