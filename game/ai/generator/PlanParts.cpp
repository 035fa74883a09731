/*
 * Holds the loose nodes of a plan until a parent or the caller takes them. Taking a node removes
 * it from the loose lists, so the destructor deletes just what nobody took.
 */
#include "game/ai/generator/PlanParts.h"

#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPInfoWrapper.h"

#include <algorithm>

namespace quor::gw::ai {

namespace {

template <class Node>
void erase(std::vector<Node*>& nodes, Node* node) {
    nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
}

}  // namespace

PlanParts::~PlanParts() {
    for (BAPStatement* node : mStatements)
        delete node;
    for (BAPCondition* node : mConditions)
        delete node;
}

void PlanParts::forget(BAPStatement* node) { erase(mStatements, node); }

void PlanParts::forget(BAPCondition* node) { erase(mConditions, node); }

void PlanParts::append(BAPCombiner* combiner, BAPStatement* child) {
    combiner->addStatement(child);
    forget(child);
}

// On failure the root stays in the loose list and goes with the destructor.
BotScript* PlanParts::finish(BAPStatement* root, void* generator) {
    if (mFailed || !root)
        return nullptr;
    // Without this the destructor would delete the plan the caller now owns.
    forget(root);
    root->setParent(generator);
    return root;
}

int rootInfoType(BotScript* root) {
    auto* wrapper = dynamic_cast<BAPInfoWrapper*>(root);
    return wrapper ? wrapper->getInfoType() : -1;
}

}  // namespace quor::gw::ai
