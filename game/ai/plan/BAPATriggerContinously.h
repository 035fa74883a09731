#pragma once
// Holds one player input while its press condition holds and afterwards until its release condition holds
// (at once without one); its break condition ends it. The continuous trigger entry does the pressing.
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPATriggerContinously : public BAPAction {
public:
    // Takes the conditions as its own; the release condition may be null.
    BAPATriggerContinously(int input, BAPCondition* pressCondition, BAPCondition* releaseCondition,
        BAPCondition* breakCondition, std::uint64_t controls, int behaviourId);
    ~BAPATriggerContinously() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTTriggerContinously; }
    bool hasDefault() override { return false; }

    int getInput() const { return mInput; }
    BAPCondition* getPressCondition() const { return mPressCondition; }
    BAPCondition* getReleaseCondition() const { return mReleaseCondition; }
    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    // Written by the continuous trigger entry.
    bool isHeld() const { return mHeld; }
    void setHeld(bool held) { mHeld = held; }

    TARVOS_AI_POOLED;

private:
    int mInput;
    BAPCondition* mPressCondition;
    BAPCondition* mReleaseCondition;
    BAPCondition* mBreakCondition;
    bool mHeld = false;
};

}  // namespace quor::gw::ai
