/*
 * Steers to one fixed ground point, the goal's x and z, which serves as both first and second
 * point.
 */
#include "game/ai/plan/BAPAMoveToDirect.h"

#include "game/ai/api/IAIPathfinding.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAMoveToDirect::s_pool(sizeof(BAPAMoveToDirect), 10);

BAPAMoveToDirect::BAPAMoveToDirect(Bot*, const Pos3& goal, float speed1, float speed2, BAPCondition* breakCondition,
    std::uint64_t controls, int behaviourId, bool emergencyMove)
    : BAPAMoveTo(goal, speed1, speed2, breakCondition, controls, behaviourId), mGoalPoint(goal.x, goal.z),
      mEmergencyMove(emergencyMove) {
    mPointValid = true;
}

Pos2* BAPAMoveToDirect::getFirstPointAndBox(Pos2& boxA, Pos2& boxB, Bot* bot) {
    int vehicle = -1;
    if (aiPathfinding && vehicleClassOf(bot, vehicle)) {
        Pos2 centre;
        // The goal is passed as both ends, so the box is asked for around a single point; the
        // centre is not used.
        aiPathfinding->getBox(vehicle, mGoalPoint, mGoalPoint, boxA, boxB, centre);
    }
    return &mGoalPoint;
}

Pos2* BAPAMoveToDirect::getSecondPoint(bool& valid) {
    // Reports the flag that the constructor set to true.
    valid = mPointValid;
    return &mGoalPoint;
}

}  // namespace quor::gw::ai
