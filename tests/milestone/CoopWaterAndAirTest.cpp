// The demo's boat and aircraft in the co-operative game hosted in this process: the first base's spawners
// make them for the base's team, a soldier bot set down beside one gets in by his change behaviour, and
// with an order beyond the water or across the field he drives or flies there; a pilot whose aircraft an
// enemy's hit wrecks bails out. Every bot runs at full detail, as near a player.
#include "tests/milestone/CoopFullDetailSuite.h"

#include "game/api/IGameServer.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;
using quor::tal2::world::IObject;

// Where the boat's origin floats (its keel a hand below the level's water at 20 m), and a point near the
// lake's far shore, 140 m west of the boat's spawner.
constexpr float kAfloat = 19.65f;
const Pos3 kFarShore(110.0f, 20.0f, 360.0f);

// The field the aircraft takes off from, and its goal 480 m west along it, 70 m above it.
constexpr float kField = 30.0f;
const Pos3 kAirGoal(120.0f, 100.0f, 150.0f);

float groundDistance(const Pos3& a, const Pos3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class CoopWaterAndAirTest : public CoopFullDetailSuite {
protected:
    // A soldier bot of the first team set down beside the vehicle, facing it, once he is in it.
    static void botInto(IObject* vehicle, const std::string& name, float dx, float dz, int& bot) {
        bot = game->soldierBotOf(1, 30.0f);
        ASSERT_GE(bot, 0) << "no soldier bot of the first team";
        const Pos3 at = vehicle->getAbsolutePosition();
        ASSERT_TRUE(game->setDown(bot, at.x + dx, at.z + dz, -dx, -dz));
        ASSERT_TRUE(game->runUntil([&] { return game->botVehicle(bot) == name; }, 30.0f))
            << "bot " << bot << " is in " << state(bot) << ", its change urgency "
            << game->command("AI.getBehaviourInfo " + std::to_string(bot) + " 6");
    }
    // A hit by an enemy's weapon, through the game server's damage as a shot's impact gives it: counted for a
    // bot of the second team.
    static void hitByAnEnemy(IObject* target, float damage) {
        int enemy = -1;
        for (int other : game->bots())
            if (game->botSide(other) == 2 && game->botPlayerId(other) >= 0)
                enemy = other;
        ASSERT_GE(enemy, 0) << "no bot of the second team";
        quor::gw::IGameServer* server = quor::gw::getGameServer();
        ASSERT_NE(server, nullptr);
        server->giveDamage(target, damage, game->botPlayerId(enemy), 2, -1, target->getAbsolutePosition(), -1, true,
            true);
    }
    static float groundHeight(const Pos3& at) {
        const quor::tal2::geom::ITerrain* terrain = quor::tal2::geom::terrainBase;
        return terrain ? terrain->getHeight(at.x, at.z) : 0.0f;
    }
    static std::string state(int bot) {
        return game->botVehicle(bot) + " with behaviour " +
               game->command("AI.getActiveBehaviour " + std::to_string(bot));
    }
};

TEST_F(CoopWaterAndAirTest, ASoldierBotTakesTheBoatAcrossTheLake) {
    IObject* boat = game->spawned("demo_boat", 244, 320, 10.0f);
    ASSERT_NE(boat, nullptr) << "the first base's spawner made no boat";
    game->runUntil([] { return false; }, 5.0f);
    const Pos3 start = boat->getAbsolutePosition();
    EXPECT_NEAR(start.y, kAfloat, 0.5f) << "the boat does not float on the lake";
    int bot = -1;
    ASSERT_NO_FATAL_FAILURE(botInto(boat, "demo_boat", 5.0f, 0.0f, bot));
    // The bot takes up the boat's behaviours at its next decision, which drops the order it had on foot; the
    // strategic AI, whose orders for the crossing would send him to the lake's near shore, is kept out.
    game->runUntil([] { return false; }, 1.0f);
    ASSERT_EQ(game->command("AI.saiEnable 0"), "");
    game->command("AI.botMoveTo 8 110/20/360 " + std::to_string(bot));
    // Across: near its order, 100 m or more from where it set out (it may overshoot the order's radius).
    EXPECT_TRUE(game->runUntil([&] { return groundDistance(boat->getAbsolutePosition(), kFarShore) < 40.0f; }, 120.0f))
        << "the boat is at " << boat->getAbsolutePosition().x << "/" << boat->getAbsolutePosition().z << ", its bot in "
        << state(bot);
    EXPECT_NEAR(boat->getAbsolutePosition().y, kAfloat, 0.5f) << "the boat left the water";
}

TEST_F(CoopWaterAndAirTest, ASoldierBotFliesTheAircraftToItsGoalAndBailsOutOnceAnEnemyHitWrecksIt) {
    IObject* plane = game->spawned("demo_plane", 600, 150, 10.0f);
    ASSERT_NE(plane, nullptr) << "the first base's spawner made no aircraft";
    int bot = -1;
    ASSERT_NO_FATAL_FAILURE(botInto(plane, "demo_plane", 0.0f, 4.0f, bot));
    game->runUntil([] { return false; }, 1.0f);
    ASSERT_EQ(game->command("AI.saiEnable 0"), "");
    // An order's radius is also the half height of its box.
    game->command("AI.botMoveTo 60 120/100/150 " + std::to_string(bot));
    const auto at = [&] { return plane->getAbsolutePosition(); };
    const auto where = [&] {
        return std::to_string(at().x) + "/" + std::to_string(at().y) + "/" + std::to_string(at().z) + ", its bot in " +
               state(bot);
    };
    EXPECT_TRUE(game->runUntil([&] { return at().y > kField + 30.0f; }, 60.0f)) << "no take-off: at " << where();
    ASSERT_TRUE(
        game->runUntil([&] { return groundDistance(at(), kAirGoal) < 60.0f && std::fabs(at().y - kAirGoal.y) < 60.0f; },
            120.0f))
        << "the goal not reached: at " << where();

    // A graze (1 % of its hit points) leaves him flying; a heavy hit makes him bail out in the air.
    ASSERT_NO_FATAL_FAILURE(hitByAnEnemy(plane, 3.0f));
    game->runUntil([] { return false; }, 3.0f);
    EXPECT_EQ(game->botVehicle(bot), "demo_plane") << "a graze: " << state(bot);
    ASSERT_NO_FATAL_FAILURE(hitByAnEnemy(plane, 200.0f));
    ASSERT_TRUE(game->runUntil([&] { return game->botVehicle(bot) != "demo_plane"; }, 10.0f))
        << "no bail-out: its bail-out urgency " << game->command("AI.getBehaviourInfo " + std::to_string(bot) + " 7")
        << ", at " << where();
    IObject* soldier = game->soldierOf(bot);
    ASSERT_NE(soldier, nullptr) << "the pilot is in " << state(bot);
    const Pos3 out = soldier->getAbsolutePosition();
    EXPECT_GT(out.y, groundHeight(out) + 20.0f) << "he got out on the ground";

    // The aircraft flies on without him, and he falls to the ground, where he lands or dies.
    const Pos3 left = at();
    game->runUntil([] { return false; }, 2.0f);
    EXPECT_GT(groundDistance(at(), left), 20.0f) << "the aircraft stopped: at " << where();
    EXPECT_TRUE(game->runUntil(
        [&] {
            IObject* falling = game->soldierOf(bot);
            return !falling || falling->getAbsolutePosition().y < groundHeight(falling->getAbsolutePosition()) + 2.0f;
        },
        30.0f))
        << "the pilot never came down: " << state(bot);
}

}  // namespace
}  // namespace tarvos::test
