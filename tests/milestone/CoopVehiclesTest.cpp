// The demo's vehicles in the co-operative game hosted in this process: the first base's spawner makes the jeep
// for the base's team, and a soldier bot set down beside it gets in by its change behaviour, which starts the
// engine, and drives it toward its goal. Every bot runs at full detail, as near a player.
#include "tests/milestone/CoopFullDetailSuite.h"

#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/physics/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;

class CoopVehiclesTest : public CoopFullDetailSuite {
protected:
    static quor::tal2::world::IObject* partOf(quor::tal2::world::IObject* vehicle, const std::string& name) {
        auto* composite = dynamic_cast<quor::tal2::world::ICompositeObject*>(vehicle);
        for (auto* part = composite ? composite->getChild() : nullptr; part; part = part->getSibling())
            if (part->getTemplate() && part->getTemplate()->getName() == name)
                return part;
        return nullptr;
    }
    static const quor::tal2::world::Engine* engineOf(quor::tal2::world::IObject* vehicle) {
        auto* composite = dynamic_cast<quor::tal2::world::ICompositeObject*>(vehicle);
        for (auto* part = composite ? composite->getChild() : nullptr; part; part = part->getSibling())
            if (auto* engine = dynamic_cast<const quor::tal2::world::Engine*>(part))
                return engine;
        return nullptr;
    }

    // The bot in a vehicle of the type, or -1.
    static int driverOf(const std::string& name) {
        for (int bot : game->bots())
            if (game->botVehicle(bot) == name)
                return bot;
        return -1;
    }
    // A soldier bot of the side set down beside the vehicle and in it by its change behaviour; -1 when none got
    // in within the time (what it did instead is a test failure).
    static int botInside(quor::tal2::world::IObject* vehicle, const std::string& name, int side) {
        // The suite's game is one: an earlier case may have put a bot in already.
        if (const int driver = driverOf(name); driver >= 0)
            return driver;
        const int bot = game->soldierBotOf(side, 30.0f);
        if (bot < 0) {
            ADD_FAILURE() << "no soldier bot of team " << side;
            return -1;
        }
        const Pos3 at = vehicle->getAbsolutePosition();
        if (!game->setDown(bot, at.x - 4.0f, at.z + 4.0f, 1.0f, 0.0f))
            return -1;
        if (game->runUntil([&] { return game->botVehicle(bot) == name; }, 30.0f))
            return bot;
        ADD_FAILURE() << "bot " << bot << " is in " << game->botVehicle(bot) << " with behaviour "
                      << game->command("AI.getActiveBehaviour " + std::to_string(bot)) << ", its change urgency "
                      << game->command("AI.getBehaviourInfo " + std::to_string(bot) + " 6");
        return -1;
    }
    // The bot's goal on the ground plane (x, z), none while it has none.
    static std::optional<std::pair<float, float>> goalOf(int bot) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        const std::string answer = game->command("AI.getBotGoalPosition " + std::to_string(bot));
        if (std::sscanf(answer.c_str(), "%f/%f/%f", &x, &y, &z) != 3 || (x == 0.0f && y == 0.0f && z == 0.0f))
            return std::nullopt;
        return std::make_pair(x, z);
    }
    static float groundDistance(const Pos3& at, const std::pair<float, float>& to) {
        return std::hypot(at.x - to.first, at.z - to.second);
    }
    // The bot's vehicle comes more than 100 m nearer the goal the bot has once it sits in it, within the server
    // time. The bots think within a share of each tick's wall time, so a loaded machine gives them fewer decisions
    // a game second: the bound is twice what an unloaded run needs, and a passing run ends as soon as it holds.
    static void expectDrivenTowardGoal(quor::tal2::world::IObject* vehicle, int bot, float seconds = 120.0f) {
        // Its way to the vehicle is its goal until the driver's first decision.
        std::optional<std::pair<float, float>> goal;
        const auto far = [&] {
            goal = goalOf(bot);
            return goal && groundDistance(vehicle->getAbsolutePosition(), *goal) > 100.0f;
        };
        ASSERT_TRUE(game->runUntil(far, 10.0f)) << "the driver has no goal beyond 100 m";
        const Pos3 start = vehicle->getAbsolutePosition();
        const float before = groundDistance(start, *goal);
        float closed = 0.0f;
        EXPECT_TRUE(game->runUntil(
            [&] {
                closed = before - groundDistance(vehicle->getAbsolutePosition(), *goal);
                return closed > 100.0f;
            },
            seconds))
            << "the vehicle came " << closed << " m nearer its goal " << goal->first << "/" << goal->second << " from "
            << start.x << "/" << start.z << "; the bot is in " << game->botVehicle(bot) << " with behaviour "
            << game->command("AI.getActiveBehaviour " + std::to_string(bot));
    }
};

TEST_F(CoopVehiclesTest, ASoldierBotBesideTheJeepGetsInAndStartsItsEngine) {
    quor::tal2::world::IObject* jeep = game->spawned("demo_jeep", 330, 300, 10.0f);
    ASSERT_NE(jeep, nullptr) << "the first base's spawner made no jeep";
    const quor::tal2::world::Engine* engine = engineOf(jeep);
    ASSERT_NE(engine, nullptr);
    if (driverOf("demo_jeep") < 0) {
        EXPECT_FALSE(engine->isActive()) << "the engine runs without a driver";
    }
    ASSERT_GE(botInside(jeep, "demo_jeep", 1), 0);
    EXPECT_TRUE(engine->isActive());
}

// The bases lie 300 m from the crossing every order leads to: a bot that drives at all covers 100 m of that
// within a minute on an unloaded machine.
TEST_F(CoopVehiclesTest, ABotInTheJeepDrivesItMoreThan100MetresTowardItsGoal) {
    quor::tal2::world::IObject* jeep = game->spawned("demo_jeep", 330, 300, 10.0f);
    ASSERT_NE(jeep, nullptr) << "the first base's spawner made no jeep";
    const int bot = botInside(jeep, "demo_jeep", 1);
    ASSERT_GE(bot, 0);
    expectDrivenTowardGoal(jeep, bot);
}

// Far from every player (nobody has joined this game) a driver's level of detail is lowered and the
// reduced-detail entry places the jeep itself.
TEST_F(CoopVehiclesTest, AtReducedDetailTheDriverStillTakesTheJeepTowardItsGoal) {
    quor::tal2::world::IObject* jeep = game->spawned("demo_jeep", 330, 300, 10.0f);
    ASSERT_NE(jeep, nullptr) << "the first base's spawner made no jeep";
    const int bot = botInside(jeep, "demo_jeep", 1);
    ASSERT_GE(bot, 0);
    ASSERT_EQ(game->command("aiSettings.lodEnable 1"), "1");
    expectDrivenTowardGoal(jeep, bot);
}

// The second base's tank: its driver drives it toward his goal, then fires its gun at an enemy set down
// ahead of it, the shell flying toward him.
TEST_F(CoopVehiclesTest, ABotDrivesTheTankAndFiresItsGunAtAnEnemy) {
    quor::tal2::world::IObject* tank = game->spawned("demo_tank", 694, 724, 10.0f);
    ASSERT_NE(tank, nullptr) << "the second base's spawner made no tank";
    const int bot = botInside(tank, "demo_tank", 2);
    ASSERT_GE(bot, 0);
    // Slower than the jeep, it weaves on its tracks and stops to fight the enemies it meets on the way.
    expectDrivenTowardGoal(tank, bot, 180.0f);

    ASSERT_GE(game->soldierBotOf(1, 30.0f), 0) << "no soldier bot of the first team";
    quor::tal2::world::IObject* turret = partOf(tank, "demo_tank_turret");
    // An enemy alive on foot is set down 50 m ahead of the turret now and then while its driver sees nobody, as it
    // turns along its way; another one once he has fallen.
    const auto seesNobody = [&] {
        const std::string senses = game->command("AI.getBotSenses " + std::to_string(bot));
        const std::size_t seen = senses.find("S: ");
        return seen == std::string::npos || senses.compare(seen, 4, "S: 0") == 0;
    };
    const auto enemyOnFoot = [&] {
        for (int other : game->bots())
            if (game->botSide(other) == 1 && game->soldierOf(other))
                return other;
        return -1;
    };
    quor::tal2::world::IObject* shell = nullptr;
    int enemy = -1;
    Pos3 enemyAt(0.0f, 0.0f, 0.0f);  // where he was last seen alive
    float sinceSetDown = 5.0f;
    const bool fired = game->runUntil(
        [&] {
            if ((sinceSetDown += CoopGame::kTick) > 5.0f && seesNobody()) {
                if (!game->soldierOf(enemy))
                    enemy = enemyOnFoot();
                sinceSetDown = 0.0f;
                const Pos3 at = tank->getAbsolutePosition();
                const quor::tal2::Vec3 ahead = (turret ? turret : tank)->getAbsoluteTransformation().at(2);
                game->setDown(enemy, at.x + ahead.x * 50.0f, at.z + ahead.z * 50.0f, -ahead.x, -ahead.z);
            }
            if (quor::tal2::world::IObject* target = game->soldierOf(enemy))
                enemyAt = target->getAbsolutePosition();
            return (shell = CoopGame::firstObjectOf("demo_tank_shell")) != nullptr;
        },
        180.0f);
    ASSERT_TRUE(fired) << "the tank's driver never fired; his behaviour "
                       << game->command("AI.getActiveBehaviour " + std::to_string(bot)) << ", his senses "
                       << game->command("AI.getBotSenses " + std::to_string(bot));
    const quor::tal2::Vec3* flight = shell->getPhysicsNode() ? &shell->getPhysicsNode()->getPositionalSpeed() : nullptr;
    ASSERT_NE(flight, nullptr);
    quor::tal2::Vec3 along(flight->x, 0.0f, flight->z);
    along.normalize();
    // Toward the enemy set down or another of his team, on foot or in one of the level's other vehicles (each base
    // has one of every kind, which the enemies drive too): the gunner picks his target.
    std::vector<Pos3> enemies{enemyAt};
    for (int other : game->bots())
        if (game->botSide(other) == 1)
            if (quor::tal2::world::IObject* soldier = game->soldierOf(other))
                enemies.push_back(soldier->getAbsolutePosition());
    for (const auto& [id, object] : quor::tal2::world::objectManager->getAllRegisteredObjects())
        if (object && object != tank && !object->getParent() && object->getTemplate())
            for (const char* kind : {"demo_jeep", "demo_tank", "demo_boat", "demo_plane"})
                if (object->getTemplate()->getName() == kind)
                    enemies.push_back(object->getAbsolutePosition());
    float best = -1.0f;
    for (const Pos3& at : enemies) {
        quor::tal2::Vec3 toward = quor::tal2::Vec3(at) - quor::tal2::Vec3(shell->getAbsolutePosition());
        toward.y = 0.0f;
        toward.normalize();
        best = std::max(best, along.dot(toward));
    }
    EXPECT_GT(best, 0.9f) << "the shell flies off every enemy's way, along " << along.x << "/" << along.z;
}

}  // namespace
}  // namespace tarvos::test
