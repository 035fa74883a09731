// A plan node that its pool cannot give: the generators report it once, delete what they built and leave
// the bot without a plan, except that a soldier whose pose is missing still moves.
#include "game/ai/generator/BBPGotoWaypoint3d.h"
#include "game/ai/generator/BBPGotoWaypointBoat.h"
#include "game/ai/generator/BBPGotoWaypointSoldier.h"
#include "game/ai/generator/BBPIdle2d.h"
#include "game/ai/generator/BBPIdle3d.h"
#include "game/ai/generator/BBPRoam3d.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAResetControls.h"
#include "game/ai/plan/BAPASoldierPose.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPConObjectState.h"
#include "game/ai/plan/BAPConPosition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/FullPool.h"
#include "tests/game/ai/generator/GeneratorWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::generator_allocation {
namespace {

using namespace quor::gw::ai;
using quor::gw::ai::MemoryPool;

// Gives the bot a vehicle already moving at 20 along x, and lets the pools draw on the heap for
// the length of a test.
class GeneratorAllocation : public GeneratorWorld {
protected:
    GeneratorAllocation() {
        VehicleSetup flying;
        flying.speed = Vec3(20.0f, 0.0f, 0.0f);
        vehicle(flying);
    }
    // As a member initialiser this takes effect before the constructor body creates the vehicle.
    ScopedSlot<bool> mFromHeap{MemoryPool::s_fromHeap, true};
};

// Refuses one kind of node per row and checks the same four things each time: no plan returned, a
// single error, as many nodes destroyed as made, and a bot still without a plan.
TEST_F(GeneratorAllocation, AMissingNodeIsReportedOnceAndNothingOfThePlanIsLeft) {
    CornerZone zone;
    // Used only by the roaming generator, which needs an object to roam around.
    const unsigned int target = vehicle({});
    // Each tree, built in the state that needs every kind of node it has.
    const std::function<PlanGenerator*()> landing = [&] {
        // The builders change the shared waypoint list when they are called, and nothing sets it
        // back between rows. The patrol rows replace the kind but still see the zone and inZone
        // left by the landing rows, so moving rows about can change what a later row is run with.
        list.kind = WPKBeachLanding;
        list.zone = &zone;
        list.inZone = true;
        return new BBPGotoWaypointBoat(3);
    };
    const std::function<PlanGenerator*()> patrol = [&] {
        list.kind = WPKPatrol;
        return new BBPGotoWaypointBoat(3);
    };
    const std::function<PlanGenerator*()> altitude = [&] {
        list.kind = WPKAltitudeMoveTo;
        return new BBPGotoWaypoint3d(3);
    };
    const std::function<PlanGenerator*()> idleAir = [] { return new BBPIdle3d(3); };
    const std::function<PlanGenerator*()> idleGround = [] { return new BBPIdle2d(3); };
    const std::function<PlanGenerator*()> roamAir = [&] {
        auto* roam = new BBPRoam3d(3);
        // Roaming needs its target before a plan is asked for, so it is initialised here and not
        // in the common loop.
        roam->init(target, &bot);
        return roam;
    };
    // Holds a pointer to the builder, so the function objects above must outlive the table.
    struct Case {
        const char* name;
        const std::function<PlanGenerator*()>* make;
        MemoryPool* pool;
    };
    // The same tree comes up with different pools so that the refusal strikes at different depths:
    // sometimes the wrapper is missing, sometimes a leaf or a condition. A new node kind in one of
    // these plans needs its own row to be covered.
    const Case cases[] = {
        {"landing wrapper", &landing, &BAPIWMoveTo::s_pool},
        {"landing serial", &landing, &BAPCombinerSerial::s_pool},
        {"landing loop", &landing, &BAPFlowCWhile::s_pool},
        {"landing parallel", &landing, &BAPCombinerParallel::s_pool},
        {"landing run", &landing, &BAPAMoveToDirect::s_pool},
        {"landing look-ahead", &landing, &BAPALookAhead::s_pool},
        {"landing bow down", &landing, &BAPATriggerContinously::s_pool},
        {"landing true", &landing, &BAPConTrue::s_pool},
        {"landing false", &landing, &BAPConFalse::s_pool},
        {"patrol move", &patrol, &BAPAMoveToFinding::s_pool},
        {"patrol end", &patrol, &BAPConPosition::s_pool},
        {"patrol reset", &patrol, &BAPAResetControls::s_pool},
        {"altitude flight", &altitude, &BAPAMoveTo3d::s_pool},
        {"altitude end", &altitude, &BAPConPosition::s_pool},
        {"idle aircraft wrapper", &idleAir, &BAPIWIdle::s_pool},
        {"idle aircraft flight", &idleAir, &BAPAMoveTo3d::s_pool},
        {"idle ground loop", &idleGround, &BAPFlowCWhile::s_pool},
        {"idle ground reset", &idleGround, &BAPAResetControls::s_pool},
        {"roam wrapper", &roamAir, &BAPIWRoam::s_pool},
        {"roam flight", &roamAir, &BAPAMoveTo3dObject::s_pool},
        {"roam sight", &roamAir, &BAPConObjectVisible::s_pool},
    };
    for (const Case& c : cases) {
        // A fresh generator for each row, so that nothing kept from one failed attempt can affect
        // the next.
        std::unique_ptr<PlanGenerator> generator((*c.make)());
        generator->forceInitiated(&bot);
        // Set again in every round, so that each plan is asked for with the goal marked as
        // changed.
        list.setGoalChanged(true);
        // The counters are running totals, so only their growth from here on is compared. If four
        // nodes were built before the refusal, four must have been destroyed by the time of the
        // check.
        const int made = BAPStatement::news, destroyed = BAPStatement::destroys;
        DebugCapture capture;
        {
            // The block ends right after the call, which restores the pool's limit before the
            // checks and before the next row.
            FullPool full(*c.pool);
            EXPECT_EQ(generator->createPlan(&bot), nullptr) << c.name;
        }
        // Comparing with a list of exactly one message fails on silence, on a repeated report and
        // on any other error alike.
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"}) << c.name;
        EXPECT_EQ(BAPStatement::news - made, BAPStatement::destroys - destroyed) << c.name << ": the rest deleted";
        EXPECT_EQ(bot.getPlan(), nullptr) << c.name;
    }
}

// Refuses first the pose and then the always-true condition. Losing either one must cost only the
// pose, while the error is still reported once.
TEST_F(GeneratorAllocation, ASoldierWithoutItsPoseStillMoves) {
    // One generator serves both rounds, so the second round also shows that it can plan again
    // after a failed allocation.
    BBPGotoWaypointSoldier soldier(3);
    soldier.init(&bot);
    for (MemoryPool* pool : {&BAPASoldierPose::s_pool, &BAPConTrue::s_pool}) {
        list.setGoalChanged(true);
        DebugCapture capture;
        // Declared outside the inner block so that the plan can be examined once the pool has its
        // limit back. Unlike in the test above a plan does come back, and this pointer deletes it
        // at the end of the round.
        std::unique_ptr<BotScript> plan;
        {
            FullPool full(*pool);
            plan.reset(soldier.createPlan(&bot));
        }
        EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"});
        auto* wrapper = dynamic_cast<BAPIWMoveTo*>(plan.get());
        ASSERT_NE(wrapper, nullptr);
        // The move sits directly in the wrapper, with no combiner around it, since there is no
        // pose left to run beside it.
        EXPECT_NE(dynamic_cast<BAPAMoveToFinding*>(wrapper->getStatement()), nullptr) << "the move alone";
    }
}

}  // namespace
}  // namespace tarvos::test::generator_allocation
