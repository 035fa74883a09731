/*
 * Frees the variables of a plan context and carries out the integer add and the evaluate
 * statement.
 */
#include "game/ai/plan/BAPExpression.h"
#include "game/ai/plan/BAPVariable.h"

namespace quor::gw::ai {

// Expressions hold plain pointers, so none that uses one of these variables may be evaluated
// afterwards.
void BAPContext::clear() {
    for (BotScriptVariable* variable : mVariables)
        delete variable;
    mVariables.clear();
}

constinit MemoryPool BAPOpAdd<int>::s_pool(sizeof(BAPOpAdd<int>), 64);

void BAPOpAdd<int>::evaluate() {
    // A missing operand leaves the result unchanged. At the limit, 2147483647 + 1 gives
    // -2147483648.
    if (!mResult || !mFirst || !mSecond)
        return;
    // Two's-complement wrap without signed overflow.
    mResult->value =
        static_cast<int>(static_cast<unsigned int>(mFirst->value) + static_cast<unsigned int>(mSecond->value));
}

bool BAPAEvaluate::execute(Bot*, bool& ok, bool& finished) {
    if (mExpression)
        mExpression->evaluate();
    ok = true;
    finished = true;
    return true;
}

}  // namespace quor::gw::ai
