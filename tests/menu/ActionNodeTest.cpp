/*
 * Tests the menu's action nodes, which pass events and update ticks on to an attached action under
 * differing conditions. A recording action stands at the end of the path: a test hands a node an
 * event or a time step, then checks the returned flag and the records that reached the action. The
 * two recorders belong to the fixture, so tests that loop over cases empty them before each case.
 */
#include <algorithm>

#include "menu/Action.h"
#include "menu/ActionNode.h"
#include "menu/Event.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Counts its runs and keeps the records it saw; it consumes what it is given.
class CountingAction : public Action {
public:
    bool onEvent(System&, Rectangle&, Mode&, EventData& event) override {
        seen.push_back(event);
        // Reporting the event as taken lets a test tell from the node's result whether the action
        // was reached.
        return true;
    }
    std::vector<EventData> seen;
};

class ActionNodes : public Framework {
protected:
    bool deliver(Node& node, EventData event) { return node.onEvent(system, system.clipRect(), system.mode(), event); }
    bool update(Node& node, float step) { return node.onUpdate(system, system.mode(), system.clipRect(), step); }
    // The button number travels as the event's float value, which is what value filters compare.
    static EventData press(int button) { return EventData(EVENT_BUTTON_PRESS, 1, static_cast<float>(button), 1); }

    CountingAction main, other;
};

TEST_F(ActionNodes, WithoutAnActionNothingIsTakenAndTheUpdateGoesOn) {
    ActionNode plain;
    EXPECT_FALSE(deliver(plain, press(1)));
    EXPECT_TRUE(update(plain, 0.1f));
    plain.action = &main;
    EXPECT_TRUE(deliver(plain, press(1)));
    EXPECT_TRUE(update(plain, 0.25f));
    // Both calls arrive as records: the press first, then the tick as an update event whose value
    // is the time step.
    ASSERT_EQ(main.seen.size(), 2u);
    EXPECT_EQ(main.seen[1].type, EVENT_UPDATE);
    EXPECT_EQ(main.seen[1].value, 0.25f);
}

TEST_F(ActionNodes, IfElseNeedsItsEventAndPicksTheBranchByTheVariable) {
    AnyKeyEvent pressed;
    FloatData variable;
    const struct {
        bool withEvent, withVariable;
        float value;
        int mainRuns, elseRuns;
    } cases[] = {{false, false, 0, 0, 0}, {true, false, 0, 1, 0}, {true, true, -0.5f, 1, 0}, {true, true, 0, 0, 1}};
    for (const auto& c : cases) {
        IfElseEventActionNode node;
        node.action = &main;
        node.elseAction = &other;
        node.event = c.withEvent ? &pressed : nullptr;
        node.variable = c.withVariable ? &variable : nullptr;
        variable.set(system, c.value);
        main.seen.clear();
        other.seen.clear();
        deliver(node, press(2));
        EXPECT_EQ(static_cast<int>(main.seen.size()), c.mainRuns) << c.withEvent << c.withVariable << c.value;
        EXPECT_EQ(static_cast<int>(other.seen.size()), c.elseRuns) << c.withEvent << c.withVariable << c.value;
    }
    IfElseEventActionNode empty;
    empty.event = &pressed;
    // The event matches here, but with no action to run the press is left untaken.
    EXPECT_FALSE(deliver(empty, press(2)));
}

TEST_F(ActionNodes, TheCullKindsFilterByVariableAndEvent) {
    AnyKeyEvent pressed;
    FloatData variable(1.0f);
    CullVariableActionNode byVariable;
    byVariable.action = &main;
    byVariable.variable = &variable;
    EXPECT_TRUE(update(byVariable, 0.1f));  // its tick runs it too
    EXPECT_EQ(main.seen.size(), 1u);
    variable.set(system, 0.0f);
    EXPECT_FALSE(deliver(byVariable, press(1)));

    CullEventActionNode byEvent;
    byEvent.event = &pressed;
    // A matching event alone takes nothing; the node needs an action as well.
    EXPECT_FALSE(deliver(byEvent, press(1)));
    byEvent.action = &main;
    EXPECT_TRUE(deliver(byEvent, press(1)));
    EXPECT_FALSE(deliver(byEvent, EventData(EVENT_BUTTON_RELEASE, 1, 1)));
}

// Records whether the variable had been read when its filter was asked.
struct OrderData : public Data {
    float value(System&) override {
        read = true;
        return 1.0f;
    }
    bool read = false;
};
struct OrderEvent : public Event {
    bool onCheck(System&, EventData&) override {
        // Notes the state at the moment of the check, since a later read would hide the order. The
        // data pointer must be set before an event is delivered.
        variableReadFirst = data->read;
        return true;
    }
    OrderData* data = nullptr;
    bool variableReadFirst = false;
};

TEST_F(ActionNodes, BothFiltersReadTheVariableFirst) {
    OrderData variable;
    OrderEvent filter;
    filter.data = &variable;
    CullVariableAndEventActionNode node;
    node.action = &main;
    node.variable = &variable;
    node.event = &filter;
    EXPECT_TRUE(deliver(node, press(1)));
    EXPECT_TRUE(filter.variableReadFirst);
}

TEST_F(ActionNodes, TheTimeoutFiresAtMostOncePerUpdateAndEventsNeverRunIt) {
    const struct {
        float timeout, step;
        std::vector<int> firing;  // the updates (from 1) that run the action in six
    } cases[] = {{30, 10, {3, 6}}, {0, 10, {1, 2, 3, 4, 5, 6}}, {5, 12, {1, 2, 3, 4, 5, 6}}};
    for (const auto& c : cases) {
        TimeoutActionNode node;
        node.action = &main;
        node.timeout = c.timeout;
        main.seen.clear();
        std::vector<int> fired;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_TRUE(update(node, c.step));
            if (main.seen.size() > fired.size())
                fired.push_back(i);
        }
        EXPECT_EQ(fired, c.firing) << c.timeout << " " << c.step;
        EXPECT_FALSE(deliver(node, press(1)));
        // The last record is still the timeout's own, of type none; a press passed through would
        // have replaced it.
        EXPECT_EQ(main.seen.back().type, EVENT_NONE);
    }
}

TEST_F(ActionNodes, TheCullingTimeoutRestartsOnEachMatchingEvent) {
    TypeEvent tick;
    // The node's own tick matches this filter, so the wait restarts with each update and 100 units
    // pass without a run.
    tick.setType(EVENT_UPDATE);
    CullEventTimeoutActionNode never;
    never.action = &main;
    never.event = &tick;
    for (int i = 0; i < 10; ++i)
        update(never, 10.0f);
    EXPECT_TRUE(main.seen.empty());

    AnyKeyEvent pressed;
    CullEventTimeoutActionNode idle;
    idle.action = &main;
    idle.event = &pressed;
    update(idle, 20.0f);
    EXPECT_FALSE(deliver(idle, press(3)));
    // 40 units have passed in all but just 20 since the press, so nothing runs yet; the next 10
    // bring it to 30, which is enough for the default timeout.
    update(idle, 20.0f);
    EXPECT_TRUE(main.seen.empty());
    update(idle, 10.0f);
    EXPECT_EQ(main.seen.size(), 1u);
}

TEST_F(ActionNodes, TheOldCullKindMatchesTypeAndValueAndSaysSoOnEveryLoad) {
    auto* node = new CullActionNode();
    node->eventValue = 5;
    auto* loaded = classCast<CullActionNode>(reload(node));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->eventValue, 5);
    const auto lines = system.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Vyne: DEPRECATED: CullActionNode"), 1);
    loaded->action = &main;
    EXPECT_TRUE(deliver(*loaded, press(5)));
    EXPECT_FALSE(deliver(*loaded, EventData(EVENT_BUTTON_RELEASE, 1, 5)));
    EXPECT_FALSE(deliver(*loaded, press(4)));
    // The fraction is dropped before the comparison: 5.9 counts as 5.
    EXPECT_TRUE(deliver(*loaded, EventData(EVENT_BUTTON_PRESS, 1, 5.9f)));
    // The action is a fixture member, destroyed before the base class's members, so the loaded
    // node must not keep pointing to it.
    loaded->action = nullptr;
}

}  // namespace
}  // namespace quor::vyne::test
