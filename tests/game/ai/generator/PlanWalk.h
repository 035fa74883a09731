/*
 * Flattens a plan tree into a list of statements, each parent before its children, and filters
 * that list by class, so that a test can find a step without knowing how deep it sits.
 */
#pragma once
// The statements of a plan tree, depth first through wrappers, combiners, loops and branches, and those of one
// kind.
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"

#include <vector>

namespace tarvos::test {

// Appends to the list without clearing it. The casts are independent tests, not a chain, and a
// null child, such as an empty branch, is skipped.
inline void walkPlan(quor::gw::ai::BAPStatement* node, std::vector<quor::gw::ai::BAPStatement*>& out) {
    using namespace quor::gw::ai;
    if (!node)
        return;
    out.push_back(node);
    if (auto* wrapper = dynamic_cast<BAPInfoWrapper*>(node))
        walkPlan(wrapper->getWrappedStatement(), out);
    if (auto* combiner = dynamic_cast<BAPCombiner*>(node))
        for (BAPStatement* child : combiner->getStatements())
            walkPlan(child, out);
    if (auto* loop = dynamic_cast<BAPFlowCWhile*>(node))
        walkPlan(loop->getLoopStatement(), out);
    if (auto* branch = dynamic_cast<BAPFlowCIf*>(node)) {
        walkPlan(branch->getTrueStatement(), out);
        walkPlan(branch->getFalseStatement(), out);
    }
}

// A null root gives an empty list; matches keep the order of the walk.
template <class T>
std::vector<T*> all(quor::gw::ai::BotScript* root) {
    std::vector<quor::gw::ai::BAPStatement*> nodes;
    walkPlan(dynamic_cast<quor::gw::ai::BAPStatement*>(root), nodes);
    std::vector<T*> found;
    for (quor::gw::ai::BAPStatement* node : nodes)
        if (auto* typed = dynamic_cast<T*>(node))
            found.push_back(typed);
    return found;
}

}  // namespace tarvos::test
