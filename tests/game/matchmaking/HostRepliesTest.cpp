// The hosted game's replies to the matchmaking services, asked through the lobby's host share: what each writes
// (keys, formats, the rules per mode, the players without bots), and nothing without a game or a game server.
// The server build's replies are the same but for its own frame rate and its "dedicated" "1".
#include "game/api/ServerData.h"
#include "game/matchmaking/HostReplies.h"
#include "game/matchmaking/LobbyHost.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "world/api/WorldPref.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::matchmaking::HostCallbacks;

// The port, password and spawn delay are plain fields here, so a test sets them directly before it
// asks for a reply; everything else comes from FakeGame.
class ServingGame : public FakeGame {
public:
    using FakeGame::FakeGame;
    int getPort() override { return port; }
    std::string getPassword() override { return password; }
    float getSpawnDelay() override { return spawnDelay; }
    int port = 14567;
    std::string password;
    // The fraction is chosen so that cutting and rounding differ: the rules reply shows 3.9 as
    // "3s", where rounding would give "4s".
    float spawnDelay = 3.9f;
};

// The members are set up in declaration order before the constructor body runs, so the factory,
// setup, game, players and scores are in their slots when the body calls the lobby. Destruction
// goes the other way: the lobby goes before the slots, and each slot before the object it points
// at. Keep that order when adding a member.
class HostReplies : public ::testing::Test {
protected:
    HostReplies() {
        // This must come before factory.host is read, since the lobby has its host made on this
        // first call.
        lobby.host("127.0.0.1");
        host = factory.host;
        setup.serverSettings.serverName = "Night";
        setup.serverSettings.maxPlayers = 32;
        setup.currentLevel = "Channel_Skies";
        setup.modId = "tarvos";
        setup.mapId = "TARVOS";
        game->gamePlayMode = quor::gw::GPM_CQ;
        game->status = 1;
    }
    ~HostReplies() override {
        // The destructor body runs while the player manager and the other members still exist, and
        // it gives back one reference for each player the fixture created.
        for (TeamPlayer* player : made)
            player->release();
        // The world time is a static shared by the whole process, so a test that moves it would
        // otherwise change what later tests see.
        quor::tal2::WorldPref::mWorldTime = mWorldTime;
    }
    // Humans come first and bots carry on the numbering: addPlayers(10, 5) makes human0 to human9,
    // then bot10 to bot14. Team, kills and ping all derive from i, so player 3 is on team 2 with 3
    // kills and a ping of 30. A second call in one test would start at 0 again and repeat the
    // numbers.
    void addPlayers(int humans, int bots) {
        for (int i = 0; i < humans + bots; ++i) {
            auto* player = new TeamPlayer((i < humans ? "human" : "bot") + std::to_string(i), i, 1 + i % 2);
            player->ai = i >= humans;
            player->kills = i;
            player->ping = 10 * i;
            made.push_back(player);
            players.addPlayer(player);
        }
    }
    // The member pointer picks the reply to run, and keyType must be the section that reply
    // writes: 0 basic, 1 info, 2 players, 3 teams, 4 rules. After one ask the tests read further
    // keys straight from the record, without running the reply again.
    std::string ask(quor::matchmaking::ReplyCallback HostCallbacks::*reply, int keyType, const std::string& key,
        int index = 0) {
        host->ask(reply);
        return host->record.getStringData(keyType, index, key);
    }
    std::string info(const std::string& key) { return ask(&HostCallbacks::info, 1, key); }
    std::string rules(const std::string& key) { return ask(&HostCallbacks::rules, 4, key); }
    // A missing key and an empty value both read as "", so the map itself is searched for the key
    // at index 0. The rules section is cleared first, or a key left by an earlier ask would be
    // counted.
    bool hasRule(const std::string& key) {
        host->record.clear(4);
        host->ask(&HostCallbacks::rules);
        return host->record.getMapFromKey(4).count({0, key}) != 0;
    }

    CallLog log;
    FakeMatchmakingFactory factory{log};
    ScopedSlot<quor::matchmaking::IMatchmakingFactory*> factorySlot{quor::matchmaking::matchmakingFactory, &factory};
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    quor::tal2::SmartPtr<ServingGame> game{new ServingGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    quor::tal2::SmartPtr<FakePlayerManager> playerManager{new FakePlayerManager()};
    FakePlayerManager& players = *playerManager;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, playerManager.get()};
    FakeScoreManager scores;
    ScopedSlot<quor::tal2::world::IScoreManager*> scoresSlot{quor::tal2::world::scoreManager, &scores};
    std::vector<TeamPlayer*> made;
    quor::gw::LobbyHost lobby;
    FakeHostMatchmaking* host = nullptr;
    // The initializer reads the static before any test body runs, which gives the destructor the
    // value to put back.
    double mWorldTime = quor::tal2::WorldPref::mWorldTime;
};

TEST_F(HostReplies, BotsAreNeitherCountedNorListed) {
    ASSERT_NE(host, nullptr);
    addPlayers(10, 5);
    EXPECT_EQ(info("numplayers"), "10");
    EXPECT_EQ(info("gamemode"), "openplaying");
    host->ask(&HostCallbacks::players);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(host->record.getStringData(2, i, "playername"), "human" + std::to_string(i));
        EXPECT_EQ(host->record.getStringData(2, i, "kills"), std::to_string(i));
        EXPECT_EQ(host->record.getStringData(2, i, "ping"), std::to_string(10 * i));
        EXPECT_EQ(host->record.getStringData(2, i, "team"), std::to_string(1 + i % 2));
        EXPECT_EQ(host->record.getStringData(2, i, "deaths"), "0");
    }
    // Index 10 is where bot10 would appear if bots were listed after the ten humans.
    EXPECT_EQ(host->record.getStringData(2, 10, "playername"), "");
    EXPECT_EQ(ask(&HostCallbacks::teams, 3, "teamname", 0), "axis");
    // Team rows count from 0 while players carry team numbers 1 and 2. The same reply wrote both
    // rows, so no second ask is needed.
    EXPECT_EQ(host->record.getStringData(3, 1, "teamname"), "allied");
    EXPECT_EQ(ask(&HostCallbacks::basic, 0, "gamename"), "tarvosnet");
    EXPECT_EQ(host->record.getStringData(0, "gamever"), "v1.61");
}

TEST_F(HostReplies, TheInfoReplyWritesTheServersState) {
    addPlayers(32, 0);
    setup.activeMods = {"tarvos"};
    game->password = "pw";
    game->timeLimit = 600;
    // With a limit of 600 and 250.7 gone, 349.3 is left, and roundTimeRemain gives it as "349".
    quor::tal2::WorldPref::mWorldTime = 250.7;
    scores.teams[0].tickets = 140;
    scores.teams[1].tickets = 90;
    setup.serverSettings.officialStatsReporting = true;
    setup.serverSettings.unpureMods = {"alpha", "beta"};
    // The map name goes in as "Channel_Skies" and comes out with a space for the underscore. The
    // "" for active_mods stands for a missing key, which the count further down confirms.
    const std::pair<const char*, const char*> expected[] = {{"hostname", "Night"}, {"hostport", "14567"},
        {"mapname", "Channel Skies"}, {"gametype", "conquest"}, {"numplayers", "32"}, {"maxplayers", "32"},
        {"gamemode", "closedplaying"}, {"password", "1"}, {"gameId", "tarvos"}, {"mapId", "TARVOS"},
        {"tickets1", "140"}, {"tickets2", "90"}, {"roundTime", "600"}, {"roundTimeRemain", "349"},
        {"reservedslots", "0"}, {"content_check", "0"}, {"unpure_mods", "alpha, beta"}, {"official_stats", "1"},
        {"version", "v1.61"}, {"active_mods", ""}, {"dedicated", kServerBuild ? "1" : "mac"}};
    host->ask(&HostCallbacks::info);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(host->record.getStringData(1, key), value) << key;
    EXPECT_EQ(host->record.getMapFromKey(1).count({0, "active_mods"}), 0u) << "one mod: no key";
    setup.activeMods = {"tarvos", "extra"};
    EXPECT_EQ(info("active_mods"), ",");
    // A limit of 0 means there is none, and both round times then read "-1" whatever the world
    // time is.
    game->timeLimit = 0;
    EXPECT_EQ(info("roundTime"), "-1");
    EXPECT_EQ(info("roundTimeRemain"), "-1");
}

TEST_F(HostReplies, TheFrameRateGivesItsBandAndItsWholeNumber) {
    // Only the first entry spells out the tuple; the list's type is deduced from it and the braced
    // entries convert to it. The values sit around the band limits: 14.9 is still band 1 and 15 is
    // band 2, 29.5 is band 2 and 30 is band 3. The whole number is cut, so 29.5 gives "29".
    for (const auto& [fps, band, whole] : {std::tuple<float, const char*, const char*>{60.0f, "4", "60"},
             {14.9f, "1", "14"}, {15.0f, "2", "15"}, {29.5f, "2", "29"}, {30.0f, "3", "30"}, {50.0f, "4", "50"},
             {0.0f, "1", "0"}}) {
        // Each program reads its own figure; both get the same here.
        setup.renderFps = fps;
        setup.dedicatedFps = fps;
        EXPECT_EQ(info("status"), band) << fps;
        EXPECT_EQ(host->record.getStringData(1, "averageFPS"), whole) << fps;
    }
}

TEST_F(HostReplies, TicketsFollowTheModeAndAnUnknownModeIsReportedOnce) {
    // Three different numbers show which score each mode reports: "3" can only be the captures,
    // "55" the total score and "7" the tickets.
    scores.teams[0].tickets = 7;
    scores.teams[0].total[quor::tal2::world::TeamScore::Captures] = 3;
    scores.teams[0].totalScore = 55;
    for (const auto& [mode, type, tickets] : {std::tuple<int, const char*, const char*>{1, "ctf", "3"},
             {2, "conquest", "7"}, {3, "tdm", "55"}, {4, "coop", "7"}, {5, "objectivemode", "7"}}) {
        game->gamePlayMode = mode;
        EXPECT_EQ(info("gametype"), type);
        EXPECT_EQ(host->record.getStringData(1, "tickets1"), tickets) << type;
    }
    // The capture starts after the known modes have been asked, so the count below covers the one
    // reply for mode 0.
    DebugCapture records;
    game->gamePlayMode = 0;
    EXPECT_EQ(info("gametype"), "");
    // The mode before left "7" here, so the empty text also shows that an old figure does not
    // survive into this reply.
    EXPECT_EQ(host->record.getStringData(1, "tickets1"), "");
    EXPECT_EQ(host->record.getStringData(1, "tickets2"), "");
    std::size_t errors = 0;
    for (const DebugCapture::Record& record : records.records())
        errors += record.type == quor::tal2::DebugType::Error ? 1 : 0;
    EXPECT_EQ(errors, 1u);
}

TEST_F(HostReplies, TheRulesReplyFormatsEachSettingAndKeepsToTheMode) {
    quor::gw::ServerSettings& s = setup.serverSettings;
    // The two settings mark "unlimited" differently: 0 for the game time but -1 for the rounds.
    // Zero rounds is an ordinary value and is written as "0" further down.
    s.gameTime = 0;
    s.numberOfRounds = -1;
    // Kickback is a fraction, so 0.5 becomes "50%", while friendly fire is already a percentage
    // and 80 becomes "80%".
    s.kickBack = 0.5f;
    s.soldierFriendlyFire = 80;
    s.spawnTime = 12;
    s.tkPunishMode = true;
    s.allowNoseCam = false;
    setup.activeMods = {"extra", "tarvos"};
    const std::pair<const char*, const char*> expected[] = {{"time_limit", "unlimited"},
        {"number_of_rounds", "unlimited"}, {"kickback", "50%"}, {"soldier_friendly_fire", "80%"},
        {"spawn_wave_time", "12s"}, {"spawn_delay", "3s"}, {"tk_mode", "forgive"}, {"allow_nose_cam", "no"},
        {"external_view", "on"}, {"active_mods", "extra, tarvos"}, {"game_start_delay", "20s"}};
    host->ask(&HostCallbacks::rules);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(host->record.getStringData(4, key), value) << key;
    s.numberOfRounds = 0;
    s.gameTime = 25;
    EXPECT_EQ(rules("number_of_rounds"), "0");
    EXPECT_EQ(host->record.getStringData(4, "time_limit"), "25");

    // The rules reply follows the mode in the server settings. The running game's own mode stays
    // at GPM_CQ throughout this test; that is the one the info reply uses.
    s.gamePlayMode = quor::gw::GPM_COOP;
    for (const char* key : {"ticket_ratio", "bot_skill", "cpu_given_to_ai"})
        EXPECT_TRUE(hasRule(key)) << key;
    EXPECT_FALSE(hasRule("score_limit"));
    EXPECT_EQ(rules("bot_skill"), "75%");
    s.gamePlayMode = quor::gw::GPM_TDM;
    EXPECT_TRUE(hasRule("score_limit"));
    for (const char* key : {"ticket_ratio", "bot_skill", "cpu_given_to_ai"})
        EXPECT_FALSE(hasRule(key)) << key;
}

TEST_F(HostReplies, NothingIsWrittenWithoutAGameOrAGameServer) {
    game->isServer = false;
    host->ask(&HostCallbacks::info);
    host->ask(&HostCallbacks::rules);
    EXPECT_TRUE(host->record.getMapFromKey(1).empty());
    EXPECT_TRUE(host->record.getMapFromKey(4).empty());
    EXPECT_EQ(ask(&HostCallbacks::basic, 0, "gamename"), "tarvosnet") << "a game client still answers the basics";
    // This inner slot hides the fixture's game until the test body ends, and goes before the
    // fixture's own slot does.
    ScopedSlot<quor::gw::IGame*> none{quor::gw::game, nullptr};
    // The basic reply above left "gamename" in section 0, which would fail the emptiness check
    // below.
    host->record.clear(0);
    for (auto reply : {&HostCallbacks::basic, &HostCallbacks::players, &HostCallbacks::teams, &HostCallbacks::info,
             &HostCallbacks::rules})
        host->ask(reply);
    for (int type = 0; type < 5; ++type)
        EXPECT_TRUE(host->record.getMapFromKey(type).empty()) << type;
}

}  // namespace
}  // namespace tarvos::test
