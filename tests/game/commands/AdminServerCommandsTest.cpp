// The admin and rules commands on the real game server: its clamps, its player limit and connection type,
// its votes, its kick queue and its end-game countdown answer through the rows unchanged.
#include "game/api/GameStatus.h"
#include "game/rules/GWPlayer.h"
#include "tests/fakes/FakeStreamManagers.h"
#include "tests/game/commands/GameCommandsFixture.h"
#include "game/net/server/GameServer.h"

namespace tarvos::test {
namespace {

class AdminServerCommands : public GameCommands {
protected:
    // A joined connection of that id with its game player.
    void joined(int id) {
        quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
        player->setId(id);
        player->setName("Player" + std::to_string(id));
        server->parts().connections.add(id)->setPlayer(player);
        mPlayers.push_back(player);
    }

    quor::tal2::SmartPtr<quor::gw::GameServer> server{new quor::gw::GameServer()};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, static_cast<quor::gw::IGame*>(server.get())};

private:
    std::vector<quor::tal2::SmartPtr<quor::gw::GWPlayer>> mPlayers;
};

TEST_F(AdminServerCommands, TheServersLimitsAnswerThroughBothObjects) {
    expectAnswers({
        // Friendly fire is held to 0 to 2, the kick-backs are stored as given; both objects share them.
        {"admin.soldierFFRatio 2.5", ""},
        {"game.soldierFFRatio", "2"},
        {"game.vehicleFFRatioOnSplash -1", ""},
        {"admin.vehicleFFRatioOnSplash", "0"},
        {"admin.vehicleFFRatio 0.3", ""},
        {"game.vehicleFFRatio", "0.3"},
        {"admin.kickBack 0.75", ""},
        {"game.kickBack", "0.75"},
        {"game.kickBackOnSplash 1.5", ""},
        {"admin.kickBackOnSplash", "1.5"},
        // The server takes no more than 64 players.
        {"game.maxNrOfPlayers 100", ""},
        {"game.maxNrOfPlayers", "64"},
        {"game.connectionType", "CTLanT1"},
        {"admin.voteMapMajority 0.6", ""},
        {"admin.voteMapMajority", "0.6"},
        {"admin.enableKickPlayerVote 0", ""},
        {"admin.enableKickPlayerVote", "0"},
        {"admin.enableKickPlayerVote 1", ""},
        {"admin.enableKickPlayerVote", "1"},
        {"admin.votingTime 45", ""},
        {"admin.votingTime", "45"},
    });
}

// A kick reaches the server's queue; a garbled id kicks nobody, not even the last id read.
TEST_F(AdminServerCommands, KicksQueueOnlyReadableIdsOfPlayers) {
    joined(3);
    joined(4);
    EXPECT_EQ(run("admin.kickPlayer 3"), "");
    EXPECT_EQ(run("admin.kickPlayer 4x"), "Wrong argument 1: \"4x\" does not read as int!");
    EXPECT_EQ(run("admin.kickPlayer 9"), "");
    EXPECT_EQ(server->parts().kicks.queued(), std::vector<int>{3});
}

// The whole text reaches the server's message, blanks included; the server cuts it for the chat.
TEST_F(AdminServerCommands, AServerMessageArrivesWhole) {
    FakeStreams streams;
    server->parts().connections.add(9)->setJoined(true);
    const std::string text = "restart in " + std::string(70, 'x');
    EXPECT_EQ(run("admin.serverMessage \"" + text + "\""), "");
    ASSERT_EQ(streams.strings.size(), 1u);
    EXPECT_EQ(streams.strings[0]->messages, std::vector<std::string>{text.substr(0, 63)});
    server->parts().connections.closeClientConnection(9, 13, "");
}

// game.timeBeforeRestartMap reads the configured time, admin's the running countdown; a write sets both.
TEST_F(AdminServerCommands, TheAdminRestartTimeReadsTheRunningCountdown) {
    expectAnswers({{"admin.timeBeforeRestartMap 20", ""}, {"admin.timeBeforeRestartMap", "20"}});
    // A single-player game never counts down.
    setup().mode().setGameMode(quor::gw::GMServer);
    server->setGameStatus(quor::gw::GSEndGame);
    for (int i = 0; i < 3; ++i)
        server->parts().rules.updateGameLogic(0.5f);
    expectAnswers({
        {"game.timeBeforeRestartMap", "20"},
        {"admin.timeBeforeRestartMap", "18.5"},
        {"game.timeBeforeRestartMap 45", ""},
        {"admin.timeBeforeRestartMap", "30"},
        {"admin.timeBeforeRestartMap 0.5", ""},
        {"game.timeBeforeRestartMap", "1"},
        {"admin.timeBeforeRestartMap", "1"},
    });
}

}  // namespace
}  // namespace tarvos::test
