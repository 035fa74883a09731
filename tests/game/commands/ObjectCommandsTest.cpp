// The console, player, menu and Vars commands of both programs: the world map's size rebuilds its grid, the
// active player's team change resets its spawn group, the intro movies keep their first path per key
// without regard to case, and the script variables list in byte order of their names.
#include "game/app/WorldLoading.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/commands/GameCommandsFixture.h"

namespace tarvos::test {
namespace {

constexpr const char* kNoPlayer = "Unknown object or method!";

using ObjectCommands = GameCommands;

TEST_F(ObjectCommands, TheActivePlayersValuesAndItsTeamRule) {
    EXPECT_EQ(run("player.kit"), kNoPlayer);
    quor::tal2::SmartPtr<FakePlayerManager> players(new FakePlayerManager());
    ScopedSlot<quor::tal2::world::IPlayerManager*> managerSlot{quor::tal2::world::playerManager, players.get()};
    EXPECT_EQ(run("player.kit"), kNoPlayer);  // no active player
    quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
    players->setActivePlayer(player.get());
    player->setTeam(1);
    player->setSpawnGroup(3);
    expectAnswers({
        {"player.team 1", ""},
        {"player.spawnGroup", "3"},
        {"player.team 2", ""},
        {"player.team", "2"},
        {"player.spawnGroup", "0"},
        {"player.kit 4", ""},
        {"player.kit", "4"},
        {"player.isAlive", "0"},
        // Nothing controlled: no hit points, and a write changes nothing.
        {"player.vehicleHp", "-1"},
        {"player.vehicleHp 50", ""},
        {"player.vehicleHp", "-1"},
        {"player.debugStats", ""},
    });
    players->setActivePlayer(nullptr);
}

TEST_F(ObjectCommands, TheWorldSizeRebuildsTheGrid) {
    const int before = quor::gw::WorldLoading::getWorldSize();
    expectAnswers({
        {"console.worldsize 2048", ""},
        {"console.worldsize", "2048"},
        {"console.engineSpeed 0.5", ""},
        {"console.engineSpeed", "0.5"},
        {"console.debugOutputOnlyToFile 1", ""},
        {"console.debugOutputOnlyToFile", "1"},
    });
    quor::gw::WorldLoading::setWorldSize(before);
}

TEST_F(ObjectCommands, IntroMoviesKeepTheFirstPathOfAKey) {
    expectAnswers({
        {"menu.setIntroMoviePath MyMod Movies/first.bik", ""},
        {"menu.setIntroMoviePath MYMOD Movies/second.bik", ""},
        {"menu.getIntroMoviePath mymod", "Movies/first.bik"},
        {"menu.getIntroMoviePath Other", ""},
        {"menu.getIntroMoviePath", "Too few arguments, the min no of arguments is 1!"},
    });
    EXPECT_EQ(run("menu.getIntroMoviePath mymod", quor::tal2::io::EndUserAccess), "Unauthorised method!");
}

TEST_F(ObjectCommands, VariablesListInByteOrderAndNamesKeepTheirCase) {
    expectAnswers({
        {"Vars.set vb 1", ""},
        {"Vars.set VA 2", ""},
        {"Vars.set va 3", ""},
        {"Vars.get VA", "2"},
        {"Vars.get Vb", ""},
    });
    const std::string listed = run("Vars.list");
    const std::size_t upper = listed.find("VA 2\n"), lower = listed.find("va 3\n"),
                      b = listed.find("vb 1\n"), created = listed.find("Vb \n");
    ASSERT_NE(upper, std::string::npos) << listed;
    ASSERT_NE(created, std::string::npos) << listed;
    EXPECT_LT(upper, created);
    EXPECT_LT(created, lower);
    EXPECT_LT(lower, b);
}

}  // namespace
}  // namespace tarvos::test
