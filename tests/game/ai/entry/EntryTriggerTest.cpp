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
        input.setInputIsMapped(8, true);
        bot.input = &input;
    }
    struct Tick {
        bool ok, finished;
        float value;
    };
    Tick run(BAPStatement& statement, int id = 8) {
        Tick tick{false, false, 0.0f};
        EXPECT_TRUE(entry.execute(&statement, &bot, tick.ok, tick.finished));
        tick.value = input.getInput(id);
        return tick;
    }
    BAPATrigger& trigger(int id = 8) {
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
    Tick waiting = run(statement);
    EXPECT_TRUE(waiting.ok);
    EXPECT_FALSE(waiting.finished);
    EXPECT_EQ(waiting.value, 0.0f);

    press = true;
    Tick pressed = run(statement);
    EXPECT_TRUE(pressed.ok);
    EXPECT_FALSE(pressed.finished);
    EXPECT_EQ(pressed.value, 1.0f);
    EXPECT_TRUE(statement.isPressed());

    Tick released = run(statement);
    EXPECT_TRUE(released.ok);
    EXPECT_TRUE(released.finished);
    EXPECT_EQ(released.value, 0.0f);
    EXPECT_FALSE(statement.isPressed());
}

TEST_F(TriggerEntry, ItsBreakConditionReleasesAndFinishesBeforeAnyPress) {
    BAPATrigger& statement = trigger();
    input.setInput(8, 1.0f);
    press = stop = true;
    Tick tick = run(statement);
    EXPECT_TRUE(tick.ok);
    EXPECT_TRUE(tick.finished);
    EXPECT_EQ(tick.value, 0.0f);
    EXPECT_FALSE(statement.isPressed());
}

TEST_F(TriggerEntry, WritesOnlyThroughTheRecordsSetter) {
    press = true;
    Tick unmapped = run(trigger(3), 3);
    EXPECT_TRUE(unmapped.ok);
    EXPECT_EQ(unmapped.value, 0.0f) << "the vehicle does not map the throttle";

    DebugCapture capture;
    run(trigger(60));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"1 setInput out of range: 60. Max is: 55"});
}

TEST_F(TriggerEntry, ServesTriggerStatementsOnlyAndIsMadeByItsClassName) {
    EXPECT_EQ(entry.getTargetId(), BAPSTTrigger);
    addVehicleEntryMakers();
    std::unique_ptr<BAPEntry> made(bapEntryMakers().at("EntryTrigger")());
    EXPECT_NE(dynamic_cast<EntryTrigger*>(made.get()), nullptr);
    BAPFlowCWait wait(new BAPConTrue(), 0);
    Tick tick = run(wait);
    EXPECT_FALSE(tick.ok);
    EXPECT_TRUE(tick.finished);
}

}  // namespace
}  // namespace tarvos::test::ai_entry_trigger
