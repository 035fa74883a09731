#pragma once
// The combiners: serial runs its children one after another (a finished last child puts it back to the
// first), parallel runs them side by side in one update, an earlier child winning every player input it
// shares with a later one; in all mode it finishes when every child that ran finished, in any mode when
// one did. They own their children; every execute returns true.
#include "game/ai/plan/BAPStatement.h"

#include <vector>

namespace quor::gw::ai {

class BAPCombiner : public BAPStatement {
public:
    using BAPStatement::BAPStatement;

    // Appends the child and takes it as its own.
    virtual void addStatement(BAPStatement* child) = 0;

    const std::vector<BAPStatement*>& getStatements() const { return mChildren; }

protected:
    // Deletes the children in their order.
    void deleteChildren();

    std::vector<BAPStatement*> mChildren;
    std::size_t mPosition = 0;  // serial: the current child
    bool mAllMode = true;
};

class BAPCombinerSerial : public BAPCombiner {
public:
    explicit BAPCombinerSerial(int behaviourId);
    BAPCombinerSerial(const std::vector<BAPStatement*>& children, int behaviourId);
    ~BAPCombinerSerial() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    // The current child's; 0 without children.
    std::uint64_t getControls() override;
    BAPStatementType getId() override { return BAPSTSerial; }
    bool hasDefault() override { return true; }
    void addStatement(BAPStatement* child) override;

    // Null without children.
    BAPStatement* getCurrentStatement() const;

    TARVOS_AI_POOLED;
};

class BAPCombinerParallel : public BAPCombiner {
public:
    // All mode.
    explicit BAPCombinerParallel(int behaviourId) : BAPCombinerParallel(behaviourId, true) {}
    BAPCombinerParallel(int behaviourId, bool allMode);
    ~BAPCombinerParallel() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTParallel; }
    bool hasDefault() override { return true; }
    // Adds the child's controls of this moment to the combiner's.
    void addStatement(BAPStatement* child) override;

    // Per child, what it reported as finished when it last ran.
    const std::vector<bool>& getIsFinished() const { return mFinished; }

    TARVOS_AI_POOLED;

private:
    std::vector<bool> mFinished;
};

}  // namespace quor::gw::ai
