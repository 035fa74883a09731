#pragma once
// The nodes of a plan under construction that no statement owns yet. Every node is checked as it is made
// (a missing one is reported and fails the build); a node made around others owns them from then on. When
// the build fails, whatever is still loose is deleted and no missing node is ever linked.
#include "game/ai/path/MemoryPool.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPStatement.h"

#include <vector>

namespace quor::gw::ai {

class BAPCombiner;

class PlanParts {
public:
    PlanParts() = default;
    ~PlanParts();
    PlanParts(const PlanParts&) = delete;
    PlanParts& operator=(const PlanParts&) = delete;

    // A node made on its own; null fails the build.
    template <class Node>
    Node* add(Node* node) {
        if (!checkPointer(node))
            mFailed = true;
        else
            keep(node);
        return node;
    }
    // A node made around parts (conditions, a body) that are its own once it exists; while it is missing they
    // stay loose.
    template <class Node, class... Owned>
    Node* around(Node* node, Owned*... owned) {
        if (node)
            (forget(owned), ...);
        return add(node);
    }
    // The combiner takes the child as its own.
    void append(BAPCombiner* combiner, BAPStatement* child);
    // Whether every node so far was made: a node that takes others is made only then.
    bool failed() const { return mFailed; }
    // The root, its parent link set to the generator, for the caller to own; null when the build failed.
    BotScript* finish(BAPStatement* root, void* generator);

private:
    void keep(BAPStatement* node) { mStatements.push_back(node); }
    void keep(BAPCondition* node) { mConditions.push_back(node); }
    void forget(BAPStatement* node);
    void forget(BAPCondition* node);

    std::vector<BAPStatement*> mStatements;
    std::vector<BAPCondition*> mConditions;
    bool mFailed = false;
};

// The info type of a plan whose root is an info wrapper; -1 for any other root.
int rootInfoType(BotScript* root);

}  // namespace quor::gw::ai
