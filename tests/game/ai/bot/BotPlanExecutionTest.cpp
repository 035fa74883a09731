/*
 * Runs planExecution and checks what one call does to the plan, the controls and the fire
 * correction. A bot gets its plan either from a decision made beforehand or, failing that, from
 * the default behaviour the settings hold for its vehicle type. Fakes for the settings, the
 * environment and the collision handler are put into global slots for the length of a test, and
 * the bot reads them from there. Apart from the plan, the same call handles the parachute key and
 * collects the report on a passed projectile, even for a bot with neither plan nor equipment.
 */
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/IPIUnit.h"
#include "tests/fakes/FakeAIWorld.h"
#include "tests/game/ai/bot/BotWorld.h"

#include <gtest/gtest.h>

namespace tarvos::test {

using namespace quor::gw::ai;
using namespace quor::tal2::io;

namespace bot_plan {

// The settings' default behaviour of one vehicle type.
struct DefaultBehaviourSettings : FakeAISettingsReader {
    // Any other type gets null, which the bot has to take as having no default plan.
    BotBehaviour* getDefaultBehaviour(int type) const override { return type == vehicleType ? behaviour : nullptr; }
    int vehicleType = 3;
    BotBehaviour* behaviour = nullptr;
};

}  // namespace bot_plan

class BotPlanExecutionTest : public BotWorld {
protected:
    // A plan of the test's behaviour 0, chosen by a decision.
    BotMain& plannedBot(int steps, bool fails) {
        BotMain& made = makeBot();
        behaviour(0, 0, 1.0f);
        // Steps and failure have to be set before decisionMaking, which builds the plan from this
        // generator.
        generatorOf(0).steps = steps;
        generatorOf(0).fails = fails;
        made.decisionMaking(1.0);
        return made;
    }
    // Equipment of the vehicle type, as its unit view's template tells it.
    unsigned int vehicleOfType(int type) {
        // The vehicles made here share one template and one unit part, so a new type also applies
        // to those made earlier; use one type at a time.
        unitTemplate.setEquipmentType(type);
        const unsigned int handle = equipment(1u << ITGround);
        record(handle).addPlugIn(new IPIUnit(&record(handle), unitPart.get()));
        return handle;
    }

    // Must stay above unitPart, which takes its address: members are built in this order and
    // destroyed in reverse.
    AITemplateUnit unitTemplate;
    std::unique_ptr<AIObjectUnit> unitPart{new AIObjectUnit(nullptr, &unitTemplate)};
};

TEST_F(BotPlanExecutionTest, AnEndedPlanReleasesTheLockAndTheControls) {
    struct Case {
        const char* name;
        int steps;
        bool fails;
        bool remains;
    };
    // With 0 steps the plan goes on after the call, with 1 step it ends in its first run.
    for (const Case& c :
        {Case{"running", 0, false, true}, Case{"finished", 1, false, false}, Case{"failed", 0, true, false}}) {
        BotMain& made = plannedBot(c.steps, c.fails);
        ASSERT_TRUE(made.hasPlan()) << c.name;
        // Lock and fire button are set by hand so that there is something to release; a plan still
        // running must keep both.
        made.setPlanLock(true);
        made.getPlayerInput()->setInput(PIFire, 1.0f);
        EXPECT_EQ(made.planExecution(0.0), c.remains) << c.name;
        EXPECT_EQ(made.hasPlan(), c.remains) << c.name;
        EXPECT_EQ(made.getPlanLock(), c.remains) << c.name;
        EXPECT_EQ(made.getPlayerInput()->getInput(PIFire), c.remains ? 1.0f : 0.0f) << c.name;
        // The statement can still be reached after hasPlan turns false, so a non-null getPlan does
        // not mean that the bot has a plan.
        EXPECT_EQ(static_cast<BotTestStatement*>(made.getPlan())->runs, 1) << c.name;
    }
}

TEST_F(BotPlanExecutionTest, AnUnplannedBotRunsItsVehiclesDefaultPlan) {
    bot_plan::DefaultBehaviourSettings defaults;
    ScopedSlot<IAISettings*> slot(aiSettings, &defaults);
    BotMain& made = makeBot();
    BotTestBehaviour& fallback = behaviour(1, 0);
    defaults.behaviour = &fallback;
    // Nothing has decided for this behaviour, so the bot must force the generator before it can
    // give a plan, which the forced count of 1 shows.
    generatorOf(1).initiated = false;
    made.setCurrentEquipment(vehicleOfType(3));

    EXPECT_TRUE(made.planExecution(0.0));
    EXPECT_EQ(generatorOf(1).forced, 1);
    EXPECT_TRUE(made.hasDefaultPlan());
    ASSERT_NE(made.getPlan(), nullptr);
    EXPECT_EQ(made.getPlan()->getParent(), &made);
    // The plan is fetched and run in the same call; no update is lost between them.
    EXPECT_EQ(static_cast<BotTestStatement*>(made.getPlan())->runs, 1);
}

TEST_F(BotPlanExecutionTest, NoDefaultPlanWithoutAGeneratorOrForAnotherVehicleType) {
    bot_plan::DefaultBehaviourSettings defaults;
    ScopedSlot<IAISettings*> slot(aiSettings, &defaults);
    BotTestBehaviour withoutGenerator(1, 0, log, nullptr);
    defaults.behaviour = &withoutGenerator;
    // Type 3 finds the behaviour, which has no generator; type 4 finds no behaviour. Both have to
    // end without a plan.
    for (int type : {3, 4}) {
        BotMain& made = makeBot();
        made.setCurrentEquipment(vehicleOfType(type));
        EXPECT_FALSE(made.planExecution(0.0)) << type;
        EXPECT_EQ(made.getPlan(), nullptr) << type;
        EXPECT_FALSE(made.hasDefaultPlan()) << type;
    }
}

TEST_F(BotPlanExecutionTest, TheParachuteKeyIsPressedAboveFiveMetresAndReleasedOutOfASoldier) {
    FakeAIEnvironment ground;
    ScopedSlot<IAIEnvironment*> slot(aiEnvironment, &ground);
    struct Case {
        const char* name;
        unsigned int types;
        float altitude;
        float before, after;
    };
    // The limit is strict: 5.0 does not press the key and 5.01 does. A vehicle lets go of a key
    // that was pressed, while a bot without equipment leaves it as it was.
    const Case cases[] = {
        {"soldier at 5.0 keeps the plan's value", 1u << ITSoldier, 5.0f, 0.0f, 0.0f},
        {"soldier above 5.0", 1u << ITSoldier, 5.01f, 0.0f, 1.0f},
        {"vehicle", 1u << ITGround, 20.0f, 1.0f, 0.0f},
        {"no equipment", ~0u, 20.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        BotMain& made = makeBot();
        if (c.types != ~0u)
            made.setCurrentEquipment(equipment(c.types, c.altitude));
        made.getPlayerInput()->setInput(PIMenuSelect9, c.before);
        made.planExecution(0.0);
        EXPECT_EQ(made.getPlayerInput()->getInput(PIMenuSelect9), c.after) << c.name;
    }
}

TEST_F(BotPlanExecutionTest, TheTrackersReportOfAPassedProjectileBecomesTheFireCorrection) {
    struct Tracker : FakeAICollisionHandler {
        // Answers only for bot 2, and only until the projectile is removed, so the report can be
        // taken once.
        bool botProjectilePassedPoint(unsigned int bot) override { return bot == 2 && !removed; }
        quor::tal2::Pos3 botProjectilePrePoint(unsigned int) override { return quor::tal2::Pos3(1.0f, 2.0f, 3.0f); }
        float botProjectileMaxHeight(unsigned int) override { return 9.0f; }
        void removeBotProjectile(unsigned int) override { removed = true; }
        bool removed = false;
    } tracker;
    ScopedSlot<IAICollisionHandler*> slot(aiCollisionHandler, &tracker);
    BotMain& made = makeBot();
    made.planExecution(0.0);
    const FireCorrectionData& correction = *made.getFireCorrectionData();
    // The bot has to remove the projectile after reading it, or the same pass would be reported
    // again on the next call.
    EXPECT_TRUE(tracker.removed);
    EXPECT_TRUE(correction.resultKnown && correction.pathKnown && correction.passedPoint);
    EXPECT_EQ(correction.prePoint.y, 2.0f);
    EXPECT_EQ(correction.maxHeight, 9.0f);
}

}  // namespace tarvos::test
