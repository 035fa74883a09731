// The server program's front end: its level manager, made once at the engine's start, names the hosted
// level's map id and lists the levels; without it, or without that level, the map id is empty.
#include "server/ServerFrontEnd.h"
#include "tests/support/RunningEngine.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

TEST(ServerFrontEnd, TheHostedLevelNamesItsMapIdAndEveryLevelIsListed) {
    RunningEngine engine;
    engine.disk().add("Tarvos/Levels/Desert_Run/Menu/init.con", "game.setMapId MyMod\n");
    engine.disk().add("Tarvos/Levels/Desert_Run/GameTypes/conquest.con", "");
    engine.disk().add("Tarvos/Levels/demo/Menu/init.con", "game.setMapId TARVOS\n");
    tarvos::ded::ServerFrontEnd frontEnd;
    EXPECT_EQ(frontEnd.getCurrentLevelModId(), "") << "no level manager yet";
    ASSERT_TRUE(frontEnd.createLevelManager("Tarvos/Levels/"));
    EXPECT_EQ(frontEnd.getCurrentLevelModId(), "TARVOS") << "the last level read is current until one is chosen";
    frontEnd.setLevelManagerCurrentLevel("DESERT_RUN");
    EXPECT_EQ(frontEnd.getCurrentLevelModId(), "MyMod");
    const std::vector<quor::gw::LevelInfo> levels = frontEnd.getLevels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].fileName, "Desert_Run");
    EXPECT_EQ(levels[0].mapId, "MyMod");
    EXPECT_EQ(levels[0].gamePlayModes, std::vector<std::string>{"conquest"});
    frontEnd.setLevelManagerCurrentLevel("elsewhere");
    EXPECT_EQ(frontEnd.getCurrentLevelModId(), "");
    frontEnd.deleteLevelManager();
    EXPECT_EQ(quor::gw::menu::levelManager, nullptr);
    EXPECT_TRUE(frontEnd.getLevels().empty());
}

}  // namespace
}  // namespace tarvos::test
