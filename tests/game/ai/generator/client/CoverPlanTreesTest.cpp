// The take-cover and scout plans as the plan printer shows them, one golden text per generator and case:
// the ground vehicle's drive beside the look, the soldier's tree at a cover object (A) and on open ground (B),
// the aircraft's roll and flight, and the scout watch of a turnable and a fixed vehicle and of a soldier.
#include "game/ai/generator/BBPScout.h"
#include "game/ai/generator/BBPTakeCover.h"
#include "game/ai/generator/BBPTakeCover3d.h"
#include "game/ai/generator/BBPTakeCoverInfantry.h"
#include "tests/game/ai/generator/HidingWorld.h"
#include "tests/game/ai/generator/client/PlanText.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::cover_plan_trees {
namespace {

using namespace quor::gw::ai;

class CoverPlanTrees : public HidingWorld {
protected:
    CoverPlanTrees() {
        settings.worldMapSizeX = 500.0f;
        settings.worldMapSizeZ = 500.0f;
        VehicleSetup own;
        own.at = Pos3(50.0f, 0.0f, 50.0f);
        own.mobileKind = mobileKind(2, 6.0f, 40.0f, true);
        vehicle(own);
        VehicleSetup enemy;
        enemy.at = Pos3(90.0f, 0.0f, 50.0f);
        threat = vehicle(enemy);
        ground.height = [](float x, float) { return x < 40.0f ? -1.0f : 0.0f; };
    }
    // The text of the generator's new plan; a take-cover tree also carries behaviour 3 in every statement.
    std::string plan(PlanGenerator& generator) {
        std::unique_ptr<BotScript> root(generator.createPlan(&bot));
        if (root && rootInfoType(root.get()) != 5) {
            EXPECT_TRUE(allOfBehaviour(dynamic_cast<BAPStatement*>(root.get()), 3));
        }
        return planText(root.get(), &bot);
    }
    unsigned int threat = 0;
    const Pos3 approach{60.0f, 0.0f, 40.0f};
};

// Turn to the threat, move posing, take the highest pose without a line of fire, watch.
constexpr const char* kTreeA =
    "wrapper 6\nBAPSTSerial\n  BAPSTWhile\n    BAPSTLookAt\n  BAPSTResetControls\n  BAPSTParallel\n"
    "    BAPSTSoldierPose\n    BAPSTMoveTo\n  BAPSTParallel\n    BAPSTIf(If)\n      BAPSTIf(If)\n"
    "        BAPSTSoldierPose\n      BAPSTIf(Else)\n        BAPSTSoldierPose\n    BAPSTIf(Else)\n"
    "      BAPSTSoldierPose\n  BAPSTWhile\n    BAPSTLookAt\n";

TEST_F(CoverPlanTrees, TakeCoverPlans) {
    BBPTakeCover vehicles(3);
    vehicles.init(&bot, threat, approach, coverObject({}));
    EXPECT_EQ(plan(vehicles),
        "wrapper 6\nBAPSTSerial\n  BAPSTResetControls\n  BAPSTParallel\n    BAPSTMoveTo\n"
        "    BAPSTLookAt\n");

    BBPTakeCoverInfantry soldiers(3);
    CoverSetup walls;
    walls.portals = {{Vec3(0, 0, 2), Vec3(0, 0, 1), 1.0f, -1.0f}};
    soldiers.init(&bot, threat, approach, coverObject(walls));
    EXPECT_EQ(plan(soldiers), kTreeA) << "A, object threat";
    soldiers.init(&bot, Pos3(90.0f, 0.0f, 50.0f), approach, coverObject(walls));
    EXPECT_EQ(plan(soldiers), kTreeA) << "A, position threat";
    soldiers.init(&bot, threat, approach, 0x7FFF0001u);
    EXPECT_EQ(plan(soldiers),
        "wrapper 6\nBAPSTSerial\n  BAPSTWhile\n    BAPSTLookAt\n  BAPSTSoldierPose\n  BAPSTMoveTo\n"
        "  BAPSTResetControls\n  BAPSTSoldierPose\n  BAPSTWhile\n    BAPSTLookAt\n")
        << "B";

    BBPTakeCover3d aircraft(3);
    aircraft.init(&bot);
    EXPECT_EQ(plan(aircraft), "BAPSTSerial\n  BAPSTResetControls\n  BAPSTRoll3d\n  BAPSTMoveTo\n");
}

TEST_F(CoverPlanTrees, ScoutPlans) {
    BBPScout vehicles(3);
    vehicles.init(Vec3(1, 0, 0), &bot);
    EXPECT_EQ(plan(vehicles),
        "wrapper 5\nBAPSTParallel\n  BAPSTResetControls\n  BAPSTIf(If)\n    BAPSTParallel\n"
        "      BAPSTICScout\n      BAPSTLookAt\n      BAPSTSense\n  BAPSTIf(Else)\n    BAPSTTurn\n")
        << "turnable";
    VehicleSetup fixed;
    bot.equipment = vehicle(fixed);
    EXPECT_EQ(plan(vehicles),
        "wrapper 5\nBAPSTParallel\n  BAPSTResetControls\n  BAPSTParallel\n    BAPSTICScout\n"
        "    BAPSTLookAt\n    BAPSTSense\n")
        << "fixed hull";
    BBPScoutInfantery soldiers(3);
    soldiers.init(Vec3(1, 0, 0), &bot);
    EXPECT_EQ(plan(soldiers),
        "wrapper 5\nBAPSTSerial\n  BAPSTResetControls\n  BAPSTParallel\n    BAPSTICScout\n"
        "    BAPSTLookAt\n    BAPSTSense\n    BAPSTSoldierPose\n");
}

}  // namespace
}  // namespace tarvos::test::cover_plan_trees
