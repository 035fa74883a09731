/*
 * Runs the actions that send a path node to a page, push a page or go back, and reads the outcome
 * from the node's destination and stack. An action starts a move and settle finishes it, so the
 * stack test settles after a run before starting the next move.
 */
#include <initializer_list>

#include "menu/NameNode.h"
#include "menu/PathAction.h"
#include "menu/PathNode.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class PathActions : public Framework {
protected:
    void run(Action& action) {
        EventData e(EVENT_BUTTON_PRESS, 0, 1, 1);
        EXPECT_FALSE(action.onEvent(system, system.clipRect(), system.mode(), e));
    }
    // Settles a move: no durations, so one update ends it.
    void settle(PathNode& path) { path.iterateUpdate(system, system.mode(), system.clipRect(), 1.0f); }

    NameNode a{"A"}, b{"B"}, c{"C"};
    RecordingNode plainNode;
    // Declared after the pages, so both path nodes are destroyed before the pages they may point
    // to.
    StackPathNode stack;
    PathNode path;
};

TEST_F(PathActions, SetPathNeedsAPathNodeAndSendsOnlyNameNodes) {
    SetPathAction none(nullptr, &b);
    run(none);
    SetPathAction wrong(&plainNode, &b);
    run(wrong);

    // Gives the path a destination first, so the null found after the next action is a change and
    // not the initial state.
    path.setPath(&a, 0, 0, 0, 0, true);
    SetPathAction notNamed(&path, &plainNode);
    run(notNamed);
    EXPECT_EQ(path.destination(), nullptr);

    RuntimeObject* made = nullptr;
    ASSERT_TRUE(RuntimeObject::create(made, SetPathAction::absoluteClass()));
    auto* byName = static_cast<SetPathAction*>(made);
    EXPECT_EQ(byName->pathNode, nullptr);
    EXPECT_EQ(byName->destination, nullptr);
    byName->pathNode = &path;
    byName->destination = &b;
    run(*byName);
    EXPECT_EQ(path.destination(), &b);
    EXPECT_EQ(path.inPhase().rate, 1.0f);
    EXPECT_EQ(path.outPhase().rate, 1.0f);
    EXPECT_EQ(path.inPhase().waitRate, path.outPhase().waitRate);
    EXPECT_FALSE(path.paintOrder());
    RuntimeObject::destroy(made);
}

TEST_F(PathActions, PushesAndPopsWalkTheStackBack) {
    stack.setPath(&a, 0, 0, 0, 0, true);
    settle(stack);
    PushPathAction aimedAtPlain(&path, &b);
    path.setPath(&a, 0, 0, 0, 0, true);
    run(aimedAtPlain);
    // A push needs a stack node; aimed at a plain path node it changes nothing.
    EXPECT_EQ(path.destination(), &a);

    PushPathAction toB(&stack, &b), toC(&stack, &c);
    PopPathAction back(&stack);
    // The list type is spelled out because the pointers have different types and none could be
    // deduced. Zero times let settle finish a move with one update.
    for (SetPathAction* quick : std::initializer_list<SetPathAction*>{&toB, &toC, &back})
        quick->inTime = quick->outTime = 0;
    run(toB);
    settle(stack);
    run(toC);
    settle(stack);
    // The stack now holds A below B, the pages that were left, so two pops return to B and then A.
    EXPECT_EQ(stack.destination(), &c);
    run(back);
    settle(stack);
    EXPECT_EQ(stack.destination(), &b);
    run(back);
    settle(stack);
    EXPECT_EQ(stack.destination(), &a);
    run(back);  // the stack is empty
    EXPECT_EQ(stack.destination(), &a);
    EXPECT_EQ(stack.stackSize(), 0);
}

}  // namespace
}  // namespace quor::vyne::test
