#pragma once
// Towards the object of an information handle along a found path: not to its centre but to ground the bot's
// vehicle class can stand on within the approach distance of it, or, when the bot is already nearer than the
// near distance, to ground that takes it away. An optional replan condition chooses again on its rising
// edge and, while it holds, each time the bot reaches the end of its path.
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/plan/MovePathPoints.h"

namespace quor::gw::ai {

class Information;

class BAPAMoveToObjectFinding : public BAPAMoveToObject {
public:
    // The cache flag picks the bot's path cache 2, else 3. Takes both conditions as its own (the replan
    // condition may be null). The near distance is the smaller of the minimum and the approach distance.
    BAPAMoveToObjectFinding(Bot* bot, unsigned int handle, float approachDistance, float speed1, float speed2,
        BAPCondition* breakCondition, std::uint64_t controls, int behaviourId, bool cacheFlag,
        BAPCondition* replanCondition, float minDistance);
    ~BAPAMoveToObjectFinding() override;

    // Chooses the goal and starts the path to it; false (the point invalid) when no goal can be had.
    bool initObjectFinding();
    bool update(Bot* bot, int) override;
    // The first point and the box are never set: they stay zero.
    Pos2* getFirstPoint() override { return mPoints.getFirstPoint(); }
    Pos2* getFirstPointAndBox(Pos2& boxA, Pos2& boxB, Bot*) override { return mPoints.getFirstPointAndBox(boxA, boxB); }
    Pos2* getSecondPoint(bool& valid) override {
        valid = mPointValid;
        return mPoints.getSecondPoint();
    }
    float getMaxPointRemovalDistance() const override { return mPoints.getMaxPointRemovalDistance(); }
    bool usesPathfinding() override { return true; }

    float getNearDistance() const { return mNearDistance; }
    BAPCondition* getReplanCondition() const { return mReplanCondition; }

    TARVOS_AI_POOLED;

private:
    bool chooseGoal(Information& own, Information& target, int vehicle);
    bool chooseGoalNear(Information& target, const Pos2& from, int vehicle);
    bool chooseGoalAway(Information& own, const Pos2& from, const Pos2& target, int vehicle);

    MovePathPoints mPoints;
    bool mCacheFlag;
    BAPCondition* mReplanCondition;
    bool mReplanArmed = true;
    float mNearDistance;
};

}  // namespace quor::gw::ai
