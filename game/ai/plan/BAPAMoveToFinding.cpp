/*
 * Starts a path search on construction and then follows it one step per update, storing each cell
 * in the path points for the getters to hand out.
 */
#include "game/ai/plan/BAPAMoveToFinding.h"

#include "game/ai/api/IBotManager.h"

#include <cmath>

namespace quor::gw::ai {

constinit MemoryPool BAPAMoveToFinding::s_pool(sizeof(BAPAMoveToFinding), 10);

BAPAMoveToFinding::BAPAMoveToFinding(Bot* bot, const Pos3& goal, float speed1, float speed2,
    BAPCondition* breakCondition, std::uint64_t controls, int behaviourId, bool cacheFlag, float goalRadius)
    : BAPAMoveTo(goal, speed1, speed2, breakCondition, controls, behaviourId), mPoints(bot),
      mGoalRadius(std::fabs(goalRadius)) {
    MapPos cell(0, 0, 0);
    // The order matters: a cell can be taken only after the search has been started.
    mPointValid = bot && bot->initPathfinding(goal, cacheFlag ? 0 : 1, goalRadius) && mPoints.takeNextCell(cell);
}

bool BAPAMoveToFinding::update(Bot* bot, int) {
    // A null bot means the one from the last call is used again.
    if (bot)
        mPoints.setBot(bot);
    bot = mPoints.getBot();
    if (!bot) {
        mPointValid = false;
        return false;
    }
    const bool advanced = bot->updatePath();
    MapPos cell(0, 0, 0);
    mPointValid = mPoints.takeNextCell(cell);
    if (mPointValid && mGoalRadius == 0.0f && bot->reachedEndOfPath()) {
        const Pos2 goal = bot->getCurrDesiredGoalPos();
        // Both coordinates are cut to whole cells: a goal at (12.7, 30.2) matches cell (12, 30),
        // and the second point then becomes the exact goal.
        if (static_cast<int>(goal.x) == cell.getX() && static_cast<int>(goal.y) == cell.getZ())
            mPoints.setSecondPoint(goal);
    }
    return advanced;
}

}  // namespace quor::gw::ai
