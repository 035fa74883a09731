// The infantry fire plans built from a firing state: the reload statements only for weapons reloaded by hand,
// the pause that reads the heat, the precision of the trigger, the burst weapon's held trigger, the away
// position in place of a move position the soldier stands on, and the states that give no plan.
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPBoleanOp.h"
#include "game/ai/plan/BAPCConPrecision.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConnectedCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "game/ai/plan/BAPInterpreter.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/generator/InfantryWorld.h"
#include "tests/game/ai/generator/PlanWalk.h"
#include "tests/support/SelfRunningTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tarvos::test::infantry_plans {
namespace {

using namespace quor::gw::ai;

// Serves one statement type with the test's code.
struct ScriptedEntry : BAPEntry {
    using Run = std::function<void(BAPStatement*, bool& ok, bool& finished)>;
    // The type is what getTargetId reports to the interpreter, so each entry serves the one
    // statement type it was built with.
    ScriptedEntry(int type, Run run) : type(type), run(std::move(run)) {}
    // Always reports true and ignores the bot; success and completion of the statement come solely
    // from what the test's function writes into ok and finished.
    bool execute(BAPStatement* statement, Bot*, bool& ok, bool& finished) override {
        run(statement, ok, finished);
        return true;
    }
    int getTargetId() override { return type; }
    int type;
    Run run;
};

// Builds plans from a firing state the test writes itself, then looks into the statement tree. The
// generator is a member, so it lives through all builds of one test and keeps the state that was
// set last.
class InfantryPlans : public InfantryWorld {
protected:
    // The plan of the state for a soldier standing at the origin, the target at 30 on x.
    BotScript* plan(State s, bool walking, Arms arms, unsigned int targetTypes = 0) {
        // Equipping makes a new record and new guns on each call. A test that wants to alter
        // gun(0) before the build therefore can't use this helper, and one that alters it
        // afterwards must do so before the next call.
        equip({arms}, walking);
        s.target = target(Pos3(30, 0, 0), false, targetTypes);
        generator.init(&bot, s.target, 0, false, false);
        // The state goes in directly and createPlanInternal is called instead of createPlan, so
        // weapon, shot count and move position are the test's own. The state was passed by value:
        // changes made by the generator are seen through getFiringState, not in the caller's copy.
        generator.setFiringState(&bot, s);
        // The build drops the plan it replaces.
        bot.plan = generator.createPlanInternal(&bot, false);
        return bot.plan;
    }
    // The fire plan's step: while paused it waits, else it shoots.
    static BAPFlowCIf* step(BotScript* root) {
        // The step is known only by its shape: a parallel under the true branch and a serial under
        // the false one. The first match is returned, and a branch that is missing fails the cast
        // and is passed over.
        for (BAPFlowCIf* branch : all<BAPFlowCIf>(root))
            if (dynamic_cast<BAPCombinerSerial*>(branch->getFalseStatement()) &&
                dynamic_cast<BAPCombinerParallel*>(branch->getTrueStatement()))
                return branch;
        return nullptr;
    }
    BBPFireInfantery generator{6};
};

TEST_F(InfantryPlans, ReloadStatementsOnlyForAWeaponReloadedByHand) {
    struct Case {
        const char* what;
        bool autoReload;
        int mags;
        std::size_t reloads;  // reload presses in the tree
    };
    // Three magazines reloaded by hand give two presses of input 24. Automatic reload gives none
    // even with three magazines, and neither does a lone magazine, which leaves nothing to change
    // to.
    const Case cases[] = {{"by hand from three magazines", false, 3, 2}, {"automatic reload", true, 3, 0},
        {"a single magazine", false, 1, 0}};
    for (const Case& c : cases) {
        // The build is spelled out here because plan() equips the soldier itself and would replace
        // the gun that the case has just changed.
        equip({Arms{}}, false);
        State s = firing(2);
        s.target = target(Pos3(30, 0, 0));
        // A new gun starts with three magazines and no automatic reload, so the case's values have
        // to be written after equip and before the build.
        gun(0).autoReload = c.autoReload;
        gun(0).nMags = c.mags;
        generator.init(&bot, s.target, 0, false, false);
        generator.setFiringState(&bot, s);
        // The build drops the plan it replaces.
        bot.plan = generator.createPlanInternal(&bot, false);
        ASSERT_NE(bot.plan, nullptr) << c.what;
        std::size_t reloads = 0;
        for (BAPATrigger* trigger : all<BAPATrigger>(bot.plan))
            reloads += trigger->getInput() == 24 ? 1 : 0;
        EXPECT_EQ(reloads, c.reloads) << c.what;
        BAPFlowCIf* paused = step(bot.plan);
        ASSERT_NE(paused, nullptr) << c.what;
        // The condition must be an or even where it is expected to be empty, so the cast is
        // asserted before the conditions are counted.
        auto* pause = dynamic_cast<BAPConOr*>(paused->getCondition());
        ASSERT_NE(pause, nullptr) << c.what;
        // The number of presses is turned into a yes or no: two reload presses still mean a single
        // condition for the empty magazine, and no presses mean an or without conditions.
        EXPECT_EQ(pause->getConditions().size(), c.reloads ? 1u : 0u)
            << c.what << ": without heat the pause holds only the empty magazine";
    }
}

TEST_F(InfantryPlans, TheTriggerWaitsForAPrecisionOfTheTargetsSize) {
    struct Case {
        const char* what;
        unsigned int types;
        quor::tal2::LocalBoundingBox box;
        float precision;
    };
    // The same box of 0.2 gives 1.0 for an aircraft and 0.4 for a ground target, so the type bits
    // matter as well as the size. The large boxes measure 6 by 2 by 12 and 2 by 1 by 4.
    const Case cases[] = {
        {"a small aircraft", 1u << ITAir, {Vec3(0, 0, 0), Vec3(0.2f, 0.2f, 0.2f)}, 1.0f},
        {"a large aircraft", 1u << ITAir, {Vec3(-3, 0, -6), Vec3(3, 2, 6)}, 12.0f},
        {"a small ground target", 0, {Vec3(0, 0, 0), Vec3(0.2f, 0.2f, 0.2f)}, 0.4f},
        {"a large ground target", 0, {Vec3(-1, 0, -2), Vec3(1, 1, 2)}, 1.75f},
    };
    for (const Case& c : cases) {
        equip({Arms{}}, false);
        State s = firing(2);
        s.target = target(Pos3(30, 0, 0), false, c.types);
        // target() attaches a new view each time, so the box is set on that view after the call
        // and before the generator reads it.
        targetView(s.target).box = c.box;
        generator.init(&bot, s.target, 0, false, false);
        generator.setFiringState(&bot, s);
        // The build drops the plan it replaces.
        bot.plan = generator.createPlanInternal(&bot, false);
        // Input 8 is the fire input that equip gives to each weapon. Reload presses use 24 and are
        // left out, so exactly one trigger must remain.
        std::vector<BAPATrigger*> triggers;
        for (BAPATrigger* trigger : all<BAPATrigger>(bot.plan))
            if (trigger->getInput() == 8)
                triggers.push_back(trigger);
        ASSERT_EQ(triggers.size(), 1u) << c.what;
        auto* precise = dynamic_cast<BAPCConPrecision*>(triggers[0]->getPressCondition());
        ASSERT_NE(precise, nullptr) << c.what;
        // The condition hands out its limit squared, so the plain value of the table is converted
        // before the comparison.
        EXPECT_FLOAT_EQ(precise->getLimitSquared(), precisionLimitSquared(c.precision)) << c.what;
    }
}

TEST_F(InfantryPlans, ABurstWeaponHoldsTheTriggerUntilAShotOrAnEmptyMagazine) {
    BotScript* root = plan(firing(2), false, Arms{.burst = true});
    ASSERT_NE(root, nullptr);
    // A press of input 8 here would mean that the burst weapon also got the single shot trigger
    // beside the held one.
    for (BAPATrigger* press : all<BAPATrigger>(root))
        EXPECT_EQ(press->getInput(), 24) << "only reload presses";
    ASSERT_EQ(all<BAPATriggerContinously>(root).size(), 1u);
    // Index 0 exists because the assertion before it ends the test for any other size.
    BAPATriggerContinously* held = all<BAPATriggerContinously>(root)[0];
    EXPECT_NE(dynamic_cast<BAPCConPrecision*>(held->getPressCondition()), nullptr);
    auto* stop = dynamic_cast<BAPConOr*>(held->getBreakCondition());
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->getConditions().size(), 2u) << "a shot registered, or the magazine empty";
}

// The plan run pass by pass through an interpreter whose trigger entry shoots at once: each press empties one
// round from the magazine and registers a shot; aiming and looking never end, control resets do at once.
TEST_F(InfantryPlans, AShotCountOfThreeFiresThreeRegisteredShotsAndThenEndsThePlan) {
    BotScript* root = plan(firing(3), false, Arms{});
    ASSERT_NE(root, nullptr);
    // Set after plan(), which creates the gun. Only the front magazine is used up, so three shots
    // take it from 10 to 7.
    gun(0).magazines = {10, 10, 10};
    int presses = 0;
    // Both flags are set before the input is looked at, so a press of another input succeeds at
    // once without counting as a shot.
    auto shoot = [&](BAPStatement* statement, bool& ok, bool& finished) {
        ok = true;
        finished = true;
        auto* trigger = dynamic_cast<BAPATrigger*>(statement);
        if (!trigger || trigger->getInput() != 8)
            return;
        ++presses;
        --gun(0).magazines.front();
        // The shot is booked on the game player, which the bot's player wraps; getNumShotsFired
        // reads it back below.
        fired(0, 1);
    };
    auto endless = [](BAPStatement*, bool& ok, bool& finished) { ok = true, finished = false; };
    auto atOnce = [](BAPStatement*, bool& ok, bool& finished) { ok = true, finished = true; };
    // The entries are declared before the interpreter and so are destroyed after it.
    ScriptedEntry trigger(BAPSTTrigger, shoot), aim(BAPSTAimAt, endless), look(BAPSTLookAt, endless),
        reset(BAPSTResetControls, atOnce);
    BAPInterpreter interpreter(31);
    activateSelfRunningTypes(interpreter);
    for (BAPEntry* entry : std::initializer_list<BAPEntry*>{&trigger, &aim, &look, &reset})
        ASSERT_TRUE(interpreter.addEntry(entry));
    bot.interpreter = &interpreter;

    bool ok = true, finished = false;
    int passes = 0;
    // The limit of 100 passes turns a plan that never ends into a failed expectation instead of a
    // hanging test.
    while (!finished && passes < 100) {
        ++passes;
        interpreter.execute(dynamic_cast<BAPStatement*>(root), &bot, ok, finished);
        // The end is forbidden only up to the second shot; after the third it may come in that
        // pass or a later one.
        if (presses < 3) {
            ASSERT_FALSE(finished) << "after " << presses << " shots";
        }
    }
    EXPECT_TRUE(finished) << "the plan ends by itself";
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(bot.player.getNumShotsFired(&gun(0)), 3);
    EXPECT_EQ(gun(0).magazines.front(), 7) << "each shot changed the magazine";
    // The interpreter is local to this test while the bot belongs to the fixture and outlives it,
    // so the pointer is cleared.
    bot.interpreter = nullptr;
}

TEST_F(InfantryPlans, StatesThatGiveNoPlanOrAnotherPosition) {
    EXPECT_EQ(plan(firing(0), false, Arms{}), nullptr) << "standing without a shot to fire";
    State gone = firing(2);
    // The soldier carries one weapon, so 0 is the only valid index.
    gone.weaponIndex = 3;
    EXPECT_EQ(plan(gone, false, Arms{}), nullptr) << "a weapon index the armament no longer has";
    EXPECT_EQ(plan(firing(2), false, Arms{}) != nullptr, true);
    // Three builds have run so far, two of them without a plan, and each left its stamp. Another
    // build placed above this line would change the number.
    EXPECT_EQ(bot.precisionStamps.size(), 3u) << "every build stamps the precision time";

    State onIt = firing(2);
    onIt.goToPosition = true;
    onIt.movePosition = Vec3(3, 0, 3);
    ASSERT_NE(plan(onIt, true, Arms{}), nullptr);
    // Read from the generator, since onIt keeps its own (3, 0, 3). Seen from the target at x 30
    // the soldier at the origin lies towards negative x, which gives 30 - 51 = -21 and leaves z at
    // 0.
    const Vec3 away = generator.getFiringState(&bot)->movePosition;
    EXPECT_NEAR(away.x, 30.0f - 51.0f, 1e-3f) << "51 from the target, straight away from it";
    EXPECT_NEAR(away.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tarvos::test::infantry_plans
