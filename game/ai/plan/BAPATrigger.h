#pragma once
// Presses one player input for one execution once its press condition holds, then releases it and
// finishes; its break condition ends it. The trigger entry does the pressing; without one it fails.
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPATrigger : public BAPAction {
public:
    // Takes both conditions as its own.
    BAPATrigger(int input, BAPCondition* pressCondition, BAPCondition* breakCondition, std::uint64_t controls,
        int behaviourId);
    ~BAPATrigger() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTTrigger; }
    bool hasDefault() override { return false; }
    void debug(BotScriptDebugger::DebugLevel level, std::string& text) override;

    int getInput() const { return mInput; }
    BAPCondition* getPressCondition() const { return mPressCondition; }
    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    // Written by the trigger entry.
    bool isPressed() const { return mPressed != 0; }
    void setPressed(bool pressed) { mPressed = pressed ? 1 : 0; }

    TARVOS_AI_POOLED;

private:
    int mInput;
    BAPCondition* mPressCondition;
    BAPCondition* mBreakCondition;
    unsigned char mPressed = 0;
};

}  // namespace quor::gw::ai
