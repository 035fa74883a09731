// The co-operative game on the demo level, hosted in this process: the bots fill both teams, take the middle
// control point (an "Attack" score of a bot) and fight (a "Kill" between bots of the two teams, the killed
// bot alive again later). One game serves the suite: the engine starts once in a process.
#include "game/ai/api/IAIMain.h"
#include "tests/milestone/CoopGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace tarvos::test {
namespace {

// As the system test's rows: a row still open after this much server time fails.
constexpr float kRowSeconds = 240.0f;

class CoopGameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { game = std::make_unique<CoopGame>(); }
    static void TearDownTestSuite() { game.reset(); }

    void SetUp() override {
        ASSERT_TRUE(game->hosted()) << game->status();
        // Without the demo's AI content the game runs without bots: nothing here can be shown.
        game->runUntil([] { return !game->bots().empty(); }, 10.0f);
        if (game->bots().empty())
            GTEST_SKIP() << "the demo level hosts no bots (AI initialised: "
                         << (quor::gw::ai::aiMain && quor::gw::ai::aiMain->isInitialised()) << ")";
    }

    // Bot player ids to their sides.
    static std::map<int, int> botPlayers() {
        std::map<int, int> sides;
        for (int bot : game->bots())
            sides[game->botPlayerId(bot)] = game->botSide(bot);
        return sides;
    }
    static bool alive(int bot) { return game->command("AI.getBotVitals " + std::to_string(bot)) == "0"; }

    static std::unique_ptr<CoopGame> game;
};

std::unique_ptr<CoopGame> CoopGameTest::game;

TEST_F(CoopGameTest, BotsFillBothTeams) {
    ASSERT_TRUE(game->runUntil([] { return game->bots().size() == 8; }, 30.0f)) << game->command("AI.getAllBots");
    std::map<int, int> perSide;
    for (int bot : game->bots())
        ++perSide[game->botSide(bot)];
    EXPECT_EQ(perSide, (std::map<int, int>{{1, 4}, {2, 4}}));
}

TEST_F(CoopGameTest, BotsTakeTheMiddleControlPoint) {
    auto attackByBot = [] {
        const std::map<int, int> players = botPlayers();
        const std::vector<ScoreEvent> events = scoreEvents(game->eventLog());
        return std::any_of(events.begin(), events.end(),
            [&](const ScoreEvent& e) { return e.type == "Attack" && players.count(e.player) > 0; });
    };
    EXPECT_TRUE(game->runUntil(attackByBot, kRowSeconds))
        << "no Attack score of a bot by " << game->serverTime() << " s of server time";
}

TEST_F(CoopGameTest, BotsOfBothTeamsKillEachOtherAndLiveAgain) {
    int killed = -1;
    auto killBetweenTeams = [&killed] {
        const std::map<int, int> players = botPlayers();
        for (const ScoreEvent& e : scoreEvents(game->eventLog())) {
            const auto scorer = players.find(e.player);
            const auto victim = players.find(e.victim);
            if (e.type == "Kill" && scorer != players.end() && victim != players.end() &&
                scorer->second != victim->second) {
                killed = victim->first;
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(game->runUntil(killBetweenTeams, kRowSeconds))
        << "no Kill between bots of the two teams by " << game->serverTime() << " s of server time";
    int bot = -1;
    for (int id : game->bots())
        if (game->botPlayerId(id) == killed)
            bot = id;
    ASSERT_GE(bot, 0);
    game->runUntil([bot] { return !alive(bot); }, 5.0f);
    EXPECT_TRUE(game->runUntil([bot] { return alive(bot); }, 60.0f)) << "the killed bot " << bot << " stays dead";
}

}  // namespace
}  // namespace tarvos::test
