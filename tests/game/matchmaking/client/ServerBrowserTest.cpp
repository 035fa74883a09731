// The server browser on the services' fake clock: internet updates against the stand-in master, LAN searches
// against UDP stand-ins on 127.0.0.0/8, single-server queries and sorting.
#include "game/matchmaking/client/ClientSockets.h"
#include "game/matchmaking/client/ServerBrowser.h"
#include "platform/mac/Sockets.h"
#include "tests/game/matchmaking/client/MasterFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/GoldenMatchmaking.h"
#include "tests/support/PortLock.h"
#include "tests/support/UdpStandIn.h"

#include <memory>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;
using namespace tarvos::test;
using namespace std::string_literals;

// In this order the five ids give the request string
// "\hostname\gametype\mapname\numplayers\maxplayers", which the first list test checks.
const unsigned char kBasicKeys[] = {1, 6, 5, 8, 10};

struct BrowserEvent {
    SBCallbackReason reason;
    SBServer server;
};

// Every send the browser makes is counted and swallowed (nothing leaves) while it lives.
class SwallowedSends {
public:
    // setOutgoingCheck hands back the check it replaces, and the destructor puts that one back.
    // Setting the count to zero here lets each pass of a loop count its own sends.
    SwallowedSends() : mPrevious(psock::setOutgoingCheck(&SwallowedSends::count)) { sends = 0; }
    ~SwallowedSends() { psock::setOutgoingCheck(mPrevious); }
    static inline int sends = 0;

private:
    static bool count(psock::Outgoing kind, std::uint32_t, int, const char*) {
        // Returning false is what stops the send. Other kinds of outgoing call are refused too,
        // but only sends are counted.
        sends += kind == psock::Outgoing::Send;
        return false;
    }
    psock::OutgoingCheck mPrevious;
};

class Browser : public MasterFixture {
protected:
    Browser() { make(5); }
    // The settings are read again so that a broadcast address set by lanBroadcast does not carry
    // over into the next test.
    ~Browser() override {
        ServerBrowserFree(browser);
        rereadMatchmakingSettings();
    }
    // Frees the browser it replaces, so a test can call it again with another limit on running
    // queries, as the auxiliary update test does with 1. A failed assertion here leaves only this
    // helper, not the test that called it.
    void make(int maxRunning) {
        ServerBrowserFree(browser);
        browser = ServerBrowserNewA("tarvos", "tarvos", "tarvos", 0, maxRunning, 0, &Browser::record, this);
        ASSERT_NE(browser, nullptr);
    }
    // The callback is a plain function, so it has to be static; the instance pointer given at
    // creation leads back to the fixture.
    static void record(ServerBrowser, SBCallbackReason reason, SBServer server, void* instance) {
        static_cast<Browser*>(instance)->events.push_back({reason, server});
    }
    void think() { lastResult = ServerBrowserThink(browser); }
    int count(SBCallbackReason reason) const {
        int n = 0;
        for (const BrowserEvent& event : events)
            n += event.reason == reason;
        return n;
    }
    // Asks for the basic keys, lets the browser think until the master has read the request, then
    // sends the crypt header and the enciphered list in one piece. The header is built in its own
    // statement, so it is made before anything is enciphered. An empty plain text would send the
    // header alone.
    void startUpdate(const std::string& plain) {
        ASSERT_EQ(ServerBrowserUpdateA(browser, 1, 0, kBasicKeys, 5, ""), SBResultOk);
        ASSERT_TRUE(takeRequest([this] { think(); }, request));
        const std::string header = master.cryptHeader("", "key");
        ASSERT_TRUE(master.send(header + master.encipher(plain)));
    }
    void lanBroadcast(const std::string& address) {
        MatchmakingSettings settings;
        settings.lanBroadcast = address;
        setMatchmakingSettings(settings);
    }
    // The LAN search's socket port, for senders that answer it.
    int lanPort() const {
        // The system picks this port when the search sends its first probe, so the answer is
        // useful only after a LAN update that really sent one.
        psock::sockaddr_in local{};
        int length = sizeof local;
        psock::getsockname(browser->list.socket, reinterpret_cast<psock::sockaddr*>(&local), &length);
        return psock::ntohs(local.sin_port);
    }
    // One datagram to the LAN socket from each of n senders of their own address in 127.0.1.0 and up.
    void answerFrom(int first, int n) {
        for (int i = first; i < first + n; ++i) {
            const int sender = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
            psock::sockaddr_in at{};
            at.sin_family = psock::AF_INET;
            at.sin_addr.s_addr = psock::htonl(0x7F000100u + std::uint32_t(i));
            psock::bind(sender, reinterpret_cast<psock::sockaddr*>(&at), sizeof at);
            // The same structure now turns from the sender's own address into the destination, the
            // LAN socket on loopback.
            at.sin_addr.s_addr = psock::htonl(psock::INADDR_LOOPBACK);
            at.sin_port = psock::htons(static_cast<std::uint16_t>(lanPort()));
            psock::sendto(sender, "x", 1, 0, reinterpret_cast<psock::sockaddr*>(&at), sizeof at);
            closesocket(sender);
        }
        // A real wait, apart from the fixture's clock, so that the datagrams are in the socket
        // before the next think reads it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    ServerBrowser browser = nullptr;
    std::vector<BrowserEvent> events;
    MasterRequest request;
    SBResult lastResult = SBResultOk;
};

// GSIACResult is global to the process, so it is saved and put back; the other tests need it to
// report the service as up before they can create a browser.
TEST(ServerBrowserNew, NeedsTheServiceReportedUp) {
    const int saved = GSIACResult;
    for (int result : {AvailabilityPending, AvailabilityDown, AvailabilityDownTemporarily}) {
        GSIACResult = result;
        EXPECT_EQ(ServerBrowserNewA("tarvos", "tarvos", "tarvos", 0, 5, 0, nullptr, nullptr), nullptr) << result;
    }
    GSIACResult = saved;
}

TEST_F(Browser, ListWithBasicKeysStartsNoQueryAndBringsNoUpdateComplete) {
    // The record carries a value for both keys of the list: 0xFF announces the inline string
    // "Keyed", and 0x02 is the one-byte player count. With the basic keys already there, the
    // browser has no reason to query the server itself.
    startUpdate(listHead(addressBytes(1, 2, 3, 4), be16(6500), {{0, "hostname"}, {1, "numplayers"}}, {}) + "\x40"s +
                addressBytes(10, 0, 0, 1) + "\xFF"s + text("Keyed") + "\x02" + endMarker());
    EXPECT_EQ(request.fields, "\\hostname\\gametype\\mapname\\numplayers\\maxplayers");
    // With their backslashes the names take 9 + 9 + 8 + 11 + 11 = 48 characters.
    EXPECT_EQ(request.fields.size(), 48u);
    until([this] { think(); }, [this] { return browser->list.state == SBListConnected; });
    EXPECT_EQ(count(SBReasonServerAdded), 1);
    EXPECT_EQ(count(SBReasonUpdateComplete), 0);
    EXPECT_EQ(ServerBrowserPendingQueryCount(browser), 0);
    EXPECT_EQ(ServerBrowserState(browser), SBBrowserConnected);
}

TEST_F(Browser, EmptyListBringsUpdateCompleteAtOnce) {
    // With no server in the list there is no query to wait for, so completion is the only notice.
    startUpdate(listHead(addressBytes(1, 2, 3, 4), be16(6500), {}, {}) + endMarker());
    until([this] { think(); }, [this] { return !events.empty(); });
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].reason, SBReasonUpdateComplete);
}

TEST_F(Browser, FieldListStopsBeforeTheKeyThatWouldPass255Characters) {
    const std::vector<unsigned char> keys(40, 1);
    ASSERT_EQ(ServerBrowserUpdateA(browser, 1, 0, keys.data(), int(keys.size()), ""), SBResultOk);
    ASSERT_TRUE(takeRequest([this] { think(); }, request));
    std::string expected;
    // Each "\hostname" takes 9 characters: 28 of them make 252, and a 29th would make 261. The
    // other 12 of the 40 keys are left out whole, not cut in the middle.
    for (int i = 0; i < 28; ++i)
        expected += "\\hostname";
    EXPECT_EQ(request.fields, expected);
}

TEST_F(Browser, StateIsQueryingWhileTheListStillArrives) {
    UdpStandIn server;
    const std::string port = be16(static_cast<unsigned>(server.port()));
    startUpdate(listHead(addressBytes(1, 2, 3, 4), port, {{0, "hostname"}}, {}) + "\x00"s + addressBytes(127, 0, 0, 1));
    UdpStandIn::Datagram query;
    until([this] { think(); }, [&] { return count(SBReasonServerAdded) == 1; });
    EXPECT_EQ(browser->list.state, SBListTransfer);
    EXPECT_EQ(ServerBrowserState(browser), SBBrowserQuerying);
    ASSERT_TRUE(server.receive(query));
    EXPECT_EQ(query.bytes, tarvos::test::golden::textBasicQuery);
}

TEST_F(Browser, LanProbesGoToEachPortOfTheRangeAtMost501) {
    // Both ends of the range count, so 22000 to 22010 is 11 probes. The wider ranges stop after
    // 501, at port 22500.
    for (auto [last, probes] : {std::pair{22010, 11}, std::pair{22999, 501}, std::pair{65535, 501}}) {
        SwallowedSends swallowed;
        ServerBrowserLANUpdate(browser, 1, 22000, static_cast<std::uint16_t>(last));
        EXPECT_EQ(SwallowedSends::sends, probes) << last;
        EXPECT_EQ(browser->list.state, SBListLanSearch);
    }
    SwallowedSends swallowed;
    // Ports 65530 to 65535 are six. The last is the largest 16-bit value, where a 16-bit counter
    // would go round to 0 instead of passing the end.
    ServerBrowserLANUpdate(browser, 1, 65530, 65535);
    EXPECT_EQ(SwallowedSends::sends, 6) << "the range never runs past 65535";
}

TEST_F(Browser, LanSearchFindsASenderOnceQueriesItFullyAndEndsJustOver2000Ms) {
    UdpStandIn server;
    lanBroadcast("127.0.0.1");
    const auto port = static_cast<std::uint16_t>(server.port());
    ASSERT_EQ(ServerBrowserLANUpdate(browser, 1, port, port), SBResultOk);
    UdpStandIn::Datagram probe;
    ASSERT_TRUE(server.receive(probe));
    EXPECT_EQ(probe.bytes, "\\echo\\test\\challenge\\00000000");
    ASSERT_TRUE(server.reply("\\echo\\test", probe));
    // A second answer from the same address and port must add no server, no notice and no second
    // query.
    ASSERT_TRUE(server.reply("\\echo\\test", probe));
    until([this] { think(); }, [this] { return count(SBReasonServerAdded) > 0; });
    // Gives the repeated answer time to arrive, so that the next think really has it to ignore.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    think();
    EXPECT_EQ(ServerBrowserCount(browser), 1);
    EXPECT_EQ(count(SBReasonServerAdded), 1);
    EXPECT_EQ(ServerBrowserGetServer(browser, 0)->flags, SBServerFlagDirect | SBServerFlagOwnPort);
    UdpStandIn::Datagram query;
    ASSERT_TRUE(server.receive(query));
    EXPECT_EQ(query.bytes, tarvos::test::golden::textFullQuery);
    EXPECT_TRUE(server.quiet());
    // The clock has not moved since the search began, so this lands exactly on the limit, where
    // the search still runs. One more millisecond ends it.
    clock.advance(kSBLanSearchTime);
    think();
    EXPECT_EQ(browser->list.state, SBListLanSearch);
    clock.advance(1);
    think();
    EXPECT_EQ(browser->list.state, SBListDisconnected);
}

TEST_F(Browser, LanReadsAtMost64DatagramsAThinkAndKeeps1024Answers) {
    UdpStandIn sink;  // takes the probe, which gives the search's socket its port
    lanBroadcast("127.0.0.1");
    ServerBrowserLANUpdate(browser, 1, static_cast<std::uint16_t>(sink.port()), static_cast<std::uint16_t>(sink.port()));
    answerFrom(0, 100);
    // Thinking on the list alone reads answers without running the query engine. Of the 100
    // waiting datagrams the first think takes 64 and the second the other 36.
    SBListThink(&browser->list);
    EXPECT_EQ(ServerBrowserCount(browser), 64);
    SBListThink(&browser->list);
    EXPECT_EQ(ServerBrowserCount(browser), 100);
    DebugCapture capture;
    // Ten more batches bring the senders to 1100. Two thinks can read 128 datagrams, enough to
    // empty each batch of 100 before the next one comes.
    for (int batch = 100; batch < 1100; batch += 100) {
        answerFrom(batch, 100);
        SBListThink(&browser->list);
        SBListThink(&browser->list);
    }
    EXPECT_EQ(ServerBrowserCount(browser), kSBMaxLanAnswers);
    // The answers past the cap are dropped with one error between them, not one each.
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(Browser, LanOverLoopbackBroadcastFindsAHost) {
    const std::optional<int> port = PortLock::freeRun(1);
    ASSERT_TRUE(port);
    const int host = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    psock::sockaddr_in at{};
    at.sin_family = psock::AF_INET;
    at.sin_port = psock::htons(static_cast<std::uint16_t>(*port));
    // The address is left at zero, so the socket is bound to every local interface and can take a
    // datagram sent to the broadcast address.
    ASSERT_EQ(psock::bind(host, reinterpret_cast<psock::sockaddr*>(&at), sizeof at), 0);
    lanBroadcast("127.255.255.255");
    ServerBrowserLANUpdate(browser, 1, static_cast<std::uint16_t>(*port), static_cast<std::uint16_t>(*port));
    // Polls for up to two real seconds and leaves the sender's address in from, which is where the
    // reply goes.
    auto receive = [host](std::string& bytes, psock::sockaddr_in& from) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char buffer[256];
        int length = sizeof from;
        while (std::chrono::steady_clock::now() < end) {
            const int got = psock::recvfrom(host, buffer, sizeof buffer, 0, reinterpret_cast<psock::sockaddr*>(&from), &length);
            if (got > 0)
                return bytes.assign(buffer, std::size_t(got)), true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    // Must come before the first receive: on a blocking socket recvfrom would wait inside the call
    // and the deadline would never be looked at.
    SetSockBlocking(host, 0);
    std::string bytes;
    psock::sockaddr_in from{};
    ASSERT_TRUE(receive(bytes, from));
    EXPECT_EQ(bytes, "\\echo\\test\\challenge\\00000000");
    // The content does not matter to the search; any datagram lists its sender, which is then sent
    // the full query.
    psock::sendto(host, "hi", 2, 0, reinterpret_cast<psock::sockaddr*>(&from), sizeof from);
    until([this] { think(); }, [this] { return ServerBrowserCount(browser) == 1; });
    ASSERT_EQ(ServerBrowserCount(browser), 1);
    ASSERT_TRUE(receive(bytes, from));
    EXPECT_EQ(bytes, tarvos::test::golden::textFullQuery);
    closesocket(host);
}

TEST_F(Browser, AuxUpdateQueriesAtOnceOrAheadOfTheQueueAndAddsAnUnlistedServer) {
    // With room for one running query, the first server takes it and later ones have to wait,
    // which makes the order of the queue visible.
    make(1);
    UdpStandIn first, second, third;
    auto portOf = [](const UdpStandIn& s) { return static_cast<std::uint16_t>(s.port()); };
    ASSERT_EQ(ServerBrowserAuxUpdateIPA(browser, "127.0.0.1", portOf(first), 0, 1, 0), SBResultOk);
    EXPECT_EQ(count(SBReasonServerAdded), 1);
    EXPECT_EQ(ServerBrowserPendingQueryCount(browser), 1) << "one query, not the added notice's too";
    UdpStandIn::Datagram query;
    ASSERT_TRUE(first.receive(query));
    SBServer queued = SBAllocServer(nullptr, psock::htonl(psock::INADDR_LOOPBACK), psock::htons(portOf(second)));
    // The browser may still query here, so the notice of this added server puts it in the waiting
    // queue.
    SBServerListAppendServer(&browser->list, queued);
    // While this is set, an added server is listed but not queued. That gives a server known to
    // the list that the auxiliary update has yet to queue.
    browser->doNotQuery = 1;
    SBServer listed = SBAllocServer(nullptr, psock::htonl(psock::INADDR_LOOPBACK), psock::htons(portOf(third)));
    SBServerListAppendServer(&browser->list, listed);
    browser->doNotQuery = 0;
    ASSERT_EQ(ServerBrowserAuxUpdateIPA(browser, "127.0.0.1", portOf(third), 0, 1, 1), SBResultOk);
    EXPECT_EQ(ServerBrowserCount(browser), 3);
    // The update found the listed server by its address, so the count stays at 3, and put it
    // before the one already waiting.
    EXPECT_EQ(browser->engine.waiting.head, listed);
    EXPECT_EQ(SBServerGetNext(listed), queued);
}

TEST_F(Browser, SortsByEachModeAndDirection) {
    struct Server {
        const char* hostname;
        const char* score;
        std::uint32_t ping;
    };
    // The scores reach both ends of the 32-bit range, where comparing by subtraction would
    // overflow, and include one text that is not a number.
    const Server servers[] = {{"beta", "2147483647", 30}, {"Alpha", "-2147483648", 10}, {"charlie", "-1", 20},
        {"Delta", "nan", 40}};
    for (int i = 0; i < 4; ++i) {
        SBServer server = SBAllocServer(nullptr, std::uint32_t(i + 1), 1);
        SBServerAddKeyValue(server, "hostname", servers[i].hostname);
        SBServerAddKeyValue(server, "score", servers[i].score);
        server->queryTime = servers[i].ping;
        // Keeps the added servers from being queried, since their addresses are only the numbers 1
        // to 4.
        browser->doNotQuery = 1;
        SBServerListAppendServer(&browser->list, server);
    }
    auto order = [this](int ascending, const char* key, int mode) {
        ServerBrowserSortA(browser, ascending, key, mode);
        std::string names;
        for (int i = 0; i < ServerBrowserCount(browser); ++i)
            names += std::string(names.empty() ? "" : " ") + SBServerGetStringValueA(ServerBrowserGetServer(browser, i), "hostname", "");
        return names;
    };
    EXPECT_EQ(order(1, "ping", SBCompareInt), "Alpha charlie beta Delta");
    EXPECT_EQ(order(0, "ping", SBCompareInt), "Delta beta charlie Alpha");
    // "nan" falls between -1 and 2147483647, the place a zero would take, in the integer and the
    // float mode alike.
    EXPECT_EQ(order(1, "score", SBCompareInt), "Alpha charlie Delta beta");
    EXPECT_EQ(order(1, "score", SBCompareFloat), "Alpha charlie Delta beta");
    // Comparison by character code puts capitals before small letters, so "Delta" comes before
    // "beta"; without case it moves to the end.
    EXPECT_EQ(order(1, "hostname", SBCompareText), "Alpha Delta beta charlie");
    EXPECT_EQ(order(1, "hostname", SBCompareTextNoCase), "Alpha beta charlie Delta");
    EXPECT_EQ(order(0, "hostname", SBCompareTextNoCase), "Delta charlie beta Alpha");
}

}  // namespace

}  // namespace quor::matchmaking
