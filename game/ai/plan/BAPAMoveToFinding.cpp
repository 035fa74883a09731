#include "game/ai/plan/BAPAMoveToFinding.h"

#include "game/ai/api/IBotManager.h"

#include <cmath>

namespace quor::gw::ai {

constinit MemoryPool BAPAMoveToFinding::s_pool(sizeof(BAPAMoveToFinding), 10);

BAPAMoveToFinding::BAPAMoveToFinding(Bot* bot, const Pos3& goal, float speed1, float speed2,
    BAPCondition* breakCondition, std::uint64_t controls, int behaviourId, bool cacheFlag, float goalRadius)
    : BAPAMoveTo(goal, speed1, speed2, breakCondition, controls, behaviourId), mBot(bot),
      mGoalRadius(std::fabs(goalRadius)) {
    mPointValid = bot && bot->initPathfinding(goal, cacheFlag ? 0 : 1, goalRadius);
    MapPos cell(0, 0, 0);
    if (mPointValid)
        mPointValid = takeNextPathCell(bot, cell);
}

bool BAPAMoveToFinding::takeNextPathCell(Bot* bot, MapPos& cell) {
    if (!bot->getNewIntermediatePathPos(mPathFlag, cell))
        return false;
    mSecondPoint = Pos2(static_cast<float>(cell.getX()), static_cast<float>(cell.getZ()));
    return true;
}

Pos2* BAPAMoveToFinding::getFirstPointAndBox(Pos2& boxA, Pos2& boxB, Bot*) {
    boxA = mBox[0];
    boxB = mBox[1];
    return &mFirstPoint;
}

Pos2* BAPAMoveToFinding::getSecondPoint(bool& valid) {
    valid = mPointValid;
    return &mSecondPoint;
}

float BAPAMoveToFinding::getMaxPointRemovalDistance() const {
    return mBot ? mBot->getMaxPathPosRemovalDistance() : 0.0f;
}

bool BAPAMoveToFinding::update(Bot* bot, int) {
    if (!bot)
        bot = mBot;
    if (!bot) {
        mPointValid = false;
        return false;
    }
    const bool advanced = bot->updatePath();
    MapPos cell(0, 0, 0);
    mPointValid = bot->getNewIntermediatePathPos(mPathFlag, cell);
    Pos2 point(static_cast<float>(cell.getX()), static_cast<float>(cell.getZ()));
    if (mGoalRadius == 0.0f && bot->reachedEndOfPath()) {
        const Pos2 goal = bot->getCurrDesiredGoalPos();
        if (static_cast<int>(goal.x) == cell.getX() && static_cast<int>(goal.y) == cell.getZ())
            point = goal;
    }
    mSecondPoint = point;
    return advanced;
}

}  // namespace quor::gw::ai
