// The query engine against game-server stand-ins on 127.0.0.1, on the services' fake clock.
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/QueryEngine.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/GoldenMatchmaking.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/UdpStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;
using tarvos::test::UdpStandIn;
using namespace std::string_literals;

// One call of the engine's callback. Servers are compared by handle, so an expected list checks
// which record was reported and in what order, not what the record holds.
struct EngineEvent {
    SBEngineReason reason;
    SBServer server;
    bool operator==(const EngineEvent&) const = default;
};

class QueryEngine : public ::testing::Test {
protected:
    void SetUp() override { start(5, SBQueryText); }
    void TearDown() override {
        // The engine goes first, because its running and waiting lists can still refer to the
        // servers freed below.
        SBQueryEngineCleanup(&engine);
        for (SBServer& server : servers)
            SBServerFree(&server);
        GSIACResult = savedResult;
    }
    void start(int maxRunning, int version) {
        SBQueryEngineCleanup(&engine);
        // Must come before the init, which makes no engine unless the availability result is up.
        GSIACResult = AvailabilityUp;
        SBQueryEngineInit(&engine, maxRunning, version, &QueryEngine::record, this);
        ASSERT_NE(engine.socket, psock::INVALID_SOCKET);
    }
    // The engine takes a plain function and an instance pointer, so this is static and finds the
    // fixture through the pointer given to the init.
    static void record(SBQueryEngine*, SBEngineReason reason, SBServer server, void* instance) {
        static_cast<QueryEngine*>(instance)->events.push_back({reason, server});
    }
    // A record of a stand-in of its own; the stand-in at the same index.
    SBServer addServer() {
        standIns.push_back(std::make_unique<UdpStandIn>());
        servers.push_back(SBAllocServer(nullptr, psock::htonl(psock::INADDR_LOOPBACK),
            psock::htons(static_cast<std::uint16_t>(standIns.back()->port()))));
        return servers.back();
    }
    // Thinks (the clock standing) until the events grow or half a second has passed.
    void thinkForEvent() {
        // At least one think is made. Where no event is due, as after a challenge, the full half
        // second passes. All events of the think that ends the wait are kept, so an answer and the
        // idle that follows it can arrive together.
        const std::size_t before = events.size();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        do
            SBQueryEngineThink(&engine);
        while (events.size() == before && std::chrono::steady_clock::now() < until &&
               (std::this_thread::sleep_for(std::chrono::milliseconds(1)), true));
    }
    std::string queryAt(std::size_t index) {
        UdpStandIn::Datagram query;
        return standIns[index]->receive(query, 500) ? (lastQuery = query, query.bytes) : "(none)";
    }

    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock{50000};
    // Read while the fixture is constructed, before SetUp overwrites the global.
    int savedResult = GSIACResult;
    SBQueryEngine engine{};
    std::vector<std::unique_ptr<UdpStandIn>> standIns;
    std::vector<SBServer> servers;
    std::vector<EngineEvent> events;
    UdpStandIn::Datagram lastQuery;
    UdpStandIn::Datagram lastQueries[5];
};

}  // namespace

TEST_F(QueryEngine, SendsTheQueryOfItsVersionAndType) {
    struct Case {
        int version, type;
        std::vector<unsigned char> keys;
        std::string datagram;
    };
    namespace golden = tarvos::test::golden;
    // The send time 50000 ms is 00 00 C3 50.
    const Case cases[] = {
        {SBQueryText, SBQueryBasic, {}, golden::textBasicQuery},
        {SBQueryText, SBQueryFull, {}, golden::textFullQuery},
        {SBQueryBinary, SBQueryBasic, {1, 5, 8}, golden::binaryBasicQuery(50000, {1, 5, 8})},
        {SBQueryBinary, SBQueryFull, {1}, golden::binaryFullQuery(50000)},
    };
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. The 03 before
    // the keys 01 05 08 is their number.
    EXPECT_EQ(golden::binaryBasicQuery(50000, {1, 5, 8}), "\xFE\xFD\x00\x00\x00\xC3\x50\x03\x01\x05\x08\x00\x00"s);
    EXPECT_EQ(golden::binaryFullQuery(50000), "\xFE\xFD\x00\x00\x00\xC3\x50\xFF\xFF\xFF"s);
    for (const Case& c : cases) {
        start(5, c.version);
        for (unsigned char key : c.keys)
            SBQueryEngineAddQueryKey(&engine, key);
        SBQueryEngineUpdateServer(&engine, addServer(), 0, c.type);
        EXPECT_EQ(queryAt(standIns.size() - 1), c.datagram) << "version " << c.version << " type " << c.type;
    }
    EXPECT_EQ(golden::textBasicQuery.size(), 32u);
    EXPECT_EQ(golden::textFullQuery.size(), 27u);
    // Key 1 is left from the last case, so this makes 27 adds of only two different keys. Repeats
    // take up places too, and the count ends at the maximum.
    for (int key = 0; key < 25; ++key)
        SBQueryEngineAddQueryKey(&engine, 1);
    SBQueryEngineAddQueryKey(&engine, 30);
    EXPECT_EQ(engine.queryKeyCount, kSBMaxQueryKeys);
}

TEST_F(QueryEngine, AServerBehindOurOwnAddressIsAskedAtItsPrivateOne) {
    UdpStandIn privateSide;
    const std::uint32_t ourPublic = psock::inet_addr("127.0.0.2");
    SBQueryEngineSetPublicIP(&engine, ourPublic);
    // The record's public address equals the one given to the engine, which together with the flag
    // below sends the query to the private side.
    servers.push_back(SBAllocServer(nullptr, ourPublic, psock::htons(9)));
    SBServer behind = servers.back();
    SBServerSetPrivateAddr(behind, psock::htonl(psock::INADDR_LOOPBACK),
        psock::htons(static_cast<std::uint16_t>(privateSide.port())));
    SBServerSetFlags(behind, SBServerFlagPrivateAddress);
    SBQueryEngineUpdateServer(&engine, behind, 0, SBQueryFull);
    UdpStandIn::Datagram query;
    ASSERT_TRUE(privateSide.receive(query, 500));
    // Its answer from the private address is its own.
    privateSide.reply("\\hostname\\inside\\final\\", query);
    thinkForEvent();
    // thinkForEvent stops at the first think that brings an event, so the answer and the idle have
    // to come from the same one.
    EXPECT_EQ(events, (std::vector<EngineEvent>{{SBEngineReasonAnswered, behind}, {SBEngineReasonIdle, SBNullServer}}));
    EXPECT_STREQ(SBServerGetStringValueA(behind, "hostname", ""), "inside");

    // Without the flag the public address is asked.
    SBServer plain = addServer();
    SBServerSetPrivateAddr(plain, psock::htonl(psock::INADDR_LOOPBACK), psock::htons(static_cast<std::uint16_t>(privateSide.port())));
    SBQueryEngineUpdateServer(&engine, plain, 0, SBQueryFull);
    EXPECT_EQ(queryAt(0), tarvos::test::golden::textFullQuery);
    EXPECT_TRUE(privateSide.quiet());
}

TEST_F(QueryEngine, ATextAnswerOverThreeDatagramsCompletesOnceWithItsPing) {
    SBServer server = addServer();
    EXPECT_EQ(SBServerGetPing(server), 0u) << "never queried";
    SBQueryEngineUpdateServer(&engine, server, 0, SBQueryBasic);
    ASSERT_EQ(queryAt(0), tarvos::test::golden::textBasicQuery);
    // Sent at 50000 and answered at 50042, hence the ping of 42 checked below.
    clock.advance(42);
    for (const std::string& datagram : tarvos::test::golden::textAnswer)
        standIns[0]->reply(datagram, lastQuery);
    standIns[0]->reply("\\late\\1\\final\\", lastQuery);  // after the query ended: nobody's
    UdpStandIn stranger;
    // Sent to the engine's own port but from another socket, so only the sender's address and port
    // tell it from a real answer.
    stranger.sendTo("\\intruder\\1\\final\\", psock::htonl(psock::INADDR_LOOPBACK), lastQuery.port);
    thinkForEvent();
    // A further think shows that the late and foreign datagrams add no key and that idle isn't
    // reported again.
    SBQueryEngineThink(&engine);
    EXPECT_EQ(events, (std::vector<EngineEvent>{{SBEngineReasonAnswered, server}, {SBEngineReasonIdle, SBNullServer}}));
    EXPECT_EQ(SBServerKeyCount(server), 3);
    EXPECT_STREQ(SBServerGetStringValueA(server, "numplayers", ""), "3");
    EXPECT_EQ(SBServerGetIntValueA(server, "ping", -1), 42);
    EXPECT_EQ(SBServerGetState(server), SBServerStateBasicKeys);
    EXPECT_TRUE(SBServerHasBasicKeys(server));
}

TEST_F(QueryEngine, AServersChallengeIsEchoedWithTheQueryAndThePingCountsFromTheEcho) {
    SBServer server = addServer();
    SBQueryEngineUpdateServer(&engine, server, 0, SBQueryFull);
    ASSERT_EQ(queryAt(0), tarvos::test::golden::textFullQuery);
    clock.advance(500);
    standIns[0]->reply("\\challenge\\0123abcd", lastQuery);
    // A challenge raises no event, so this runs for its full half second; it is here to let the
    // engine read the challenge and send the echo.
    thinkForEvent();
    EXPECT_EQ(queryAt(0), "\\status\\\\challenge\\0123abcd");
    EXPECT_TRUE(events.empty());
    clock.advance(30);
    standIns[0]->reply("\\hostname\\known\\final\\", lastQuery);
    thinkForEvent();
    EXPECT_EQ(events, (std::vector<EngineEvent>{{SBEngineReasonAnswered, server}, {SBEngineReasonIdle, SBNullServer}}));
    // The echo left at 50500 and the answer came at 50530. Counted from the first query the ping
    // would be 530.
    EXPECT_EQ(SBServerGetIntValueA(server, "ping", -1), 30);
    EXPECT_STREQ(SBServerGetStringValueA(server, "hostname", ""), "known");
}

TEST_F(QueryEngine, PendingAndTimedOutServersAreNotQueriedAgain) {
    SBServer server = addServer();
    SBQueryEngineUpdateServer(&engine, server, 0, SBQueryFull);
    EXPECT_EQ(queryAt(0), tarvos::test::golden::textFullQuery);
    // Asking for another type makes no difference: while a query is pending, the new request is
    // dropped, not queued.
    SBQueryEngineUpdateServer(&engine, server, 0, SBQueryBasic);
    EXPECT_TRUE(standIns[0]->quiet()) << "pending";
    // The limit is exclusive: at 52500 the query is exactly 2500 ms old and still runs, at 52501
    // it fails.
    clock.advance(kSBQueryTimeout);
    SBQueryEngineThink(&engine);
    EXPECT_TRUE(events.empty()) << "not yet more than 2500 ms";
    clock.advance(1);
    SBQueryEngineThink(&engine);
    EXPECT_EQ(events, (std::vector<EngineEvent>{{SBEngineReasonTimedOut, server}, {SBEngineReasonIdle, SBNullServer}}));
    EXPECT_EQ(SBServerGetState(server), SBServerStateFailed);
    // The ping field holds the send time while a query is out, and a timeout doesn't replace it.
    // Check the state before using the ping.
    EXPECT_EQ(SBServerGetPing(server), 50000u) << "a timed-out server reports its send time";
    SBQueryEngineUpdateServer(&engine, server, 0, SBQueryFull);
    EXPECT_TRUE(standIns[0]->quiet()) << "failed";
    SBQueryEngineThink(&engine);
    EXPECT_EQ(events.size(), 2u) << "idle came once";
}

TEST_F(QueryEngine, RunsAtMostItsMaximumAndTheRestInQueueOrder) {
    start(2, SBQueryText);
    for (int i = 0; i < 5; ++i)
        addServer();
    SBQueryEngineUpdateServer(&engine, servers[0], 0, SBQueryFull);
    SBQueryEngineUpdateServer(&engine, servers[1], 0, SBQueryFull);
    SBQueryEngineUpdateServer(&engine, servers[2], 0, SBQueryFull);
    SBQueryEngineUpdateServer(&engine, servers[3], 0, SBQueryFull);
    SBQueryEngineUpdateServer(&engine, servers[4], 1, SBQueryFull);  // the front: waits as 4, 2, 3
    // Checks all five servers, waiting 500 ms where a query is due and 20 ms where none is.
    // Reading removes the query, so each call sees only what was sent since the one before.
    auto asked = [&](std::initializer_list<int> expected) {
        for (int i = 0; i < 5; ++i) {
            const bool shouldBeAsked = std::find(expected.begin(), expected.end(), i) != expected.end();
            UdpStandIn::Datagram query;
            EXPECT_EQ(standIns[i]->receive(query, shouldBeAsked ? 500 : 20), shouldBeAsked) << "server " << i;
            if (shouldBeAsked)
                lastQueries[i] = query;
        }
    };
    asked({0, 1});
    // Server 4 takes the freed place at 50001, one millisecond after server 1 was asked. This gap
    // lets the two time out separately.
    clock.advance(1);
    standIns[0]->reply("\\final\\", lastQueries[0]);
    thinkForEvent();
    asked({4});
    // Now 52501: server 1 is 2501 ms old and fails, server 4 is 2500 ms old and stays. One place
    // is free, so only server 2 is sent.
    clock.advance(kSBQueryTimeout);  // server 1 overdue, 4 just not
    SBQueryEngineThink(&engine);
    asked({2});
    clock.advance(1);
    SBQueryEngineThink(&engine);
    asked({3});
    // No idle here, as servers 2 and 3 are still running.
    EXPECT_EQ(events, (std::vector<EngineEvent>{{SBEngineReasonAnswered, servers[0]}, {SBEngineReasonTimedOut, servers[1]},
                          {SBEngineReasonTimedOut, servers[4]}}));

    // With a maximum of 0 nothing can start, neither at the request nor in a think, so the server
    // stays in the waiting list until it is removed.
    start(0, SBQueryText);
    SBServer never = addServer();
    SBQueryEngineUpdateServer(&engine, never, 0, SBQueryFull);
    SBQueryEngineThink(&engine);
    EXPECT_TRUE(standIns.back()->quiet());
    EXPECT_EQ(engine.waiting.count, 1);
    EXPECT_EQ(SBQueryEngineRemoveServerFromFIFOs(&engine, never), 1);
    EXPECT_EQ(engine.waiting.count, 0);
}

TEST_F(QueryEngine, BinaryAnswersFillTheRegisteredKeysOrAllSections) {
    start(5, SBQueryBinary);
    SBQueryEngineAddQueryKey(&engine, 1);
    SBQueryEngineAddQueryKey(&engine, 5);
    SBServer basic = addServer();
    SBServer full = addServer();
    SBQueryEngineUpdateServer(&engine, basic, 0, SBQueryBasic);
    // Besides checking that a query came, this fills lastQuery, without which the replies below
    // have nowhere to go.
    ASSERT_NE(queryAt(0), "(none)");
    // The literal is split because a hex escape takes every hex digit after it: unsplit, 1234
    // would become part of the escape.
    standIns[0]->reply("\x01" "1234garbage"s, lastQuery);  // another type: dropped
    standIns[0]->reply(tarvos::test::golden::binaryBasicAnswer(50000), lastQuery);
    thinkForEvent();
    EXPECT_STREQ(SBServerGetStringValueA(basic, "hostname", ""), "Big");
    EXPECT_STREQ(SBServerGetStringValueA(basic, "mapname", ""), "Desert");
    EXPECT_EQ(SBServerGetState(basic), SBServerStateBasicKeys);

    SBQueryEngineUpdateServer(&engine, full, 0, SBQueryFull);
    ASSERT_NE(queryAt(1), "(none)");
    // Built with 0 where the basic answer was given 50000, and it is still accepted.
    standIns[1]->reply(tarvos::test::golden::binaryFullAnswer(0), lastQuery);
    thinkForEvent();
    for (const char* key : {"player_0", "score_0", "player_1", "score_1"})
        EXPECT_STRNE(SBServerGetStringValueA(full, key, ""), "") << key;
    // The full answer sets both flags, so a server asked only for the full set also counts as
    // having its basic keys.
    EXPECT_EQ(SBServerGetState(full), SBServerStateBasicKeys | SBServerStateFullKeys);
}

TEST_F(QueryEngine, OneThinkReadsAt64DatagramsAndTheRestNextTime) {
    SBServer server = addServer();
    SBQueryEngineUpdateServer(&engine, server, 0, SBQueryFull);
    ASSERT_EQ(queryAt(0), tarvos::test::golden::textFullQuery);
    // Each datagram carries one key of its own, k0 to k99, so the key count tells how many
    // datagrams were read: 64 after the first think and all 100 after the second.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(standIns[0]->reply("\\k" + std::to_string(i) + "\\v", lastQuery));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // all on the engine's socket
    SBQueryEngineThink(&engine);
    EXPECT_EQ(SBServerKeyCount(server), kSBDatagramsPerThink);
    SBQueryEngineThink(&engine);
    EXPECT_EQ(SBServerKeyCount(server), 100);
    EXPECT_TRUE(events.empty()) << "no \\final\\ yet";
}

TEST_F(QueryEngine, ByAddressMakesADirectRecordAndHaltingKeepsItsState) {
    UdpStandIn target;
    // The port goes in as a plain number, where SBAllocServer is given one in network order.
    SBServer made = SBQueryEngineUpdateServerByIP(&engine, "127.0.0.1", static_cast<std::uint16_t>(target.port()), 0,
        SBQueryBasic);
    ASSERT_NE(made, nullptr);
    // Filed here so that TearDown frees the record the engine made.
    servers.push_back(made);
    UdpStandIn::Datagram query;
    EXPECT_TRUE(target.receive(query, 500));
    EXPECT_EQ(made->flags, SBServerFlagDirect);
    EXPECT_EQ(SBServerGetPublicQueryPort(made), target.port());
    // Halting empties the running list without a callback. The record stays marked pending basic,
    // and the next think reports neither a timeout nor idle.
    SBEngineHaltUpdates(&engine);
    EXPECT_EQ(engine.running.count, 0);
    EXPECT_EQ(SBServerGetState(made), SBServerStatePendingBasic);
    SBQueryEngineThink(&engine);
    EXPECT_TRUE(events.empty());

    // Without the service reported up the engine is not made.
    SBQueryEngine unmade{};
    // A mark that a zeroed engine wouldn't have: if it is still -1 afterwards, the init opened no
    // socket. TearDown puts the availability result back.
    unmade.socket = -1;
    GSIACResult = AvailabilityDown;
    SBQueryEngineInit(&unmade, 5, SBQueryText, &QueryEngine::record, this);
    EXPECT_EQ(unmade.socket, -1);
}

}  // namespace quor::matchmaking
