/*
 * Combines owned conditions into and, or and not. Everything enters through take, which sets the
 * parent, and leaves through deleteConditions, which the concrete destructors call.
 */
#include "game/ai/plan/BAPBoleanOp.h"

namespace quor::gw::ai {

constinit MemoryPool BAPConAnd::s_pool(sizeof(BAPConAnd), 10);
constinit MemoryPool BAPConOr::s_pool(sizeof(BAPConOr), 10);
constinit MemoryPool BAPConNot::s_pool(sizeof(BAPConNot), 10);

void BAPBoleanOp::take(BAPCondition* condition) {
    // A null is dropped here, so the evaluate loops can call every entry without a check.
    if (!condition)
        return;
    condition->setParent(this);
    mConditions.push_back(condition);
}

void BAPBoleanOp::deleteConditions() {
    for (BAPCondition* condition : mConditions)
        delete condition;
    mConditions.clear();
}

bool BAPConAnd::evaluate(Bot* bot) {
    // Conditions after the first false one are not evaluated, so one that keeps state between
    // calls does not update it then; the order of adding matters.
    for (BAPCondition* condition : mConditions)
        if (!condition->evaluate(bot))
            return false;
    return true;
}

BAPConOr::BAPConOr(const std::list<BAPCondition*>& conditions) {
    for (BAPCondition* condition : conditions)
        take(condition);
}

bool BAPConOr::evaluate(Bot* bot) {
    for (BAPCondition* condition : mConditions)
        if (condition->evaluate(bot))
            return true;
    return false;
}

BAPConNot::BAPConNot(const std::list<BAPCondition*>& conditions) {
    if (!conditions.empty())
        take(conditions.front());
}

void BAPConNot::addCondition(BAPCondition* condition) {
    if (mConditions.empty())
        take(condition);
}

bool BAPConNot::evaluate(Bot* bot) { return mConditions.empty() || !mConditions.front()->evaluate(bot); }

}  // namespace quor::gw::ai
