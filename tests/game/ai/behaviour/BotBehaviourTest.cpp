// The behaviour base: its change tests, reset, plan generation and per-bot tables, and the urge curves.
#include "game/ai/behaviour/BotBehaviour.h"
#include "game/ai/behaviour/UrgeCurve.h"
#include "game/ai/generator/BBPGotoWaypoint2d.h"
#include "game/ai/plan/BAPCombiner.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvos::test::bot_behaviour {
namespace {

using namespace quor::gw::ai;

// A behaviour whose urgency is the factor it is given; its target flag is the test's.
struct FactorBehaviour : BotBehaviour {
    // A null generator is allowed and makes settle answer 0. The setup of the targets belongs in
    // the constructor, since calculateUrgency writes one at each call.
    explicit FactorBehaviour(PlanGenerator* generator = nullptr, UrgeCurve* curve = nullptr)
        : BotBehaviour(nullptr, curve) {
        setIdentity(3, 1, generator, true);
        allocateTargets();
    }
    // The target is written before settle, so it is stored even where settle turns the urgency
    // into 0 for want of a generator.
    float calculateUrgency(Bot* bot, bool, float factor) override {
        setTarget(bot, 42);
        return settle(bot, factor);
    }
    void clearTargetFlag(Bot* bot) { setTargetChanged(bot, false); }
    // Urgency then active urgency a, then urgency u.
    void settleAt(Bot* bot, float a, float u) {
        calculateUrgency(bot, true, a);
        updateActiveUrgency(bot);
        calculateUrgency(bot, true, u);
    }
};

// The settings are declared before the slot that publishes them, and each test makes its
// behaviours after the constructor has set four bots, so their tables start with four entries.
class BehaviourBase : public ::testing::Test {
protected:
    BehaviourBase() { settings.maxNBots = 4; }
    FakeAISettingsReader settings;
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, &settings};
    FakePlanningBot bot;
};

TEST_F(BehaviourBase, TheQuotientTestComparesUrgencyOverActiveUrgencyWithTheBounds) {
    struct Case {
        float active, urgency;
        bool changed;
    };
    ScriptedGenerator generator;
    FactorBehaviour behaviour(&generator);
    // The bounds themselves are no change: 0.87 and 1.15 over 1 pass, 0.86 and 1.16 do not. Over
    // an active urgency of 0, an urgency of 0.5 counts as a change and 0 does not.
    for (const Case& c :
        {Case{1.0f, 1.0f, false}, Case{1.0f, 1.16f, true}, Case{1.0f, 0.86f, true}, Case{1.0f, 0.87f, false},
            Case{1.0f, 1.15f, false}, Case{0.0f, 0.5f, true}, Case{0.0f, 0.0f, false}, Case{1.0f, 0.0f, true}}) {
        behaviour.settleAt(&bot, c.active, c.urgency);
        EXPECT_EQ(behaviour.quotientChanged(&bot, 0.87f, 1.15f), c.changed) << c.urgency << " over " << c.active;
        EXPECT_EQ(behaviour.hasChanged(&bot, 0.87f, 1.15f), c.changed) << "the target flag is set";
        // hasChanged needs both the flag and the quotient, so without the flag it is false even
        // for 1.16 over 1.
        behaviour.clearTargetFlag(&bot);
        EXPECT_FALSE(behaviour.hasChanged(&bot, 0.87f, 1.15f)) << "a clear flag: no change, whatever the quotient";
        // Sets the target flag again, which the next case needs for its own hasChanged check.
        behaviour.reset(&bot);
    }
}

TEST_F(BehaviourBase, ANewBehaviourReportsAChangeUnlessItsUrgencyMatchesTheInitialActiveUrgency) {
    ScriptedGenerator generator;
    struct Case {
        float urgency;
        bool changed;
    };
    // The active urgency starts at 0.00001, so these are the quotients 0, 1, 1.16 and 0.86, of
    // which only 1 lies within the bounds.
    for (const Case& c : {Case{0.0f, true}, Case{0.00001f, false}, Case{0.0000116f, true}, Case{0.0000086f, true}}) {
        // A new behaviour for each case, since a reset one starts from another active urgency,
        // 0.0001.
        FactorBehaviour fresh(&generator);
        EXPECT_TRUE(fresh.hasChangedTarget(&bot));
        EXPECT_FLOAT_EQ(fresh.getActiveUrgency(&bot), 0.00001f);
        fresh.calculateUrgency(&bot, true, c.urgency);
        EXPECT_EQ(fresh.quotientChanged(&bot, 0.87f, 1.15f), c.changed) << c.urgency;
    }
    FactorBehaviour behaviour;
    // Without a choice of its own the behaviour stands as its own generator, even when it was
    // given none.
    EXPECT_EQ(behaviour.getChosenGenerator(), &behaviour);
    EXPECT_FALSE(behaviour.isParallel(0));
    EXPECT_TRUE(behaviour.isAplicable(nullptr));
}

TEST_F(BehaviourBase, ResetSwitchesTheGeneratorOffAndRestoresTheBotsValues) {
    BBPGotoWaypoint2d generator{4};
    FactorBehaviour behaviour(&generator);
    // Switched on by hand, so that the reset has something to switch off.
    generator.forceInitiated(&bot);
    behaviour.settleAt(&bot, 0.5f, 0.7f);
    behaviour.clearTargetFlag(&bot);
    ASSERT_EQ(behaviour.getTarget(&bot), 42u);
    behaviour.reset(&bot);
    EXPECT_FALSE(generator.isInitiated(&bot));
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.0f);
    // Ten times the 0.00001 of a bot that was never written, so a reset bot and a new one differ
    // in this value.
    EXPECT_FLOAT_EQ(behaviour.getActiveUrgency(&bot), 0.0001f);
    EXPECT_TRUE(behaviour.hasChangedTarget(&bot));
    EXPECT_EQ(behaviour.getTarget(&bot), 0xFFFFFFFFu);
}

TEST_F(BehaviourBase, PlanGenerationKeepsLockedPlansAndDropsThoseOfUninitiatedBots) {
    struct Case {
        const char* name;
        bool locked, initiated, withPlan;
        bool keepsPlan;  // the bot's plan afterwards is the one it had
        bool asksGenerator;
    };
    // The lock is tested before the initiation: a locked bot gets back what it has, even null, and
    // an initiated generator is not asked. Without the lock, an uninitiated bot loses its plan. In
    // the last case there is nothing to lose, so the plan counts as kept.
    for (const Case& c : {Case{"locked, not initiated", true, false, true, true, false},
             Case{"locked, no plan", true, true, false, true, false},
             Case{"not initiated, plan", false, false, true, false, false},
             Case{"not initiated, no plan", false, false, false, true, false}}) {
        ScriptedGenerator generator;
        FactorBehaviour behaviour(&generator);
        FakePlanningBot one;
        one.planLock = c.locked;
        if (c.initiated)
            generator.forceInitiated(&one);
        BotScript* had = c.withPlan ? new BAPCombinerSerial(3) : nullptr;
        one.givePlan(had);
        // The counter is static and runs on through all tests, so only the difference over this
        // call says anything.
        const int destroyed = BAPStatement::destroys;
        BotScript* result = behaviour.generatePlan(&one);
        EXPECT_EQ(result, c.locked ? had : nullptr) << c.name;
        // Only addresses are compared, so it does not matter that the plan may be deleted by now.
        EXPECT_EQ(one.getPlan(), c.keepsPlan ? had : nullptr) << c.name;
        EXPECT_EQ(BAPStatement::destroys - destroyed, c.keepsPlan ? 0 : 1) << c.name;
        EXPECT_EQ(generator.calls, 0) << c.name;
    }
}

TEST_F(BehaviourBase, PlanGenerationLinksTheGeneratorThenTheBehaviourAsParents) {
    ScriptedGenerator generator;
    FactorBehaviour behaviour(&generator);
    // Without this the behaviour would drop the plan and never reach the generator.
    generator.forceInitiated(&bot);
    auto* had = new BAPCombinerSerial(3);
    bot.givePlan(had);

    generator.answer = ScriptedGenerator::Keep;
    EXPECT_EQ(behaviour.generatePlan(&bot), had);
    EXPECT_EQ(generator.parentSeen, static_cast<void*>(&generator)) << "the generator is asked as the plan's parent";
    // The parent is set twice: to the generator while it is being asked, then to the behaviour
    // once the plan is back.
    EXPECT_EQ(had->getParent(), static_cast<void*>(&behaviour));

    generator.answer = ScriptedGenerator::Fresh;
    // The new plan is returned, not given to the bot, which still holds the old one. The caller
    // therefore owns the result and deletes it.
    BotScript* fresh = behaviour.generatePlan(&bot);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, had);
    EXPECT_EQ(fresh->getParent(), static_cast<void*>(&behaviour));
    EXPECT_EQ(had->getParent(), static_cast<void*>(&behaviour)) << "the old plan is the behaviour's too";
    delete fresh;

    // A generator that deletes the bot's plan itself leaves nothing behind to link.
    generator.dropsPlan = true;
    fresh = behaviour.generatePlan(&bot);
    EXPECT_EQ(bot.getPlan(), nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getParent(), static_cast<void*>(&behaviour));
    delete fresh;
    // The answer is null although the bot is initiated and unlocked: what the generator returns is
    // passed on.
    generator.answer = ScriptedGenerator::None;
    EXPECT_EQ(behaviour.generatePlan(&bot), nullptr);
}

TEST_F(BehaviourBase, WithoutAGeneratorTheUrgencyIsZeroAndNoPlanIsMade) {
    FactorBehaviour behaviour;
    EXPECT_EQ(behaviour.calculateUrgency(&bot, true, 0.9f), 0.0f);
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.0f);
    EXPECT_EQ(behaviour.getTarget(&bot), 42u) << "its side effects still happen";
    bot.givePlan(new BAPCombinerSerial(3));
    // A missing generator counts like an uninitiated one: the bot's plan is dropped.
    EXPECT_EQ(behaviour.generatePlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr);
}

TEST_F(BehaviourBase, ABotOutsideTheTablesReadsNewValuesAndWritesNothing) {
    ScriptedGenerator generator;
    FactorBehaviour behaviour(&generator);
    FakePlanningBot late;
    // Four entries hold the ids 0 to 3, so 4 is the first one outside.
    late.id = 4;  // the settings held four bots when the behaviour was made
    DebugCapture capture;
    // The computed value is returned even though it could not be stored, which the read of 0 below
    // shows.
    EXPECT_EQ(behaviour.calculateUrgency(&late, true, 0.5f), 0.5f);
    EXPECT_EQ(capture.errors().size(), 2u) << "one record per access (target, urgency)";
    capture.clear();
    EXPECT_EQ(behaviour.getUrgency(&late), 0.0f);
    EXPECT_FLOAT_EQ(behaviour.getActiveUrgency(&late), 0.00001f);
    EXPECT_TRUE(behaviour.hasChangedTarget(&late));
    EXPECT_FALSE(generator.isInitiated(&late));
    generator.forceInitiated(&late);
    EXPECT_FALSE(generator.isInitiated(&late));
    // One report for each of the six calls since the clear, reads and writes alike, those on the
    // generator's own table included.
    EXPECT_EQ(capture.errors().size(), 6u);
    EXPECT_EQ(capture.errors()[0], "AI: bot id 4 outside a per-bot table of 4 entries");

    settings.maxNBots = -1;
    FactorBehaviour none(&generator);
    capture.clear();
    EXPECT_EQ(none.getUrgency(&bot), 0.0f);
    EXPECT_EQ(capture.errors().size(), 1u) << "a negative maximum gives empty tables";
}

// An admin's autoexec raises the maximum after the AI made its behaviours: the tables grow to it, so the new
// bots' entries hold what is written and nothing is reported; an id at or above the new maximum still is.
TEST_F(BehaviourBase, TablesGrowWhenTheMaximumIsRaisedAfterTheBehaviourWasMade) {
    ScriptedGenerator generator;
    FactorBehaviour behaviour(&generator);
    // Written before the maximum rises, so that the check further down can tell growth that keeps
    // entries from a new table.
    behaviour.calculateUrgency(&bot, true, 0.25f);
    settings.maxNBots = 64;
    FakePlanningBot late;
    late.id = 63;
    DebugCapture capture;
    // This first access is a read, and it already finds the larger table without a report.
    EXPECT_FLOAT_EQ(behaviour.getActiveUrgency(&late), 0.00001f) << "never written: a new entry's value";
    EXPECT_EQ(behaviour.calculateUrgency(&late, true, 0.5f), 0.5f);
    behaviour.updateActiveUrgency(&late);
    EXPECT_EQ(behaviour.getUrgency(&late), 0.5f);
    EXPECT_EQ(behaviour.getTarget(&late), 42u);
    EXPECT_FLOAT_EQ(behaviour.getActiveUrgency(&late), 0.5f);
    // The generator has its own per-bot table, made under the old maximum, and it grows in the
    // same way.
    generator.forceInitiated(&late);
    EXPECT_TRUE(generator.isInitiated(&late));
    EXPECT_EQ(behaviour.getUrgency(&bot), 0.25f) << "the entries before the growth are kept";
    EXPECT_EQ(capture.errors().size(), 0u);

    FakePlanningBot foreign;
    // The first id past the new maximum; the highest valid one is 63.
    foreign.id = 64;
    behaviour.calculateUrgency(&foreign, true, 0.5f);
    EXPECT_EQ(behaviour.getUrgency(&foreign), 0.0f);
    ASSERT_FALSE(capture.errors().empty());
    EXPECT_EQ(capture.errors()[0], "AI: bot id 64 outside a per-bot table of 64 entries");
}

TEST_F(BehaviourBase, UrgeCurvesClampAtZeroAndTheMemoryFactorIsOneWithoutACurve) {
    struct Case {
        float x, linear, inverse, inverseBelow;
    };
    UCLinear linear(-1.0f, 2.0f);
    UCXInverse inverse(1.0f, 1.0f, 1.0f, 0.0f);
    UCXInverse below(1.0f, 1.0f, 1.0f, -1.0f);
    // Linear is 2 - x, so x = 3 would give -1 and is clamped to 0. Inverse is 1 / (x + 1), so 1.5
    // gives 0.4. The last curve is the same less 1, which is 0 at x = 0 and negative after it,
    // hence 0 throughout.
    for (const Case& c : {Case{0.0f, 2.0f, 1.0f, 0.0f}, Case{1.0f, 1.0f, 0.5f, 0.0f}, Case{1.5f, 0.5f, 0.4f, 0.0f},
             Case{3.0f, 0.0f, 0.25f, 0.0f}, Case{7.0f, 0.0f, 0.125f, 0.0f}}) {
        EXPECT_FLOAT_EQ(linear.calculate(c.x), c.linear) << c.x;
        EXPECT_FLOAT_EQ(inverse.calculate(c.x), c.inverse) << c.x;
        EXPECT_FLOAT_EQ(below.calculate(c.x), c.inverseBelow) << c.x;
    }
    EXPECT_EQ(UCConstant(-3.0f).calculate(9.0f), -3.0f) << "a constant is not clamped";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Not a number also ends as 0, so it cannot spread into an urgency.
    EXPECT_EQ(UCLinear(nan, 0.0f).calculate(1.0f), 0.0f);
    EXPECT_EQ(UCXInverse(0.0f, 0.0f, 0.0f, 0.0f).calculate(1.0f), 0.0f) << "0 / 0";

    // The factor is 1 whatever the argument, so a behaviour without a curve keeps its urgency as
    // it is.
    EXPECT_EQ(FactorBehaviour().modifyUrgency(12.0f), 1.0f);
    EXPECT_FLOAT_EQ(FactorBehaviour(nullptr, &linear).modifyUrgency(1.5f), 0.5f);
}

}  // namespace
}  // namespace tarvos::test::bot_behaviour
