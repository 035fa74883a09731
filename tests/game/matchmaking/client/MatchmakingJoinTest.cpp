// The join side's front: dispatch by id, the server records, the key map and the copy of a listed server's
// values.
#include "game/matchmaking/MatchmakingFactory.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/ServerDataRecord.h"
#include "game/matchmaking/client/MatchmakingJoin.h"
#include "game/matchmaking/client/KeyMapTable.h"
#include "game/matchmaking/client/MatchnetJoin.h"
#include "game/matchmaking/client/ServerRecord.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/LoopbackGuard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;

using Found = tarvos::test::FakeServerListListener::Found;

// Drives a join front with both services added while LoopbackGuard and the fake clock are in
// place. The front holds a pointer to the listener, so join is declared last: it is made after the
// listener and destroyed before it. The two references only shorten access to what the listener
// has collected.
class JoinFront : public ::testing::Test {
protected:
    JoinFront() {
        // join is already constructed when this body runs, but it has no services yet. The
        // settings are therefore in place before either service is added.
        MatchmakingSettings settings;
        settings.lanBroadcast = "";  // no LAN probe leaves the test
        setMatchmakingSettings(settings);
        join.addBackendService("matchnet");
        join.addBackendService("lan");
    }
    // The settings are shared by the whole process, so they are read afresh for the tests that
    // follow.
    ~JoinFront() override { rereadMatchmakingSettings(); }
    ServerBrowser internetBrowser() const {
        return static_cast<matchnet::MatchnetJoin*>(join.getService("matchnet"))->getBrowser();
    }
    // A listed server with its basic keys, and its record.
    void listServer(int n) {
        SBServer server = SBAllocServer(nullptr, psock::htonl(0x0A000000u + static_cast<std::uint32_t>(n)), psock::htons(23000));
        SBServerSetState(server, SBServerStateBasicKeys);
        // The flag is up only around the append, so that listing a server sends no query to its
        // 10.0.0.x address.
        internetBrowser()->doNotQuery = 1;
        SBServerListAppendServer(&internetBrowser()->list, server);
        internetBrowser()->doNotQuery = 0;
        join.createServer("matchnet", static_cast<unsigned>(n), SBServerGetPublicAddress(server), 23000, server);
    }

    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock;
    tarvos::test::FakeServerListListener listener;
    std::vector<Found>& reports = listener.reports;
    std::vector<unsigned>& states = listener.states;
    MatchmakingJoin join{&listener, 5, "tarvosnet", "tarvosnetmac"};
};

TEST_F(JoinFront, AFullLanUpdateDeletesEveryRecordAndLookupsMissQuietly) {
    // One record for each service: the LAN update below has to clear the internet service's record
    // as well as its own.
    join.createServer("matchnet", 1, "10.0.0.1", 23000, nullptr);
    join.createServer("lan", 1, "10.0.0.2", 22000, nullptr);
    EXPECT_EQ(join.getQueryPort("10.0.0.1", "23000"), 23000u);
    join.serverListFullUpdate("lan");
    EXPECT_EQ(join.serverCount(), 0u);
    EXPECT_EQ(join.getServer("10.0.0.1", 23000), nullptr);
    EXPECT_EQ(join.getQueryPort("10.0.0.1", "23000"), 0u);
    EXPECT_TRUE(join.isUpdating("lan"));
    EXPECT_FALSE(join.isUpdating("carrier-pigeon"));
    EXPECT_FALSE(join.sortServers("carrier-pigeon", true, "ping", CompareInteger));
}

TEST_F(JoinFront, OnlyMatchnetDeliversAllAndContinuingFollowsTheLastAskedService) {
    for (int n = 1; n <= 120; ++n)
        listServer(n);
    // Neither call is accepted, so neither may count as the last asked service; the continue call
    // below still finds nothing to go on with.
    EXPECT_FALSE(join.getAllServers(""));
    EXPECT_FALSE(join.getAllServers("lan"));
    EXPECT_FALSE(join.getAllServersContinue("lan")) << "nothing asked yet";
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(join.getAllServers("matchnet"));
    EXPECT_TRUE(reports.empty()) << "delivery starts with the next call";
    std::vector<std::size_t> perCall;
    std::vector<bool> more;
    for (int call = 0; call < 3; ++call) {
        const std::size_t before = reports.size();
        // The id passed is "lan", yet matchnet's servers arrive: the service that last accepted
        // getAllServers decides, not the argument.
        more.push_back(join.getAllServersContinue("lan"));
        perCall.push_back(reports.size() - before);
    }
    EXPECT_EQ(perCall, (std::vector<std::size_t>{50, 50, 20}));
    // The third call still delivers 20 servers while returning false. A caller must take the
    // reports of that last call too, not stop as soon as it sees false.
    EXPECT_EQ(more, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(reports.front().progress, 1000120u);
    // The report says created although listServer had already filed a record for this server.
    EXPECT_TRUE(reports.front().created);
    EXPECT_EQ(reports.front().record->getAddress(), "10.0.0.1");
}

TEST_F(JoinFront, UnknownIdsAreReportedAndPassedOver) {
    tarvos::test::DebugCapture capture;
    // A front of its own, because the fixture's already has two working services. The capture is
    // started first so that it sees the error.
    MatchmakingJoin other{&listener, 5, "tarvosnet", "tarvosnetmac"};
    // The result is true even for an unknown id, so it can't be used to tell whether a service was
    // added; only the error text shows that.
    EXPECT_TRUE(other.addBackendService("carrier-pigeon"));
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Unknown service id: carrier-pigeon"});
    other.serverListFullUpdate("");
    EXPECT_FALSE(other.isUpdating(""));
    EXPECT_FALSE(other.getAllServersContinue(""));
}

TEST(KeyMapTable, DisplayNamesComeFromTheTableTheLaterRowWinning) {
    const KeyMapTable& map = KeyMapTable::getSingleton();
    struct Case {
        const char* key;
        const char* shown;
    };
    // A key without a row gives "invalid_key", while hostname and ping have rows that show the key
    // unchanged.
    for (const Case& c : {Case{"password", "Password"}, Case{"hostname", "hostname"}, Case{"version", "Version"},
             Case{"content_check", "Content check"}, Case{"bot_skill", "AI skill"}, Case{"ping", "ping"},
             Case{"no_such_key", "invalid_key"}, Case{"", "invalid_key"}})
        EXPECT_EQ(map.convertKey(c.key), c.shown) << c.key;
    int rows = 0;
    // The table has no stored length: a row with a null category ends it, and that row isn't among
    // the 62.
    for (const KeyMapRow* row = KeyMapTable::getTranslationTable(); row->category; ++row)
        ++rows;
    EXPECT_EQ(rows, 62);
}

TEST(KeyMapTable, ListedValuesAreCopiedWithNoneForMissingKeysAndPlayersByCount) {
    SBServer server = SBAllocServer(nullptr, psock::htonl(0x0A000001u), psock::htons(23000));
    SBServerAddKeyValue(server, "numplayers", "0");
    SBServerAddKeyValue(server, "bot_skill", "3");
    SBServerAddKeyValue(server, "playername_0", "Ghost");
    ServerDataRecord record;
    // numplayers is 0, so playername_0 is not copied even though the server has it: the count
    // decides, not the keys present.
    setServerKeysOrNone(nullptr, &record, server);
    EXPECT_EQ(record.getStringData(KeyTypeServer, "hostname"), "(NONE)");
    EXPECT_EQ(record.getStringData(KeyTypeRules, "bot_skill"), "3");
    EXPECT_EQ(record.getStringData(KeyTypeServer, "numplayers"), "0");
    EXPECT_TRUE(record.getMapFromKey(KeyTypePlayer).empty());

    SBServerAddKeyValue(server, "numplayers", "2");
    SBServerAddKeyValue(server, "kills_1", "4");
    // The same record is filled a second time, now with two players. Player 1 has kills but no
    // name, so the gap is filled key by key with "(NONE)".
    setServerKeysOrNone(nullptr, &record, server);
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 0, "playername"), "Ghost");
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 1, "kills"), "4");
    EXPECT_EQ(record.getStringData(KeyTypePlayer, 1, "playername"), "(NONE)");
    // Two players with five keys each, missing ones included, make 10 entries.
    EXPECT_EQ(record.getMapFromKey(KeyTypePlayer).size(), 10u);

    // This count still fits a signed 32-bit integer, so reading it doesn't cut it down; the copy
    // itself has to stop. At five keys a player, 256 players give at most 1280 entries.
    SBServerAddKeyValue(server, "numplayers", "2000000000");
    setServerKeysOrNone(nullptr, &record, server);
    EXPECT_LE(record.getMapFromKey(KeyTypePlayer).size(), 256u * 5) << "a server's own count is bounded";
    // A null server is accepted; the call only has to return.
    setServerKeysOrNone(nullptr, &record, nullptr);
    SBServerFree(&server);
}

TEST(MatchmakingFactory, TheGameGetsTheJoinSideAndTheKeyMap) {
    tarvos::test::LoopbackGuard guard;
    MatchmakingSettings settings;
    setMatchmakingSettings(settings);
    IMatchmakingFactory& factory = matchmakingServices();
    // A null listener is accepted here, since nothing in this test asks for servers to be
    // delivered.
    std::unique_ptr<JoinMatchmaking> join = factory.makeJoin(nullptr, 5, "tarvosnet", "tarvosnetmac");
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->addBackendService("lan"));
    EXPECT_FALSE(join->isUpdating("lan"));
    ASSERT_NE(factory.getKeyMap(), nullptr);
    EXPECT_EQ(factory.getKeyMap()->convertKey("password"), "Password");
    EXPECT_NE(factory.makeHost(HostCallbacks{}, "tarvosnet", "tarvosnet"), nullptr);
    rereadMatchmakingSettings();
}

}  // namespace

}  // namespace quor::matchmaking
