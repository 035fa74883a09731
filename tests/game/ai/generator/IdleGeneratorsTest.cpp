// The idle generators: which plans each keeps, leaves or deletes, the soldier's plan variables, the
// aircraft's flight or rest and its per-bot idle values, and an aircraft without a whole vehicle.
#include "game/ai/generator/BBPIdle2d.h"
#include "game/ai/generator/BBPIdle3d.h"
#include "game/ai/generator/BBPIdleInfantery.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/GeneratorWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::idle_generators {
namespace {

using namespace quor::gw::ai;

// Hands each generator a bot whose plan, variables or vehicle are prepared, calls createPlan and
// checks both the returned script and what is left on the bot. The returned pointer tells a kept
// plan from a rebuilt one, while getPlan() and the BAPStatement::destroys counter tell whether the
// old one was deleted. createPlan does not attach a new plan to the bot, so the test owns the
// result and must delete it or install it with givePlan. init comes before createPlan in every
// test.
class IdleGenerators : public GeneratorWorld {
protected:
    // Drive controls of the fixture's vehicles: yaw (0) and throttle (3).
    static constexpr std::uint64_t kDrive = 0x9;
};

TEST_F(IdleGenerators, GroundKeepsItsOwnValidPlanLeavesAnotherValidOneAndDeletesAnInvalidOne) {
    struct Case {
        const char* name;
        int planBehaviour;
        bool valid;
        bool kept, oldDeleted;
    };
    // The cases cross the plan's behaviour, 4 being the generator's own, with its validity.
    // Validity decides whether the old plan is deleted; the behaviour only decides whether a valid
    // plan is returned again.
    for (const Case& c : {Case{"own", 4, true, true, false}, Case{"another's, valid", 2, true, false, false},
             Case{"own, invalid", 4, false, false, true}, Case{"another's, invalid", 2, false, false, true}}) {
        BBPIdle2d idle(4);
        GeneratorBot one;
        idle.init(&one);
        auto* had = new BAPCombinerSerial(c.planBehaviour);
        one.givePlan(had);
        one.planValid = c.valid;
        // One variable is planted so that clearing shows: a kept plan leaves the count at 1, a
        // rebuild brings it to 0.
        one.context.createVariable<int>(1);
        // Read after the old plan is built and right before the call, so the difference counts
        // only what createPlan itself destroys.
        const int destroyed = BAPStatement::destroys;
        BotScript* result = idle.createPlan(&one);
        if (c.kept) {
            EXPECT_EQ(result, had) << c.name;
            EXPECT_EQ(one.context.getVariables().size(), 1u) << c.name << ": a kept plan keeps its variables";
            continue;
        }
        ASSERT_NE(result, nullptr) << c.name;
        ASSERT_NE(result, had) << c.name;
        EXPECT_EQ(BAPStatement::destroys - destroyed, c.oldDeleted ? 1 : 0) << c.name;
        // For a valid plan of another behaviour the old plan stays on the bot while the new one is
        // in the caller's hands, so two plans exist at once.
        EXPECT_EQ(one.getPlan(), c.oldDeleted ? nullptr : had) << c.name;
        EXPECT_TRUE(one.context.getVariables().empty()) << c.name;
        EXPECT_EQ(result->getParent(), static_cast<void*>(&idle)) << c.name;
        auto* loop = dynamic_cast<BAPFlowCWhile*>(result);
        ASSERT_NE(loop, nullptr) << c.name;
        EXPECT_EQ(loop->getBehaviourId(), 4) << c.name;
        auto* reset = dynamic_cast<BAPAResetControls*>(loop->getLoopStatement());
        ASSERT_NE(reset, nullptr) << c.name;
        EXPECT_EQ(reset->getBehaviourId(), 4) << c.name;
        EXPECT_TRUE(reset->getResetMovement() && reset->getResetLook() && reset->getResetButtons()) << c.name;
        delete result;
    }
}

TEST_F(IdleGenerators, ASoldierKeepsItsPlanButLosesItsPlanVariablesOnEveryCall) {
    BBPIdleInfantery idle(4);
    idle.init(&bot);
    bot.context.createVariable<int>(1);
    BotScript* first = idle.createPlan(&bot);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<BAPFlowCWhile*>(first), nullptr);
    EXPECT_TRUE(bot.context.getVariables().empty());
    // The second call can only keep a plan the bot holds, so the first result is installed by
    // hand.
    bot.givePlan(first);
    bot.context.createVariable<int>(2);
    EXPECT_EQ(idle.createPlan(&bot), first);
    EXPECT_TRUE(bot.context.getVariables().empty()) << "cleared also when the plan is kept";
    // Two calls so far, one that built and one that kept, and each cleared the debugger once.
    EXPECT_EQ(bot.debugger.clears, 2);

    // Unlike the ground vehicle's, a valid plan of another behaviour goes.
    bot.givePlan(new BAPCombinerSerial(2));
    // The bot now holds the combiner and givePlan did not delete the loop, so it is deleted here,
    // before the counter is read; otherwise its destruction would be counted as createPlan's.
    delete first;
    const int destroyed = BAPStatement::destroys;
    std::unique_ptr<BotScript> rebuilt(idle.createPlan(&bot));
    EXPECT_NE(rebuilt, nullptr);
    EXPECT_EQ(BAPStatement::destroys - destroyed, 1);
    EXPECT_EQ(bot.getPlan(), nullptr);
}

TEST_F(IdleGenerators, AnAircraftKeepsOnlyAnIdleWrappedPlanOfItsBehaviour) {
    vehicle({});
    struct Case {
        const char* name;
        bool wrapped;
        int planBehaviour;
        bool kept;
    };
    // Both conditions are needed: a BAPIWIdle root and behaviour 4. The second case lacks the
    // wrapper and the third the behaviour, and each is replaced.
    for (const Case& c : {Case{"own idle wrapper", true, 4, true}, Case{"own plain root", false, 4, false},
             Case{"another's idle wrapper", true, 2, false}}) {
        BBPIdle3d idle(4);
        idle.init(50.0f, &bot);
        BAPStatement* body = new BAPCombinerSerial(c.planBehaviour);
        BotScript* had = c.wrapped ? new BAPIWIdle(Pos3(0, 0, 0), body, c.planBehaviour) : body;
        bot.givePlan(had);
        BotScript* result = idle.createPlan(&bot);
        if (c.kept) {
            EXPECT_EQ(result, had) << c.name;
            delete had;
        } else {
            EXPECT_NE(result, had) << c.name;
            EXPECT_EQ(rootInfoType(result), 3) << c.name;
            EXPECT_EQ(bot.getPlan(), nullptr) << c.name << ": the old plan deleted";
            delete result;
        }
        // The bot is shared by the cases, and in the kept case its plan has just been deleted, so
        // the pointer is reset before the next round.
        bot.plan = nullptr;
    }
}

TEST_F(IdleGenerators, AMovingOrAirborneAircraftFliesToWhereItWasAndOneAtRestOnlyResets) {
    struct Case {
        const char* name;
        float speed;
        bool airborne;
        bool flies;
    };
    const Pos3 at(30.0f, 200.0f, -40.0f);
    // The speeds bracket the resting limit: 0.1 still counts as rest and 0.2 as moving. The last
    // case shows that being airborne is enough at speed 0.
    for (const Case& c : {Case{"at rest", 0.0f, false, false}, Case{"at the resting speed", 0.1f, false, false},
             Case{"rolling", 0.2f, false, true}, Case{"airborne at rest", 0.0f, true, true}}) {
        VehicleSetup aircraft;
        aircraft.at = at;
        aircraft.topSpeed = 80.0f;
        aircraft.speed = Vec3(c.speed, 0.0f, 0.0f);
        bot.equipment = vehicle(aircraft);
        bot.airborne = c.airborne;
        BBPIdle3d idle(4);
        idle.init(50.0f, &bot);
        std::unique_ptr<BotScript> plan(idle.createPlan(&bot));
        auto* wrapper = dynamic_cast<BAPIWIdle*>(plan.get());
        ASSERT_NE(wrapper, nullptr) << c.name;
        EXPECT_EQ(wrapper->getPosition(), at) << c.name;
        EXPECT_EQ(plan->getParent(), static_cast<void*>(&idle)) << c.name;
        auto* serial = dynamic_cast<BAPCombinerSerial*>(wrapper->getStatement());
        ASSERT_NE(serial, nullptr) << c.name;
        // The reset comes first and is always there; the flight is added behind it only when the
        // aircraft moves or is airborne.
        ASSERT_EQ(serial->getStatements().size(), c.flies ? 2u : 1u) << c.name;
        auto* reset = dynamic_cast<BAPAResetControls*>(serial->getStatements()[0]);
        ASSERT_NE(reset, nullptr) << c.name;
        // Unlike the ground vehicle's reset, this one leaves the movement controls alone, also for
        // an aircraft at rest.
        EXPECT_FALSE(reset->getResetMovement()) << c.name;
        EXPECT_TRUE(reset->getResetLook() && reset->getResetButtons()) << c.name;
        if (!c.flies)
            continue;
        auto* flight = dynamic_cast<BAPAMoveTo3d*>(serial->getStatements()[1]);
        ASSERT_NE(flight, nullptr) << c.name;
        EXPECT_EQ(flight->getFirstPoint(), at) << c.name;
        // Both values are the vehicle's top speed of 80, not its current speed, and the height
        // margin is the 50 given to init.
        EXPECT_EQ(flight->getFirstValue(), 80.0f) << c.name;
        EXPECT_EQ(flight->getSecondValue(), 80.0f) << c.name;
        EXPECT_EQ(flight->getHeightMargin(), 50.0f) << c.name;
        // The mask 0x9 is bit 0 plus bit 3, that is 1 + 8, one bit for each drive control.
        EXPECT_EQ(flight->getControls(), kDrive) << c.name;
        EXPECT_EQ(flight->getBehaviourId(), 4) << c.name;
        ASSERT_NE(flight->getBreakCondition(), nullptr) << c.name;
        EXPECT_FALSE(flight->getBreakCondition()->evaluate(&bot)) << c.name << ": it never ends";
    }
}

TEST_F(IdleGenerators, EachBotHasItsOwnIdleValueWhichUnInitLeaves) {
    BBPIdle3d idle(4);
    GeneratorBot bots[4];
    for (int i = 0; i < 4; ++i)
        bots[i].id = i;
    // Only bot 2 gets a value; the others read the default of 100, which shows that init for one
    // bot does not touch its neighbours.
    idle.init(50.0f, &bots[2]);
    EXPECT_EQ(idle.getIdleValue(&bots[2]), 50.0f);
    for (int i : {0, 1, 3})
        EXPECT_EQ(idle.getIdleValue(&bots[i]), 100.0f) << i;
    idle.unInit(&bots[2]);
    EXPECT_EQ(idle.getIdleValue(&bots[2]), 50.0f);

    // The value reaches the flight of the bot's next plan.
    VehicleSetup flying;
    flying.speed = Vec3(5.0f, 0.0f, 0.0f);
    bots[1].equipment = vehicle(flying);
    idle.init(100.0f, &bots[1]);
    std::unique_ptr<BotScript> plan(idle.createPlan(&bots[1]));
    // The cast to a reference throws when the root is no BAPIWIdle, so a wrong root fails the test
    // here instead of giving a null pointer.
    auto* serial = dynamic_cast<BAPCombinerSerial*>(dynamic_cast<BAPIWIdle&>(*plan).getStatement());
    ASSERT_NE(serial, nullptr);
    ASSERT_EQ(serial->getStatements().size(), 2u);
    EXPECT_EQ(static_cast<BAPAMoveTo3d*>(serial->getStatements()[1])->getHeightMargin(), 100.0f);
}

TEST_F(IdleGenerators, AnAircraftWithoutAWholeVehicleGetsNoPlanAndLosesItsOwn) {
    struct Case {
        const char* name;
        bool mobile, controlInfo, stale;
    };
    for (const Case& c : {Case{"no mobile part", false, true, false}, Case{"no control info", true, false, false},
             Case{"a stale handle", true, true, true}}) {
        VehicleSetup aircraft;
        aircraft.mobile = c.mobile;
        aircraft.controlInfo = c.controlInfo;
        // The stale case builds no vehicle at all and uses a handle that vehicle() did not return,
        // so its other two flags play no part.
        bot.equipment = c.stale ? 0x7FFF0001u : vehicle(aircraft);
        BBPIdle3d idle(4);
        idle.init(50.0f, &bot);
        // A plan is given first to show that a null result does not leave the old plan on the bot.
        bot.givePlan(new BAPCombinerSerial(2));
        EXPECT_EQ(idle.createPlan(&bot), nullptr) << c.name;
        EXPECT_EQ(bot.getPlan(), nullptr) << c.name;
    }
}

}  // namespace
}  // namespace tarvos::test::idle_generators
