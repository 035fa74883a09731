// The join services on the stand-ins: the internet service's requests that wait for a connected browser, the
// LAN service's search over hosted games' query ports, deliveries, and no browser after a "down" check.
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/ServerDataRecord.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "game/matchmaking/client/MatchmakingJoin.h"
#include "game/matchmaking/client/MatchnetJoin.h"
#include "game/matchmaking/client/MatchnetLanJoin.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/game/matchmaking/client/MasterFixture.h"
#include "tests/support/GoldenMatchmaking.h"
#include "tests/support/PortLock.h"
#include "tests/support/QrHost.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/UdpStandIn.h"
#include "platform/mac/Sockets.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quor::matchmaking::matchnet {

namespace {

namespace psock = PSL::sockets;
using tarvos::test::UdpStandIn;

using Found = tarvos::test::FakeServerListListener::Found;

class JoinService : public MasterFixture {
protected:
    ~JoinService() override { rereadMatchmakingSettings(); }
    // Listed without being queried.
    static void appendServer(ServerBrowser browser, int port) {
        SBServer server = SBAllocServer(nullptr, psock::htonl(psock::INADDR_LOOPBACK),
            psock::htons(static_cast<std::uint16_t>(port)));
        browser->doNotQuery = 1;
        SBServerListAppendServer(&browser->list, server);
        browser->doNotQuery = 0;
    }
    // An empty list from the stand-in master, which leaves the browser connected.
    void connect(ServerBrowser browser) {
        static constexpr unsigned char kKeys[] = {1, 6, 5, 8, 10};
        ASSERT_EQ(ServerBrowserUpdateA(browser, 1, 0, kKeys, 5, ""), SBResultOk);
        tarvos::test::MasterRequest request;
        ASSERT_TRUE(takeRequest([&] { ServerBrowserThink(browser); }, request));
        namespace t = tarvos::test;
        const std::string list =
            t::listHead(t::addressBytes(1, 2, 3, 4), t::be16(6500), {{0, "hostname"}}, {}) + t::endMarker();
        const std::string header = master.cryptHeader("", "key");  // keys the cipher: before encipher
        ASSERT_TRUE(master.send(header + master.encipher(list)));
        ASSERT_TRUE(until([&] { ServerBrowserThink(browser); },
            [&] { return ServerBrowserState(browser) == SBBrowserConnected; }));
    }

    // The stand-in master's key: the services read it each time they make a browser.
    tarvos::test::ScopedEnv key{"TARVOS_MATCHNET_KEY", std::string("tarvos")};
    tarvos::test::FakeServerListListener listener;
    std::vector<Found>& reports = listener.reports;
    std::vector<unsigned>& states = listener.states;
    MatchmakingJoin join{&listener, 5, "tarvosnet", "tarvosnetmac"};
};

TEST_F(JoinService, AnEmptyFilterWhileConnectedQueriesEveryListedServer) {
    MatchnetJoin net("matchnet", &join);
    ServerBrowser browser = net.getBrowser();
    ASSERT_NE(browser, nullptr);
    UdpStandIn servers[3];
    for (UdpStandIn& s : servers)
        appendServer(browser, s.port());
    browser->list.state = SBListConnected;
    // The lobby filed the second itself: it is numbered when reported, and handed on as not new.
    ServerDataRecord* own =
        join.createRecord("matchnet", 0, "127.0.0.1", static_cast<unsigned>(servers[1].port()), nullptr);
    own->addData(KeyTypeServer, "hostname", "old");
    ASSERT_EQ(net.serverListInfoUpdate("", QueryTypeFull), 0);
    EXPECT_EQ(own->getStringData(KeyTypeServer, "ping"), "-");
    for (int i = 0; i < 3; ++i) {
        UdpStandIn::Datagram query;
        ASSERT_TRUE(servers[i].receive(query)) << i;
        EXPECT_EQ(query.bytes, tarvos::test::golden::textFullQuery);
        servers[i].reply("\\hostname\\S" + std::to_string(i) + "\\numplayers\\0\\final\\\\queryid\\2.1", query);
    }
    ASSERT_TRUE(until([&] { net.update(); }, [&] { return reports.size() == 3; }));
    for (const Found& f : reports) {
        const int i = f.record->getQueryPort() == static_cast<unsigned>(servers[0].port())   ? 0
                      : f.record->getQueryPort() == static_cast<unsigned>(servers[1].port()) ? 1
                                                                                             : 2;
        EXPECT_EQ(f.record->getStringData(KeyTypeServer, "hostname"), "S" + std::to_string(i));
        EXPECT_EQ(f.created, i != 1);
        EXPECT_NE(static_cast<ServerDataRecord*>(f.record)->getIndex(), 0u);
    }
    EXPECT_EQ(reports.back().progress, 100u);
}

TEST_F(JoinService, AWaitingFilteredRequestRefusesAuxiliaryOnesIgnoresReportsAndIsRetriedEachFrame) {
    MatchnetJoin net("matchnet", &join);
    ServerBrowser browser = net.getBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(ServerBrowserState(browser), SBBrowserDisconnected);
    net.serverListInfoUpdate("numplayers>0", QueryTypeInfo);
    EXPECT_TRUE(net.isUpdating());
    UdpStandIn server;
    EXPECT_NE(net.serverListAuxUpdate("127.0.0.1", static_cast<unsigned>(server.port()), QueryTypeFull), 0);
    EXPECT_TRUE(server.quiet());
    SBServer reported = SBAllocServer(nullptr, psock::htonl(psock::INADDR_LOOPBACK), psock::htons(1234));
    MatchnetJoin::matchnetListCallback(browser, SBReasonServerUpdated, reported, &net);
    MatchnetJoin::matchnetListCallback(browser, SBReasonUpdateComplete, SBNullServer, &net);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(net.isUpdating());
    SBServerFree(&reported);

    net.update();
    net.update();
    EXPECT_FALSE(master.accept(50)) << "still waiting for a connected browser";
    EXPECT_TRUE(net.isUpdating());
    connect(browser);
    net.update();
    tarvos::test::MasterRequest request;
    ASSERT_TRUE(takeRequest([&] { net.update(); }, request));
    EXPECT_EQ(request.filter, "numplayers>0");
    // Started: no longer waiting, so an auxiliary request goes out.
    EXPECT_EQ(net.serverListAuxUpdate("127.0.0.1", static_cast<unsigned>(server.port()), QueryTypeFull), 0);
    UdpStandIn::Datagram query;
    EXPECT_TRUE(server.receive(query));
    net.stopUpdate();
    EXPECT_FALSE(net.isUpdating());
}

TEST_F(JoinService, ACheckReportingDownLeavesTheServicesWithoutABrowser) {
    UdpStandIn availability;
    std::snprintf(GSIACHostname, sizeof GSIACHostname, "%s", availability.hostAndPort().c_str());
    std::atomic<int> answered{0};
    std::thread responder([&] {
        for (int i = 0; i < 2; ++i) {
            UdpStandIn::Datagram query;
            if (availability.receive(query, 3000) &&
                availability.reply(tarvos::test::golden::availabilityReply(1), query))
                ++answered;
        }
    });
    {
        // The check waits in real time here, so that the stand-in's thread answers within it.
        IMatchmakingClock* fake = setMatchmakingClock(nullptr);
        MatchnetJoin net("matchnet", &join);
        MatchnetLanJoin lan("lan", &join);
        setMatchmakingClock(fake);
        responder.join();
        EXPECT_EQ(answered.load(), 2);
        EXPECT_EQ(net.getBrowser(), nullptr);
        EXPECT_EQ(lan.getBrowser(), nullptr);
        EXPECT_NE(net.serverListFullUpdate(), 0);
        EXPECT_NE(lan.serverListFullUpdate(), 0);
        EXPECT_FALSE(net.isUpdating());
        EXPECT_FALSE(lan.isUpdating());
        EXPECT_FALSE(net.getAllServers(true));
        EXPECT_FALSE(net.sortServers(true, "ping", CompareInteger));
        net.update();
        lan.update();
        EXPECT_TRUE(reports.empty());
    }
    GSIACHostname[0] = '\0';
}

class LanSearch : public JoinService {
protected:
    LanSearch() {
        MatchmakingSettings settings;
        settings.lanBroadcast = "127.0.0.1";
        setMatchmakingSettings(settings);
    }
    std::optional<tarvos::test::PortLock> lanPorts = tarvos::test::PortLock::lanRange();
};

TEST_F(LanSearch, OnlyTheGamesOwnServersAreListedAndASortDeliversThemAgainInPingOrder) {
    ASSERT_TRUE(lanPorts.has_value());
    // A server another test started would answer the same broadcast.
    if (tarvos::test::PortLock::heldElsewhere(tarvos::test::PortLock::kLanFirst))
        GTEST_SKIP() << "another program holds the first LAN port";
    std::vector<std::unique_ptr<tarvos::test::QrHost>> hosts;
    for (const char* basic : {"\\hostname\\A\\gamename\\tarvosnet\\numplayers\\0", "\\hostname\\B\\numplayers\\0",
             "\\hostname\\C\\gamename\\tarvosnet\\numplayers\\0", "\\hostname\\X\\gamename\\othergame"}) {
        hosts.push_back(std::make_unique<tarvos::test::QrHost>(22000, basic));
        ASSERT_TRUE(hosts.back()->open());
    }
    MatchnetLanJoin lan("lan", &join);
    ASSERT_EQ(lan.serverListFullUpdate(), 0);
    auto pollAll = [&] {
        for (auto& h : hosts)
            h->poll();
    };
    // Every host answers the probe; the browser then queries each.
    ASSERT_TRUE(until(
        [&] {
            pollAll();
            lan.update();
        },
        [&] { return ServerBrowserCount(lan.getBrowser()) == 4; }));
    // Known to the hosts (its socket has its port once it queried), the browser's queries are answered at once, so each ping is the time its host waited.
    psock::sockaddr_in engine{};
    int engineLength = sizeof engine;
    ASSERT_EQ(psock::getsockname(lan.getBrowser()->engine.socket, reinterpret_cast<psock::sockaddr*>(&engine), &engineLength), 0);
    for (auto& h : hosts)
        h->know(psock::ntohs(engine.sin_port));
    // Answered one at a time, 10 ms apart on the clock: C, then A, then B, then the other game's.
    for (int which : {2, 0, 1, 3}) {
        clock.advance(10);
        const std::size_t before = reports.size();
        ASSERT_TRUE(until(
            [&] {
                hosts[which]->poll();
                lan.update();
            },
            [&] {
                return which == 3 ? ServerBrowserPendingQueryCount(lan.getBrowser()) == 0 : reports.size() > before;
            }))
            << which;
    }
    ASSERT_EQ(reports.size(), 3u);
    for (const Found& f : reports) {
        EXPECT_TRUE(f.created);
        EXPECT_NE(f.record->getStringData(KeyTypeServer, "hostname"), "X");
    }
    // The other game's query is still out when the first three come: a quarter of four each.
    EXPECT_EQ(reports[0].progress, 25u);
    EXPECT_EQ(reports[2].progress, 75u);
    clock.advance(kSBLanSearchTime + 10);
    ASSERT_TRUE(until([&] { lan.update(); }, [&] { return !states.empty(); }));
    EXPECT_EQ(states, std::vector<unsigned>{1});
    EXPECT_FALSE(lan.isUpdating());

    reports.clear();
    EXPECT_FALSE(lan.sortServers(true, "ping", CompareInteger));
    std::vector<std::string> order;
    for (const Found& f : reports) {
        EXPECT_EQ(f.progress, 100u);
        order.push_back(f.record->getStringData(KeyTypeServer, "hostname"));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"C", "A", "B"}));
}

}  // namespace

}  // namespace quor::matchmaking::matchnet
