#pragma once
// The flow statements: if (a branch chosen by a condition, tested again only once the branch finished
// unless retest is set), wait (for a condition), while (a body repeated while a condition holds, an
// iteration cut short only when finish body first is off) and plan end (ends the plan by its end kind).
// Children run through the bot's interpreter; every execute returns true.
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPFlowControl : public BAPStatement {
public:
    using BAPStatement::BAPStatement;
};

class BAPFlowCIf : public BAPFlowControl {
public:
    static constexpr BAPStatementType miId = BAPSTIf;

    // Either branch may be null.
    BAPFlowCIf(BAPCondition* condition, BAPStatement* thenStatement, BAPStatement* elseStatement, int behaviourId,
        bool retest);
    ~BAPFlowCIf() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    std::uint64_t getControls() override;
    BAPStatementType getId() override { return miId; }
    bool hasDefault() override { return true; }
    void debug(BotScriptDebugger::DebugLevel level, std::string& text) override;

    BAPCondition* getCondition() const { return mCondition; }
    BAPStatement* getTrueStatement() const { return mThen; }
    BAPStatement* getFalseStatement() const { return mElse; }
    // Null while no branch runs.
    BAPStatement* getActiveStatement() const { return mActive; }

    TARVOS_AI_POOLED;

private:
    BAPCondition* mCondition;
    BAPStatement* mThen;
    BAPStatement* mElse;
    BAPStatement* mActive = nullptr;
    bool mRetest;
};

class BAPFlowCWait : public BAPFlowControl {
public:
    static constexpr BAPStatementType miId = BAPSTWait;

    BAPFlowCWait(BAPCondition* condition, int behaviourId);
    ~BAPFlowCWait() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    std::uint64_t getControls() override { return 0; }
    BAPStatementType getId() override { return miId; }
    bool hasDefault() override { return true; }

    TARVOS_AI_POOLED;

private:
    BAPCondition* mCondition;
};

class BAPFlowCWhile : public BAPFlowControl {
public:
    static constexpr BAPStatementType miId = BAPSTWhile;

    BAPFlowCWhile(BAPCondition* condition, BAPStatement* body, int behaviourId)
        : BAPFlowCWhile(condition, body, true, behaviourId) {}
    BAPFlowCWhile(BAPCondition* condition, BAPStatement* body, bool finishBodyFirst, int behaviourId);
    ~BAPFlowCWhile() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    std::uint64_t getControls() override;
    BAPStatementType getId() override { return miId; }
    bool hasDefault() override { return true; }

    BAPCondition* getCondition() const { return mCondition; }
    BAPStatement* getLoopStatement() const { return mBody; }

    TARVOS_AI_POOLED;

private:
    BAPCondition* mCondition;
    BAPStatement* mBody;
    bool mAtIterationStart = true;
    bool mFinishBodyFirst;
};

class BAPFlowCEnd : public BAPFlowControl {
public:
    enum EndType : int { FailWhenTrue = 0, FinishWhenTrue = 1, FinishWhenFalse = 2 };

    // The condition may be null.
    BAPFlowCEnd(int behaviourId, EndType endKind, BAPCondition* condition);
    ~BAPFlowCEnd() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    std::uint64_t getControls() override { return 0; }
    BAPStatementType getId() override { return BAPSTPlanEnd; }
    bool hasDefault() override { return true; }

    TARVOS_AI_POOLED;

private:
    BAPCondition* mCondition;
    EndType mEndKind;
};

}  // namespace quor::gw::ai
