// The roam generators: the ground drive that is never kept and ends within four vehicle radii, the air roam
// that is kept for the same target with its follow distance, and a stale vehicle or target.
#include "game/ai/generator/BBPRoam2d.h"
#include "game/ai/generator/BBPRoam3d.h"
#include "game/ai/plan/BAPAMoveTo3dObject.h"
#include "game/ai/plan/BAPAMoveToFinding.h"
#include "game/ai/plan/BAPCombiner.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/BAPInfoWrapper.h"
#include "tests/game/ai/generator/GeneratorWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::roam_generators {
namespace {

using namespace quor::gw::ai;

class RoamGenerators : public GeneratorWorld {};

// Two calls with the same goal must give two plans. The first is handed to the bot so that the
// second call finds a valid plan of its own behaviour and still deletes it, together with the plan
// variables.
TEST_F(RoamGenerators, TheGroundRoamIsBuiltAfreshOnEveryCallAndEndsWithinFourRadii) {
    VehicleSetup car;
    car.radius = 5.0f;
    car.topSpeed = 12.0f;
    vehicle(car);
    BBPRoam2d roam(6);
    const Pos3 place(40.0f, 2.0f, -30.0f);
    roam.init(&bot, place);
    BotScript* first = roam.createPlan(&bot);
    ASSERT_NE(first, nullptr);
    bot.givePlan(first);
    bot.context.createVariable<int>(1);
    // The counter is static and shared by all statements, so only the difference across the second
    // call counts: 1 is the first drive alone.
    const int destroyed = BAPStatement::destroys;
    // The second plan is owned here and not given to the bot, so the bot must be left without any
    // plan.
    std::unique_ptr<BotScript> second(roam.createPlan(&bot));
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(BAPStatement::destroys - destroyed, 1) << "its own valid plan deleted";
    EXPECT_EQ(bot.getPlan(), nullptr);
    EXPECT_TRUE(bot.context.getVariables().empty());

    auto* drive = dynamic_cast<BAPAMoveToFinding*>(second.get());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->getParent(), static_cast<void*>(&roam));
    EXPECT_EQ(drive->getBehaviourId(), 6);
    EXPECT_EQ(drive->getGoal(), place);
    EXPECT_EQ(drive->getSpeed1(), 12.0f);
    EXPECT_EQ(drive->getSpeed2(), 12.0f);
    EXPECT_EQ(drive->getControls(), 0x9u);
    // One path search for each createPlan call; index 1 is the search of the second plan.
    ASSERT_EQ(bot.searches.size(), 2u);
    EXPECT_EQ(bot.searches[1].goal, place);
    EXPECT_EQ(bot.searches[1].cache, 1);
    EXPECT_EQ(bot.searches[1].goalRadius, 0.0f);
    BAPCondition* arrived = drive->getBreakCondition();
    // Only x differs from the goal at x 40, so the distance is 19.9 here and 20.1 below. With four
    // times the radius of 5 the limit is 20, and the same condition object answers both times
    // because it reads the vehicle's present place.
    moveVehicle(bot.equipment, Pos3(59.9f, 2.0f, -30.0f));
    EXPECT_TRUE(arrived->evaluate(&bot));
    moveVehicle(bot.equipment, Pos3(60.1f, 2.0f, -30.0f));
    EXPECT_FALSE(arrived->evaluate(&bot)) << "radius 5 ends within 20";
}

// Keeping depends on the target and on the behaviour id, which are changed one at a time here.
TEST_F(RoamGenerators, TheAirRoamIsKeptForTheSameTargetAndRebuiltForAnother) {
    vehicle({});
    VehicleSetup enemy;
    enemy.radius = 3.0f;
    // Both targets come from the same setup, so only the handle tells them apart and only it can
    // cause the rebuild.
    const unsigned int first = vehicle(enemy), second = vehicle(enemy);
    BBPRoam3d roam(6);
    roam.init(first, &bot);
    BotScript* plan = roam.createPlan(&bot);
    ASSERT_NE(plan, nullptr);
    bot.givePlan(plan);
    bot.context.createVariable<int>(1);
    // The same pointer comes back, which means that a caller must not treat every result as a new
    // plan to own.
    EXPECT_EQ(roam.createPlan(&bot), plan);
    EXPECT_EQ(bot.context.getVariables().size(), 1u) << "a kept plan keeps its variables";

    roam.init(second, &bot);
    std::unique_ptr<BotScript> other(roam.createPlan(&bot));
    auto* wrapper = dynamic_cast<BAPIWRoam*>(other.get());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_NE(other.get(), plan);
    EXPECT_EQ(wrapper->getObject(), second);
    // Unlike the ground roam, the air roam leaves the old plan on the bot when it builds another,
    // but it does clear the variables.
    EXPECT_EQ(bot.getPlan(), plan) << "the caller replaces the old plan";
    EXPECT_TRUE(bot.context.getVariables().empty());

    // Another behaviour's roam around the same target is not kept.
    roam.init(first, &bot);
    // The generator left this plan alive, so the test deletes it before giving the bot another.
    // The pointer named plan must not be used from here on.
    delete bot.plan;
    // The wrapper has the right target but behaviour id 2, while the generator has 6, so the id
    // alone decides.
    bot.givePlan(new BAPIWRoam(first, new BAPCombinerSerial(2), 2));
    std::unique_ptr<BotScript> rebuilt(roam.createPlan(&bot));
    EXPECT_NE(rebuilt.get(), bot.plan);
}

// The target radius is 3 throughout, so the distance is 2 * 3 = 6 unless the target is fixed and
// the aircraft's own radius is 0 as well. Either condition alone still gives 6.
TEST_F(RoamGenerators, TheFollowDistanceIsTwiceTheTargetRadiusButZeroForAFixedTargetAndAPointAircraft) {
    struct Case {
        const char* name;
        float ownRadius;
        bool targetMobile;
        float distance;
    };
    // The four rows are all combinations of the two conditions, and only the third has both.
    for (const Case& c : {Case{"mobile target", 2.0f, true, 6.0f}, Case{"fixed target", 2.0f, false, 6.0f},
             Case{"fixed target, point aircraft", 0.0f, false, 0.0f},
             Case{"mobile target, point aircraft", 0.0f, true, 6.0f}}) {
        VehicleSetup aircraft, target;
        aircraft.radius = c.ownRadius;
        aircraft.topSpeed = 90.0f;
        target.radius = 3.0f;
        target.mobile = c.targetMobile;
        bot.equipment = vehicle(aircraft);
        const unsigned int handle = vehicle(target);
        // A new generator for each row, and a plan that is never given to the bot, so no row can
        // be answered with a kept plan.
        BBPRoam3d roam(6);
        roam.init(handle, &bot);
        std::unique_ptr<BotScript> plan(roam.createPlan(&bot));
        auto* wrapper = dynamic_cast<BAPIWRoam*>(plan.get());
        ASSERT_NE(wrapper, nullptr) << c.name;
        EXPECT_EQ(wrapper->getParent(), static_cast<void*>(&roam)) << c.name;
        auto* flight = dynamic_cast<BAPAMoveTo3dObject*>(wrapper->getStatement());
        ASSERT_NE(flight, nullptr) << c.name;
        EXPECT_EQ(flight->getTarget(), handle) << c.name;
        EXPECT_EQ(flight->getFollowDistance(), c.distance) << c.name;
        EXPECT_EQ(flight->getSecondValue(), 90.0f) << c.name;
        // Half of the aircraft's top speed of 90; the target's own speed is not set in this test.
        EXPECT_EQ(flight->getAssumedTargetSpeed(), 45.0f) << c.name;
        EXPECT_EQ(flight->getHeightMargin(), 50.0f) << c.name;
        EXPECT_EQ(flight->getControls(), 0x9u) << c.name;
        EXPECT_EQ(flight->getBehaviourId(), 6) << c.name;
        EXPECT_EQ(flight->getBreakCondition()->getConditionType(), 29) << c.name << ": the target visible";
    }
}

// A stale equipment handle or a partial vehicle must not be read: both generators answer null and drop the plan.
TEST_F(RoamGenerators, AStaleVehicleOrTargetGetsNoPlan) {
    const unsigned int target = vehicle({});
    BBPRoam2d ground(6);
    BBPRoam3d air(6);
    // Both generators are initiated first, so a null answer below comes from the vehicle and not
    // from a missing init.
    ground.init(&bot, Pos3(10, 0, 10));
    air.init(target, &bot);
    bot.equipment = 0x7FFF0001u;
    for (BBPRoam* roam : std::initializer_list<BBPRoam*>{&ground, &air}) {
        // The plan has the generators' own id 6, so it is dropped because of the vehicle and not
        // as another behaviour's.
        bot.givePlan(new BAPCombinerSerial(6));
        EXPECT_EQ(roam->createPlan(&bot), nullptr) << roam->getRoamType();
        EXPECT_EQ(bot.getPlan(), nullptr) << roam->getRoamType();
    }
    // Nor a vehicle without a part the plan reads.
    VehicleSetup noBody, noMobile, noControls;
    noBody.physical = false;
    noMobile.mobile = false;
    noControls.controlInfo = false;
    // Each setup lacks exactly one part, and both generators are tried on it, so each of the three
    // parts is shown to be needed by each of the two.
    for (const VehicleSetup& partial : {noBody, noMobile, noControls}) {
        bot.equipment = vehicle(partial);
        for (BBPRoam* roam : std::initializer_list<BBPRoam*>{&ground, &air}) {
            bot.givePlan(new BAPCombinerSerial(6));
            EXPECT_EQ(roam->createPlan(&bot), nullptr) << roam->getRoamType();
            EXPECT_EQ(bot.getPlan(), nullptr) << roam->getRoamType();
        }
    }
    // A target that is gone leaves the running plan to the caller.
    bot.equipment = target;
    // The bot now has a whole vehicle and only the target handle is stale. That case must leave
    // the plan alone, whereas a stale vehicle above removed it.
    air.init(0x7FFF0001u, &bot);
    auto* had = new BAPCombinerSerial(2);
    bot.givePlan(had);
    EXPECT_EQ(air.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), had);
    // So does one without a physical part to size the follow distance by.
    VehicleSetup shapeless;
    shapeless.physical = false;
    // The plan from the step before is still on the bot and is not given again, so it has to
    // survive both calls.
    air.init(vehicle(shapeless), &bot);
    EXPECT_EQ(air.createPlan(&bot), nullptr);
    EXPECT_EQ(bot.getPlan(), had);
}

}  // namespace
}  // namespace tarvos::test::roam_generators
