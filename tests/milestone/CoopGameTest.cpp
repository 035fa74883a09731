// The co-operative game on the demo level, hosted in this process: the bots fill both teams, take the middle
// control point (an "Attack" score of a bot) and fight (a "Kill" between bots of the two teams, the killed
// bot alive again later). One game serves the suite: the engine starts once in a process.
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "game/api/IGame.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayer.h"
#include "world/api/GameObjectKinds.h"
#include "tests/milestone/CoopGame.h"
#include "tests/support/ClientViews.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

namespace tarvos::test {
namespace {

// As the system test's rows: a row still open after this much server time fails.
constexpr float kRowSeconds = 240.0f;
// Both sides send every bot to the middle point, and two teams inside its radius freeze it until one of them
// falls: in some runs it is taken only after the row's limit.
constexpr float kCaptureSeconds = 480.0f;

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
    // The kills between bots of the two teams in the event log; the first one's victim (player id) if any.
    static int killsBetweenTeams(int& firstKilled) {
        const std::map<int, int> players = botPlayers();
        int kills = 0;
        for (const ScoreEvent& e : scoreEvents(game->eventLog())) {
            const auto scorer = players.find(e.player);
            const auto victim = players.find(e.victim);
            if (e.type == "Kill" && scorer != players.end() && victim != players.end() &&
                scorer->second != victim->second && kills++ == 0)
                firstKilled = victim->first;
        }
        return kills;
    }

    // A bot of each team in its soldier (pair[1], pair[2]), waiting up to a minute for them.
    static bool soldiersOfBothTeams(int* pair) {
        return game->runUntil(
            [&] {
                for (int bot : game->bots())
                    if (game->soldierOf(bot))
                        pair[game->botSide(bot)] = bot;
                return pair[1] >= 0 && pair[2] >= 0;
            },
            60.0f);
    }
    static std::unique_ptr<CoopGame> game;
};

std::unique_ptr<CoopGame> CoopGameTest::game;

// Firing apart from moving: a soldier bot of each team set down 20 m apart in the open between the bases, first
// of all, before the bots know of any enemy (one remembered elsewhere is looked for where it was last seen).
TEST_F(CoopGameTest, SoldierBotsOfBothTeamsFaceToFaceFight) {
    int pair[3] = {-1, -1, -1};
    ASSERT_TRUE(soldiersOfBothTeams(pair)) << "no soldier bot of each team";
    // Each in the other's view.
    ASSERT_TRUE(game->setDown(pair[1], 400.0f, 400.0f, 0.0f, 1.0f));
    ASSERT_TRUE(game->setDown(pair[2], 400.0f, 420.0f, 0.0f, -1.0f));
    const int one = game->botPlayerId(pair[1]), two = game->botPlayerId(pair[2]);
    EXPECT_TRUE(game->runUntil(
        [&] {
            for (const ScoreEvent& e : scoreEvents(game->eventLog()))
                if (e.type == "Kill" && ((e.player == one && e.victim == two) || (e.player == two && e.victim == one)))
                    return true;
            return false;
        },
        60.0f))
        << "bots " << pair[1] << " and " << pair[2] << " did not kill one another: behaviours "
        << game->command("AI.getActiveBehaviour " + std::to_string(pair[1])) << " and "
        << game->command("AI.getActiveBehaviour " + std::to_string(pair[2]));
}

// A shot is heard where a player would hear it: a bot 200 m from an enemy firing at one of its team-mates, out of
// the enemy's range and looking away from him, hears his shots (its hearing record holds him) and turns toward
// him.
TEST_F(CoopGameTest, ABotHearsTheShotsOfAnEnemyOutOfSightAndTurnsTowardHim) {
    using quor::tal2::Vec3;
    ASSERT_EQ(game->command("aiSettings.lodEnable 0"), "0");
    // A bot's last firing counts from game time 0: it hears nothing in the first 3 s.
    game->runUntil([] { return false; }, 5.0f);
    std::vector<int> team1, team2;
    ASSERT_TRUE(game->runUntil(
        [&] {
            team1.clear();
            team2.clear();
            for (int bot : game->bots())
                if (game->soldierOf(bot))
                    (game->botSide(bot) == 1 ? team1 : team2).push_back(bot);
            return team1.size() >= 2 && !team2.empty();
        },
        60.0f))
        << "no two soldier bots of team 1 and one of team 2";
    const int shooter = team2.front(), target = team1[0], listener = team1[1];
    // The shooter looks along +x at his target 100 m away; the listener stands 200 m off to his side, its back
    // to him.
    ASSERT_TRUE(game->setDown(shooter, 400.0f, 400.0f, 1.0f, 0.0f));
    ASSERT_TRUE(game->setDown(target, 500.0f, 400.0f, 1.0f, 0.0f));
    ASSERT_TRUE(game->setDown(listener, 400.0f, 600.0f, 0.0f, 1.0f));
    auto* bots = quor::gw::ai::botManager;
    auto botOfId = [&](int id) { return bots ? bots->getBotFromId(static_cast<unsigned int>(id)) : nullptr; };
    quor::gw::ai::Bot* shooting = botOfId(shooter);
    quor::gw::ai::Information* record =
        shooting ? quor::gw::ai::lookUpInformation(shooting->getCurrentEquipment()) : nullptr;
    ASSERT_TRUE(record && record->getObject());
    const unsigned int heardOne = record->getObject()->getInformation(1);
    auto hearsHim = [&] {
        quor::gw::ai::Bot* bot = botOfId(listener);
        if (!bot)
            return false;
        const auto& heard = bot->getSoundEmittingEnemyObjects();
        return std::any_of(heard.begin(), heard.end(), [&](const auto* s) { return s && s->handle == heardOne; });
    };
    auto facesHim = [&] {
        quor::tal2::world::IObject* own = game->soldierOf(listener);
        quor::tal2::world::IObject* him = game->soldierOf(shooter);
        if (!own || !him)
            return false;
        const Vec3 to = Vec3(him->getAbsolutePosition()) - Vec3(own->getAbsolutePosition());
        const Vec3 forward = own->getAbsoluteTransformation().at(2);
        return forward.x * to.x + forward.z * to.z > 0.8f * std::hypot(forward.x, forward.z) * std::hypot(to.x, to.z);
    };
    ASSERT_TRUE(game->runUntil(hearsHim, 20.0f)) << "bot " << listener << " never heard bot " << shooter << ": senses "
                                                 << game->command("AI.getBotSenses " + std::to_string(listener));
    // What it does about a sound weighs chance too (what it hears, how urgent it is): the shots go on meanwhile.
    EXPECT_TRUE(
        game->runUntil([&] { return facesHim() || !game->soldierOf(listener); }, 40.0f) && game->soldierOf(listener))
        << "bot " << listener << " heard bot " << shooter << " and did not turn toward him: behaviour "
        << game->command("AI.getActiveBehaviour " + std::to_string(listener));
}

// The fill balances the teams' players: this program's own local player counts with the bots.
TEST_F(CoopGameTest, BotsFillBothTeams) {
    ASSERT_TRUE(game->runUntil([] { return game->bots().size() == 8; }, 30.0f)) << game->command("AI.getAllBots");
    std::map<int, int> perTeam;
    for (int bot : game->bots())
        ++perTeam[game->botSide(bot)];
    if (auto* local = quor::gw::asGWPlayer(quor::tal2::world::playerManager->getLocalHumanPlayer()))
        ++perTeam[local->getTeam()];
    const int players = quor::tal2::world::playerManager->getNumberOfPlayers();
    ASSERT_EQ(perTeam.size(), 2u) << "bots and players of teams 1 and 2 only";
    EXPECT_EQ(perTeam[1] + perTeam[2], players);
    EXPECT_LE(std::abs(perTeam[1] - perTeam[2]), 1) << perTeam[1] << " against " << perTeam[2];
}

TEST_F(CoopGameTest, BotsTakeTheMiddleControlPoint) {
    auto attackByBot = [] {
        const std::map<int, int> players = botPlayers();
        const std::vector<ScoreEvent> events = scoreEvents(game->eventLog());
        return std::any_of(events.begin(), events.end(),
            [&](const ScoreEvent& e) { return e.type == "Attack" && players.count(e.player) > 0; });
    };
    EXPECT_TRUE(game->runUntil(attackByBot, kCaptureSeconds))
        << "no Attack score of a bot by " << game->serverTime() << " s of server time";
}

TEST_F(CoopGameTest, BotsOfBothTeamsKillEachOtherAndLiveAgain) {
    int killed = -1;
    auto killBetweenTeams = [&killed] { return killsBetweenTeams(killed) > 0; };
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

// Near a player every bot runs at full detail and steers its soldier through the inputs: it still closes in
// on an enemy and fires.
TEST_F(CoopGameTest, BotsAtFullDetailKillEachOther) {
    ASSERT_EQ(game->command("aiSettings.lodEnable 0"), "0");
    int killed = -1;
    const int before = killsBetweenTeams(killed);
    EXPECT_TRUE(game->runUntil([&] { return killsBetweenTeams(killed) > before; }, kRowSeconds))
        << "no Kill between bots of the two teams by " << game->serverTime() << " s of server time";
}

// An admin's autoexec raises the bot count to 64 after the AI started: the game fills to the most a server
// hosts, 64 players (this program's own local player among them), and while the bots spawn, decide and fight
// none of them falls outside a table sized for the first count.
TEST(CoopGameOf64Bots, EveryBotHasItsEntriesInThePerBotTables) {
    CoopGame::Options options;
    options.maxBots = 64;
    CoopGame game(options);
    ASSERT_TRUE(game.hosted()) << game.status();
    // After the engine's start, which installs its own channels' callbacks.
    DebugCapture capture;
    EXPECT_TRUE(game.runUntil([&] { return game.bots().size() == 63; }, 30.0f)) << game.bots().size() << " bots";
    game.runUntil([] { return false; }, 30.0f);
    std::vector<std::string> outside;
    for (const std::string& error : capture.errors())
        if (error.find("outside a per-bot table") != std::string::npos)
            outside.push_back(error);
    EXPECT_TRUE(outside.empty()) << outside.size() << " records, the first: " << outside.front();
}

}  // namespace
}  // namespace tarvos::test
