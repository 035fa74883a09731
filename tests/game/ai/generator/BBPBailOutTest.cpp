// The generator base's initiated flags and the bail-out generator's plans: kept, rebuilt, refused, and what a
// pool at its limit leaves.
#include "game/ai/generator/BBPBailOut.h"
#include "game/ai/plan/BAPATrigger.h"
#include "game/ai/plan/BAPAUpdateVehicle.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/game/ai/generator/FullPool.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test::bail_out_generator {
namespace {

using namespace quor::gw::ai;
using quor::gw::ai::MemoryPool;

// Checks the bail-out generator and, through a small subclass, the plan steps of its base, against
// a fake bot. The fixture points the global settings slot at its own settings with room for three
// bots, so generators are built inside the test bodies, once that slot is filled. A test marks a
// bot as initiated, asks createPlan for a root, then reads the tree, the bot's counters and the
// captured errors. A new root belongs to the caller until givePlan hands it to the bot, so a test
// deletes the roots it does not hand over.
class BailOutGenerator : public ::testing::Test {
protected:
    BailOutGenerator() { settings.maxNBots = 3; }
    FakeAISettingsReader settings;
    // Holds the address of settings, so it has to stay below it: members are destroyed in reverse
    // order, and the slot must end before the object it points at.
    ScopedSlot<IAISettings*> settingsSlot{aiSettings, &settings};
    FakePlanningBot bot;
};

TEST_F(BailOutGenerator, EachBotHasItsOwnFlagAndIdsBeyondTheTablesReadUninitiated) {
    BBPBailOut generator(5);
    // Room for three bots means the ids 0 to 2. The last of these four gets id 3, the first one
    // past the table.
    FakePlanningBot bots[4];
    for (int i = 0; i < 4; ++i)
        bots[i].id = i;
    for (FakePlanningBot& one : bots)
        EXPECT_FALSE(generator.isInitiated(&one));
    generator.init(&bots[1]);
    generator.forceInitiated(&bots[2]);
    EXPECT_FALSE(generator.isInitiated(&bots[0]));
    EXPECT_TRUE(generator.isInitiated(&bots[1]));
    EXPECT_TRUE(generator.isInitiated(&bots[2]));
    generator.unInit(&bots[1]);
    EXPECT_FALSE(generator.isInitiated(&bots[1]));
    EXPECT_TRUE(generator.isInitiated(&bots[2]));
    // Starts this late because the loop above already asked for id 3. The two errors expected
    // below belong to the two calls for bots[3], init and isInitiated.
    DebugCapture capture;
    generator.init(&bots[3]);
    EXPECT_FALSE(generator.isInitiated(&bots[3])) << "made for three bots";
    EXPECT_EQ(capture.errors().size(), 2u);
}

TEST_F(BailOutGenerator, ABotWithoutPlanGetsTheUseTriggerThenTheVehicleUpdate) {
    BBPBailOut generator(5);
    generator.init(&bot);
    BotScript* root = generator.createPlan(&bot);
    auto* serial = dynamic_cast<BAPCombinerSerial*>(root);
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(root->getParent(), static_cast<void*>(&generator));
    EXPECT_EQ(serial->getBehaviourId(), 5);
    ASSERT_EQ(serial->getStatements().size(), 2u);
    auto* trigger = dynamic_cast<BAPATrigger*>(serial->getStatements()[0]);
    auto* update = dynamic_cast<BAPAUpdateVehicle*>(serial->getStatements()[1]);
    ASSERT_TRUE(trigger && update);
    EXPECT_EQ(trigger->getInput(), 10);
    // 0x400 is 1 << 10, the bit whose number is the input checked above.
    EXPECT_EQ(trigger->getControls(), 0x400u);
    EXPECT_EQ(trigger->getBehaviourId(), 5);
    EXPECT_EQ(update->getBehaviourId(), 5);
    EXPECT_EQ(trigger->getParent(), static_cast<void*>(serial));
    EXPECT_EQ(update->getParent(), static_cast<void*>(serial));
    ASSERT_TRUE(trigger->getPressCondition() && trigger->getBreakCondition());
    EXPECT_TRUE(trigger->getPressCondition()->evaluate(&bot));
    EXPECT_FALSE(trigger->getBreakCondition()->evaluate(&bot));
    EXPECT_EQ(bot.controlResets, 1);
    EXPECT_EQ(bot.debugger.clears, 1);

    bool ok = false, finished = false;
    EXPECT_TRUE(update->execute(&bot, ok, finished));
    EXPECT_TRUE(ok && finished);
    EXPECT_EQ(bot.equipmentUpdates, 1);
    // ok is still true from the vehicle update, so the next check shows that the trigger sets it
    // to false instead of leaving it untouched.
    EXPECT_FALSE(trigger->execute(&bot, ok, finished)) << "pressing is the trigger entry's";
    EXPECT_FALSE(ok);
    std::string text;
    trigger->debug(BotScriptDebugger::Level1, text);
    EXPECT_EQ(text, "Pushed button with id '10'");
    // The root was not given to the bot, so the test still owns it and its two children.
    delete root;
}

// The keep test reads the behaviour id stored in the root, not the root's statement type: a serial root of
// another behaviour is rebuilt by the generator of behaviour 1, a trigger root by that of behaviour 10.
TEST_F(BailOutGenerator, ItKeepsItsOwnValidPlanAndRebuildsAnyOther) {
    struct Case {
        const char* name;
        int generatorBehaviour;
        bool triggerRoot;
        int rootBehaviour;
        bool valid;
        bool kept;
    };
    for (const Case& c : {Case{"own", 1, false, 1, true, true}, Case{"own, invalid", 1, false, 1, false, false},
             Case{"another behaviour's serial", 1, false, 3, true, false},
             Case{"another behaviour's trigger", 10, true, 4, true, false},
             Case{"own trigger", 10, true, 10, true, true}}) {
        BBPBailOut generator(c.generatorBehaviour);
        FakePlanningBot one;
        generator.init(&one);
        // Both trigger rows pass the same arguments except the last. With generator behaviour 10,
        // a 4 there leads to a rebuild and a 10 keeps the plan.
        BotScript* had =
            c.triggerRoot
                ? static_cast<BotScript*>(new BAPATrigger(10, new BAPConTrue(), new BAPConFalse(), 0, c.rootBehaviour))
                : new BAPCombinerSerial(c.rootBehaviour);
        one.givePlan(had);
        one.planValid = c.valid;
        // The counter is static and runs on across rows and tests, so only the difference from
        // this value means anything.
        const int destroyed = BAPStatement::destroys;
        BotScript* result = generator.createPlan(&one);
        if (c.kept) {
            EXPECT_EQ(result, had) << c.name;
            EXPECT_EQ(one.controlResets, 0) << c.name;
            EXPECT_EQ(one.debugger.clears, 0) << c.name;
            // The kept root is the one the bot already holds; deleting it here would leave the bot
            // with a dangling plan.
            continue;
        }
        // The old root counts as one statement in each rebuilt row, also when it is a trigger that
        // was built with two conditions.
        EXPECT_EQ(BAPStatement::destroys - destroyed, 1) << c.name << ": the old plan is deleted";
        // createPlan returns the new root without storing it in the bot. Until the caller does so,
        // the bot has no plan.
        EXPECT_EQ(one.getPlan(), nullptr) << c.name;
        ASSERT_NE(result, nullptr) << c.name;
        EXPECT_EQ(BBPPattern::rootBehaviourId(result), c.generatorBehaviour) << c.name;
        EXPECT_EQ(one.controlResets, 1) << c.name;
        delete result;
    }
}

TEST_F(BailOutGenerator, AnUninitiatedBotKeepsItsPlanButLosesItsPlanState) {
    BBPBailOut generator(5);
    auto* had = new BAPCombinerSerial(5);
    bot.givePlan(had);
    // Puts something into the context so that its clearing can be seen; the value 3 itself is not
    // read.
    bot.context.createVariable<int>(3);
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), had);
    EXPECT_TRUE(bot.context.getVariables().empty());
    EXPECT_EQ(bot.debugger.clears, 1);
    // Clearing the plan state also reaches for the debugger, so the same request has to get
    // through when the bot has none.
    bot.withDebugger = false;
    EXPECT_EQ(generator.createPlan(&bot), nullptr) << "without a debugger";
}

// A generator that follows the base's createPlan steps for behaviour 6.
struct ContractGenerator : BBPPattern {
    BotScript* createPlan(Bot* bot) override {
        // The order matters. The keep test has to come before dropPlan, which would delete the
        // very plan that is to be returned, and the plan state is cleared only when a new root
        // follows, so a kept plan does not lose its variables.
        if (!isInitiated(bot))
            return notInitiated(bot);
        if (holdsPlanOf(bot, 6))
            return bot->getPlan();
        dropPlan(bot);
        clearPlanState(bot);
        auto* root = new BAPCombinerSerial(6);
        root->setParent(this);
        return root;
    }
};

TEST_F(BailOutGenerator, TheBaseContractDropsThePlanAndVariablesOfAnUninitiatedBotAndKeepsItsOwn) {
    ContractGenerator generator;
    bot.givePlan(new BAPCombinerSerial(6));
    bot.context.createVariable<float>(1.0f);
    EXPECT_EQ(generator.createPlan(&bot), nullptr);
    // Here the plan goes as well, whereas the bail-out generator in the test above leaves it with
    // the bot.
    EXPECT_EQ(bot.getPlan(), nullptr);
    EXPECT_TRUE(bot.context.getVariables().empty());
    EXPECT_EQ(bot.debugger.clears, 1);

    generator.forceInitiated(&bot);
    BotScript* first = generator.createPlan(&bot);
    ASSERT_NE(first, nullptr);
    // The bot must hold the root before the next request, since the keep test looks at the bot's
    // plan and not at what was returned last.
    bot.givePlan(first);
    EXPECT_EQ(generator.createPlan(&bot), first) << "the same pointer while the plan stays valid";
    bot.planValid = false;
    BotScript* second = generator.createPlan(&bot);
    // Compared with null and not with first: first has been deleted by now, and the allocator may
    // hand out the same address again.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr) << "the invalid plan was deleted";
    delete second;
}

TEST_F(BailOutGenerator, ANodeThePoolCannotGiveIsReportedOnceAndNoPlanIsMade) {
    ScopedSlot<bool> fromHeap(MemoryPool::s_fromHeap, true);
    struct Case {
        const char* name;
        MemoryPool* pool;
    };
    for (const Case& c : {Case{"trigger", &BAPATrigger::s_pool}, Case{"press condition", &BAPConTrue::s_pool},
             Case{"end condition", &BAPConFalse::s_pool}, Case{"update", &BAPAUpdateVehicle::s_pool},
             Case{"root", &BAPCombinerSerial::s_pool}}) {
        BBPBailOut generator(5);
        FakePlanningBot one;
        generator.init(&one);
        const int made = BAPStatement::news, destroyed = BAPStatement::destroys;
        DebugCapture capture;
        {
            // Limits one pool for the inner block alone, so each row shows the failure of one kind
            // of node while the other pools can still deliver.
            FullPool full(*c.pool);
            EXPECT_EQ(generator.createPlan(&one), nullptr) << c.name;
        }
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"}) << c.name;
        // Compares growth, not totals: if two statements were made before the failure, two must
        // have been destroyed. This holds wherever in the sequence the pool gives out.
        EXPECT_EQ(BAPStatement::news - made, BAPStatement::destroys - destroyed) << c.name << ": the rest deleted";
        EXPECT_EQ(one.getPlan(), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace tarvos::test::bail_out_generator
