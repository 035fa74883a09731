// The plan trees of the idle, goto-waypoint and roam generators as the plan printer shows them, one golden
// text per generator and situation: a root info wrapper is named by its info type before its sub-plan.
#include "game/ai/generator/BBPGotoWaypoint2d.h"
#include "game/ai/generator/BBPGotoWaypoint3d.h"
#include "game/ai/generator/BBPGotoWaypointBoat.h"
#include "game/ai/generator/BBPGotoWaypointSoldier.h"
#include "game/ai/generator/BBPIdle2d.h"
#include "game/ai/generator/BBPIdle3d.h"
#include "game/ai/generator/BBPIdleInfantery.h"
#include "game/ai/generator/BBPRoam2d.h"
#include "game/ai/generator/BBPRoam3d.h"
#include "game/ai/generator/PlanParts.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/GeneratorWorld.h"
#include "tests/game/ai/generator/client/PlanText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::generator_trees {
namespace {

using namespace quor::gw::ai;

// Each test walks a table of cases through check, which sets up the shared bot and goal list for
// every row, so a row does not depend on the rows before it.
class GeneratorTrees : public GeneratorWorld {
protected:
    struct Case {
        const char* name;
        // Called by check only after the vehicle, the list and the running plan are in place, so
        // it may read bot state such as bot.equipment. The caller takes ownership of the returned
        // generator.
        std::function<PlanGenerator*()> make;
        VehicleSetup vehicle;
        // Set up the list and the running plan before the call.
        std::function<void()> prepare;
        // Compared with the whole text of planText, so "no plan" stands for a null result and a
        // leading "wrapper N" line appears only when the root has an info type.
        const char* expected;
    };
    // Builds one plan and compares its text. The result is either a new tree, which must have the
    // generator as its parent and carry behaviour 3 throughout, or the bot's running plan handed
    // back, or null. Only the new tree gets the two extra checks.
    void check(const Case& c) {
        bot.equipment = vehicle(c.vehicle);
        // A fresh list drops the kind, goal and zone of the previous case. It has to come before
        // prepare, which writes those fields.
        list = GoalList();
        list.setGoalChanged(true);
        if (c.prepare)
            c.prepare();
        std::unique_ptr<PlanGenerator> generator(c.make());
        // Most rows construct the generator without calling an init, so its initiated state is
        // forced here before the plan is asked for.
        generator->forceInitiated(&bot);
        std::unique_ptr<BotScript> plan(generator->createPlan(&bot));
        EXPECT_EQ(planText(plan.get(), &bot), c.expected) << c.name;
        // A returned running plan was created by prepare and not by this generator, so its parent
        // is not checked.
        if (plan && plan.get() != bot.plan) {
            EXPECT_EQ(plan->getParent(), static_cast<void*>(generator.get())) << c.name;
            EXPECT_TRUE(allOfBehaviour(dynamic_cast<BAPStatement*>(plan.get()), 3)) << c.name;
        }
        // When the generator hands back the running plan, plan and bot.plan point to the same
        // object. Letting go of it here leaves the delete below as the only one. With both null
        // this does nothing.
        if (plan.get() == bot.plan)
            plan.release();
        // Clearing the pointer lets the next case start without a running plan. A new tree is
        // freed at the end of the scope, before its generator, because locals are destroyed in
        // reverse order.
        delete bot.plan;
        bot.plan = nullptr;
    }
    // A running move to the origin of behaviour 3, which the ground vehicle retargets for a goal within
    // 40 m and the soldier for one beyond.
    std::function<void()> running(float goalX, int kind) {
        // The kind and distance are captured by value, since the lambda runs later inside check,
        // when the arguments of running are gone.
        return [this, goalX, kind] {
            list.kind = kind;
            list.goal = Pos3(goalX, 0.0f, 0.0f);
            bot.givePlan(new BAPIWMoveTo(Pos3(0, 0, 0), new BAPCombinerSerial(3), 3));
        };
    }
    std::function<void()> listOf(int kind) {
        return [this, kind] { list.kind = kind; };
    }
    // A vehicle that cannot look apart from its steering: the ground and boat cases with it expect
    // the same trees without BAPSTLookAt.
    static VehicleSetup steered() {
        VehicleSetup setup;
        setup.looksApart = false;
        return setup;
    }
    static VehicleSetup moving(float speed) {
        VehicleSetup setup;
        setup.speed = Vec3(speed, 0.0f, 0.0f);
        return setup;
    }
    // Lives in the fixture because the boat cases store its address in the list, and it must
    // outlast the lambda that does so.
    CornerZone zone;
};

// Without a wrapper line, since an idle plan at rest has a plain loop as its root.
constexpr const char* kResting = "BAPSTWhile\n  BAPSTResetControls\n";
constexpr const char* kMoveAndLook = "wrapper 1\nBAPSTParallel\n  BAPSTMoveTo\n  BAPSTLookAt\n";
constexpr const char* kMoveAlone = "wrapper 1\nBAPSTMoveTo\n";
constexpr const char* kPoseThenMove = "wrapper 1\nBAPSTSerial\n  BAPSTSoldierPose\n  BAPSTMoveTo\n";

TEST_F(GeneratorTrees, IdlePlans) {
    // The aircraft's speed decides its tree: at 5 along x a BAPSTMoveTo follows the release of the
    // controls, at 0 the release stands alone.
    const Case cases[] = {
        {"ground", [] { return new BBPIdle2d(3); }, {}, nullptr, kResting},
        {"soldier", [] { return new BBPIdleInfantery(3); }, {}, nullptr, kResting},
        {"aircraft moving", [] { return new BBPIdle3d(3); }, moving(5.0f), nullptr,
            "wrapper 3\nBAPSTSerial\n  BAPSTResetControls\n  BAPSTMoveTo\n"},
        {"aircraft at rest", [] { return new BBPIdle3d(3); }, moving(0.0f), nullptr,
            "wrapper 3\nBAPSTSerial\n  BAPSTResetControls\n"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(GeneratorTrees, GroundAndSoldierMovePlans) {
    auto ground = [] { return new BBPGotoWaypoint2d(3); };
    auto soldier = [] { return new BBPGotoWaypointSoldier(3); };
    // The running move ends at the origin, so the goal's x is its distance from there: 30 is
    // within the ground vehicle's 40 m and 50 is beyond the soldier's. A retargeted plan is
    // expected to print just like a newly built one. The soldier's tree has no look statement, so
    // the steering look changes nothing for it.
    const Case cases[] = {
        {"ground build move-to", ground, {}, listOf(WPKMoveTo), kMoveAndLook},
        {"ground build patrol", ground, {}, listOf(WPKPatrol), kMoveAndLook},
        {"ground retarget move-to", ground, {}, running(30.0f, WPKMoveTo), kMoveAndLook},
        {"ground retarget patrol", ground, {}, running(30.0f, WPKPatrol), kMoveAndLook},
        {"ground build move-to, steering look", ground, steered(), listOf(WPKMoveTo), kMoveAlone},
        {"ground build patrol, steering look", ground, steered(), listOf(WPKPatrol), kMoveAlone},
        {"ground retarget move-to, steering look", ground, steered(), running(30.0f, WPKMoveTo), kMoveAlone},
        {"ground retarget patrol, steering look", ground, steered(), running(30.0f, WPKPatrol), kMoveAlone},
        {"soldier build move-to", soldier, {}, listOf(WPKMoveTo), kPoseThenMove},
        {"soldier build patrol", soldier, {}, listOf(WPKPatrol), kPoseThenMove},
        {"soldier retarget move-to", soldier, {}, running(50.0f, WPKMoveTo), kPoseThenMove},
        {"soldier retarget patrol, steering look", soldier, steered(), running(50.0f, WPKPatrol), kPoseThenMove},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(GeneratorTrees, BoatPlans) {
    auto boat = [] { return new BBPGotoWaypointBoat(3); };
    // Returns the prepare step for a beach landing. The zone is set in both variants and only the
    // inZone flag differs, so that flag alone separates the plain move from the firing loop.
    auto landingList = [this](bool inside) {
        return [this, inside] {
            list.kind = WPKMoveToBeachLanding;
            list.zone = &zone;
            list.inZone = inside;
        };
    };
    // With a steering look the patrol keeps its BAPSTParallel around a single BAPSTMoveTo, unlike
    // the plain move, which loses the combiner. Inside the zone the move is repeated in a loop
    // with the trigger held beside it.
    const Case cases[] = {
        {"move-to", boat, {}, listOf(WPKMoveTo), kMoveAndLook},
        {"move-to, steering look", boat, steered(), listOf(WPKMoveTo), kMoveAlone},
        {"patrol", boat, {}, listOf(WPKPatrol),
            "wrapper 1\nBAPSTSerial\n  BAPSTParallel\n    BAPSTMoveTo\n    BAPSTLookAt\n  BAPSTResetControls\n"},
        {"patrol, steering look", boat, steered(), listOf(WPKPatrol),
            "wrapper 1\nBAPSTSerial\n  BAPSTParallel\n    BAPSTMoveTo\n  BAPSTResetControls\n"},
        {"beach outside the zone", boat, {}, landingList(false), kMoveAndLook},
        {"beach inside the zone", boat, {}, landingList(true),
            "wrapper 1\nBAPSTSerial\n  BAPSTWhile\n    BAPSTParallel\n      BAPSTMoveTo\n      BAPSTLookAt\n"
            "      BAPSTTriggerContinously NoTr StrtT \n"},
        {"beach inside the zone, steering look", boat, steered(), landingList(true),
            "wrapper 1\nBAPSTSerial\n  BAPSTWhile\n    BAPSTParallel\n      BAPSTMoveTo\n"
            "      BAPSTTriggerContinously NoTr StrtT \n"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(GeneratorTrees, AircraftAndRoamPlans) {
    auto aircraft = [] { return new BBPGotoWaypoint3d(3); };
    // The altitude kinds give a bare BAPSTMoveTo, while an ordinary move-to list gives the
    // aircraft generator nothing to plan, which planText prints as "no plan".
    const Case cases[] = {
        {"altitude move-to", aircraft, {}, listOf(WPKAltitudeMoveTo), "BAPSTMoveTo\n"},
        {"altitude patrol", aircraft, {}, listOf(WPKAltitudePatrol), "BAPSTMoveTo\n"},
        {"ground list", aircraft, {}, listOf(WPKMoveTo), "no plan"},
        {"roam ground",
            [this] {
                // The roam generators take their target through init, so make needs the fixture's
                // bot and captures this.
                auto* roam = new BBPRoam2d(3);
                roam->init(&bot, Pos3(10, 0, 10));
                return roam;
            },
            {}, nullptr, "BAPSTMoveTo\n"},
        {"roam air",
            [this] {
                // Roams around the bot's own vehicle. The id is current because check assigns
                // bot.equipment before it calls make.
                auto* roam = new BBPRoam3d(3);
                roam->init(bot.equipment, &bot);
                return roam;
            },
            {}, nullptr, "wrapper 4\nBAPSTMoveToObject\n"},
    };
    for (const Case& c : cases)
        check(c);
}

}  // namespace
}  // namespace tarvos::test::generator_trees
