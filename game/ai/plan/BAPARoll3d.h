#pragma once
// An aircraft's roll manoeuvre, holding what the aircraft looked like when it began: its horizontal facing,
// its up axis and its clearance along its flight path. No entry flies it, so when it runs it fails (not
// carried out, finished).
#include "core/Vector.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPARoll3d : public BAPAction {
public:
    // Takes the break condition (not null) as its own; the float before the behaviour id is not kept. Without
    // an aircraft that resolves the facing is (1, 0, 0), the up axis (0, 1, 0) and the clearance 0, and
    // without its mobile view the clearance is 0.
    BAPARoll3d(Bot* bot, int rollMode, float firstValue, float secondValue, BAPCondition* breakCondition,
        std::uint64_t controls, float unused, int behaviourId);
    ~BAPARoll3d() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTRoll3d; }
    bool hasDefault() override { return false; }

    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    int getRollMode() const { return mRollMode; }
    float getFirstValue() const { return mFirstValue; }
    float getSecondValue() const { return mSecondValue; }
    float getStartClearance() const { return mStartClearance; }
    const quor::tal2::Vec3& getStartFacing() const { return mStartFacing; }
    const quor::tal2::Vec3& getStartUp() const { return mStartUp; }

    TARVOS_AI_POOLED;

private:
    float mSecondValue;
    float mFirstValue;
    int mRollMode;
    float mStartClearance = 0.0f;
    quor::tal2::Vec3 mStartFacing{1.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 mStartUp{0.0f, 1.0f, 0.0f};
    quor::tal2::Vec3 mCurrentUp{0.0f, 1.0f, 0.0f};
    float mState = 0.0f;
    BAPCondition* mBreakCondition;
};

}  // namespace quor::gw::ai
