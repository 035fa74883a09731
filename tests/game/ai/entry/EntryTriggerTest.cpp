/*
 * Runs the trigger entry one tick at a time on a real trigger statement and a real input record,
 * and reads the input back after each tick. The statement's two conditions refer to the fixture's
 * press and stop flags, so a test steers the entry by flipping them between ticks. What the entry
 * remembers from one tick to the next shows in the statement's isPressed().
 */
#include "game/ai/entry/EntryTrigger.h"

#include "game/ai/entry/EntryMakers.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "tests/fakes/FakeAIPlan.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

namespace tarvos::test::ai_entry_trigger {
namespace {

using namespace quor::gw::ai;
using quor::tal2::io::PlayerInput;

// A condition whose answer the test flips.
struct Switch : BAPCondition {
    explicit Switch(bool& on) : on(on) {}
    bool evaluate(Bot*) override { return on; }
    int getConditionType() const override { return 0; }
    bool& on;
};

class TriggerEntry : public ::testing::Test {
protected:
    TriggerEntry() {
        // Input 8 is the one input mapped here, which lets a test use another id to see a write to
        // an unmapped input dropped.
        input.setInputIsMapped(8, true);
        bot.input = &input;
    }
    struct Tick {
        bool ok, finished;
        float value;
        bool operator==(const Tick&) const = default;
    };
    // Both flags start false, so a true one was written by the entry. The id is the input read
    // back, not the one the statement presses; the two differ in the run for input 60.
    Tick run(BAPStatement& statement, int id = 8) {
        Tick tick{false, false, 0.0f};
        EXPECT_TRUE(entry.execute(&statement, &bot, tick.ok, tick.finished));
        tick.value = input.getInput(id);
        return tick;
    }
    BAPATrigger& trigger(int id = 8) {
        // Replaces the statement of an earlier call, so a reference returned before is dead after
        // the next call.
        mTrigger = std::make_unique<BAPATrigger>(id, new Switch(press), new Switch(stop), 0, 0);
        return *mTrigger;
    }
    EntryTrigger entry;
    PlayerInput input;
    FakePlanBot bot;
    bool press = false, stop = false;
    std::unique_ptr<BAPATrigger> mTrigger;
};

TEST_F(TriggerEntry, PressesForOneTickOnceItsConditionHoldsThenReleasesAndFinishes) {
    BAPATrigger& statement = trigger();
    EXPECT_TRUE(run(statement) == (Tick{true, false, 0.0f})) << "waiting";
    press = true;
    EXPECT_TRUE(run(statement) == (Tick{true, false, 1.0f})) << "pressed";
    EXPECT_TRUE(statement.isPressed());
    // press is still true here: the third tick releases because the statement was already pressed,
    // without asking for the condition to fall first.
    EXPECT_TRUE(run(statement) == (Tick{true, true, 0.0f})) << "released and finished";
    EXPECT_FALSE(statement.isPressed());
}

TEST_F(TriggerEntry, ItsBreakConditionReleasesAndFinishesBeforeAnyPress) {
    BAPATrigger& statement = trigger();
    // The input starts at 1, so the 0 expected below must have been written. With press and stop
    // both true, the break condition wins.
    input.setInput(8, 1.0f);
    press = stop = true;
    EXPECT_TRUE(run(statement) == (Tick{true, true, 0.0f}));
    EXPECT_FALSE(statement.isPressed());
}

TEST_F(TriggerEntry, WritesOnlyThroughTheRecordsSetter) {
    press = true;
    // A press that the record drops is still a success for the entry, so a plan does not fail on a
    // vehicle lacking the input.
    Tick unmapped = run(trigger(3), 3);
    EXPECT_TRUE(unmapped.ok);
    EXPECT_EQ(unmapped.value, 0.0f) << "the vehicle does not map the throttle";

    DebugCapture capture;
    run(trigger(60));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"1 setInput out of range: 60. Max is: 55"});
}

TEST_F(TriggerEntry, ServesTriggerStatementsOnlyAndIsMadeByItsClassName) {
    EXPECT_EQ(entry.getTargetId(), BAPSTTrigger);
    // Fills the table of makers, so it has to run before the lookup by class name.
    addVehicleEntryMakers();
    std::unique_ptr<BAPEntry> made(bapEntryMakers().at("EntryTrigger")());
    EXPECT_NE(dynamic_cast<EntryTrigger*>(made.get()), nullptr);
    // A statement of another class is failed and finished in the same tick, though execute()
    // itself still returns true, as run() expects.
    BAPFlowCWait wait(new BAPConTrue(), 0);
    Tick tick = run(wait);
    EXPECT_FALSE(tick.ok);
    EXPECT_TRUE(tick.finished);
}

}  // namespace
}  // namespace tarvos::test::ai_entry_trigger
