// The rules of a round on the server: the first round's tickets, the minimum of players, the spawn pass, the
// winner on time with its victory type and campaign step, and the end of a round: a map restart, or after
// the last round the relaunch with a reconnect password; a single-player game never restarts.
#include "tests/fakes/FakeEventLogger.h"
#include "tests/game/net/server/RoundFixture.h"

#include <string>

namespace tarvos::test::game_status {
namespace {

using namespace quor::gw;
using quor::tal2::WorldPref;

// Puts an event logger into the setup that writes to the fixture's log. Map restarts and
// relaunches can then both be read from that one list, and the helpers below search it by the
// start of each line.
class GameStatus : public RoundFixture {
protected:
    GameStatus() { setup.eventLogger = &eventLog; }
    // The pointer is cleared in the destructor's body, which runs before eventLog and the base
    // fixture are destroyed, so nothing can reach a dead logger.
    ~GameStatus() override { setup.eventLogger = nullptr; }
    // The map restarts so far, as the event log has them.
    int restarts() const {
        // The trailing space in the prefix keeps longer event names that begin the same way out of
        // the count.
        return static_cast<int>(std::count_if(log.begin(), log.end(),
            [](const std::string& line) { return line.rfind("event restartMap ", 0) == 0; }));
    }
    // A round in play, without the minimum-players restart and without waves.
    void playing() {
        server->setMinNrOfPlayersUsed(true);
        server->setSpawnWaves(false);
        server->setGameStatus(GSPlaying);
    }
    // The end game run until the relaunch or the map restart happened.
    void endGame(int maxTicks = 40) {
        server->setGameStatus(GSEndGame);
        // Restarts are counted from here, so only one caused by the ticks below ends the loop. At
        // half a second a tick, the default of 40 covers 20 seconds; if nothing happens the loop
        // simply ends and the caller's checks must notice.
        const int before = restarts();
        for (int i = 0; i < maxTicks && restarts() == before && !relaunched(); ++i)
            server->parts().rules.updateGameLogic(0.5f);
    }
    // Looks through the whole log, so it stays true after a relaunch until the log is cleared.
    bool relaunched() const {
        return std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("setup.restartTarvosexe", 0) == 0;
        });
    }
    std::string relaunchLine() const {
        // Returns what follows the 23 characters of the prefix in the first matching line, or an
        // empty string if there was no relaunch.
        for (const std::string& line : log)
            if (line.rfind("setup.restartTarvosexe ", 0) == 0)
                return line.substr(23);
        return std::string();
    }

    FakeEventLogger eventLog{log};
};

TEST_F(GameStatus, TheFirstRoundOfAFreshServerSetsItsTickets) {
    // With 32 players allowed, the 100 tickets of team 1 come out as 200, while the 0 of team 2
    // stays 0.
    server->setMaxNrOfPlayers(32);
    server->setNumberOfTickets(1, 100);
    server->setNumberOfTickets(2, 0);
    server->setMinNrOfPlayersUsed(true);
    ASSERT_EQ(server->getGameStatus(), GSPreGame);
    ticks(1);
    EXPECT_EQ(tickets(1), 200);
    EXPECT_EQ(tickets(2), 0);
    EXPECT_TRUE(logged("beginRound"));
    // No start delay: the round plays from the next tick, which logs its tickets once.
    EXPECT_EQ(server->getGameStatus(), GSPlaying);
    // Two more ticks in play must not log the tickets again, so the count below has to be exactly
    // one.
    ticks(2);
    EXPECT_EQ(count("event roundInit null tickets_team1=200 tickets_team2=0"), 1);
}

TEST_F(GameStatus, TheCountdownHoldsThePreGameAndShowsEveryPlayerTheTimeToStart) {
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1);
    server->setMinNrOfPlayersUsed(true);
    // One second, worked off in steps: 0.25 leaves 0.75, two more leave 0.25 and the pre-game
    // still holds. The last step of 0.5 goes past the end, and the player is shown 0, not a
    // negative time.
    server->setDelayBeforeStartingGame(1.0f);
    ticks(1, 0.25f);
    EXPECT_FLOAT_EQ(anna->getRespawnTime(), 0.75f);
    ticks(2, 0.25f);
    EXPECT_EQ(server->getGameStatus(), GSPreGame);
    ticks(1, 0.5f);
    EXPECT_EQ(server->getGameStatus(), GSPlaying);
    EXPECT_EQ(anna->getRespawnTime(), 0.0f);
}

TEST_F(GameStatus, EnoughPlayersRestartTheMapOnceOutsideThePreGame) {
    server->setMinNrOfPlayers(2);
    server->setGameStatus(GSPlaying);
    // One connected human of the two needed: the tick runs normally and the clock advances to 1.
    addTeamPlayer("Anna", 1, 1)->setIsConnected(true);
    ticks(1);
    EXPECT_EQ(restarts(), 0);
    EXPECT_EQ(WorldPref::mTickCount, 1u);
    // Connected like the others, so only the AI flag keeps this player from filling the minimum.
    GWPlayer* bot = addTeamPlayer("Bot", 2, 2);
    bot->setIsAIPlayer(true);
    bot->setIsConnected(true);
    ticks(1);
    EXPECT_EQ(restarts(), 0);  // bots do not count
    addTeamPlayer("Bert", 3, 2)->setIsConnected(true);
    ticks(1);
    EXPECT_EQ(restarts(), 1);
    // The restart's tick ran nothing else: the clock starts over for the pre-game.
    EXPECT_EQ(WorldPref::mTickCount, 0u);
    EXPECT_EQ(server->getGameStatus(), GSPreGame);
    EXPECT_TRUE(server->getMinNrOfPlayersUsed());
    // There are still enough players, but the used flag set by the restart keeps further ticks
    // from restarting the map again.
    ticks(3);
    EXPECT_EQ(restarts(), 1);
}

TEST_F(GameStatus, TheWinnerOnTimeAndTheVictoryTypeByTicketFractions) {
    // With the default fractions of 0.4 and 0.8, gaps of 0.3 and 0.39 give type 1, 0.5 gives type
    // 2, and 0.8 and 0.9 give type 3. The campaign score rises by the type when the local player's
    // team wins and falls by twice the type when it loses: a type 3 defeat gives -6.
    struct Case {
        int tickets1, tickets2;
        unsigned char winner, type;
        int campaignScore;  // from 0, mission 3, the local player in team 1
    } cases[] = {{100, 100, 0, 0, 0}, {100, 70, 1, 1, 1}, {100, 50, 1, 2, 2}, {100, 20, 1, 3, 3}, {10, 100, 2, 3, -6},
        {61, 100, 2, 1, -2}};
    GWPlayer* local = addTeamPlayer("Local", 1, 1);
    players.localHuman = local;
    setup.gameMode = GMSingle;
    for (const Case& c : cases) {
        // Every case starts from a fresh init, because the previous one left the game ended.
        server->init();
        server->setGamePlayMode(GPM_CQ);
        server->setNumberOfTickets(1, 100);
        server->setNumberOfTickets(2, 100);
        server->setTimeLimit(10);
        server->setMissionNr(3);
        server->setCampaignScores(0);
        server->setGameStatus(GSPlaying);
        server->setCurrentNumberOfTickets(1, c.tickets1);
        server->setCurrentNumberOfTickets(2, c.tickets2);
        // A limit of 10 seconds at 30 ticks a second is 300 ticks. The first tick brings the count
        // to 300 and the round plays on; the second ends it.
        WorldPref::mTickCount = 299;
        ticks(1);
        EXPECT_EQ(server->getGameStatus(), GSPlaying) << "not yet over the limit";
        ticks(1);
        EXPECT_EQ(server->getGameStatus(), GSEndGame) << c.tickets1 << " " << c.tickets2;
        EXPECT_EQ(scores->getWinner(), c.winner) << c.tickets1 << " " << c.tickets2;
        EXPECT_EQ(scores->getVictoryType(), c.type) << c.tickets1 << " " << c.tickets2;
        EXPECT_EQ(server->getCampaignScores(), c.campaignScore) << c.tickets1 << " " << c.tickets2;
        // The winner and victory type live in the score manager, not in the server, so they are
        // cleared separately between cases.
        scores->reset();
    }
    players.localHuman = nullptr;
}

TEST_F(GameStatus, AConquestTeamOutOfTicketsLosesAndBothOutIsADraw) {
    // A single tick ends the round: the team with tickets left wins, and with 0 on both sides the
    // winner is 0, a draw.
    for (auto [first, second, winner] : {std::tuple{0, 5, 2}, {5, 0, 1}, {0, 0, 0}}) {
        server->init();
        server->setGamePlayMode(GPM_CQ);
        playing();
        server->setCurrentNumberOfTickets(1, first);
        server->setCurrentNumberOfTickets(2, second);
        ticks(1);
        EXPECT_EQ(server->getGameStatus(), GSEndGame);
        EXPECT_EQ(scores->getWinner(), winner);
        scores->reset();
    }
}

TEST_F(GameStatus, TwoRoundsRestartTheMapThenRelaunchWithTheReconnectPassword) {
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1);
    for (bool dedicated : {false, true}) {
        // restarts() and relaunched() read the whole log, so the second pass must not find the
        // lines of the first.
        log.clear();
        setup.dedicated = dedicated;
        setup.nextLevel = {"coast", GPM_CQ, "RIrez1"};
        server->init();
        server->setTimeBeforeRestartMap(1.0f);
        server->setNrOfRounds(2);
        server->setMinNrOfPlayersUsed(true);
        server->parts().connections.add(1)->setJoined(true);
        // Taken before connection 2 is added, so that it is the queue of the joined connection 1.
        FakeGameEventManager& first = events();
        server->parts().connections.add(2);
        // The player must be alive for the clearing of the world to show. The first pass leaves
        // her dead, so this is set in each pass.
        anna->setIsAlive(true);

        // The first of the two rounds ends in a map restart and leaves one round.
        endGame();
        ASSERT_EQ(restarts(), 1);
        EXPECT_FALSE(anna->getIsAlive()) << "the end game cleared the world";
        EXPECT_FALSE(relaunched());
        EXPECT_EQ(server->getNrOfRounds(), 1);
        EXPECT_EQ(server->getGameStatus(), GSPreGame);

        // With the last round played the game relaunches instead, and the restart count stays at
        // 1.
        endGame();
        ASSERT_TRUE(relaunched());
        EXPECT_EQ(restarts(), 1);
        EXPECT_TRUE(logged("setup.saveServerSettings"));
        const std::string password = server->getReconnectPassword();
        ASSERT_TRUE(password.size() == 4 && password.find_first_not_of("0123456789") == std::string::npos) << password;
        // A dedicated server leaves out the hostServer argument. The password is the one the
        // server holds, and the two slots match the two connections added above.
        const std::string expected = std::string(dedicated ? "" : "+hostServer 1 ") + "+reconnectPassword " + password +
                                     " +reconnectSlots 2 | ";
        EXPECT_EQ(relaunchLine(), expected);
        // The clients were told the same digits and the next entry's mod, at the end and again before the close.
        std::vector<const GameStatusEvent*> restarts;
        // Inside this block the name restarts means the vector and hides the fixture's method.
        for (const GameStatusEvent* status : statusEvents(first))
            if (status->mStatus == GSServerRestart)
                restarts.push_back(status);
        ASSERT_EQ(restarts.size(), 2u);
        for (const GameStatusEvent* status : restarts) {
            EXPECT_EQ(fields::textOf(status->mReconnectPassword), password);
            EXPECT_EQ(fields::textOf(status->mNextLevel), "RIrez1");
        }
        EXPECT_TRUE(server->parts().connections.all().empty());
        ASSERT_FALSE(net->closed.empty());
        EXPECT_EQ(net->closed.back().reason, 25u);
    }
}

TEST_F(GameStatus, UnlimitedRoundsAlwaysRestartTheMap) {
    server->setTimeBeforeRestartMap(1.0f);
    server->setNrOfRounds(-1);
    server->setMinNrOfPlayersUsed(true);
    // A round count of -1 is never counted down, so each end of a game adds exactly one restart
    // and no round is the last.
    for (int round = 1; round <= 3; ++round) {
        endGame();
        EXPECT_EQ(restarts(), round);
        EXPECT_EQ(server->getNrOfRounds(), -1);
    }
    EXPECT_FALSE(relaunched());
}

TEST_F(GameStatus, ASinglePlayerGameNeverRestartsOrRelaunches) {
    setup.gameMode = GMSingle;
    server->setTimeBeforeRestartMap(1.0f);
    // With a single round left, a game of another mode would relaunch at its end.
    server->setNrOfRounds(1);
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1, true);
    server->setGameStatus(GSEndGame);
    server->parts().rules.updateGameLogic(0.5f);
    EXPECT_FALSE(anna->getIsAlive()) << "the end game cleared the world";
    // Brought back to life after the first clearing, so that a second one would show. The 100
    // ticks cover 50 seconds, far past the restart time of 1 second.
    anna->setIsAlive(true);
    endGame(100);
    EXPECT_EQ(restarts(), 0);
    EXPECT_FALSE(relaunched());
    EXPECT_TRUE(anna->getIsAlive()) << "cleared once";
}

TEST_F(GameStatus, TheEndGameSendsEachPlayersStatisticsAndGivesMedals) {
    GWPlayer* anna = addTeamPlayer("Anna", 1, 1);
    GWPlayer* bert = addTeamPlayer("Bert", 2, 2);
    for (unsigned int id = 0; id < 12; ++id)
        anna->addBulletsFired(1000 + id);
    // The order of this list decides the medals: bert, listed first, gets first place and anna
    // second.
    players.sorted = {bert, anna};
    server->parts().connections.add(1)->setJoined(true);
    FakeGameEventManager& joined = events();
    server->setMinNrOfPlayersUsed(true);
    server->setGameStatus(GSEndGame);
    ticks(1);
    const std::vector<GameEventType> types = joined.addedTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), GameEventType::StatsShotsEvent), 2);
    EXPECT_EQ(bert->getPlaces(), (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(anna->getPlaces(), (std::array<int, 3>{0, 1, 0}));
    // The list holds plain pointers to this test's players, so it is emptied before the test ends.
    players.sorted.clear();
}

}  // namespace
}  // namespace tarvos::test::game_status
