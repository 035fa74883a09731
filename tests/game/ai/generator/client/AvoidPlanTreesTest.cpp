// The avoid-collision generators' plans as the bot info display prints them: the ground vehicle's and the
// aircraft's single move, and the soldier's stand-up followed by its set-off-then-back-off pair.
#include "game/ai/generator/BBPAvoidCollision2d.h"
#include "game/ai/generator/BBPAvoidCollision3d.h"
#include "game/ai/generator/BBPAvoidCollisionInfantery.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/client/PrettyPrinter.h"
#include "tests/game/ai/behaviour/MoverWorld.h"
#include "tests/game/ai/plan/client/PrintedPlan.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test::avoid_plan_trees {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

constexpr PrettySpecialInfo A = PSIActive, N = PSINone;

class AvoidPlanTrees : public MoverWorld {
protected:
    Printed print(BBPAvoidCollision& generator) {
        Setup obstacle;
        obstacle.at = Pos3(20.0f, 0.0f, 20.0f);
        generator.init(&bot, Vec3(0.0f, 0.0f, 0.0f), mover(obstacle), Vec3(0.0f, 0.0f, 0.0f), 2.0f);
        std::unique_ptr<BotScript> root(generator.createPlan(&bot));
        return printed(PrettyPrinter(dynamic_cast<BAPStatement*>(root.get()), &bot));
    }
};

TEST_F(AvoidPlanTrees, EachGeneratorPrintsItsTree) {
    Setup vehicle;
    vehicle.velocity = Vec3(0.0f, 0.0f, 10.0f);
    own(vehicle);
    BBPAvoidCollision2d ground(5);
    EXPECT_EQ(print(ground), (Printed{{"BAPSTMoveTo"}, {0}, {A}}));
    BBPAvoidCollision3d air(5);
    EXPECT_EQ(print(air), (Printed{{"BAPSTMoveTo"}, {0}, {A}}));

    // Slow, facing +x, with a goal: the shifted point and the backing point lie in the box.
    Setup soldier;
    soldier.velocity = Vec3(0.0f, 0.0f, 1.0f);
    soldier.facing = Vec2(1.0f, 0.0f);
    own(soldier);
    pathfinding.level = 1;
    pathfinding.low = Pos2(-10.0f, -5.0f);
    pathfinding.high = Pos2(-1.0f, 5.0f);
    bot.goal.has = true;
    bot.goal.at = Pos3(30.0f, 0.0f, 40.0f);
    BBPAvoidCollisionInfantery foot(5);
    EXPECT_EQ(print(foot), (Printed{{"BAPSTSerial", "BAPSTSoldierPose", "BAPSTSerial", "BAPSTMoveTo", "BAPSTMoveTo"},
                               {0, 1, 1, 2, 2}, {A, A, N, N, N}}));
}

}  // namespace
}  // namespace tarvos::test::avoid_plan_trees
