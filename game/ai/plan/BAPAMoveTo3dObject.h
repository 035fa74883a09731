#pragma once
// An aircraft's flight towards, or behind, the object of an information handle. The point flown to is where
// the object is believed to be now: its mobile view's position estimate, or its position when it has no
// mobile view. Following another aircraft, the entry matches its speed within followDistance, assuming
// assumedTargetSpeed for a target whose speed it cannot see.
#include "core/Vector.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/FlightMemory.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPAMoveTo3dObject : public BAPAction {
public:
    // Takes the break condition (not null) as its own. The first point starts as the target's position, or
    // the origin when the handle does not resolve.
    BAPAMoveTo3dObject(unsigned int target, float followDistance, float secondValue, float assumedTargetSpeed,
        float heightMargin, BAPCondition* breakCondition, std::uint64_t controls, int behaviourId);
    ~BAPAMoveTo3dObject() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTMoveToObject; }
    bool hasDefault() override { return false; }

    // Refreshed from the target; kept as it was once the handle no longer resolves.
    quor::tal2::Pos3& getFirstPoint();
    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    unsigned int getTarget() const { return mTarget; }
    float getFollowDistance() const { return mFollowDistance; }
    float getSecondValue() const { return mSecondValue; }
    float getAssumedTargetSpeed() const { return mAssumedTargetSpeed; }
    float getHeightMargin() const { return mHeightMargin; }
    bool isTargetMobile() const { return mTargetIsMobile; }
    // Written by the entry after every run.
    float getPreviousSpeed() const { return mPreviousSpeed; }
    void setPreviousSpeed(float speed) { mPreviousSpeed = speed; }
    FlightAxes& getPreviousAxes() { return mPrevious; }
    float getPreviousHeight() const { return mPreviousHeight; }
    void setPreviousHeight(float height) { mPreviousHeight = height; }

    TARVOS_AI_POOLED;

private:
    unsigned int mTarget;
    float mFollowDistance;
    float mSecondValue;
    float mAssumedTargetSpeed;
    BAPCondition* mBreakCondition;
    quor::tal2::Pos3 mFirstPoint{0.0f, 0.0f, 0.0f};
    float mPreviousSpeed = 0.0f;
    float mHeightMargin;
    FlightAxes mPrevious;
    bool mTargetIsMobile = false;
    float mPreviousHeight = 0.0f;
};

}  // namespace quor::gw::ai
