/*
 * Places three tabstops at known spots and checks where the focus actions leave the pointer. run
 * gives an action one button press, and the result is read from the system's pointer, which starts
 * at (5, 5), away from the tabstops. The nodes are members of the fixture, so TearDown takes them
 * out of the system and unlinks them before they are destroyed.
 */
#include <cmath>
#include <limits>

#include "menu/FocusAction.h"
#include "menu/Tabstop.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Three tabstops A, B, C in walk order, each in a transform of its own: centres (20, 20), (60, 20), (100, 20)
// from the System's clip rectangle; B is a variable tabstop whose variable is 0 (disabled).
class FocusActions : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        Node* previous = nullptr;
        for (int i = 0; i < 3; ++i) {
            // Window 1 starts at 10 + 40 = 50 and its centre is expected at 60, so a tabstop's
            // centre lies 10 in from its window.
            windows[i].position() = {10.0f + 40.0f * static_cast<float>(i), 10};
            // Slot 1 holds the tabstop below a window and slot 0 the next window.
            windows[i].setNextNode(1, i == 1 ? static_cast<Node*>(&b) : &plain[i]);
            if (previous)
                previous->setNextNode(0, &windows[i]);
            previous = &windows[i];
        }
        b.variable = &off;
        system.firstNode() = &windows[0];
        system.pointerPosition() = {5, 5};
    }
    void TearDown() override {
        system.firstNode() = nullptr;
        for (TransformNode& w : windows) {
            w.setNextNode(0, nullptr);
            w.setNextNode(1, nullptr);
        }
        Framework::TearDown();
    }
    bool run(Action& action) {
        EventData e(EVENT_BUTTON_PRESS, 0, 1, 1);
        return action.onEvent(system, system.clipRect(), system.mode(), e);
    }

    TransformNode windows[3];
    TabstopNode plain[3];
    VariableTabstopNode b;
    FloatData off{0};
};

TEST_F(FocusActions, SetFocusMovesThePointerToTheSetCoordinatesOnly) {
    SetFocusAction focus;
    FloatData x(300);
    focus.x = &x;
    // The action answers false although it moves the pointer, so the position is what shows
    // success.
    EXPECT_FALSE(run(focus));
    EXPECT_EQ(system.pointerPosition().x, 300.0f);
    EXPECT_EQ(system.pointerPosition().y, 5.0f);
}

TEST_F(FocusActions, SetTabstopCountsEveryTabstopAndLeavesThePointerWhenNoneHasTheIndex) {
    const Coordinate2 origin = system.clipRect().position;
    SetTabstopAction action;
    FloatData index(1);
    action.tabstopIndex = &index;
    struct Case {
        float index;
        float x, y;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // 2.9 is cut to 2 and finds the third tabstop, while NaN ends at the first. Index 1 finds B,
    // so disabled tabstops count. Out-of-range and infinite values leave the pointer alone.
    for (const Case c : {Case{1, 60, 20}, Case{2.9f, 100, 20}, Case{5, 5, 5}, Case{-1, 5, 5}, Case{inf, 5, 5},
             Case{-inf, 5, 5}, Case{std::nanf(""), 20, 20}}) {
        // An x of 5 marks a row without a tabstop: the pointer stays where it was put, so the clip
        // origin must not be added.
        const bool found = c.x != 5;
        system.pointerPosition() = {5, 5};
        index.set(system, c.index);
        EXPECT_FALSE(run(action));
        EXPECT_EQ(system.pointerPosition().x, c.x + (found ? origin.x : 0)) << c.index;
        EXPECT_EQ(system.pointerPosition().y, c.y + (found ? origin.y : 0)) << c.index;
    }
    action.tabstopIndex = nullptr;  // none: the first
    run(action);
    EXPECT_EQ(system.pointerPosition().x, 20.0f + origin.x);
}

}  // namespace
}  // namespace quor::vyne::test
