#pragma once
// Along a path that the bot's path following finds: the point to steer to is the bot's current path cell,
// and at the end of a path with goal radius 0 the exact goal. Making the statement starts the search.
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/plan/MovePathPoints.h"

namespace quor::gw::ai {

class BAPAMoveToFinding : public BAPAMoveTo {
public:
    // The cache flag picks the bot's path cache 0, else 1; the goal radius goes to the path finding with its
    // sign, while its magnitude decides whether the end of the path steers to the exact goal.
    BAPAMoveToFinding(Bot* bot, const Pos3& goal, float speed1, float speed2, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId, bool cacheFlag, float goalRadius);

    // The first point and the box are never set: they stay zero.
    Pos2* getFirstPoint() override { return mPoints.getFirstPoint(); }
    Pos2* getFirstPointAndBox(Pos2& boxA, Pos2& boxB, Bot*) override { return mPoints.getFirstPointAndBox(boxA, boxB); }
    Pos2* getSecondPoint(bool& valid) override {
        valid = mPointValid;
        return mPoints.getSecondPoint();
    }
    float getMaxPointRemovalDistance() const override { return mPoints.getMaxPointRemovalDistance(); }
    bool usesPathfinding() override { return true; }
    // Advances the bot's path by one step and takes its next cell; the bot's updatePath result.
    bool update(Bot* bot, int) override;

    TARVOS_AI_POOLED;

private:
    MovePathPoints mPoints;
    float mGoalRadius;
};

}  // namespace quor::gw::ai
