// The goto-waypoint generators: the keep and rebuild rules per vehicle kind, the end of each row's move and
// the goal radius of its path search, the look-ahead, the boat's landing run, the aircraft's altitude
// flights, and what a missing list, goal or vehicle part leaves.
#include "game/ai/generator/BBPGotoWaypoint2d.h"
#include "game/ai/generator/BBPGotoWaypoint3d.h"
#include "game/ai/generator/BBPGotoWaypointBoat.h"
#include "game/ai/generator/BBPGotoWaypointSoldier.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPAMoveTo3d.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPAMoveToDirect.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPATriggerContinously.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPFlowControl.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/GeneratorWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarvos::test::goto_generators {
namespace {

using namespace quor::gw::ai;

// The first move found in pre-order, below wrappers, combiners and loops.
BAPAMoveTo* moveOf(BAPStatement* node) {
    // Also the end of the recursion: a statement that wraps nothing leads back here with null.
    if (!node)
        return nullptr;
    if (auto* move = dynamic_cast<BAPAMoveTo*>(node))
        return move;
    if (auto* loop = dynamic_cast<BAPFlowCWhile*>(node))
        return moveOf(loop->getLoopStatement());
    if (auto* combiner = dynamic_cast<BAPCombiner*>(node)) {
        // Children are searched in order and a child without a move is passed over, so a look or
        // trigger beside the move does no harm.
        for (BAPStatement* child : combiner->getStatements())
            if (BAPAMoveTo* move = moveOf(child))
                return move;
        return nullptr;
    }
    return moveOf(node->getWrappedStatement());
}

// The cast gives null for a null root or one that is no statement, and the search then finds
// nothing.
BAPAMoveTo* moveOf(BotScript* root) { return moveOf(dynamic_cast<BAPStatement*>(root)); }

// The vehicle made in the constructor is the first one, so it becomes the bot's equipment and each
// test starts with a whole vehicle at the origin.
class GotoGenerators : public GeneratorWorld {
protected:
    // Radius 2 (reach 8), top speed 10 (kept and rebuilt around 40 m).
    GotoGenerators() { vehicle({}); }

    // A running plan of the behaviour: a move wrapper at the target.
    void runMoveTo(const Pos3& target, int behaviour = 3) {
        // The wrapper gets a serial combiner without statements, so moveOf() finds no move in a
        // plan made here; a move found after createPlan() was built by the generator.
        delete bot.plan;
        bot.givePlan(new BAPIWMoveTo(target, new BAPCombinerSerial(behaviour), behaviour));
    }
    // Whether the condition holds with the bot at the point.
    bool holdsAt(BAPCondition* condition, const Pos3& at) {
        // The vehicle stays at the probed point. A test that goes on to build more plans has to
        // move it back.
        moveVehicle(bot.equipment, at);
        return condition->evaluate(&bot);
    }
    // The radius within which the condition holds along +x from the goal; -1 when it holds nowhere near.
    float endRadius(BAPCondition* condition, const Pos3& goal, float expected) {
        // Probes 5 cm inside and 5 cm outside the expected radius. For a goal at x 100 and a
        // radius of 8 the condition must hold at 107.95 and fail at 108.05; -2 means it still held
        // outside.
        if (!holdsAt(condition, Pos3(goal.x + expected - 0.05f, goal.y, goal.z)))
            return -1.0f;
        return holdsAt(condition, Pos3(goal.x + expected + 0.05f, goal.y, goal.z)) ? -2.0f : expected;
    }
};

// The two rules are opposite, so 39 m and 41 m, either side of the 40 m limit, give mirrored
// results for the two vehicle kinds.
TEST_F(GotoGenerators, ForANewGoalGroundVehiclesKeepAFarPlanAndSoldiersANearOne) {
    struct Case {
        const char* name;
        bool soldier;
        float goalX;  // the running plan's target is the origin
        bool kept;
    };
    for (const Case& c : {Case{"ground, within", false, 39.0f, false}, Case{"ground, beyond", false, 41.0f, true},
             Case{"soldier, within", true, 39.0f, true}, Case{"soldier, beyond", true, 41.0f, false}}) {
        // One cast is enough: the other branch then converts to the base pointer too, which the
        // conditional needs for a common type.
        std::unique_ptr<BBPGotoWaypoint> generator(
            c.soldier ? static_cast<BBPGotoWaypoint*>(new BBPGotoWaypointSoldier(3)) : new BBPGotoWaypoint2d(3));
        generator->init(&bot);
        runMoveTo(Pos3(0, 0, 0));
        BotScript* had = bot.plan;
        // The height of 500 shows that the distance is taken on the ground plane. Measured in
        // space, 39 m across would be over 501 m, and the "within" rows would come out the other
        // way.
        list.goal = Pos3(c.goalX, 500.0f, 0.0f);
        list.setGoalChanged(true);
        BotScript* result = generator->createPlan(&bot);
        // The new goal counts as taken up even when the old plan is kept for it.
        EXPECT_FALSE(list.getGoalChanged()) << c.name;
        if (c.kept) {
            EXPECT_EQ(result, had) << c.name;
            continue;
        }
        ASSERT_NE(result, had) << c.name;
        // createPlan() deletes the plan it replaces but does not install the new one: the bot is
        // left with none and the caller owns the result.
        EXPECT_EQ(bot.getPlan(), nullptr) << c.name << ": the old plan deleted";
        auto* wrapper = dynamic_cast<BAPIWMoveTo*>(result);
        ASSERT_NE(wrapper, nullptr) << c.name;
        EXPECT_EQ(wrapper->getPosition(), list.goal) << c.name;
        delete result;
    }
}

// First all four generators meet a goal that has not changed, then two of them meet one that has
// changed but is marked as an error.
TEST_F(GotoGenerators, AnUnchangedOrBlockedGoalKeepsTheRunningPlan) {
    BBPGotoWaypoint2d ground(3);
    BBPGotoWaypointSoldier soldier(3);
    BBPGotoWaypointBoat boat(3);
    BBPGotoWaypoint3d aircraft(3);
    for (BBPGotoWaypoint* generator : std::initializer_list<BBPGotoWaypoint*>{&ground, &soldier, &boat, &aircraft}) {
        generator->init(&bot);
        // The plan carries the generators' own behaviour 3, and each pass replaces the one left by
        // the pass before.
        runMoveTo(Pos3(0, 0, 0));
        list.setGoalChanged(false);
        EXPECT_EQ(generator->createPlan(&bot), bot.plan);
    }
    // A blocked goal is not taken up yet, on the ground and on foot.
    list.setWayPointError(true);
    list.setGoalChanged(true);
    for (BBPGotoWaypoint* generator : std::initializer_list<BBPGotoWaypoint*>{&ground, &soldier}) {
        EXPECT_EQ(generator->createPlan(&bot), bot.plan);
        // The flag stays set, so the change is still there to be seen by a later call.
        EXPECT_TRUE(list.getGoalChanged());
    }
}

TEST_F(GotoGenerators, AnOwnPlanThatIsNoMoveWrapperIsBuiltAfresh) {
    BBPGotoWaypoint2d ground(3);
    ground.init(&bot);
    bot.givePlan(new BAPCombinerSerial(3));
    list.setGoalChanged(true);
    // At 500 m a move wrapper aimed at the origin would be kept by the 40 m rule. The bare
    // combiner has no target to measure from, so it is replaced.
    list.goal = Pos3(500.0f, 0.0f, 0.0f);
    std::unique_ptr<BotScript> rebuilt(ground.createPlan(&bot));
    EXPECT_EQ(bot.getPlan(), nullptr);
    ASSERT_NE(moveOf(rebuilt.get()), nullptr);
    ASSERT_EQ(bot.searches.size(), 1u);
    EXPECT_EQ(bot.searches[0].goalRadius, 4.0f) << "the build row of a move-to list: half the radius 8";
    EXPECT_FALSE(list.getGoalChanged());
}

// Each row's move ends within its radius of the goal, or never; its path search takes the row's goal radius
// in cache 0. The vehicle's reach is 8.
TEST_F(GotoGenerators, EachRowEndsItsMoveAndSizesItsSearchAsItsTableSays) {
    // Picks the generator class inside the loop, which lets the table stay plain data.
    enum Kind { Ground, Soldier, Boat };
    struct Case {
        const char* name;
        Kind generator;
        bool retarget;
        int kind;
        float waypointRadius;
        float endsWithin;  // 0: never
        float goalRadius;
    };
    // In the ground patrol rows a build ends at the larger of waypoint radius and reach (5 gives
    // 8, 12 gives 12) and a retarget at the larger of radius and 50. The soldier's build patrol
    // ends at the smaller of radius and 50 (70 gives 50). The search takes the waypoint radius
    // itself, except that ground move-to rows halve it from 8 to 4.
    const Case cases[] = {
        {"ground build move-to", Ground, false, WPKMoveTo, 8.0f, 1.0f, 4.0f},
        {"ground build patrol, reach", Ground, false, WPKPatrol, 5.0f, 8.0f, 5.0f},
        {"ground build patrol, radius", Ground, false, WPKPatrol, 12.0f, 12.0f, 12.0f},
        {"ground retarget move-to", Ground, true, WPKMoveTo, 8.0f, 0.0f, 4.0f},
        {"ground retarget patrol, 50", Ground, true, WPKPatrol, 5.0f, 50.0f, 5.0f},
        {"ground retarget patrol, radius", Ground, true, WPKPatrol, 60.0f, 60.0f, 60.0f},
        {"soldier build move-to", Soldier, false, WPKMoveTo, 8.0f, 0.0f, 8.0f},
        {"soldier build patrol, radius", Soldier, false, WPKPatrol, 12.0f, 12.0f, 12.0f},
        {"soldier build patrol, 50", Soldier, false, WPKPatrol, 70.0f, 50.0f, 70.0f},
        {"soldier retarget move-to", Soldier, true, WPKMoveTo, 8.0f, 0.0f, 8.0f},
        {"soldier retarget patrol", Soldier, true, WPKPatrol, 5.0f, 50.0f, 5.0f},
        {"boat move-to", Boat, false, WPKMoveTo, 8.0f, 0.0f, 8.0f},
        {"boat patrol", Boat, false, WPKPatrol, 5.0f, 8.0f, 5.0f},
        {"boat beach landing outside the zone", Boat, false, WPKBeachLanding, 10.0f, 0.0f, 10.0f},
        {"boat move to the beach outside the zone", Boat, false, WPKMoveToBeachLanding, 6.0f, 0.0f, 6.0f},
    };
    // A build row starts without a running plan. A retarget row gets one that its vehicle kind
    // must give up: on the ground its target is 10 m from the goal, on foot 100 m.
    for (const Case& c : cases) {
        std::unique_ptr<BBPGotoWaypoint> generator;
        if (c.generator == Ground)
            generator.reset(new BBPGotoWaypoint2d(3));
        else if (c.generator == Soldier)
            generator.reset(new BBPGotoWaypointSoldier(3));
        else
            generator.reset(new BBPGotoWaypointBoat(3));
        generator->init(&bot);
        list.kind = c.kind;
        list.radius = c.waypointRadius;
        list.goal = Pos3(100.0f, 0.0f, 0.0f);
        list.setGoalChanged(true);
        // Rebuilt for the new goal: within 4 x top speed on the ground, beyond it on foot.
        if (c.retarget)
            runMoveTo(Pos3(c.generator == Ground ? 90.0f : 0.0f, 0.0f, 0.0f));
        // The searches pile up in the bot, and the count of one below is meant for this row alone.
        bot.searches.clear();
        BotScript* result = generator->createPlan(&bot);
        // A null result passes this check too; the check on the move below catches it.
        EXPECT_TRUE(result != bot.plan || !result) << c.name << ": rebuilt";
        // A failed EXPECT does not stop the test. Were the old plan returned, the bot and the
        // unique_ptr would both own it, so the bot lets go.
        if (result == bot.plan)
            bot.plan = nullptr;
        std::unique_ptr<BotScript> plan(result);
        BAPAMoveTo* move = moveOf(plan.get());
        ASSERT_NE(move, nullptr) << c.name;
        EXPECT_EQ(move->getGoal(), list.goal) << c.name;
        EXPECT_EQ(move->getSpeed1(), 10.0f) << c.name;
        EXPECT_EQ(move->getSpeed2(), 10.0f) << c.name;
        EXPECT_EQ(move->getControls(), 0x9u) << c.name << ": yaw and throttle";
        ASSERT_EQ(bot.searches.size(), 1u) << c.name;
        EXPECT_EQ(bot.searches[0].cache, 0) << c.name;
        EXPECT_EQ(bot.searches[0].goalRadius, c.goalRadius) << c.name;
        // A condition of type 6 has no radius to probe. The others are probed 30 m above the goal:
        // at 7.95 m across, the distance in space would be about 31 m, so a radius of 8 holds
        // there because height is left out.
        if (c.endsWithin == 0.0f)
            EXPECT_EQ(move->getBreakCondition()->getConditionType(), 6) << c.name << ": never";
        else
            EXPECT_EQ(endRadius(move->getBreakCondition(), Pos3(100.0f, 30.0f, 0.0f), c.endsWithin), c.endsWithin)
                << c.name << ": on the ground plane";
        bot.plan = nullptr;
        // endRadius() left the vehicle beside the goal, and the next row has to start from the
        // origin again.
        moveVehicle(bot.equipment, Pos3(0, 0, 0));
    }
}

TEST_F(GotoGenerators, AVehicleThatLooksApartLooksAheadBesideItsMove) {
    BBPGotoWaypoint2d ground(3);
    ground.init(&bot);
    list.setGoalChanged(true);
    std::unique_ptr<BotScript> plan(ground.createPlan(&bot));
    // A reference cast throws on the wrong type and so fails the test at once, while a pointer
    // cast gives null for the assertion below.
    auto* parallel = dynamic_cast<BAPCombinerParallel*>(dynamic_cast<BAPIWMoveTo&>(*plan).getStatement());
    ASSERT_NE(parallel, nullptr);
    ASSERT_EQ(parallel->getStatements().size(), 2u);
    auto* look = dynamic_cast<BAPALookAhead*>(parallel->getStatements()[1]);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->getLookSetting(), 0.0872664600610733f);
    EXPECT_EQ(look->getControls(), 0x30u) << "the mouse look inputs";
    EXPECT_EQ(look->getEquipment(), bot.equipment);
    EXPECT_EQ(look->getBreakCondition()->getConditionType(), 6);
    EXPECT_EQ(look->getBehaviourId(), 3);

    VehicleSetup steered;
    steered.looksApart = false;
    // The bot already has its first vehicle, so the new one must be handed over here to be driven.
    bot.equipment = vehicle(steered);
    list.setGoalChanged(true);
    // The first plan becomes the running one. Its target is the unchanged goal point, 0 m away, so
    // the ground rule gives it up and the plan is built for the new vehicle.
    bot.givePlan(plan.release());
    std::unique_ptr<BotScript> direct(ground.createPlan(&bot));
    ASSERT_EQ(bot.getPlan(), nullptr) << "rebuilt for the goal within 40 m";
    EXPECT_NE(dynamic_cast<BAPAMoveToFinding*>(dynamic_cast<BAPIWMoveTo&>(*direct).getStatement()), nullptr)
        << "the move is the wrapper's child";
}

TEST_F(GotoGenerators, ABoatRebuildsForEveryNewGoalAndLandsAtTheZoneCentre) {
    BBPGotoWaypointBoat boat(3);
    boat.init(&bot);
    // The running plan aims at exactly the new goal, the case in which a soldier would keep it.
    runMoveTo(list.goal);
    list.setGoalChanged(true);
    BotScript* fresh = boat.createPlan(&bot);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(bot.getPlan(), nullptr) << "even a plan to the same goal goes";
    EXPECT_FALSE(list.getGoalChanged());
    delete fresh;

    CornerZone zone;
    // The centre is the mean of the corners: (10 + 30) / 2 = 20 and (20 + 60) / 2 = 40. The second
    // coordinate becomes z in the wrapper's position, and its height is 0.
    zone.low = quor::tal2::Pos2(10.0f, 20.0f);
    zone.high = quor::tal2::Pos2(30.0f, 60.0f);
    list.kind = WPKBeachLanding;
    list.zone = &zone;
    list.inZone = true;
    // Set off from the zone's centre on purpose, so the checks can tell the wrapper's position
    // (the centre) from the goal of the move (this point).
    list.goal = Pos3(25.0f, 3.0f, 55.0f);
    list.setGoalChanged(true);
    bot.searches.clear();
    std::unique_ptr<BotScript> landing(boat.createPlan(&bot));
    auto* wrapper = dynamic_cast<BAPIWMoveTo*>(landing.get());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->getPosition(), Pos3(20.0f, 0.0f, 40.0f));
    // moveOf() goes down through the wrapper, the serial combiner, the loop and the parallel
    // combiner to reach the move.
    auto* run = dynamic_cast<BAPAMoveToDirect*>(moveOf(landing.get()));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getGoal(), list.goal);
    EXPECT_FALSE(run->getIsEmergencyMove());
    EXPECT_EQ(run->getBreakCondition()->getConditionType(), 6);
    EXPECT_TRUE(bot.searches.empty()) << "straight at the goal";
    // The landing is nested as wrapper, serial combiner, loop, parallel combiner, with the trigger
    // as the last statement beside the move.
    auto& loop =
        dynamic_cast<BAPFlowCWhile&>(*dynamic_cast<BAPCombinerSerial&>(*wrapper->getStatement()).getStatements()[0]);
    auto& together = dynamic_cast<BAPCombinerParallel&>(*loop.getLoopStatement());
    auto* bowDown = dynamic_cast<BAPATriggerContinously*>(together.getStatements().back());
    ASSERT_NE(bowDown, nullptr);
    EXPECT_EQ(bowDown->getInput(), 1);
    EXPECT_EQ(bowDown->getControls(), 2u);
    // Press holds while release and break do not, so nothing ends the input once it is down.
    EXPECT_TRUE(bowDown->getPressCondition()->evaluate(&bot));
    EXPECT_FALSE(bowDown->getReleaseCondition()->evaluate(&bot));
    EXPECT_FALSE(bowDown->getBreakCondition()->evaluate(&bot));

    // inZone is still true, so the list claims to be inside a zone that it cannot hand out. No
    // plan comes back, rather than one without a centre.
    list.zone = nullptr;
    list.setGoalChanged(true);
    EXPECT_EQ(boat.createPlan(&bot), nullptr) << "inside a zone it cannot read";
}

// Both altitude kinds must give the same flight, so the loop runs every check for each of them.
TEST_F(GotoGenerators, AnAircraftFliesAnAltitudeListWithinReachOfItsGoalInSpace) {
    BBPGotoWaypoint3d aircraft(3);
    aircraft.init(&bot);
    for (int kind : {WPKAltitudeMoveTo, WPKAltitudePatrol}) {
        list.kind = kind;
        list.goal = Pos3(100.0f, 300.0f, -50.0f);
        list.moveValue = 35.0f;
        list.setGoalChanged(true);
        // On the second pass this also deletes the flight that the first pass left with the bot.
        runMoveTo(Pos3(0, 0, 0));
        std::unique_ptr<BotScript> plan(aircraft.createPlan(&bot));
        EXPECT_EQ(bot.getPlan(), nullptr) << kind << ": a new goal drops the running plan";
        EXPECT_FALSE(list.getGoalChanged()) << kind;
        auto* flight = dynamic_cast<BAPAMoveTo3d*>(plan.get());
        ASSERT_NE(flight, nullptr) << kind << ": no wrapper";
        // With no wrapper above it, the flight has the generator itself as its parent.
        EXPECT_EQ(flight->getParent(), static_cast<void*>(&aircraft)) << kind;
        EXPECT_EQ(flight->getFirstPoint(), list.goal) << kind;
        EXPECT_EQ(flight->getFirstValue(), 10.0f) << kind;
        EXPECT_EQ(flight->getSecondValue(), 10.0f) << kind;
        // The margin is the list's move value, while the two speeds above are the vehicle's top
        // speed.
        EXPECT_EQ(flight->getHeightMargin(), 35.0f) << kind;
        EXPECT_EQ(flight->getControls(), 0x9u) << kind;
        // x and z match the goal, so height alone decides: 7.9 m above is within the reach of 8
        // and 8.1 m is not.
        EXPECT_TRUE(holdsAt(flight->getBreakCondition(), Pos3(100.0f, 307.9f, -50.0f))) << kind;
        EXPECT_FALSE(holdsAt(flight->getBreakCondition(), Pos3(100.0f, 308.1f, -50.0f))) << kind << ": height counts";
        // The bot takes over the flight as its running plan. It is no move wrapper, yet it must be
        // kept while the goal is unchanged.
        bot.plan = plan.release();
        list.setGoalChanged(false);
        EXPECT_EQ(aircraft.createPlan(&bot), bot.plan) << kind;
    }
}

// Each kind is tried twice: with an unchanged goal and a plan of behaviour 5, then with a changed
// goal and a plan of the generator's own behaviour 3.
TEST_F(GotoGenerators, AnAircraftOnAnEmptyOrGroundListLosesItsPlan) {
    BBPGotoWaypoint3d aircraft(3);
    aircraft.init(&bot);
    for (int kind : {WPKEmpty, WPKMoveTo, WPKPatrol}) {
        list.kind = kind;
        // Another behaviour's valid plan stays through the keep test, and then goes.
        runMoveTo(Pos3(0, 0, 0), 5);
        // With a plan of behaviour 3 an unchanged goal would keep it, even on a move-to list, so
        // the first half needs the foreign behaviour.
        list.setGoalChanged(false);
        EXPECT_EQ(aircraft.createPlan(&bot), nullptr) << kind;
        EXPECT_EQ(bot.getPlan(), nullptr) << kind;
        runMoveTo(Pos3(0, 0, 0));
        list.setGoalChanged(true);
        EXPECT_EQ(aircraft.createPlan(&bot), nullptr) << kind;
        EXPECT_EQ(bot.getPlan(), nullptr) << kind;
    }
}

// No plan is running here, so null means that nothing was built. The last two rows have a goal and
// no error: there the kind of list alone rules the plan out.
TEST_F(GotoGenerators, WithoutAGoalOrWithABlockedOneNoPlanIsBuilt) {
    BBPGotoWaypoint2d ground(3);
    BBPGotoWaypointSoldier soldier(3);
    BBPGotoWaypointBoat boat(3);
    BBPGotoWaypoint3d aircraft(3);
    struct Case {
        const char* name;
        BBPGotoWaypoint* generator;
        int kind;
        bool blocked, hasGoal;
    };
    for (const Case& c : {Case{"ground, blocked", &ground, WPKMoveTo, true, true},
             Case{"soldier, blocked", &soldier, WPKMoveTo, true, true},
             Case{"boat, blocked", &boat, WPKMoveTo, true, true},
             Case{"ground, no goal", &ground, WPKPatrol, false, false},
             Case{"soldier, no goal", &soldier, WPKMoveTo, false, false},
             Case{"boat, no goal", &boat, WPKBeachLanding, false, false},
             Case{"aircraft, no goal", &aircraft, WPKAltitudeMoveTo, false, false},
             Case{"ground, an aircraft's list", &ground, WPKAltitudeMoveTo, false, true},
             Case{"boat, an empty list", &boat, WPKEmpty, false, true}}) {
        c.generator->init(&bot);
        // The list is shared by all rows, so each pass sets every field the rows differ in.
        list.kind = c.kind;
        list.setWayPointError(c.blocked);
        list.hasGoal = c.hasGoal;
        list.setGoalChanged(true);
        bot.searches.clear();
        EXPECT_EQ(c.generator->createPlan(&bot), nullptr) << c.name;
        EXPECT_EQ(bot.getPlan(), nullptr) << c.name;
        // The refusal must come before a path search is started.
        EXPECT_TRUE(bot.searches.empty()) << c.name;
    }
}

TEST_F(GotoGenerators, WithoutAListOrAWholeVehicleTheBotIsLeftWithoutPlan) {
    struct Case {
        const char* name;
        bool withList;
        VehicleSetup vehicle;
    };
    // Each setup lacks one part and keeps the other two, so a row tests that part alone.
    VehicleSetup noBody, noMobile, noControls;
    noBody.physical = false;
    noMobile.mobile = false;
    noControls.controlInfo = false;
    // Makers instead of finished generators, because each combination of row and kind starts with
    // a newly initialised one.
    const std::function<BBPGotoWaypoint*()> makers[] = {[] { return new BBPGotoWaypoint2d(3); },
        [] { return new BBPGotoWaypointSoldier(3); }, [] { return new BBPGotoWaypointBoat(3); },
        [] { return new BBPGotoWaypoint3d(3); }};
    for (const Case& c : {Case{"no list", false, {}}, Case{"no physical part", true, noBody},
             Case{"no mobile part", true, noMobile}, Case{"no control info", true, noControls}}) {
        // The row without a list still gets a whole vehicle, so the list is all it lacks.
        bot.equipment = vehicle(c.vehicle);
        bot.list = c.withList ? &list : nullptr;
        for (const auto& make : makers) {
            std::unique_ptr<BBPGotoWaypoint> generator(make());
            generator->init(&bot);
            // An altitude list is one the aircraft can fly, so its null result comes from what the
            // row leaves out and not from the kind.
            list.kind = WPKAltitudeMoveTo;
            list.setGoalChanged(true);
            runMoveTo(Pos3(0, 0, 0), 5);
            // A variable is planted in the bot's context to show that losing the plan empties the
            // context as well.
            bot.context.createVariable<int>(1);
            EXPECT_EQ(generator->createPlan(&bot), nullptr) << c.name;
            EXPECT_EQ(bot.getPlan(), nullptr) << c.name;
            EXPECT_TRUE(bot.context.getVariables().empty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace tarvos::test::goto_generators
