#pragma once
// Plan nodes for the plan language's tests: a statement that notes its runs and finishes every n-th run (never
// for 0) with the ok it is given, under the type and controls the test gives it; a condition whose value the
// test switches; a check that a class pool hands its freed blocks out again before anything new; and a vector
// made unit as the engine does.
#include "core/Vector.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStatement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test::plan {

using namespace quor::gw::ai;
// Other test sources of a unity batch may see the engine core's pool too.
using quor::gw::ai::MemoryPool;

class ScriptedStatement : public BAPAction {
public:
    ScriptedStatement(std::string name, std::vector<std::string>& log, int finishEvery = 1,
        BAPStatementType type = BAPSTTrigger, std::uint64_t inputs = 0)
        : BAPAction(3), mName(std::move(name)), mLog(log), mFinishEvery(finishEvery), mType(type) {
        controls = inputs;
    }
    bool execute(Bot*, bool& ok, bool& finished) override {
        ++runs;
        mLog.push_back(mName);
        finished = mFinishEvery > 0 && runs % mFinishEvery == 0;
        ok = answersOk;
        return true;
    }
    BAPStatementType getId() override { return mType; }
    bool hasDefault() override { return false; }

    int runs = 0;
    bool answersOk = true;

private:
    std::string mName;
    std::vector<std::string>& mLog;
    int mFinishEvery;
    BAPStatementType mType;
};

struct SwitchCondition : BAPCondition {
    explicit SwitchCondition(bool value = true) : value(value) {}
    bool evaluate(Bot*) override {
        ++evaluations;
        return value;
    }
    int getConditionType() const override { return 99; }
    bool value;
    int evaluations = 0;
};

inline quor::tal2::Vec3 unitOf(quor::tal2::Vec3 v) {
    v.normalize();
    return v;
}

// firstBlock, then secondBlock were given back to Node's pool: it must hand out what it had free before
// them, then firstBlock, then secondBlock, without a new chunk on the way. The nodes made are the caller's.
template <class Node, class Make>
void expectFreedBlocksComeBackInOrder(const void* firstBlock, const void* secondBlock, Make make,
    std::vector<Node*>& taken) {
    MemoryPool& pool = Node::s_pool;
    const int chunks = pool.getChunkCount();
    for (;;) {
        Node* node = make();
        ASSERT_NE(node, nullptr);
        taken.push_back(node);
        ASSERT_NE(static_cast<const void*>(node), secondBlock) << "freed later, handed out earlier";
        ASSERT_EQ(pool.getChunkCount(), chunks) << "a new chunk before a freed block";
        if (static_cast<const void*>(node) == firstBlock)
            break;
    }
    Node* next = make();
    EXPECT_EQ(static_cast<const void*>(next), secondBlock);
    taken.push_back(next);
}

}  // namespace tarvos::test::plan
