#pragma once
// Statements that change one setting of the bot and finish at once: the vehicle it shall change into and
// its scouting mark (both hold only for the plan-execution update that ran the statement, since the bot
// clears them at the start of each), and its plan lock (kept until set again or the plan ends).
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPInterruptControl : public BAPStatement {
public:
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    bool hasDefault() override { return true; }

protected:
    virtual void interrupt(Bot& bot) = 0;
};

class BAPICChangeVehicle : public BAPInterruptControl {
public:
    explicit BAPICChangeVehicle(unsigned int target) : mTarget(target) {}
    BAPStatementType getId() override { return BAPSTICChangeVehicle; }
    unsigned int getTarget() const { return mTarget; }
    TARVOS_AI_POOLED;

protected:
    void interrupt(Bot& bot) override;

private:
    unsigned int mTarget;
};

class BAPICScout : public BAPInterruptControl {
public:
    BAPStatementType getId() override { return BAPSTICScout; }
    TARVOS_AI_POOLED;

protected:
    void interrupt(Bot& bot) override;
};

class BAPICTurnLock : public BAPInterruptControl {
public:
    explicit BAPICTurnLock(bool lock) : mLock(lock) {}
    BAPStatementType getId() override { return BAPSTICTurnLock; }
    bool getLock() const { return mLock; }
    TARVOS_AI_POOLED;

protected:
    void interrupt(Bot& bot) override;

private:
    bool mLock;
};

}  // namespace quor::gw::ai
