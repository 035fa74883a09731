// The continuous trigger (held while its run condition lasts, then until its release condition holds), the
// trigger entries' weapon preparation (the AI accuracy of the active weapon, the extra deviation at air
// targets, failing without a weapon object), and the sense entry.
#include "game/ai/entry/EntrySense.h"
#include "game/ai/entry/EntryTrigger.h"
#include "game/ai/entry/EntryTriggerContinously.h"
#include "game/ai/plan/BAPASense.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCondition.h"
#include "tests/game/ai/entry/EntryWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::ai_trigger_entries {
namespace {

using namespace quor::gw::ai;

// A condition whose answer the test flips.
struct Switch : BAPCondition {
    // Holds a reference, so changing the test's flag also changes the answer of a condition
    // already built into a statement.
    explicit Switch(bool& on) : on(on) {}
    bool evaluate(Bot*) override { return on; }
    int getConditionType() const override { return 0; }
    bool& on;
};

// The outcome of one execute call together with the input value it left behind, compared as a
// whole so that one expectation covers both.
struct Tick {
    bool ok, finished;
    float value;
    bool operator==(const Tick&) const = default;
};

class TriggerEntries : public EntryWorld {
protected:
    // Runs the entry once and reads the input afterwards. The return value of execute must be true
    // even when the entry fails, because a failure shows in ok and finished instead. The id has to
    // match the one in the statement, or the value read belongs to another button.
    Tick run(BAPEntry& entry, BAPStatement& statement, int id = 8) {
        Tick tick{false, false, 0.0f};
        EXPECT_TRUE(entry.execute(&statement, &bot, tick.ok, tick.finished));
        tick.value = input.getInput(id);
        return tick;
    }
    // Each statement made here refers to the same three flags of the fixture, so flipping one
    // affects all statements alive in the test. Without a release condition the third argument is
    // null, and the button goes up as soon as the run condition fails.
    std::unique_ptr<BAPATriggerContinously> continuous(int id, bool withRelease) {
        return std::make_unique<BAPATriggerContinously>(id, new Switch(press),
            withRelease ? new Switch(letGo) : nullptr, new Switch(stop), 0, 0);
    }
    EntryTrigger trigger;
    EntryTriggerContinously holder;
    bool press = false, letGo = false, stop = false;
};

// Walks through press, lapse, release and break in turn. The held state lives in the statement,
// not in the entry: one holder serves three statements, and a new statement starts as not pressed.
TEST_F(TriggerEntries, AContinuousTriggerHoldsItsButtonUntilReleased) {
    auto bare = continuous(8, false);
    press = true;
    EXPECT_EQ(run(holder, *bare), (Tick{true, false, 1.0f})) << "pressed while the run condition holds";
    press = false;
    EXPECT_EQ(run(holder, *bare), (Tick{true, false, 0.0f})) << "no release condition: up at once";
    EXPECT_TRUE(bare->isHeld()) << "the flag is never cleared";

    auto held = continuous(8, true);
    press = true;
    run(holder, *held);
    press = false;
    EXPECT_EQ(run(holder, *held), (Tick{true, false, 1.0f})) << "held after the run condition lapsed";
    letGo = true;
    EXPECT_EQ(run(holder, *held), (Tick{true, false, 0.0f})) << "released";

    auto neverPressed = continuous(8, true);
    // Raised by hand, so the 0 that follows shows that the entry wrote the input.
    input.setInput(8, 1.0f);
    EXPECT_EQ(run(holder, *neverPressed), (Tick{true, false, 0.0f})) << "not pressed yet: released";

    // Raised again because the step before released it. With the run condition off and the release
    // condition on, the entry would write 0 here; the value stays 1 because the break condition is
    // tested first.
    input.setInput(8, 1.0f);
    stop = true;
    EXPECT_EQ(run(holder, *held), (Tick{true, true, 1.0f})) << "the break condition leaves the button as it is";
}

TEST_F(TriggerEntries, AContinuousTriggerReportsBadInputsInItsOwnForm) {
    // Has to exist before the entry runs in order to collect the error.
    DebugCapture capture;
    press = true;
    // An id past the last input is logged but does not fail the statement: ok stays true and
    // finished false. Exactly one error is expected, so reading input 60 back gives 0 without
    // logging another.
    auto bad = continuous(60, false);
    EXPECT_EQ(run(holder, *bad), (Tick{true, false, 0.0f}));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"2 setInput out of range: 60. Max is: 55"});
}

TEST_F(TriggerEntries, FiringSetsTheActiveWeaponsAccuracyWithTheExtraDeviationForTheTarget) {
    // The type constants are bit positions, so each one is shifted into a mask, the form in which
    // a unit takes its types.
    const unsigned air = 1u << ITAir, ship = 1u << ITNaval, ground = 1u << ITGround;
    struct Case {
        const char* what;
        unsigned equipmentTypes;
        bool secondary;
        unsigned targetTypes;  // 0: a target handle that does not resolve
        // The extra deviation expected from the single trigger and from the continuous one, which
        // gets a tenth of it: 10 against 1, and 30 against 3.
        float extraTrigger, extraContinuous;
        bool set;
    };
    // Extra deviation applies to air targets only, and not when the shooter is itself an aircraft.
    // A secondary seat on a land object gets three times the value of a primary weapon or of a
    // seat on a ship.
    const Case cases[] = {
        {"aircraft shooter", air, false, air, 0.0f, 0.0f, true},
        {"primary at aircraft", ground, false, air, 10.0f, 1.0f, true},
        {"seat of a ship at aircraft", ship, true, air, 10.0f, 1.0f, true},
        {"seat of a land object at aircraft", ground, true, air, 30.0f, 3.0f, true},
        {"primary at ground", ground, false, ground, 0.0f, 0.0f, true},
        {"stale target", ground, false, 0, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        // A new shooter for each case, so its weapon starts with an empty skill list and the
        // counts below belong to this case alone.
        AIObject* shooter = unit({.types = c.equipmentTypes, .secondary = c.secondary});
        bot.equipment = seen(shooter);
        // A handle that does not resolve leaves the accuracy unset, yet both triggers still press
        // their buttons.
        bot.firingTarget = c.targetTypes ? seen(unit({.side = 2, .types = c.targetTypes})) : 0x00050005u;
        bot.firingTargetTime = 42.0f;
        press = true;
        BAPATrigger once(8, new Switch(press), new Switch(stop), 0, 0);
        EXPECT_EQ(run(trigger, once), (Tick{true, false, 1.0f})) << c.what;
        auto held = continuous(23, false);
        EXPECT_EQ(run(holder, *held, 23), (Tick{true, false, 1.0f})) << c.what << ": alternative fire";

        // The weapon records one element per preparation, in call order: index 0 comes from the
        // single trigger, index 1 from the continuous one.
        const std::vector<FakeFiringWeapon::Skill>& skills = weaponOf(shooter)->skills;
        // An assertion that ends the test, because the lines below index into the list.
        ASSERT_EQ(skills.size(), c.set ? 2u : 0u) << c.what;
        if (!c.set)
            continue;
        EXPECT_FLOAT_EQ(skills[0].skill, 0.75f) << "the bots' skill";
        EXPECT_FLOAT_EQ(skills[0].targetTime, 42.0f);
        EXPECT_FLOAT_EQ(skills[0].extra, c.extraTrigger) << c.what;
        EXPECT_FLOAT_EQ(skills[1].extra, c.extraContinuous) << c.what;
    }
}

TEST_F(TriggerEntries, OnlyFireInputsPrepareAndAMissingWeaponObjectFailsBeforeAnyPress) {
    press = true;
    AIObject* shooter = unit({.types = 1u << ITGround});
    bot.equipment = seen(shooter);
    bot.firingTarget = seen(unit({.side = 2, .types = 1u << ITAir}));
    // The target is an aircraft and the weapon is present, so only the input id can be the reason
    // that no skill is set.
    BAPATrigger use(10, new Switch(press), new Switch(stop), 0, 0);
    EXPECT_EQ(run(trigger, use, 10), (Tick{true, false, 1.0f}));
    EXPECT_TRUE(weaponOf(shooter)->skills.empty()) << "not a fire input";

    // Without a weapon there is nothing to prepare, and the press goes ahead. This differs from
    // the next case, where the slot is active but holds no weapon object and the trigger fails.
    bot.equipment = seen(unit({.weapon = false}));
    BAPATrigger unarmed(8, new Switch(press), new Switch(stop), 0, 0);
    EXPECT_EQ(run(trigger, unarmed), (Tick{true, false, 1.0f})) << "no active weapon: no preparation";

    bot.equipment = seen(unit({.weapon = false, .vehicle = false}));
    // A value that neither a press nor a release would leave, so finding 0.5 again proves the
    // failure came before the input was touched.
    input.setInput(8, 0.5f);
    BAPATrigger gone(8, new Switch(press), new Switch(stop), 0, 0);
    EXPECT_EQ(run(trigger, gone), (Tick{false, true, 0.5f})) << "an active slot without a weapon object";
    auto held = continuous(8, false);
    EXPECT_EQ(run(holder, *held), (Tick{false, true, 0.5f}));
    // The preparation fails before the press, so the statement does not count as held either.
    EXPECT_FALSE(held->isHeld());
}

TEST_F(TriggerEntries, SensingEndsOnEitherConditionAndTheFirstRestoresAttention) {
    struct Case {
        bool first, second;
        Tick expected;
        float attention;
    };
    // Either condition finishes the statement, but attention drops to 0 only when the first holds
    // alone. In the last row the second one takes precedence and attention stays at 5.
    const Case cases[] = {
        {false, false, {true, false, 0.0f}, 5.0f},
        {true, false, {true, true, 0.0f}, 0.0f},
        {false, true, {true, true, 0.0f}, 5.0f},
        {true, true, {true, true, 0.0f}, 5.0f},
    };
    EntrySense sense;
    for (const Case& c : cases) {
        // Copies, because Switch needs a reference to a bool it may share and the case is const.
        bool first = c.first, second = c.second;
        // Set again for each row, since the second row brings it down to 0.
        bot.invAttention = 5.0f;
        BAPASense statement(new Switch(first), new Switch(second), 0);
        EXPECT_EQ(run(sense, statement), c.expected) << c.first << c.second;
        EXPECT_EQ(bot.invAttention, c.attention) << c.first << c.second;
    }
    EXPECT_EQ(sense.getTargetId(), BAPSTSense);
    EXPECT_EQ(holder.getTargetId(), BAPSTTriggerContinously);

    // A valid trigger statement, but not of the class that either entry serves. Both entries must
    // check the class before using it; the input stays 0, so nothing was pressed.
    BAPATrigger other(8, new BAPConTrue(), new BAPConFalse(), 0, 0);
    EXPECT_EQ(run(sense, other), (Tick{false, true, 0.0f})) << "another class fails without being read";
    EXPECT_EQ(run(holder, other), (Tick{false, true, 0.0f}));
}

}  // namespace
}  // namespace tarvos::test::ai_trigger_entries
