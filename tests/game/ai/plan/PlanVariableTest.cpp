// Plan variables in a bot's script context and the expressions over them: a counting loop as the plan
// generators build it, the add's 32-bit wrap, the less-than condition's answers, and variable blocks that
// the next plan reuses once the context is cleared.
#include "game/ai/plan/BAPExpression.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SelfRunningTypes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace tarvos::test::plan {
namespace {

// Runs bot plan variables through the expressions and conditions that read and write them. A
// context creates and owns a list of typed variables; an add writes its sum into one of them, and
// a less-than compares two of them, first running the expressions it was given. The loop test
// joins these parts under an interpreter, so what one update stores decides whether the next one
// continues. The other tests call the parts directly with no bot, and the last one clears a
// context to see its memory blocks come back to another.
TEST(PlanVariables, ACountingWhileFinishesInItsFourthUpdateWithTheCounterAtItsLimit) {
    BAPContext context;
    BAPVariable<int>* counter = context.createVariable(0);
    BAPVariable<int>* one = context.createVariable(1);
    BAPVariable<int>* limit = context.createVariable(3);
    auto* below = new BAPConOpLessThan<int>();
    below->firstVariable = counter;
    below->secondVariable = limit;
    BAPFlowCWhile loop(below, new BAPAEvaluate(new BAPOpAdd<int>(counter, counter, one)), 0);

    BAPInterpreter interpreter(31);
    activateSelfRunningTypes(interpreter);
    FakePlanBot bot;
    bot.interpreter = &interpreter;
    bot.context = &context;
    int updates = 0;
    bool ok = true, finished = false;
    // Each update makes one pass of the body: the counter is 0, 1 and 2 when the first three ask,
    // and the fourth finds 3 < 3 false and finishes. The cap of 10 turns a loop that never
    // finishes into a failed count instead of a hang.
    while (!finished && updates < 10) {
        ok = true;
        finished = false;
        interpreter.execute(&loop, &bot, ok, finished);
        ++updates;
    }
    EXPECT_EQ(updates, 4);
    EXPECT_TRUE(ok);
    EXPECT_EQ(counter->value, 3);
    // Still the three made above: building and running the loop adds no variables of its own to
    // the context.
    EXPECT_EQ(context.getVariables().size(), 3u);
    EXPECT_EQ(counter->getContext(), &context);
}

TEST(PlanVariables, AnEvaluateFinishesEveryRunAndTheAddWrapsAtTheLargestInt) {
    BAPContext context;
    BAPVariable<int>* sum = context.createVariable(INT_MAX - 1, "sum");
    BAPVariable<int>* one = context.createVariable(1);
    EXPECT_EQ(sum->getName(), "sum");
    EXPECT_EQ(one->getName(), "");
    // The sum is both result and first operand, so each run continues from the value the last one
    // left.
    auto* add = new BAPOpAdd<int>(sum, sum, one);
    EXPECT_EQ(add->getResultVariable(), sum);
    BAPAEvaluate evaluate(add);
    EXPECT_TRUE(evaluate.hasDefault());
    EXPECT_EQ(evaluate.getId(), BAPSTEvaluate);
    EXPECT_EQ(evaluate.getControls(), 0u);
    EXPECT_EQ(evaluate.getBehaviourId(), BAPStatement::kNoBehaviour);
    // From INT_MAX - 1 the first run reaches INT_MAX, the second wraps to INT_MIN and the third
    // counts on from there.
    const int expected[] = {INT_MAX, INT_MIN, INT_MIN + 1};
    for (int value : expected) {
        // Both flags start false, so the true values checked below must have been written by this
        // call.
        bool ok = false, finished = false;
        EXPECT_TRUE(evaluate.execute(nullptr, ok, finished));
        EXPECT_TRUE(ok && finished);
        EXPECT_EQ(sum->value, value);
    }
    // Into another result, from two others.
    BAPVariable<int>* other = context.createVariable(5);
    BAPOpAdd<int>(other, one, one).evaluate();
    EXPECT_EQ(other->value, 2);
}

template <class T>
bool lessThan(T first, T second) {
    BAPContext context;
    BAPConOpLessThan<T> condition;
    condition.firstVariable = context.createVariable(first);
    condition.secondVariable = context.createVariable(second);
    EXPECT_EQ(condition.getConditionType(), 40);
    return condition.evaluate(nullptr);
}

TEST(PlanVariables, LessThanIsStrictAndFalseForANaN) {
    const float nan = std::nanf("");
    EXPECT_TRUE(lessThan(-3, 2));
    EXPECT_FALSE(lessThan(2, 2));
    EXPECT_FALSE(lessThan(INT_MAX, INT_MIN));
    EXPECT_TRUE(lessThan(1.5f, 2.0f));
    EXPECT_FALSE(lessThan(2.0f, 2.0f));
    // Comparisons with a NaN are false, so a less-than written as the negation of "second <=
    // first" would wrongly answer true here.
    EXPECT_FALSE(lessThan(nan, 2.0f));
    EXPECT_FALSE(lessThan(2.0f, nan));
    EXPECT_FALSE(lessThan(nan, nan));

    // A missing variable makes it false; the expressions (the condition's own) run before the comparison.
    BAPContext context;
    BAPVariable<int>* counter = context.createVariable(0);
    BAPVariable<int>* one = context.createVariable(1);
    BAPVariable<int>* limit = context.createVariable(0);
    BAPConOpLessThan<int> condition;
    // No variables are set yet, so the answer is false, but the add still runs and takes the
    // counter from 0 to 1.
    condition.firstExpression = new BAPOpAdd<int>(counter, counter, one);
    EXPECT_FALSE(condition.evaluate(nullptr));
    EXPECT_EQ(counter->value, 1);
    condition.secondExpression = new BAPOpAdd<int>(limit, one, one);
    condition.firstVariable = counter;
    condition.secondVariable = limit;
    EXPECT_FALSE(condition.evaluate(nullptr));  // 2 < 2
    limit->value = 0;
    counter->value = 0;
    EXPECT_TRUE(condition.evaluate(nullptr));  // 1 < 2, though both held 0 when it was asked
}

TEST(PlanVariables, TheNextPlansVariablesReuseTheBlocksTheClearFreed) {
    // Blocks must come from the pools for this test; the general heap gives no promise about which
    // address it returns next.
    ScopedSlot<bool> pooled(MemoryPool::s_fromHeap, false);
    BAPContext context;
    // Kept as an untyped address because the variable is gone after the clear; it may be compared
    // then, but not read through.
    const void* first = context.createVariable(1);
    context.createVariable(2.0f);  // another type, another pool
    const void* second = context.createVariable(3);
    context.clear();
    EXPECT_TRUE(context.getVariables().empty());
    BAPContext next;
    std::vector<BAPVariable<int>*> taken;
    expectFreedBlocksComeBackInOrder<BAPVariable<int>>(
        first, second, [&] { return next.createVariable(0); }, taken);
    EXPECT_EQ(next.getVariables().size(), taken.size());
}

}  // namespace
}  // namespace tarvos::test::plan
