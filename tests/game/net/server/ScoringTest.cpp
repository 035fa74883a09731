// The server's scores: the event log while playing, the score manager's counts, the clients' score
// messages, the listen server's kill feed and the score limit of capture the flag.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeEventLogger.h"
#include "tests/game/net/server/RoundFixture.h"

#include "game/api/GwMenu.h"
#include "core/Locale.h"

namespace tarvos::test::scoring {
namespace {

using namespace quor::gw;
using namespace quor::tal2::world;

// Records the kill feed as narrow lines: "kill <team> <text>", "local <text>", "ctf <message>".
struct FeedMenu : FakeGwMenu {
    // The team leads the line so that a test can tell a kill, shown with the killer's team, from a
    // death, shown with team 0. The player argument is not recorded.
    void outputKillMessage(const std::wstring& text, IPlayer*, int team) override {
        feed.push_back("kill " + std::to_string(team) + " " + narrow(text));
    }
    void outputLocalKillMessage(const std::wstring& text) override { feed.push_back("local " + narrow(text)); }
    void captureTheFlag(int message, IPlayer*) override { feed.push_back("ctf " + std::to_string(message)); }
    // Cuts each wide character to one char, which keeps plain names readable. Expected locale
    // texts have to pass through it too, so that both sides are cut alike.
    static std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
    CallLog feed;
};

class Scoring : public RoundFixture {
protected:
    // The status has to be playing, as scores in the end game are not counted. The event manager
    // is fetched straight after its connection is added. Anna is player 1 of team 1 and Bert
    // player 2 of team 2, so in the tests below a player's id and team are the same number.
    Scoring() {
        server->setMinNrOfPlayersUsed(true);
        server->setGameStatus(GSPlaying);
        server->parts().connections.add(1)->setJoined(true);
        clientEvents = &events();
        anna = addTeamPlayer("Anna", 1, 1, true);
        bert = addTeamPlayer("Bert", 2, 2, true);
    }
    // Returns the score messages in the order they were sent, passing over other events. The
    // pointers still belong to the event manager and last only as long as its list does.
    std::vector<const ScoreMsgEvent*> scoreEvents() {
        std::vector<const ScoreMsgEvent*> found;
        for (const auto& event : clientEvents->added)
            if (auto* score = dynamic_cast<const ScoreMsgEvent*>(event.get()))
                found.push_back(score);
        return found;
    }

    FakeGameEventManager* clientEvents = nullptr;
    FeedMenu menu;
    // Declared after the menu, so it is destroyed before it and the global slot does not outlast
    // the menu it points to.
    ScopedSlot<GwMenu*> menuSlot{gwMenu, &menu};
    GWPlayer* anna = nullptr;
    GWPlayer* bert = nullptr;
};

TEST_F(Scoring, AKillOfOneselfScoresButTellsNobody) {
    // Scorer and victim are the same player. The team kill still counts for him and costs his team
    // 3 points, but no client message and no feed line follows.
    server->handleScore(anna, SMTK, anna, -1, 0);
    EXPECT_EQ(anna->getRoundCounter(GWPlayer::kTKs), 1);
    EXPECT_EQ(scores->getTeamScore(1)->roundScore, -3);
    EXPECT_TRUE(scoreEvents().empty());
    EXPECT_TRUE(menu.feed.empty());
}

TEST_F(Scoring, KillsCarryTheVictimAndTheFeedShowsDeathsButNotSilentOnes) {
    // Bert is the local player, so each line about his being killed or dying comes a second time
    // as a "local" one.
    players.localHuman = bert;
    server->handleScore(anna, SMKill, bert, -1, 7);
    server->handleScore(bert, SMDeath, nullptr, -1, 0);
    server->handleScore(bert, SMDeathNoMsg, nullptr, -1, 0);
    server->handleScore(anna, SMFlagCapture, nullptr, -1, 0);
    server->handleScore(bert, SMDefence, nullptr, -1, 0);
    const std::wstring death = quor::tal2::locale.getWideLocale("DEATH");
    EXPECT_EQ(menu.feed, (CallLog{"kill 1 Anna [] Bert", "local Anna [] Bert",
                             "kill 0 Bert " + FeedMenu::narrow(death), "local Bert " + FeedMenu::narrow(death),
                             "ctf 2", "ctf 5"}));
    // One message for each of the five calls, in their order, so sent[0] is the kill and sent[2]
    // the silent death. The 7 passed last to handleScore arrives as the kill detail.
    const std::vector<const ScoreMsgEvent*> sent = scoreEvents();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0]->mKind, 3u);
    EXPECT_EQ(sent[0]->mVictimId, 2);
    EXPECT_EQ(sent[0]->mKillDetail, 7);
    EXPECT_EQ(sent[2]->mKind, 5u);  // the silent death still reaches the clients
    EXPECT_TRUE(logged("setup.consoleInfo Anna [] Bert"));
    EXPECT_TRUE(logged("setup.consoleInfo Bert " + FeedMenu::narrow(death)));
    // The two are the shown death and the silent one. Anna's kill adds none to its victim: the
    // death is scored by a call of its own.
    EXPECT_EQ(bert->getDeaths(), 2);
    players.localHuman = nullptr;
}

TEST_F(Scoring, TheScoreLimitEndsACaptureTheFlagRound) {
    server->setGamePlayMode(GPM_CTF);
    server->setScoreLimit(3);
    // The status is checked before each capture, so the round must survive the first two and end
    // on the third, exactly at the limit.
    for (int capture = 1; capture <= 3; ++capture) {
        EXPECT_EQ(server->getGameStatus(), GSPlaying) << capture;
        server->handleScore(bert, SMFlagCapture, nullptr, -1, 0);
    }
    EXPECT_EQ(server->getGameStatus(), GSEndGame);
    EXPECT_EQ(scores->getWinner(), 2);
    EXPECT_EQ(scores->getVictoryType(), 1);

    // Both at the limit: team 1 takes it.
    scores->reset();
    server->setGameStatus(GSPlaying);
    scores->getTeamScore(1)->round[TeamScore::Captures] = 3;
    // An attack adds no capture, yet the round is decided by it: the limit is tested on other
    // scores too, not only when a flag is brought home.
    server->handleScore(bert, SMAttack, nullptr, -1, 0);
    EXPECT_EQ(scores->getWinner(), 1);
}

TEST_F(Scoring, ScoresInTheEndGameAreNeitherLoggedNorCounted) {
    FakeEventLogger logger(log);
    setup.eventLogger = &logger;
    server->handleScore(anna, SMKill, bert, -1, 0);
    EXPECT_EQ(count("event scoreEvent 1 score_type=Kill victim_id=2 weapon=(none)"), 1);
    server->setGameStatus(GSEndGame);
    // Emptied so that the search below sees only the second kill. It matches the start of the
    // line, so a score event of whatever type or victim would be caught.
    log.clear();
    server->handleScore(anna, SMKill, bert, -1, 0);
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& line) {
        return line.rfind("event scoreEvent", 0) == 0;
    }));
    EXPECT_EQ(anna->getKills(), 1);
    EXPECT_EQ(scores->getTeamScore(1)->round[TeamScore::Kills], 1);
    // The logger lives on this test's stack while setup belongs to the fixture, so the pointer has
    // to go before the test returns.
    setup.eventLogger = nullptr;
}

}  // namespace
}  // namespace tarvos::test::scoring
