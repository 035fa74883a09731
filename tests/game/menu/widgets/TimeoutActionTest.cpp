// The time-out action nodes through menu files: their action (a call of the game's function "Test/Tick") runs
// each time the time-out read from a data object has passed, counted by the node or in a data object of its
// own; without their data the update stops before the nodes after them.
#include "game/menu/widgets/GwVariableTimeoutActionNode.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/Event.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/ValueData.h"
#include "tests/game/menu/widgets/WidgetFixture.h"

namespace quor::vyne::test {
namespace {

class TimeoutActions : public WidgetTest {
protected:
    // The function and the two data objects are published before a menu is loaded, so that the
    // menu's references to these paths lead to them. The objects a test makes for the same paths
    // only stand for the reference; the nodes read the published values, such as the time-out of
    // 2.
    TimeoutActions() {
        gw::menu::MenuPublisher publish(system);
        publish.function("Test", "Tick", this, &TimeoutActions::tick);
        timeout = publish.data<FloatData>("Test", "Timeout", 2.0f);
        now = publish.data<FloatData>("Test", "Now", 0.0f);
    }
    bool tick() {
        ++ticks;
        return true;
    }
    // The node with its action, then a probe; loaded.
    template <class T>
    T* load(T* node) {
        // The result is the node of the loaded menu, not the one passed in. The outcome of loading
        // is not checked here, so a test checks the pointer for null before using it.
        auto* call = new CallFunctionAction();
        call->function = menu.named("Test/Tick", new Function());
        node->action = call;
        menu.place(node, 0, 0, 10, 10);
        menu.place(new RecordingNode(), 0, 0, 10, 10);
        menu.loadInto(system);
        return menu.loaded<T>(system, 0);
    }
    // The ticks counted after each of count updates of the step.
    std::vector<int> ticksAfter(int count, float step) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(driver.update(step));
            seen.push_back(ticks);
        }
        return seen;
    }
    Data* named(const char* path) { return menu.named(path, new FloatData()); }

    int ticks = 0;
    // These point to the published objects, which the fixture does not delete. A value set through
    // them is what the loaded node reads at its next update.
    FloatData* timeout = nullptr;
    FloatData* now = nullptr;
    CodeMenu menu;
};

TEST_F(TimeoutActions, TheActionRunsEachTimeTheTimeoutHasPassedReadAnewAtEachUpdate) {
    auto* node = new GwVariableTimeoutActionNode();
    node->timeout = named("Test/Timeout");
    ASSERT_NE(load(node), nullptr);
    // Steps of 0.5 reach 2.0 at the fourth update and counting starts again, so the next tick is
    // the eighth. The ninth leaves 0.5; with the time-out cut to 0.75, the tenth comes to 1.0 and
    // fires.
    EXPECT_EQ(ticksAfter(8, 0.5f), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(ticksAfter(1, 0.5f), (std::vector<int>{2}));
    timeout->set(system, 0.75f);
    EXPECT_EQ(ticksAfter(1, 0.5f), (std::vector<int>{3})) << "a shorter time-out applies at the next update";
}

TEST_F(TimeoutActions, TheSecondKeepsItsTimeInItsDataWhereAMenuCanStartItAgain) {
    auto* node = new GwVariableTimeoutActionNode2();
    node->currentTime = named("Test/Now");
    node->ownTimeout = named("Test/Timeout");
    ASSERT_NE(load(node), nullptr);
    EXPECT_EQ(ticksAfter(3, 0.5f), (std::vector<int>{0, 0, 0}));
    EXPECT_FLOAT_EQ(now->value(system), 1.5f);
    // At 1.5, one more update would reach 2.0 and tick. Written back to 0, the time needs four,
    // and the tick itself leaves it at 0.
    now->set(system, 0.0f);
    EXPECT_EQ(ticksAfter(4, 0.5f), (std::vector<int>{0, 0, 0, 1})) << "counted from 0 again";
    EXPECT_FLOAT_EQ(now->value(system), 0.0f);
}

TEST_F(TimeoutActions, WithoutTheirDataTheUpdateStopsBeforeTheNodesAfterThem) {
    struct Case {
        const char* what;
        // A plain function pointer, to which the lambdas convert because they capture nothing. The
        // menu is a parameter so that the named objects are made through the menu being built.
        Node* (*make)(CodeMenu&);
    };
    const Case cases[] = {
        {"no time-out", [](CodeMenu&) -> Node* { return new GwVariableTimeoutActionNode(); }},
        {"the second without its time-out",
            [](CodeMenu& m) -> Node* {
                auto* n = new GwVariableTimeoutActionNode2();
                n->currentTime = m.named("Test/Now", new FloatData());
                // The inherited time-out is not the second's.
                n->timeout = m.named("Test/Timeout", new FloatData());
                return n;
            }},
        {"the second without its current time",
            [](CodeMenu& m) -> Node* {
                auto* n = new GwVariableTimeoutActionNode2();
                n->ownTimeout = m.named("Test/Timeout", new FloatData());
                return n;
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has a system and a menu of its own, without the objects the fixture has
        // published.
        RecordingSystem shown;
        CodeMenu built;
        built.place(c.make(built), 0, 0, 10, 10);
        built.place(new RecordingNode(), 0, 0, 10, 10);
        // Loading reports false too, yet the nodes exist: the probe is found at index 1, and its
        // count of 0 shows that no update got as far as it.
        EXPECT_FALSE(built.loadInto(shown));
        EXPECT_EQ(MenuDriver(shown).updates(2, 0.5f), std::vector<bool>(2, false));
        auto* probe = built.loaded<RecordingNode>(shown, 1);
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->updates, 0);
    }
}

TEST_F(TimeoutActions, EventsThatReachTheNodesDoNotReachTheirAction) {
    auto* node = load(new GwVariableTimeoutActionNode());
    ASSERT_NE(node, nullptr);
    EventData press(EVENT_BUTTON_PRESS, 1, 1.0f, 1.0f);
    // load has given the node an action, so a tick would show if the press were passed on. The
    // node answers false to both the press and a default event.
    EXPECT_FALSE(node->onEvent(system, system.clipRect(), system.mode(), press));
    EventData none;
    EXPECT_FALSE(node->onEvent(system, system.clipRect(), system.mode(), none));
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace quor::vyne::test
