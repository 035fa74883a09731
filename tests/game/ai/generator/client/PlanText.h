#pragma once
// A generator's plan as golden text: "no plan", or the root's info type when it is a wrapper ("wrapper 6")
// and then each printed line indented by two blanks per depth; and whether every statement of a tree
// carries the behaviour id.
#include "game/ai/generator/PlanParts.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPStatement.h"
#include "tests/game/ai/plan/client/PrintedPlan.h"

#include <string>

namespace tarvos::test {

inline std::string planText(quor::gw::ai::BotScript* root, quor::gw::ai::Bot* bot) {
    if (!root)
        return "no plan";
    const Printed lines = printed(quor::gw::ai::PrettyPrinter(dynamic_cast<quor::gw::ai::BAPStatement*>(root), bot));
    const int type = quor::gw::ai::rootInfoType(root);
    std::string out = type >= 0 ? "wrapper " + std::to_string(type) + "\n" : "";
    for (std::size_t i = 0; i < lines.lines.size(); ++i)
        out += std::string(2 * static_cast<std::size_t>(lines.depths[i]), ' ') + lines.lines[i] + "\n";
    return out;
}

// Below wrappers, combiners, loops and both branches of an if.
inline bool allOfBehaviour(quor::gw::ai::BAPStatement* node, int behaviourId) {
    using namespace quor::gw::ai;
    if (!node)
        return true;
    if (node->getBehaviourId() != behaviourId)
        return false;
    if (auto* loop = dynamic_cast<BAPFlowCWhile*>(node))
        return allOfBehaviour(loop->getLoopStatement(), behaviourId);
    if (auto* choice = dynamic_cast<BAPFlowCIf*>(node))
        return allOfBehaviour(choice->getTrueStatement(), behaviourId) &&
               allOfBehaviour(choice->getFalseStatement(), behaviourId);
    if (auto* combiner = dynamic_cast<BAPCombiner*>(node)) {
        for (BAPStatement* child : combiner->getStatements())
            if (!allOfBehaviour(child, behaviourId))
                return false;
        return true;
    }
    return allOfBehaviour(node->getWrappedStatement(), behaviourId);
}

}  // namespace tarvos::test
