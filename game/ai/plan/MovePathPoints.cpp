/*
 * Turns the bot's path cells into the steering point and answers false or 0 when no bot is set.
 */
#include "game/ai/plan/MovePathPoints.h"

#include "game/ai/api/IBotManager.h"

namespace quor::gw::ai {

bool MovePathPoints::takeNextCell(MapPos& cell) {
    if (!mBot || !mBot->getNewIntermediatePathPos(mPathFlag, cell))
        return false;
    // Cell x and z become the point's two coordinates: x 12, z 40 steers to (12, 40).
    mSecondPoint = quor::tal2::Pos2(static_cast<float>(cell.getX()), static_cast<float>(cell.getZ()));
    return true;
}

quor::tal2::Pos2* MovePathPoints::getFirstPointAndBox(quor::tal2::Pos2& boxA, quor::tal2::Pos2& boxB) {
    boxA = mBox[0];
    boxB = mBox[1];
    return &mFirstPoint;
}

float MovePathPoints::getMaxPointRemovalDistance() const { return mBot ? mBot->getMaxPathPosRemovalDistance() : 0.0f; }

}  // namespace quor::gw::ai
