/*
 * Builds a tree of nodes from the plan and flattens it on request. print fills in one node and
 * descends through printChild and printIf, handing down depth and activity, so a statement can be
 * active only if its parent is. The three getters walk the same tree in the same order, and update
 * replaces the whole tree, so lists taken on either side of an update need not match.
 */
#include "game/ai/plan/client/PrettyPrinter.h"

#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/util/AIWords.h"

#include <sstream>

namespace quor::gw::ai {

namespace {

std::string typeText(BAPStatement& statement) {
    std::ostringstream text;
    text << statement.getId();
    return text.str();
}

// A pressed trigger whose condition holds gives " Trig StrtT "; without a condition the second
// part is always "StrtF ".
std::string triggerState(bool pressed, BAPCondition* press, Bot* bot) {
    std::string text = pressed ? " Trig " : " NoTr ";
    return text + (press && press->evaluate(bot) ? "StrtT " : "StrtF ");
}

// The node comes before its children, which makes the order pre-order. The callable is passed down
// as an lvalue, so one and the same object sees each node.
template <class Visit>
void visit(const PrettyPrinter::Node* node, Visit&& take) {
    if (!node)
        return;
    take(*node);
    for (const auto& child : node->children)
        visit(child.get(), take);
}

}  // namespace

PrettyPrinter::PrettyPrinter(BAPStatement* root, Bot* bot) : mRoot(root), mBot(bot) { update(); }

PrettyPrinter::~PrettyPrinter() = default;

void PrettyPrinter::update() {
    // The root node exists and counts as active even for a null plan, which then shows as a single
    // empty line.
    mTree = std::make_unique<Node>();
    mTree->statement = mRoot;
    mTree->specialInfo = PSIActive;
    print(*mTree);
}

void PrettyPrinter::printChild(Node& node, BAPStatement* statement, int depth, bool active) {
    auto child = std::make_unique<Node>();
    child->statement = statement;
    child->depth = depth;
    child->specialInfo = active ? PSIActive : PSINone;
    // The reference stays good after the move and after the vector grows, because the node itself
    // lives on the heap and only its owner pointer moves.
    Node& printed = *child;
    node.children.push_back(std::move(child));
    print(printed);
}

// The cast is unchecked: print calls this only after a dynamic_cast has shown the statement to be
// a BAPFlowCIf. For an if at depth 2 the lines are the if at 2, the true branch at 3, the else
// label at 2 and the false branch at 3. A null branch still takes an empty line.
void PrettyPrinter::printIf(Node& node) {
    auto& branch = static_cast<BAPFlowCIf&>(*node.statement);
    const bool active = node.specialInfo == PSIActive;
    BAPStatement* running = branch.getActiveStatement();
    BAPStatement* thenStatement = branch.getTrueStatement();
    BAPStatement* elseStatement = branch.getFalseStatement();
    node.line += "(If)";
    const std::string elseLine = typeText(branch) + "(Else)";
    // Testing running first keeps a null branch from matching a null active statement and showing
    // as active.
    printChild(node, thenStatement, node.depth + 1, active && running && running == thenStatement);
    auto label = std::make_unique<Node>();
    label->line = elseLine;
    label->depth = node.depth;
    node.children.push_back(std::move(label));
    printChild(node, elseStatement, node.depth + 1, active && running && running == elseStatement);
}

void PrettyPrinter::print(Node& node) {
    // An info wrapper has no line of its own: its sub-plan stands in its place.
    while (node.statement && node.statement->getId() == BAPSTInfoWrapper)
        node.statement = node.statement->getWrappedStatement();
    if (!node.statement)
        return;
    BAPStatement& statement = *node.statement;
    const bool active = node.specialInfo == PSIActive;
    node.line = typeText(statement);
    if (auto* parallel = dynamic_cast<BAPCombinerParallel*>(&statement)) {
        const std::vector<BAPStatement*> children = parallel->getStatements();
        const std::vector<bool>& finished = parallel->getIsFinished();
        // A child past the end of the finished list counts as unfinished: with flags true, false
        // and three children of an active node, the second and third are active.
        for (std::size_t i = 0; i < children.size(); ++i)
            printChild(node, children[i], node.depth + 1, active && !(i < finished.size() && finished[i]));
    } else if (auto* serial = dynamic_cast<BAPCombinerSerial*>(&statement)) {
        const std::vector<BAPStatement*> children = serial->getStatements();
        BAPStatement* current = serial->getCurrentStatement();
        for (BAPStatement* child : children)
            printChild(node, child, node.depth + 1, active && child == current);
    } else if (dynamic_cast<BAPFlowCIf*>(&statement)) {
        printIf(node);
    } else if (auto* loop = dynamic_cast<BAPFlowCWhile*>(&statement)) {
        // The body takes over the loop's activity as it is; the loop's condition gets no line.
        printChild(node, loop->getLoopStatement(), node.depth + 1, active);
    } else if (auto* trigger = dynamic_cast<BAPATrigger*>(&statement)) {
        node.line += triggerState(trigger->isPressed(), trigger->getPressCondition(), mBot);
    } else if (auto* held = dynamic_cast<BAPATriggerContinously*>(&statement)) {
        node.line += triggerState(held->isHeld(), held->getPressCondition(), mBot);
    }
}

void PrettyPrinter::getLineStrings(std::vector<std::string>& lines) const {
    // Nodes without a statement, such as else labels and null branches, are listed too, so one
    // index means the same node in all three lists.
    visit(mTree.get(), [&lines](const Node& node) { lines.push_back(node.line); });
}

void PrettyPrinter::getLineDepths(std::vector<int>& depths) const {
    visit(mTree.get(), [&depths](const Node& node) { depths.push_back(node.depth); });
}

void PrettyPrinter::getLineSpecialInfos(std::vector<PrettySpecialInfo>& infos) const {
    visit(mTree.get(), [&infos](const Node& node) { infos.push_back(node.specialInfo); });
}

}  // namespace quor::gw::ai
