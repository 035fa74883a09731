// Plan nodes: a deleted root takes its whole tree with it (the statement counters come back), owners
// become their nodes' parents, the two constant conditions, and the class pools: freed nodes come back
// first, earliest freed first, while a further derived class lives on the heap.
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "tests/game/ai/plan/PlanTest.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test::plan {
namespace {

TEST(PlanStatements, DeletingTheRootDeletesTheWholeTreeAndItsConditions) {
    std::vector<std::string> log;
    const int liveBefore = BAPStatement::news - BAPStatement::destroys;
    auto* leaf = new ScriptedStatement("leaf", log);
    auto* inner = new BAPFlowCWhile(new BAPConTrue(), leaf, 4);
    auto* condition = new SwitchCondition();
    auto* branch = new BAPFlowCIf(condition, inner, new BAPFlowCWait(new BAPConFalse(), 4), 4, false);
    auto* parallel = new BAPCombinerParallel(4);
    parallel->addStatement(new BAPFlowCEnd(4, BAPFlowCEnd::FailWhenTrue, nullptr));
    auto* root = new BAPCombinerSerial({branch, parallel}, 4);
    EXPECT_EQ(BAPStatement::news - BAPStatement::destroys, liveBefore + 7);
    EXPECT_EQ(leaf->getParent(), inner);
    EXPECT_EQ(inner->getParent(), branch);
    EXPECT_EQ(condition->getParent(), branch);
    EXPECT_EQ(branch->getParent(), root);
    EXPECT_EQ(parallel->getParent(), root);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getBehaviourId(), 4);
    std::string text;
    leaf->debug(BotScriptDebugger::Level2, text);
    EXPECT_EQ(text, "Standard debug.");
    delete root;
    EXPECT_EQ(BAPStatement::news - BAPStatement::destroys, liveBefore);
}

TEST(PlanStatements, TheConstantConditions) {
    BAPConTrue yes;
    BAPConFalse no;
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(yes.evaluate(nullptr));
        EXPECT_FALSE(no.evaluate(nullptr));
    }
    EXPECT_EQ(yes.getConditionType(), 35);
    EXPECT_EQ(no.getConditionType(), 6);
    EXPECT_EQ(yes.getParent(), nullptr);
}

TEST(PlanStatements, ClassPoolsHandFreedNodesOutFirstEarliestFreedFirst) {
    ScopedSlot<bool> pooled(MemoryPool::s_fromHeap, false);
    std::vector<std::string> log;
    auto* first = new BAPCombinerSerial(1);
    auto* second = new BAPCombinerSerial(1);
    const void* firstBlock = first;
    const void* secondBlock = second;
    delete first;
    delete second;
    std::vector<BAPCombinerSerial*> taken;
    expectFreedBlocksComeBackInOrder<BAPCombinerSerial>(
        firstBlock, secondBlock, [] { return new BAPCombinerSerial(1); }, taken);
    for (auto* node : taken)
        delete node;
}

// Larger than its pool's blocks, so it inherits the allocation operators but not the pool.
struct WiderTrue : BAPConTrue {
    double extra[4] = {};
};

TEST(PlanStatements, AFurtherDerivedClassLivesOnTheHeap) {
    ScopedSlot<bool> pooled(MemoryPool::s_fromHeap, false);
    auto* warm = new BAPConTrue();  // the pool has a chunk from here on
    const int chunks = BAPConTrue::s_pool.getChunkCount();
    auto* first = new BAPConTrue();
    auto* second = new BAPConTrue();
    const void* firstBlock = first;
    const void* secondBlock = second;
    delete first;
    BAPCondition* wide = new WiderTrue();
    delete wide;  // back to the heap, not onto the pool's free list
    delete second;
    std::vector<BAPConTrue*> taken;
    expectFreedBlocksComeBackInOrder<BAPConTrue>(
        firstBlock, secondBlock, [] { return new BAPConTrue(); }, taken);
    EXPECT_EQ(BAPConTrue::s_pool.getChunkCount(), chunks);
    for (auto* node : taken)
        delete node;
    delete warm;
}

}  // namespace
}  // namespace tarvos::test::plan
