#pragma once
// One condition read by several statements of a plan: the primary evaluates its source condition and keeps
// the value in a record that every copy shares; a copy only reads the value kept last (false before the
// first evaluation). The record lives until the last of them goes, in whatever order they go.
#include "game/ai/plan/BAPCondition.h"

#include <cstdint>

namespace quor::gw::ai {

class BAPConSharedCondition : public BAPCondition {
public:
    // The primary: takes the condition as its source and becomes its parent.
    explicit BAPConSharedCondition(BAPCondition* source);
    // A copy: shares the record, without a source or a parent.
    BAPConSharedCondition(const BAPConSharedCondition& other);
    BAPConSharedCondition& operator=(const BAPConSharedCondition&) = delete;
    ~BAPConSharedCondition() override;

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 33; }

    // A copy from the class pool for another statement, which owns it; null (reported) when none can be made.
    BAPConSharedCondition* getNewSharedCondition() const;

    bool isPrimary() const { return mSource != nullptr; }

    TARVOS_AI_POOLED;

private:
    struct SharedState {
        bool lastValue = false;
        std::int32_t count = 1;
    };

    SharedState* mShared;
    BAPCondition* mSource;
};

}  // namespace quor::gw::ai
