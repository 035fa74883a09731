#pragma once
// Straight to the goal, without path finding: always a valid point, arrived within 0.1 of it.
#include "game/ai/plan/BAPAMoveTo.h"

namespace quor::gw::ai {

class BAPAMoveToDirect : public BAPAMoveTo {
public:
    // The bot is not kept.
    BAPAMoveToDirect(Bot* bot, const Pos3& goal, float speed1, float speed2, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId, bool emergencyMove);

    Pos2* getFirstPoint() override { return &mGoalPoint; }
    // The box is the path-finding box around the goal for the bot's vehicle class; without a vehicle class
    // (or a path-finding service) it is left as it was.
    Pos2* getFirstPointAndBox(Pos2& boxA, Pos2& boxB, Bot* bot) override;
    Pos2* getSecondPoint(bool& valid) override;
    float getMaxPointRemovalDistance() const override { return 0.1f; }
    bool getIsEmergencyMove() const override { return mEmergencyMove; }
    bool usesPathfinding() override { return false; }

    TARVOS_AI_POOLED;

private:
    Pos2 mGoalPoint;
    bool mEmergencyMove;
};

}  // namespace quor::gw::ai
