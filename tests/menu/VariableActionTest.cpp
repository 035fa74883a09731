/*
 * Runs the actions that write variables directly, without a node tree, and reads the target data
 * afterwards. The fixture offers a target and a source, sends an action one event at a time and
 * checks that onEvent returns false. The copying, toggling and modifying actions work on the
 * default button press, while the soft and sine actions need update events that carry the elapsed
 * seconds.
 */
#include <cmath>
#include <limits>
#include <string>

#include "menu/ListData.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class VariableActions : public Framework {
protected:
    void run(Action& action, EventData e = EventData(EVENT_BUTTON_PRESS, 0, 1, 1)) {
        EXPECT_FALSE(action.onEvent(system, system.clipRect(), system.mode(), e));
    }
    void tick(Action& action, float seconds) { run(action, EventData(EVENT_UPDATE, 0, seconds)); }

    FloatData variable{0};
    FloatData data{0};
};

TEST_F(VariableActions, CopiesWriteOnlyWithBothData) {
    SetVariableAction copy;
    copy.variable = &variable;
    // The source is still null here, which must leave the variable alone.
    run(copy);
    EXPECT_EQ(variable.value(system), 0.0f);
    data.set(system, 0.5f);
    copy.data = &data;
    run(copy);
    EXPECT_EQ(variable.value(system), 0.5f);

    SetStringAction text;
    // The copy is cut: 2000 characters go in and 1023 arrive.
    StringData from(std::string(2000, 'q').c_str()), to("");
    text.variable = &to;
    text.data = &from;
    run(text);
    EXPECT_EQ(to.stringLength(system), 1023);
}

TEST_F(VariableActions, ToggleAndModifyFollowTheirRules) {
    ToggleVariableAction toggle;
    toggle.variable = &variable;
    // Zero becomes 1 and any other value becomes 0, so 7 gives 0. Negative zero compares equal to
    // zero and gives 1.
    for (const auto [before, after] : {std::pair{0.0f, 1.0f}, {1.0f, 0.0f}, {7.0f, 0.0f}, {-0.0f, 1.0f}}) {
        variable.set(system, before);
        run(toggle);
        EXPECT_EQ(variable.value(system), after) << before;
    }

    ModifyVariableAction modify;
    modify.variable = &variable;
    struct Case {
        float by, limit, before, after;
    };
    // The sign of the step tells which side the limit is on. Going down, 0.5 - 1 passes 0 and
    // stops there; going up, 4 + 2 passes 5 and stops at 5, while 1 + 2 stays 3. A step of zero
    // must not count as upward, or 0.25 would be pulled to the limit of -9.
    for (const Case c : {Case{-1, 0, 0.5f, 0}, Case{2, 5, 4, 5}, Case{2, 5, 1, 3}, Case{0, -9, 0.25f, 0.25f}}) {
        modify.modifyValue = c.by;
        modify.limitValue = c.limit;
        variable.set(system, c.before);
        run(modify);
        EXPECT_EQ(variable.value(system), c.after) << c.by << " " << c.before;
    }
}

TEST_F(VariableActions, TheSoftActionMovesAtItsSpeedOnUpdatesOnly) {
    SetVariableSoftAction soft;
    soft.variable = &variable;
    soft.data = &data;
    data.set(system, 30.0f);
    run(soft);
    // Carries the same 0.5 as the update below, so only the type of the event can make the
    // difference.
    run(soft, EventData(EVENT_POINTER_MOVE, 0, 0.5f));
    EXPECT_EQ(variable.value(system), 0.0f);
    // Half a second at the default speed allows a step of 50, more than the 30 left, so the value
    // lands on the target and does not overshoot.
    tick(soft, 0.5f);
    EXPECT_EQ(variable.value(system), 30.0f);

    variable.set(system, 0.0f);
    data.set(system, 300.0f);
    int updates = 0;
    // The cap of 100 ends the loop if the value never arrives. At 50 per update, 300 takes 6
    // updates.
    while (variable.value(system) != 300.0f && updates < 100) {
        tick(soft, 0.5f);
        ++updates;
    }
    EXPECT_EQ(updates, 6);
    data.set(system, -20.0f);
    tick(soft, 0.5f);
    EXPECT_EQ(variable.value(system), 250.0f);
    data.set(system, std::nanf(""));  // neither below nor above: nothing to move towards
    tick(soft, 0.5f);
    EXPECT_EQ(variable.value(system), 250.0f);
}

TEST_F(VariableActions, TheSineActionBrakesInsideItsDistance) {
    SetVariableSineAction sine;
    sine.variable = &variable;
    sine.data = &data;
    sine.speed = 10;
    sine.brakingDistance = 4;
    data.set(system, 8.0f);
    // The target is 8 away, outside the braking distance of 4, so the full step of 10 * 0.1 = 1
    // applies.
    tick(sine, 0.1f);
    EXPECT_FLOAT_EQ(variable.value(system), 1.0f);
    variable.set(system, 6.0f);
    tick(sine, 0.1f);
    // The distance is 2, half the braking distance, and the full step of 1 shrinks to about
    // 0.7071, not to the 0.5 of a linear brake.
    EXPECT_NEAR(variable.value(system) - 6.0f, 0.7071f, 1e-3f);
    // At the target the step is tiny but not zero.
    variable.set(system, 8.0f - 1e-6f);
    // One tick must land exactly on 8, so the braking may not creep towards the target for ever.
    tick(sine, 0.1f);
    EXPECT_EQ(variable.value(system), 8.0f);
}

TEST_F(VariableActions, TheSinusActionWarnsOnCreateAndOnLoad) {
    const std::string warning =
        "Vyne: Warning: DEPRECATED, SetVariableSinusAction should be replaced with SetVariableSineAction\r\n";
    // Accepts the line with or without its line ending, and counts so that a repeated warning
    // fails too.
    auto count = [&] {
        int n = 0;
        for (const std::string& line : system.lines())
            n += line + "\r\n" == warning || line == warning ? 1 : 0;
        return n;
    };
    Object* made = nullptr;
    // Goes through the runtime class, the way objects are made from their class and not by a plain
    // new.
    ASSERT_TRUE(Object::create(system, made, SetVariableSinusAction::absoluteClass()));
    EXPECT_EQ(count(), 1);
    static_cast<SetVariableSinusAction*>(made)->speed = 3;
    system.forget();
    Object* loaded = reload(made);
    ASSERT_NE(classCast<SetVariableSinusAction>(loaded), nullptr);
    EXPECT_EQ(static_cast<SetVariableSinusAction*>(loaded)->speed, 3.0f);
    EXPECT_EQ(count(), 1);
}

TEST_F(VariableActions, TheArrayActionWritesTheTruncatedElementAndNoneOutOfRange) {
    auto* made = new DataListData();
    DataListData& list = *made;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(list.list().appendObject(system, new FloatData(-1)));
    FloatData index(0);
    SetVariableArrayAction array;
    array.variable = &list;
    array.data = &data;
    array.index = &index;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float index;
        int element;  // -1: none
    };
    // The index is cut towards zero: 2.9 picks element 2 and -0.5 picks element 0. NaN also picks
    // element 0, while either infinity picks none and the write is dropped.
    for (const Case c : {Case{2.9f, 2}, Case{-0.5f, 0}, Case{std::nanf(""), 0}, Case{inf, -1}, Case{-inf, -1}}) {
        // Resets the elements so that a write from the previous case cannot satisfy this one.
        for (int i = 0; i < 3; ++i)
            list.set(system, i, -1.0f);
        data.set(system, 9.0f);
        index.set(system, c.index);
        run(array);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list.value(system, i), i == c.element ? 9.0f : -1.0f) << c.index << " " << i;
    }
    // The list was made with new, unlike the other data here, and is given up through
    // Object::clear. Nothing may use it after this.
    Object* held = made;
    Object::clear(system, held);
}

}  // namespace
}  // namespace quor::vyne::test
