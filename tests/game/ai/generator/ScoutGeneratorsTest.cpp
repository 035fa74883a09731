// The scout generators: the normalised direction, the keep test within the 0.95 cosine, the vehicles' control
// release on every call, the turn of a turnable vehicle with its two plan variables, the soldier's pose
// threshold of one draw per plan, and a stale or partial unit.
#include "core/Random.h"
#include "game/ai/generator/BBPScout.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPATurn.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConObjectValidAiming.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/HidingWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace tarvos::test::scout_generators {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Rand;

// Holds one generator for vehicles and one for soldiers, both with behaviour id 7, and helpers to
// make directions and to look inside a scout plan.
class ScoutGenerators : public HidingWorld {
protected:
    // A unit vector in the horizontal plane, so the dot product of two of them is the cosine of
    // the angle between them. From 0 degrees, 10 gives about 0.985 and 30 about 0.866, either side
    // of the 0.95 limit.
    static Vec3 turned(float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        return Vec3(std::cos(a), 0.0f, std::sin(a));
    }
    // The statements below the wrapper's combiner.
    static const std::vector<BAPStatement*>& steps(BotScript* plan) {
        // The static empty list lets the function return a reference even when the plan is null or
        // not a scout wrapper. A wrong plan then fails the caller's size check instead of being
        // read through null.
        static const std::vector<BAPStatement*> none;
        auto* wrapper = dynamic_cast<BAPIWScout*>(plan);
        auto* top = wrapper ? dynamic_cast<BAPCombiner*>(wrapper->getStatement()) : nullptr;
        return top ? top->getStatements() : none;
    }
    BBPScout vehicles{7};
    BBPScoutInfantery soldiers{7};
};

TEST_F(ScoutGenerators, TheDirectionIsStoredNormalisedAndInitiatesTheBot) {
    struct Case {
        Vec3 given, stored;
    };
    // The vector (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). The zero vector has no
    // direction and must stay zero rather than turn into a division by zero, and a unit vector
    // stays as it is.
    for (const Case& c : {Case{Vec3(0, 3, 4), Vec3(0, 0.6f, 0.8f)}, Case{Vec3(0, 0, 0), Vec3(0, 0, 0)},
             Case{Vec3(0, 0, -1), Vec3(0, 0, -1)}}) {
        // The cast gives both list entries the same pointer type, without which the type of the
        // braced list could not be deduced.
        for (BBPScout* generator : {&vehicles, static_cast<BBPScout*>(&soldiers)}) {
            // Clears the initiation of the row before, so that isInitiated shows the effect of
            // this init alone. In the first row it runs on a bot that was never initiated.
            generator->unInit(&bot);
            generator->init(c.given, &bot);
            EXPECT_TRUE(generator->isInitiated(&bot));
            const Vec3 stored = generator->getScoutDirection(&bot);
            EXPECT_FLOAT_EQ(stored.x, c.stored.x);
            EXPECT_FLOAT_EQ(stored.y, c.stored.y);
            EXPECT_FLOAT_EQ(stored.z, c.stored.z);
        }
    }
}

TEST_F(ScoutGenerators, APlanIsKeptWithinTheCosineAndOnlyTheVehiclesReleaseTheirControlsEveryCall) {
    vehicle({});
    for (BBPScout* generator : {&vehicles, static_cast<BBPScout*>(&soldiers)}) {
        const bool isVehicle = generator == &vehicles;
        // The counter is on the bot, which both generators share, so it is set back before each.
        bot.controlResets = 0;
        generator->init(turned(0.0f), &bot);
        BotScript* plan = generator->createPlan(&bot);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->getParent(), static_cast<void*>(generator));
        bot.givePlan(plan);
        EXPECT_EQ(generator->createPlan(&bot), plan);
        generator->init(turned(10.0f), &bot);
        EXPECT_EQ(generator->createPlan(&bot), plan) << "10 degrees";
        // createPlan has run three times by now, once to build and twice to keep, so 300 means 100
        // for each call. A kept plan therefore releases the controls as well; the soldiers'
        // generator never does.
        EXPECT_EQ(bot.controlResets, isVehicle ? 300 : 0) << "steering and buttons, on every call";
        generator->init(turned(30.0f), &bot);
        std::unique_ptr<BotScript> rebuilt(generator->createPlan(&bot));
        EXPECT_NE(rebuilt.get(), plan) << "30 degrees";
        EXPECT_EQ(bot.getPlan(), nullptr) << "the old plan dropped";
        auto* wrapper = dynamic_cast<BAPIWScout*>(rebuilt.get());
        ASSERT_NE(wrapper, nullptr);
        EXPECT_FLOAT_EQ(wrapper->getDirection().dot(turned(30.0f)), 1.0f);
        // Another behaviour's scout plan along the same direction is not kept.
        bot.givePlan(new BAPIWScout(turned(30.0f), new BAPCombinerSerial(2), 2));
        // The direction is the same, so the cosine test would pass, and the plan is refused only
        // for its behaviour id of 2.
        std::unique_ptr<BotScript> other(generator->createPlan(&bot));
        EXPECT_NE(other.get(), nullptr);
        EXPECT_EQ(bot.getPlan(), nullptr);
    }
}

// Both kinds of hull get a plan of two steps. With a turnable hull the second step is a branch:
// watch if the yaw aiming is valid, otherwise turn the hull.
TEST_F(ScoutGenerators, ATurnableVehicleTurnsItsHullWhileItCannotAimThatWay) {
    struct Case {
        const char* name;
        bool turnable;
    };
    for (const Case& c : {Case{"turnable", true}, Case{"fixed hull", false}}) {
        VehicleSetup tank;
        tank.mobileKind = mobileKind(1, 8.0f, 0.0f, c.turnable);
        bot.equipment = vehicle(tank);
        // A leftover variable that building the plan must remove. Otherwise the counts below would
        // be 3 and 1 instead of 2 and 0.
        bot.context.createVariable<int>(9);
        // The length of 2 is deliberate input for the normalising: turn and variable below must
        // both hold (0, 0, 1).
        vehicles.init(Vec3(0, 0, 2), &bot);
        std::unique_ptr<BotScript> plan(vehicles.createPlan(&bot));
        const auto& top = steps(plan.get());
        ASSERT_EQ(top.size(), 2u) << c.name;
        EXPECT_EQ(top[0]->getId(), BAPSTResetControls);
        auto* choice = dynamic_cast<BAPFlowCIf*>(top[1]);
        EXPECT_EQ(choice != nullptr, c.turnable) << c.name;
        EXPECT_EQ(bot.context.getVariables().size(), c.turnable ? 2u : 0u) << c.name;
        // A fixed hull has no branch, so the remaining checks apply to the turnable one only.
        if (!choice)
            continue;
        EXPECT_NE(dynamic_cast<BAPConObjectValidYawAiming*>(choice->getCondition()), nullptr);
        EXPECT_EQ(choice->getTrueStatement()->getId(), BAPSTParallel) << "the watch";
        auto* turn = dynamic_cast<BAPATurnTowardsDirection*>(choice->getFalseStatement());
        ASSERT_NE(turn, nullptr);
        bool valid = false;
        EXPECT_EQ(turn->getDirection(valid), Vec3(0, 0, 1));
        EXPECT_FLOAT_EQ(turn->getAngleTolerance(), 0.08726646f);
        EXPECT_EQ(turn->getControls(), 0x9u) << "the drive inputs";
        // The order of creation matters: the flag is the first variable and the aim direction the
        // second. The flag starts as true.
        auto* flag = dynamic_cast<BAPVariable<bool>*>(bot.context.getVariables()[0]);
        auto* aim = dynamic_cast<BAPVariable<Vec3>*>(bot.context.getVariables()[1]);
        ASSERT_TRUE(flag && aim);
        EXPECT_TRUE(flag->value);
        EXPECT_EQ(aim->value, Vec3(0, 0, 1));
    }
}

// The threshold is 1 plus the whole part of 9 times a draw, so a draw of 0.5 gives 1 + 4 = 5. The
// pose then scales it by 1 to 6 with a second draw; 0.2 would make 5 * (1 + 1) = 10.
TEST_F(ScoutGenerators, TheSoldiersPoseThresholdComesFromOneDrawPerPlan) {
    vehicle({});
    for (unsigned int seed : {3u, 77u, 1234u}) {
        // The generator's draw, then the pose's own spread of the threshold it is given.
        quor::tal2::Random probe;
        probe.setSeed(seed);
        // The order of the two probe draws must match the code under test, the generator's first
        // and the pose's second, or both expected values are wrong.
        const int expected = 1 + static_cast<int>(9.0f * probe.getUniform());
        const float spread = static_cast<float>(expected) * (1.0f + 5.0f * probe.getUniform());
        // Seeded before init, so the state comparison below also covers any draw that init might
        // make.
        Rand.setSeed(seed);
        soldiers.init(Vec3(1, 0, 0), &bot);
        BotScript* plan = soldiers.createPlan(&bot);
        // Equal states mean the same number of draws was taken, which equal values alone would not
        // show.
        EXPECT_EQ(Rand.getState(), probe.getState()) << "one draw of the generator's, one of the pose's";
        const auto& serial = steps(plan);
        ASSERT_EQ(serial.size(), 2u);
        auto* watch = dynamic_cast<BAPCombiner*>(serial[1]);
        ASSERT_NE(watch, nullptr);
        ASSERT_EQ(watch->getStatements().size(), 4u);
        auto* pose = dynamic_cast<BAPASoldierPose*>(watch->getStatements()[3]);
        ASSERT_NE(pose, nullptr);
        EXPECT_FLOAT_EQ(pose->getFireObjectsThreshold(), spread) << seed;
        EXPECT_GE(expected, 1);
        EXPECT_LE(expected, 10);
        EXPECT_EQ(pose->getNormalPose(), SPStanding);
        EXPECT_EQ(pose->getIncommingFirePose(), SPLying);
        EXPECT_EQ(pose->getDangerPose(), SPCrouching);
        bot.givePlan(plan);
        EXPECT_EQ(soldiers.createPlan(&bot), plan);
        EXPECT_EQ(Rand.getState(), probe.getState()) << "a kept plan draws nothing";
        // The direction is the same for every seed, so a plan left on the bot would be kept in the
        // next round and nothing would be drawn.
        delete bot.plan;
        bot.plan = nullptr;
    }
}

// A stale handle or a unit without its control-info part must not be read; a fixed gun without a mobile
// part still scouts.
TEST_F(ScoutGenerators, AStaleUnitOrOneWithoutControlsGetsNoPlan) {
    VehicleSetup blind, fixed;
    blind.controlInfo = false;
    fixed.mobile = false;
    const unsigned int stale = 0x7FFF0001u, noControls = vehicle(blind), gun = vehicle(fixed);
    for (BBPScout* generator : {&vehicles, static_cast<BBPScout*>(&soldiers)}) {
        generator->init(Vec3(1, 0, 0), &bot);
        for (unsigned int equipment : {stale, noControls}) {
            bot.equipment = equipment;
            // The plan has the generators' own id 7, so it has to go because of the unit. It is
            // given anew for each handle, since the call before removed it.
            bot.givePlan(new BAPCombinerSerial(7));
            EXPECT_EQ(generator->createPlan(&bot), nullptr);
            EXPECT_EQ(bot.getPlan(), nullptr);
        }
        bot.equipment = gun;
        std::unique_ptr<BotScript> plan(generator->createPlan(&bot));
        EXPECT_NE(plan, nullptr);
        // The same gun that just got a plan gets none after unInit, so here the initiation alone
        // makes the difference.
        generator->unInit(&bot);
        EXPECT_EQ(generator->createPlan(&bot), nullptr);
    }
}

}  // namespace
}  // namespace tarvos::test::scout_generators
