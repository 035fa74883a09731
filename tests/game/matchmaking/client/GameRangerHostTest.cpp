// The GameRanger host's command line in the game application: the values between
// its markers (a value with a missing marker is none), and the override of a loaded settings file.
#include "game/matchmaking/client/GameRangerHost.h"
#include "tests/game/app/ServerSettingsFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::readGameRangerHost;

TEST(GameRangerHost, ValuesLieBetweenTheirMarkers) {
    EXPECT_FALSE(readGameRangerHost("+restart 1 +GRGameName x +GRMaxPlayers 8 +GRPasswd p +GRPlayerName me"));
    auto host = readGameRangerHost("+grhost +GRGameName Big Game +GRMaxPlayers 80 +GRPasswd  +GRPlayerName me");
    ASSERT_TRUE(host);
    EXPECT_EQ(host->name, "Big Game");
    EXPECT_EQ(host->maxPlayers, "80");
    EXPECT_EQ(host->password, "");
    // Without "+GRPasswd" neither the limit nor the password has its markers.
    host = readGameRangerHost("+GRHost +GRGameName Big +GRMaxPlayers 80 +GRPlayerName me");
    ASSERT_TRUE(host);
    EXPECT_EQ(host->name, "Big");
    EXPECT_FALSE(host->maxPlayers);
    EXPECT_FALSE(host->password);
}

class GameRangerHostSettings : public ServerSettingsFixture {
protected:
    // The command line of the process (the one-shot option ends the start at once).
    void commandLine(const std::string& line) { ASSERT_TRUE(setup().start(line + " +makeArchive x")); }
};

TEST_F(GameRangerHostSettings, TheHostsValuesOverrideTheFile) {
    commandLine("+GRHost +GRGameName Big_Game +GRMaxPlayers 80 +GRPasswd pw +GRPlayerName me");
    load("game.serverName File\ngame.serverPassword file\ngame.serverMaxPlayers 20\n");
    EXPECT_EQ(record().serverName, "Big Game");
    EXPECT_EQ(record().password, "pw");
    EXPECT_EQ(record().maxPlayers, 64);

    commandLine("+GRHost +GRGameName Big +GRMaxPlayers  +GRPasswd pw +GRPlayerName me");
    load("game.serverMaxPlayers 20\n");
    EXPECT_EQ(record().maxPlayers, 20) << "an empty limit keeps the file's";

    commandLine("+GRHost +GRGameName Big");
    load("game.serverName File\ngame.serverPassword file\n");
    EXPECT_EQ(record().serverName, "File") << "a missing marker takes nothing";
    EXPECT_EQ(record().password, "file");

    commandLine("+GRGameName Big +GRMaxPlayers 80 +GRPasswd pw +GRPlayerName me");
    load("game.serverName File\n");
    EXPECT_EQ(record().serverName, "File") << "only a GameRanger host";
}

}  // namespace
}  // namespace tarvos::test
