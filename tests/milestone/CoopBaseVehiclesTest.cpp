// Each base's vehicles in the co-operative game hosted in this process: every base's spawners make a jeep, a tank,
// a boat and an aircraft for the base's team where the level places them, and a soldier bot of each side set down
// beside each of his base's vehicles gets in (unless one of the side took it by himself). Every bot runs at full
// detail, as near a player.
#include "tests/milestone/CoopFullDetailSuite.h"

#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;
using quor::tal2::world::IObject;

struct BaseVehicle {
    int side;
    const char* name;
    float x, z;    // the spawner's place in the level
    float dx, dz;  // where beside it a soldier is set down: by its door
};
constexpr BaseVehicle kBaseVehicles[] = {{1, "demo_jeep", 330, 300, -4, 4}, {1, "demo_tank", 300, 335, -4, 4},
    {1, "demo_boat", 244, 320, 5, 0}, {1, "demo_plane", 600, 150, -4, 4}, {2, "demo_jeep", 724, 694, -4, 4},
    {2, "demo_tank", 694, 724, -4, 4}, {2, "demo_boat", 201.7f, 392.9f, 2.5f, 4.3f}, {2, "demo_plane", 900, 800, 4, 0}};

// A game with eight bots a side, so that each side has soldiers on foot for its four vehicles while others of it
// take vehicles by themselves.
using CoopBaseVehiclesTest = CoopFullDetailSuiteOf<16>;

TEST_F(CoopBaseVehiclesTest, ASoldierOfEachSideGetsIntoEachKindOfVehicleAtHisBase) {
    const auto allMade = [] {
        for (const BaseVehicle& made : kBaseVehicles)
            if (!CoopGame::objectNear(made.name, made.x, made.z))
                return false;
        return true;
    };
    ASSERT_TRUE(game->runUntil(allMade, 10.0f)) << "a base's spawner did not make its vehicle";
    // Whether a bot of the side is in a vehicle of the kind: one of the side may take it by himself.
    std::set<std::pair<int, std::string>> seen;
    const auto look = [&] {
        for (int bot : game->bots())
            seen.insert({game->botSide(bot), game->botVehicle(bot)});
    };
    for (const BaseVehicle& made : kBaseVehicles) {
        SCOPED_TRACE(std::string(made.name) + " of side " + std::to_string(made.side));
        // A bot may turn away from the vehicle (an enemy in sight, another in it first): another is set down, at
        // most three in all.
        std::string tried;
        std::set<int> setDown;
        for (int attempt = 0; attempt < 3; ++attempt) {
            look();
            if (seen.count({made.side, made.name}))
                break;
            IObject* vehicle = CoopGame::objectNear(made.name, made.x, made.z);
            ASSERT_NE(vehicle, nullptr) << "gone from its place";
            const int bot = game->soldierBotOf(made.side, 30.0f, setDown);
            ASSERT_GE(bot, 0) << "no soldier bot of the side on foot";
            setDown.insert(bot);
            const Pos3 at = vehicle->getAbsolutePosition();
            ASSERT_TRUE(game->setDown(bot, at.x + made.dx, at.z + made.dz, -made.dx, -made.dz));
            game->runUntil(
                [&] {
                    look();
                    return seen.count({made.side, made.name}) > 0;
                },
                20.0f);
            tried += "bot " + std::to_string(bot) + " in " + game->botVehicle(bot) + " with behaviour " +
                     game->command("AI.getActiveBehaviour " + std::to_string(bot)) + "; ";
        }
        EXPECT_TRUE(seen.count({made.side, made.name})) << tried;
    }
}

}  // namespace
}  // namespace tarvos::test
