// The server program's front end: its level manager, made once at the engine's start, names the hosted
// level's map id and lists the levels; without it, or without that level, the map id is empty. Its lobby hosts
// the game on the matchmaking services from the program's start.
#include "server/ServerFrontEnd.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/ScopedSlot.h"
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

TEST(ServerFrontEnd, TheLobbyHostsTheGameAndAdvertisesPerService) {
    CallLog log;
    FakeMatchmakingFactory factory{log};
    ScopedSlot<quor::matchmaking::IMatchmakingFactory*> factorySlot{quor::matchmaking::matchmakingFactory, &factory};
    tarvos::ded::ServerFrontEnd frontEnd;
    frontEnd.hostLobby("10.0.0.9", 14567);
    frontEnd.updateLobby();
    EXPECT_TRUE(log.empty()) << "no lobby before the engine's start makes it";
    ASSERT_TRUE(frontEnd.createLobby(false));
    frontEnd.hostLobby("10.0.0.9", 14567);
    frontEnd.startHostMatchmaking("lan");
    frontEnd.stopHostMatchmaking("matchnet");
    frontEnd.updateLobby();
    EXPECT_EQ(log, (CallLog{"make.host tarvosnet tarvosnet", "host.add matchnet 10.0.0.9 23000",
                       "host.add lan 10.0.0.9 22000", "host.start lan", "host.stop matchnet", "host.update"}));
    EXPECT_EQ(factory.host->getPort(), 14567);
    frontEnd.deleteLobby();
    EXPECT_EQ(frontEnd.lobby(), nullptr);
}

}  // namespace
}  // namespace tarvos::test
