// The demo's level "demo" loaded as the hosted co-operative game loads it: the world's init script, the bots'
// two scripts, then the level with its co-operative mode script, which makes it an AI level. No line is
// refused but those of the hosted game's own commands and no error is written; the AI has its two sides,
// eight bots, two vehicle types and seven behaviours, and every object of the level that the bots must know
// (control points, bunker, crates, walls) got its AI part from the templates of the objects' "ai" folders.
#include "tests/support/DebugCapture.h"
#include "tests/tools/demo/DemoLevelFixture.h"

#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/templates/KitTemplateRegistry.h"
#include "game/ai/templates/WeaponTemplateRegistry.h"

namespace tarvos::test {
namespace {

using namespace quor::tal2;
namespace ai = quor::gw::ai;

class DemoCoopLevelTest : public DemoLevelFixture {
protected:
    DemoCoopLevelTest() { game.setGamePlayMode(quor::gw::GPM_COOP); }

    // As the hosted game: the world, the bots' scripts, the level. This game has none of the game module's
    // commands (the demo's scripts test runs those): it is made an AI level here, where AIDefault.con's
    // game.isAiLevel does it on the server.
    std::vector<RefusedLine> loadCoopLevel() {
        std::vector<RefusedLine> refused = run("Tarvos/Game/Init.con");
        for (const char* script : {"Tarvos/Game/AIDefault.con", "Tarvos/Game/AIBehaviours.con"}) {
            const std::vector<RefusedLine> more = run(script);
            refused.insert(refused.end(), more.begin(), more.end());
        }
        game.setIsAiLevel(true);
        engine.printed().clear();
        game.levelLoader().load(game.levelPath, "coop.con", "host");
        const std::vector<RefusedLine> level = refusedLines();
        refused.insert(refused.end(), level.begin(), level.end());
        return refused;
    }
};

TEST_F(DemoCoopLevelTest, TheBotsScriptsAndTheLevelRunWithoutErrorAndTheLevelsObjectsGetTheirAIParts) {
    DebugCapture capture;
    for (const RefusedLine& line : loadCoopLevel())
        if (!actsOnTheApplication(line))
            ADD_FAILURE() << line.script << " refused \"" << line.line << "\": " << line.reason;
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});

    ASSERT_NE(ai::aiMain, nullptr);
    ASSERT_NE(ai::aiSettings, nullptr);
    EXPECT_EQ(ai::aiSettings->getNSides(), 2);
    EXPECT_EQ(ai::aiSettings->getMaxNBots(), 8);
    EXPECT_EQ(ai::aiSettings->getNBehaviours(), 8);
    EXPECT_FLOAT_EQ(ai::aiSettings->getWorldMapSizeX(), 1024.0f);
    EXPECT_EQ(ai::aiSettings->getVehicle(std::string("demo_soldier")), 0);
    EXPECT_EQ(ai::aiSettings->getVehicle(std::string("demo_jeep")), 1);
    EXPECT_EQ(ai::aiSettings->getVehicle(std::string("demo_boat")), 2);
    EXPECT_EQ(ai::aiSettings->getVehicle(std::string("demo_plane")), 3);
    EXPECT_EQ(ai::aiSettings->getVehicle(std::string("demo_tank")), 4);
    EXPECT_EQ(ai::aiSettings->getVehicleGroup(0), ai::aiSettings->getVehicleGroup(std::string("infantry")));
    for (int vehicle : {1, 2, 3, 4})
        EXPECT_EQ(ai::aiSettings->getVehicleGroup(vehicle), ai::aiSettings->getVehicleGroup(std::string("vehicles")))
            << vehicle;
    for (int vehicle : {0, 1, 2, 3, 4}) {
        EXPECT_NE(ai::aiSettings->getDefaultBehaviour(vehicle), nullptr) << vehicle;
        EXPECT_NE(ai::aiSettings->getPlanInterpreter(vehicle), nullptr) << vehicle;
    }
    for (int side : {1, 2}) {
        EXPECT_NE(ai::aiSettings->getStandardMoralAdmin(side), nullptr) << side;
        EXPECT_NE(ai::aiSettings->getStandardPersonality(side), nullptr) << side;
    }

    // The weapon templates of the kits and the tank gun, and both kits.
    ASSERT_NE(ai::weaponTemplateManagerImpl(), nullptr);
    for (const char* weapon : {"demo_rifle", "demo_pistol", "demo_knife", "demo_grenade", "demo_tank_gun"})
        EXPECT_NE(ai::weaponTemplateManagerImpl()->getTemplate(weapon), nullptr) << weapon;
    ASSERT_NE(ai::kitTemplateManagerImpl(), nullptr);
    for (const char* kit : {"demo_kit_team1", "demo_kit_team2"})
        EXPECT_NE(ai::kitTemplateManagerImpl()->getTemplate(kit), nullptr) << kit;

    // Every object the bots must know of is an AI object.
    std::map<std::string, int> known;
    for (const auto& [id, object] : world::objectManager->getAllRegisteredObjects()) {
        if (!object || !object->getTemplate())
            continue;
        if (object->queryComponent(ai::IID_IAIObject, ai::IID_IAIObject))
            ++known[object->getTemplate()->getName()];
    }
    const std::map<std::string, int> expected = {{"demo_bunker", 2}, {"demo_cp_centre", 1}, {"demo_cp_team1_base", 1},
        {"demo_cp_team2_base", 1}, {"demo_crate", 4}, {"demo_wall", 2}};
    for (const auto& [name, count] : expected)
        EXPECT_EQ(known[name], count) << name;
}

}  // namespace
}  // namespace tarvos::test
