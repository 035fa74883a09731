/*
 * Moves a soldier by writing its transformation directly, one step per tick toward the current
 * cell of the bot's strategic path. The opening steps check the statement, the break condition and
 * the soldier; then the physics is put to sleep, the pose keys are pressed, and the new place and
 * axes are set. The distance to the cell and the step length finally go to
 * passReachedStrategicNode, which moves the path on.
 */
#include "game/ai/entry/EntryMoveToLightSoldier.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/entry/EntryStatement.h"
#include "game/ai/entry/InfanteryControl.h"
#include "game/ai/entry/ManoeuvreDecision.h"
#include "game/ai/entry/ReducedDetailMove.h"
#include "game/ai/entry/SoldierEntrySteps.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/util/PlaneGeometry.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"

#include <list>

namespace quor::gw::ai {

using quor::tal2::Mat4;
using quor::tal2::Pos2;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

namespace {

// Without an environment this gives 0 for any place, so the height correction in execute cancels
// out.
float lightSoldierGround(Bot* bot, float x, float z) {
    float height = 0.0f, radius = 0.0f;
    Vec3 normal(0.0f, 1.0f, 0.0f);
    if (aiEnvironment)
        aiEnvironment->getPathfindingHeightAndNormal(bot, x, z, height, normal, radius);
    return height;
}

float incomingFireCount(Bot* bot) {
    std::list<FireObject*>* fire = aiEnvironment ? aiEnvironment->getIncommingFire(bot) : nullptr;
    return fire ? static_cast<float>(fire->size()) : 0.0f;
}

}  // namespace

int EntryMoveToLightSoldier::getTargetId() { return BAPSTMoveTo; }

bool EntryMoveToLightSoldier::execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) {
    checkpointPassed("EntryMoveToLightSoldier", __LINE__);
    auto* move = statementAs<BAPAMoveTo>(statement, "EntryMoveToLightSoldier", ok, finished);
    if (!move)
        return true;
    Information* soldier = beginSoldierMove(move->getBreakCondition(), bot, SNInput, ok, finished);
    if (!soldier)
        return true;
    sleepSoldierPhysics(soldier);
    // With no path the tick succeeds without moving; finished stays as beginSoldierMove left it.
    if (bot->getStrategicPathLength() == 0) {
        ok = true;
        return true;
    }
    quor::tal2::io::PlayerInput& input = *bot->getPlayerInput();
    AIObject& object = *soldier->getObject();
    Pos3 Q = soldier->getPosition();
    // The starting place is kept apart because Q is changed below while the old ground height is
    // still needed.
    const Pos2 P(Q.x, Q.z);
    const MapPos cell = bot->getStrategicPathCoord(bot->getStrategicPathPosition());
    const Vec2 toGoal = Pos2(static_cast<float>(cell.getX()), static_cast<float>(cell.getZ())) - P;
    const Vec2 d = normalisedXZ(toGoal);

    // The pose held now sets this tick's speed; the wanted pose is only requested through the
    // keys.
    const int pose = object.getSoldierPose();
    const float control = aiEnvironment ? aiEnvironment->getControl(bot) : 0.0f;
    ok = infanteryPose(input, pose, soldierWantedPose(*move, soldier, incomingFireCount(bot), control));

    const float dt = aiTimer ? aiTimer->getTimeIncrease() : 0.0f;
    const float step = dt * soldierMaxSpeed(soldier) * poseSpeedFactor(pose);
    Q.x += step * d.x;
    Q.z += step * d.y;
    // Keeps the clearance above the ground: at height 12 over ground 10, a step onto ground 11
    // gives 13.
    Q.y = Q.y - lightSoldierGround(bot, P.x, P.y) + lightSoldierGround(bot, Q.x, Q.z);

    Mat4 placed = soldier->getTransformation();
    // Up x forward, as every placed unit: the other order would mirror the soldier. On the point itself
    // the axes stay as they were.
    if (d.x != 0.0f || d.y != 0.0f) {
        // The y of d is the world z part. Walking along +z, d is (0, 1), so right becomes (1, 0,
        // 0) and forward (0, 0, 1).
        placed.at(0) = Vec3(d.y, 0.0f, -d.x);
        placed.at(1) = Vec3(0.0f, 1.0f, 0.0f);
        placed.at(2) = Vec3(d.x, 0.0f, d.y);
    }
    placed.at(3) = Q;
    object.setTransformation(placed, bot->getSide());
    move->setStatus(0);
    // The distance was measured before this tick's step, so it is passed together with the step
    // length.
    passReachedStrategicNode(bot, toGoal.getMagnitude(), step);
    return true;
}

}  // namespace quor::gw::ai
