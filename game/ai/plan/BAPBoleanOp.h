#pragma once
// The boolean conditions: and, or and not over owned conditions. And and or evaluate in order and stop at the
// first value that decides (an empty and is true, an empty or false); a not holds at most one condition, and
// one that holds none is true.
#include "game/ai/plan/BAPCondition.h"

#include <list>
#include <vector>

namespace quor::gw::ai {

class BAPBoleanOp : public BAPCondition {
public:
    // Takes the condition and becomes its parent, or leaves it with the caller when the kind refuses it.
    virtual void addCondition(BAPCondition* condition) = 0;

    const std::vector<BAPCondition*>& getConditions() const { return mConditions; }

    BAPBoleanOp(const BAPBoleanOp&) = delete;
    BAPBoleanOp& operator=(const BAPBoleanOp&) = delete;
    // Forgets the conditions without deleting them; the concrete kinds delete them first.
    ~BAPBoleanOp() override { mConditions.clear(); }

protected:
    BAPBoleanOp() = default;

    void take(BAPCondition* condition);
    void deleteConditions();

    std::vector<BAPCondition*> mConditions;
};

class BAPConAnd : public BAPBoleanOp {
public:
    BAPConAnd() = default;
    ~BAPConAnd() override { deleteConditions(); }

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 4; }
    void addCondition(BAPCondition* condition) override { take(condition); }

    TARVOS_AI_POOLED;
};

class BAPConOr : public BAPBoleanOp {
public:
    BAPConOr() = default;
    explicit BAPConOr(const std::list<BAPCondition*>& conditions);
    ~BAPConOr() override { deleteConditions(); }

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 30; }
    void addCondition(BAPCondition* condition) override { take(condition); }

    TARVOS_AI_POOLED;
};

class BAPConNot : public BAPBoleanOp {
public:
    BAPConNot() = default;
    explicit BAPConNot(BAPCondition* condition) { addCondition(condition); }
    // Takes the first condition only; the others stay with the caller.
    explicit BAPConNot(const std::list<BAPCondition*>& conditions);
    ~BAPConNot() override { deleteConditions(); }

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 12; }
    // Only while it holds none.
    void addCondition(BAPCondition* condition) override;

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
