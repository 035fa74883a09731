#pragma once
// Makes the bot attend to its surroundings until its sense condition holds; its break condition ends it.
// The sense entry does the work.
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPASense : public BAPAction {
public:
    // Takes both conditions as its own.
    BAPASense(BAPCondition* senseCondition, BAPCondition* breakCondition, int behaviourId);
    ~BAPASense() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    std::uint64_t getControls() override { return 0; }
    BAPStatementType getId() override { return BAPSTSense; }
    bool hasDefault() override { return false; }

    BAPCondition* getSenseCondition() const { return mSenseCondition; }
    BAPCondition* getBreakCondition() const { return mBreakCondition; }

    TARVOS_AI_POOLED;

private:
    BAPCondition* mSenseCondition;
    BAPCondition* mBreakCondition;
};

}  // namespace quor::gw::ai
