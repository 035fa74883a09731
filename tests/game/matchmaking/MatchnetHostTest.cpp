// The hosting service: the host record as chunked backslash text, start and stop of the one query record, and
// the host matchmaking's dispatch to its services.
#include "game/matchmaking/MatchmakingHost.h"
#include "game/matchmaking/MatchnetHost.h"
#include "game/matchmaking/MatchnetChunks.h"
#include "game/matchmaking/MatchnetOutput.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/QueryReporting.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/QrCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quor::matchmaking::matchnet {

namespace {

namespace psock = PSL::sockets;

// Every chunk of one section until the empty call, and that empty call's number.
std::vector<std::string> chunks(MatchnetOutput& output, const ServerDataRecord& record, int type) {
    std::vector<std::string> got;
    // The limit turns a section that never ends into a failed test instead of a hang.
    for (int call = 0; call < 100; ++call) {
        char buffer[1400];
        // The players section takes the team map as well, because the team lines follow the
        // players in the same run of chunks.
        if (type == KeyTypePlayer)
            output.createMatchnetPlayersOutput(buffer, 1400, record.getMapFromKey(KeyTypePlayer), record.getMapFromKey(KeyTypeTeam));
        else
            output.createMatchnetOutput(buffer, 1400, record.getMapFromKey(type));
        // The buffer is not initialised here, so the output must write at least the terminating
        // zero on every call; an empty text is the only sign that a section has ended.
        if (!buffer[0])
            return got;
        got.push_back(buffer);
    }
    ADD_FAILURE() << "no empty call";
    return got;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const std::string& p : parts)
        all += p;
    return all;
}

TEST(ServerDataRecord, KeyTypesSelectTheirMapAndIndexesAreKeptApart) {
    ServerDataRecord record;
    record.addData(KeyTypePlayer, 3, "kills", "9");
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 3, "kills"), "9");
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 0, "kills"), "");
    // Reading without an index does not search the other indexes: the "9" stored for player 3
    // stays out of sight.
    EXPECT_EQ(record.getStringData(KeyTypePlayer, "kills"), "");
    // A key type outside the known ones, such as 7 or -1, falls back to the basic section. Writing
    // through 7 and reading through KeyTypeBasic therefore meet in the same entry.
    record.addData(7, "hostname", "seven");
    EXPECT_EQ(record.getStringData(KeyTypeBasic, "hostname"), "seven");
    EXPECT_EQ(record.getMapFromKey(-1).size(), 1u);
    record.addData(KeyTypeBasic, "hostname", "replaced");
    EXPECT_EQ(record.getStringData(7, "hostname"), "replaced");
}

TEST(MatchnetOutput, ASectionComesInChunksCutBetweenLinesThenOneEmptyCall) {
    ServerDataRecord record;
    std::string expected;
    for (int i = 0; expected.size() < 3000; ++i) {
        // Starting at 100 keeps every number at three digits, so the order by key text is the
        // order of insertion and the expected text can be built alongside. The varying value
        // lengths keep the lines from being all the same size.
        const std::string key = "rule" + std::to_string(100 + i);
        const std::string value(20 + i % 17, 'x');
        record.addData(KeyTypeRules, key, value);
        expected += "\\" + key + "\\" + value;
    }
    MatchnetOutput output;
    const std::vector<std::string> parts = chunks(output, record, KeyTypeRules);
    ASSERT_EQ(parts.size(), 3u);
    for (const std::string& part : parts) {
        // A buffer of 1400 holds 1399 characters and the terminating zero.
        EXPECT_LE(part.size(), 1399u);
        EXPECT_EQ(part.rfind("\\rule", 0), 0u) << "each chunk starts with a whole line";
    }
    EXPECT_EQ(joined(parts), expected);

    // The line that did not fit starts the next chunk; an empty map gives one empty call and leaves no state.
    ServerDataRecord empty;
    EXPECT_TRUE(chunks(output, empty, KeyTypeBasic).empty());
    record.addData(KeyTypeBasic, "hostname", "h");
    EXPECT_EQ(chunks(output, record, KeyTypeBasic), std::vector<std::string>{"\\hostname\\h"});
}

TEST(MatchnetOutput, PlayersGoByNumberThenKeyAndTeamsFollowInTheNextChunkWhenShort) {
    ServerDataRecord record;
    // The keys go in backwards by alphabet, so the sorted output below cannot come from insertion
    // order. Player 2 is left out to show that a gap in the numbers does not end the section.
    for (int player = 0; player < 2; ++player)
        for (const char* key : {"team", "score", "playername", "ping", "kills", "deaths"})
            record.addData(KeyTypePlayer, player, key, std::to_string(player));
    record.addData(KeyTypePlayer, 3, "kills", "7");
    MatchnetOutput output;
    EXPECT_EQ(chunks(output, record, KeyTypePlayer),
        std::vector<std::string>{"\\deaths_0\\0\\kills_0\\0\\ping_0\\0\\playername_0\\0\\score_0\\0\\team_0\\0"
                                 "\\deaths_1\\1\\kills_1\\1\\ping_1\\1\\playername_1\\1\\score_1\\1\\team_1\\1"
                                 "\\kills_3\\7"});

    // Players filling a chunk to within less than the teams need: the teams' lines go in the next one.
    ServerDataRecord full;
    std::string players;
    // A line is 44 characters for players 0 to 9 and 45 after that, so the loop stops at 31
    // players with 440 + 945 = 1385 characters. Of the 1399 available 14 remain, and
    // "\team_t_1\Allies" needs 16, so it opens the next chunk.
    for (int i = 0; players.size() < 1360; ++i) {
        full.addData(KeyTypePlayer, i, "playername", std::string(30, 'p'));
        players += "\\playername_" + std::to_string(i) + "\\" + std::string(30, 'p');
    }
    full.addData(KeyTypeTeam, 1, "team_t", "Allies");
    full.addData(KeyTypeTeam, 2, "team_t", "Axis");
    const std::vector<std::string> parts = chunks(output, full, KeyTypePlayer);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1], "\\team_t_1\\Allies\\team_t_2\\Axis");
    EXPECT_EQ(parts[0], players);
}

TEST(MatchnetOutput, ALineLongerThanTheLineBufferIsPassedOverOnceReported) {
    ServerDataRecord record;
    record.addData(KeyTypePlayer, 0, "playername", "Able");
    // Only the overlong line is lost, not the player: the score of player 1 still goes out. Player
    // 2 has a second overlong line, which shows that the section reports once however many lines
    // it drops.
    record.addData(KeyTypePlayer, 1, "playername", std::string(2000, 'n'));
    record.addData(KeyTypePlayer, 1, "score", "5");
    record.addData(KeyTypePlayer, 2, "playername", std::string(2000, 'm'));
    record.addData(KeyTypeTeam, 1, "team_t", "Allies");
    tarvos::test::DebugCapture capture;
    MatchnetOutput output;
    EXPECT_EQ(chunks(output, record, KeyTypePlayer),
        std::vector<std::string>{"\\playername_0\\Able\\score_1\\5\\team_t_1\\Allies"});
    EXPECT_EQ(capture.errors().size(), 1u) << "one error record a section";
    record.addData(KeyTypeRules, "r", "1");
    EXPECT_EQ(chunks(output, record, KeyTypeRules), std::vector<std::string>{"\\r\\1"}) << "the next section is whole";
}

// Every chunk of the players section through the cache, with a step run before each call.
std::vector<std::string> cachedPlayers(MatchnetChunks& chunks, ServerDataRecord& record,
    const std::function<void(int)>& before = [](int) {}) {
    std::vector<std::string> got;
    for (int call = 0; call < 100; ++call) {
        before(call);
        char buffer[1400];
        // The maps and the revision are fetched anew for each call, so a change made by the hook
        // reaches the cache at once. Players come before teams, which is the order they are
        // written in.
        const ServerDataMap* maps[] = {&record.getMapFromKey(KeyTypePlayer), &record.getMapFromKey(KeyTypeTeam)};
        chunks.chunk(buffer, 1400, SectionPlayers, maps, 2, record.revision());
        if (!buffer[0])
            return got;
        got.push_back(buffer);
    }
    ADD_FAILURE() << "no empty call";
    return got;
}

TEST(MatchnetChunks, AnUnchangedRecordIsAnsweredFromWhatWasKeptAndAChangeMidSectionGoesOnFromTheNextLine) {
    ServerDataRecord record;
    // These lines take 42 characters for players 0 to 9 and 44 after that. The first chunk ends
    // with player 31 at 420 + 22 * 44 = 1388, and the second starts with player 32.
    for (int i = 0; i < 60; ++i)
        record.addData(KeyTypePlayer, i, "playername", "Player " + std::to_string(i) + std::string(20, 'p'));
    // This line is too long to send and costs one error record each time the section is walked.
    // The error count therefore tells whether the cache walked the record or answered from what it
    // kept.
    record.addData(KeyTypePlayer, 60, "playername", std::string(1500, 'x'));
    MatchnetChunks cache;
    MatchnetOutput walk;
    tarvos::test::DebugCapture capture;
    const std::vector<std::string> expected = chunks(walk, record, KeyTypePlayer);
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(cachedPlayers(cache, record), expected);
    EXPECT_EQ(capture.errors().size(), 2u) << "the walk's and the cache's";
    const unsigned revision = record.revision();
    // Writing the same value again leaves the revision alone, and with it the kept chunks. If it
    // counted as a change, a game that rewrites its data for every query would never be answered
    // from the cache.
    record.addData(KeyTypePlayer, 3, "playername", record.getStringData(KeyTypePlayer, 3, "playername"));
    EXPECT_EQ(record.revision(), revision) << "a value written again as it was";
    EXPECT_EQ(cachedPlayers(cache, record), expected);
    EXPECT_EQ(capture.errors().size(), 2u) << "kept: not walked again";

    // The game renames a player of the second chunk before it is asked for: it goes out with the new name.
    const std::vector<std::string> changed = cachedPlayers(cache, record, [&](int call) {
        // Before call 1 the first chunk has already gone out, and player 59 belongs to the second.
        if (call == 1)
            record.addData(KeyTypePlayer, 59, "playername", "Renamed");
    });
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], expected[0]);
    // The first 20 characters reach past "\playername_32\", so they fix the player the chunk
    // resumes with: nobody is sent twice or skipped.
    EXPECT_EQ(changed[1].rfind(expected[1].substr(0, 20), 0), 0u) << "from the line the chunk began with";
    EXPECT_NE(changed[1].find("\\playername_59\\Renamed"), std::string::npos);
}

struct Calls {
    std::vector<std::string> asked;
};

// The callbacks are plain function pointers with a shared context, so each section needs a
// function of its own to be told apart. The names must keep the order in which the fixture hands
// over askedFor<0> to askedFor<4>.
template <int Which>
void askedFor(void* context, void* argument) {
    static const char* const names[] = {"basic", "info", "players", "teams", "rules"};
    EXPECT_EQ(argument, nullptr);
    static_cast<Calls*>(context)->asked.push_back(names[Which]);
}

// The matchmaking settings are shared by the process, so the constructor sets them for the test
// and the destructor has them read again. The host keeps a pointer to calls, which is therefore
// declared before it and outlives it.
class HostingTest : public ::testing::Test {
protected:
    HostingTest() {
        qr_hostname[0] = '\0';
        MatchmakingSettings settings;
        // A loopback address that nothing else here uses, so a test can recognise a heartbeat by
        // where it was sent.
        settings.heartbeatHost = "127.0.0.9";
        setMatchmakingSettings(settings);
    }
    ~HostingTest() override { rereadMatchmakingSettings(); }

    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock;
    tarvos::test::FakeHostResolver resolver;
    tarvos::test::QrCapture capture;
    tarvos::test::FakeConsole console;
    tarvos::test::ScopedSlot<tal2::io::Console*> consoleSlot{tal2::io::mainConsole, &console};
    Calls calls;
    MatchmakingHost host{HostCallbacks{askedFor<0>, askedFor<1>, askedFor<2>, askedFor<3>, askedFor<4>, &calls},
        "tarvosnet", "tarvosnet"};
};

TEST_F(HostingTest, AStatusQueryAsksTheGameForEachSectionAndSendsTheRecord) {
    host.getServerData().addData(KeyTypeBasic, "hostname", "Den");
    host.getServerData().addData(KeyTypePlayer, 0, "kills", "2");
    host.getServerData().addData(KeyTypeTeam, 1, "team_t", "Axis");
    MatchnetHost lan("lan", &host, "127.0.0.1", 0);
    lan.start();
    ASSERT_TRUE(lan.active());
    EXPECT_TRUE(capture.take().empty());
    std::string query = "\\status\\";
    tarvos::test::QrSender browser(3);
    // The browser has to be introduced before its query, or the answer captured next would not be
    // the record.
    ASSERT_TRUE(tarvos::test::qrIntroduce(browser, capture));
    qr_parse_query(nullptr, query.data(), static_cast<int>(query.size()), browser.address());
    // The info and rules sections are empty and leave nothing in the packet; the others follow in
    // the order basic, players, teams.
    EXPECT_EQ(capture.takeTexts(),
        std::vector<std::string>{"\\hostname\\Den\\kills_0\\2\\team_t_1\\Axis\\final\\\\queryid\\2.1"});
    // The game is asked again before each chunk call, including the empty one that ends a section.
    // Basic has one chunk and so is asked twice, info and rules are empty and asked once. The
    // players section has one chunk and asks for players and teams together, which gives that pair
    // twice.
    EXPECT_EQ(calls.asked, (std::vector<std::string>{"basic", "basic", "info", "rules", "players", "teams", "players",
                               "teams"}));
    lan.stop();
    EXPECT_EQ(capture.take().size(), 1u) << "the exiting message to the master";
}

TEST_F(HostingTest, TheSecondServiceTakesTheRecordOverAndStopsTheFirst) {
    MatchnetHost lan("lan", &host, "127.0.0.1", 0);
    MatchnetHost net("matchnet", &host, "127.0.0.1", 0);
    lan.start();
    lan.start();
    EXPECT_TRUE(capture.take().empty()) << "a second start does nothing";
    // There is one query record for both services, so starting this one has to stop the LAN
    // service first.
    net.start();
    EXPECT_FALSE(lan.active());
    EXPECT_TRUE(net.active());
    const std::vector<std::string> sent = capture.takeTexts();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\\statechanged\\2"), std::string::npos) << "the first said it was going";
    lan.stop();
    EXPECT_TRUE(net.active()) << "stopping the inactive one changes nothing";
    EXPECT_TRUE(capture.take().empty());
    // The internet service sends its heartbeat from update(), not from start(), which is why the
    // capture was still empty just before.
    net.update();
    const std::vector<tarvos::test::QrCapture::Packet> beat = capture.take();
    ASSERT_EQ(beat.size(), 1u);
    EXPECT_EQ(beat[0].text.rfind("\\heartbeat\\", 0), 0u);
    EXPECT_EQ(beat[0].address, psock::inet_addr("127.0.0.9"));
    net.stop();
    // Only the first stop sends the exiting message; the second finds the service inactive, and
    // the count stays at one.
    net.stop();
    EXPECT_EQ(capture.take().size(), 1u);
}

TEST_F(HostingTest, AFailedStartIsReportedOnTheConsoleAndLeavesTheServiceInactive) {
    MatchnetHost broken("matchnet", &host, "unknown.test", 0);
    broken.start();
    EXPECT_FALSE(broken.active());
    EXPECT_EQ(console.printed, std::vector<std::string>{"The Matchnet QR SDK failed to initialize.\n"});
    // State changes and stops are passed over while the service is inactive, so a caller need not
    // check whether the start worked.
    broken.stateChange();
    broken.stop();
    EXPECT_TRUE(capture.take().empty());
}

TEST_F(HostingTest, HostMatchmakingReachesServicesByIdAndPassesUnknownOnes) {
    tarvos::test::DebugCapture errors;
    EXPECT_TRUE(host.addBackendService("matchnet", "127.0.0.1", 0));
    EXPECT_TRUE(host.addBackendService("lan", "127.0.0.1", 0));
    // An unknown id still returns true and shows only as an error record, so the return value does
    // not tell a caller that the service exists.
    EXPECT_TRUE(host.addBackendService("carrier-pigeon", "127.0.0.1", 0));
    EXPECT_EQ(errors.errors(), std::vector<std::string>{"unknown service: carrier-pigeon"});
    host.startHost("");  // both, in order: the LAN service ends up holding the record
    host.update();
    // By now the internet service is inactive, so this stop sends nothing. The single packet
    // counted below is the message it sent when the LAN service took over.
    host.stopHost("matchnet");
    host.update();
    std::vector<std::string> sent = capture.takeTexts();
    ASSERT_EQ(sent.size(), 1u) << "the internet service went when the LAN one started; update sends nothing for LAN";
    host.stopHost("lan");
    EXPECT_EQ(capture.take().size(), 1u);
}

}  // namespace

}  // namespace quor::matchmaking::matchnet
