#pragma once
// A timer that is true once per period of the AI clock's game time. A drift-free timer keeps its schedule
// when evaluated late (and is true again at once when it fell a whole period behind); the other re-arms from
// the moment it fired. One not started at construction counts from its first evaluation.
#include "game/ai/plan/BAPCondition.h"

namespace quor::gw::ai {

class BAPConTime : public BAPCondition {
public:
    BAPConTime(float period, bool driftFree, bool startAtConstruction);

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 34; }
    float getNextTime() const { return mNextTime; }
    float getPeriod() const { return mPeriod; }

    TARVOS_AI_POOLED;

private:
    float mNextTime;
    float mPeriod;
    bool mStarted;
    bool mDriftFree;
};

}  // namespace quor::gw::ai
