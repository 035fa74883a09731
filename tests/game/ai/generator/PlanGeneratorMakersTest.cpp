// The generator makers of the idle, goto-waypoint and roam rows: each class name makes its class for the
// behaviour id, with the type its behaviour picks the initialisation by; and each generator leaves a bot it
// is not initiated for without plan.
#include "game/ai/generator/BBPFireGuided.h"
#include "game/ai/generator/BBPFireInfantery.h"
#include "game/ai/generator/BBPGotoWaypoint2d.h"
#include "game/ai/generator/BBPGotoWaypoint3d.h"
#include "game/ai/generator/BBPGotoWaypointBoat.h"
#include "game/ai/generator/BBPGotoWaypointSoldier.h"
#include "game/ai/generator/BBPIdle2d.h"
#include "game/ai/generator/BBPIdle3d.h"
#include "game/ai/generator/BBPIdleInfantery.h"
#include "game/ai/generator/BBPMedicAssist.h"
#include "game/ai/generator/BBPRoam2d.h"
#include "game/ai/generator/BBPRoam3d.h"
#include "game/ai/generator/BBPScout.h"
#include "game/ai/generator/BBPTakeCover3d.h"
#include "game/ai/generator/BBPTakeCoverInfantry.h"
#include "game/ai/plan/BAPCombiner.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeBotPlans.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::generator_makers {
namespace {

using namespace quor::gw::ai;

// The makers are looked up by class name, and each made object is reduced to one number, so a
// wrong class and a wrong type fail the same comparison. The settings allow two bots and go into
// the global slot before any maker runs.
TEST(PlanGeneratorMakers, EachClassNameMakesItsClassWithItsType) {
    FakeAISettingsReader settings;
    settings.maxNBots = 2;
    ScopedSlot<IAISettings*> slot{aiSettings, &settings};
    // The type function does the cast and the read in one step: it answers -1 when the object is
    // not of the class, a value no row expects, and otherwise the number to compare.
    struct Case {
        const char* className;
        std::function<int(PlanGenerator*)> type;  // -1: not the class
        int expected;
    };
    auto idle = [](PlanGenerator* g) { return dynamic_cast<BBPIdle*>(g) ? dynamic_cast<BBPIdle*>(g)->getType() : -1; };
    auto roam = [](PlanGenerator* g) {
        return dynamic_cast<BBPRoam*>(g) ? dynamic_cast<BBPRoam*>(g)->getRoamType() : -1;
    };
    // The sample is a null pointer passed only for its static type and never dereferenced. The
    // inner lambda answers 1 for an object of that class; a class derived from it would pass too,
    // since dynamic_cast accepts both.
    auto is = [](auto* sample) {
        using Class = std::remove_pointer_t<decltype(sample)>;
        return [](PlanGenerator* g) { return dynamic_cast<Class*>(g) ? 1 : -1; };
    };
    // Rows that expect 1 through the is helper check the class alone. The idle, roam and fire rows
    // also check the number the object reports, for example 3 for BBPIdleInfantery and 6 for
    // BBPFireGuided.
    const Case cases[] = {
        {"BBPIdle2d", idle, 1},
        {"BBPIdle3d", idle, 2},
        {"BBPIdleInfantery", idle, 3},
        {"BBPRoam2d", roam, 1},
        {"BBPRoam3d", roam, 2},
        {"BBPGotoWaypoint2d", is(static_cast<BBPGotoWaypoint2d*>(nullptr)), 1},
        {"BBPGotoWaypoint3d", is(static_cast<BBPGotoWaypoint3d*>(nullptr)), 1},
        {"BBPGotoWaypointBoat", is(static_cast<BBPGotoWaypointBoat*>(nullptr)), 1},
        {"BBPGotoWaypointSoldier", is(static_cast<BBPGotoWaypointSoldier*>(nullptr)), 1},
        {"BBPFireInfantery",
            [](PlanGenerator* g) {
                auto* fire = dynamic_cast<BBPFireInfantery*>(g);
                return fire ? fire->getImplementationType() : -1;
            },
            5},
        {"BBPTakeCover", is(static_cast<BBPTakeCover*>(nullptr)), 1},
        {"BBPTakeCoverInfantry", is(static_cast<BBPTakeCoverInfantry*>(nullptr)), 1},
        {"BBPTakeCover3d", is(static_cast<BBPTakeCover3d*>(nullptr)), 1},
        {"BBPScout", is(static_cast<BBPScout*>(nullptr)), 1},
        {"BBPScoutInfantery", is(static_cast<BBPScoutInfantery*>(nullptr)), 1},
        {"BBPMedicAssist", is(static_cast<BBPMedicAssist*>(nullptr)), 1},
        {"BBPFireGuided",
            [](PlanGenerator* g) {
                auto* fire = dynamic_cast<BBPFireGuided*>(g);
                return fire ? fire->getImplementationType() : -1;
            },
            6},
    };
    for (const Case& c : cases) {
        auto maker = planGeneratorMakers().find(c.className);
        // An unknown name must stop the test here, because the next step reads through the
        // iterator.
        ASSERT_NE(maker, planGeneratorMakers().end()) << c.className;
        // The maker hands over a raw pointer, which the test owns and deletes at the end of each
        // row. The 7 is the behaviour id.
        std::unique_ptr<PlanGenerator> made(maker->second(7));
        ASSERT_NE(made, nullptr) << c.className;
        EXPECT_EQ(c.type(made.get()), c.expected) << c.className;
    }

    // The bases answer 0.
    struct IdleBase : BBPIdle {
        // The base takes its type through the constructor, so the 0 read back below is the one
        // passed here. The createPlan override only gives the local class a body and is not
        // called.
        IdleBase() : BBPIdle(0) {}
        BotScript* createPlan(Bot*) override { return nullptr; }
    } idleBase;
    struct RoamBase : BBPRoam {
        BotScript* createPlan(Bot*) override { return nullptr; }
    } roamBase;
    EXPECT_EQ(idleBase.getType(), 0);
    EXPECT_EQ(roamBase.getRoamType(), 0);
}

// No init is called for any generator here. The bot starts with both a plan and a plan variable,
// so the empty results below show that createPlan removed them rather than that they were never
// there.
TEST(PlanGeneratorMakers, EveryGeneratorLeavesABotItIsNotInitiatedForWithoutPlanOrPlanVariables) {
    FakeAISettingsReader settings;
    settings.maxNBots = 2;
    ScopedSlot<IAISettings*> slot{aiSettings, &settings};
    for (const char* className : {"BBPIdle2d", "BBPIdle3d", "BBPIdleInfantery", "BBPRoam2d", "BBPRoam3d",
             "BBPGotoWaypoint2d", "BBPGotoWaypoint3d", "BBPGotoWaypointBoat", "BBPGotoWaypointSoldier", "BBPTakeCover",
             "BBPTakeCoverInfantry", "BBPTakeCover3d", "BBPScout", "BBPScoutInfantery", "BBPMedicAssist",
             "BBPFireInfantery"}) {
        // The at lookup throws for a name without a maker, so a missing row fails the test instead
        // of being passed over.
        std::unique_ptr<PlanGenerator> generator(planGeneratorMakers().at(className)(7));
        // A fresh bot for each name keeps the count of debugger clears per generator: it must be
        // exactly 1 after one call.
        FakePlanningBot bot;
        // The plan carries the generator's own behaviour id 7, so it is not dropped for belonging
        // to another behaviour.
        bot.givePlan(new BAPCombinerSerial(7));
        bot.context.createVariable<int>(1);
        EXPECT_EQ(generator->createPlan(&bot), nullptr) << className;
        EXPECT_EQ(bot.getPlan(), nullptr) << className;
        EXPECT_TRUE(bot.context.getVariables().empty()) << className;
        EXPECT_EQ(bot.debugger.clears, 1) << className;
    }
}

}  // namespace
}  // namespace tarvos::test::generator_makers
