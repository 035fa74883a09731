#pragma once
// Turns the bot's vehicle towards a direction or an object until the angle to it is within the tolerance;
// its break condition ends it. Only tanks have a turn entry, so other vehicles fail at once.
#include "core/Vector.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPATurn : public BAPAction {
public:
    // Takes the break condition as its own.
    BAPATurn(float angleTolerance, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId);
    ~BAPATurn() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTTurn; }
    bool hasDefault() override { return false; }
    // The world direction to turn to, not necessarily of unit length; valid false when there is none.
    virtual quor::tal2::Vec3 getDirection(bool& valid) = 0;

    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    float getAngleTolerance() const { return mAngleTolerance; }

    // Written by the tank turn entry.
    float turnState[2] = {0.0f, 0.0f};
    float lastSpeed = 0.0f;
    quor::tal2::Vec3 lastForward{0.0f, 0.0f, 0.0f};

private:
    BAPCondition* mBreakCondition;
    float mAngleTolerance;
};

class BAPATurnTowardsDirection : public BAPATurn {
public:
    BAPATurnTowardsDirection(const quor::tal2::Vec3& direction, float angleTolerance, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId)
        : BAPATurn(angleTolerance, breakCondition, controls, behaviourId), mDirection(direction) {}

    quor::tal2::Vec3 getDirection(bool& valid) override {
        valid = true;
        return mDirection;
    }

    TARVOS_AI_POOLED;

private:
    quor::tal2::Vec3 mDirection;
};

class BAPATurnTowardsObject : public BAPATurn {
public:
    // Makes sure the primary objects of the bot's vehicle and of the target hold records for the bot's side.
    BAPATurnTowardsObject(Bot* bot, unsigned int target, float angleTolerance, BAPCondition* breakCondition,
        std::uint64_t controls, int behaviourId);

    // From the bot's vehicle to the target; (1, 0, 0) and invalid when either record is gone.
    quor::tal2::Vec3 getDirection(bool& valid) override;

    unsigned int getTarget() const { return mTarget; }

    TARVOS_AI_POOLED;

private:
    Bot* mBot;
    unsigned int mTarget;
};

}  // namespace quor::gw::ai
