// The availability check against a stand-in on 127.0.0.1, on the services' fake clock.
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/client/AvailabilityCheck.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/GoldenMatchmaking.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/UdpStandIn.h"
#include "platform/mac/Sockets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace quor::matchmaking {

namespace {

using tarvos::test::UdpStandIn;

class AvailabilityCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service.open());
        setMatchmakingSettings(MatchmakingSettings{});
        aimAt(service.hostAndPort());
    }
    void TearDown() override {
        GSIACHostname[0] = '\0';
        rereadMatchmakingSettings();
    }
    // Zeroes the whole buffer first, so a shorter host leaves no tail of the previous one and the
    // copy, which brings no terminator, still ends in a zero. The host must be shorter than
    // GSIACHostname.
    static void aimAt(const std::string& host) {
        std::memset(GSIACHostname, 0, sizeof GSIACHostname);
        std::memcpy(GSIACHostname, host.data(), host.size());
    }
    // Thinks (the clock standing) until the check ends or two seconds have passed.
    static int thinkUntilDone() {
        // Real time bounds the wait: the fake clock stands still, so the check's own resend and
        // timeout can't end it. 0 means unfinished and is also what comes back after the two
        // seconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        int result = 0;
        while ((result = GSIAvailableCheckThink()) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return result;
    }
    // Swaps the golden reply's first three bytes for head and keeps the rest, so a test can spoil
    // the header alone.
    static std::string reply(std::uint32_t status, const char* head = "\xFE\xFD\x09") {
        return head + tarvos::test::golden::availabilityReply(status).substr(3);
    }

    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock;
    UdpStandIn service;
};

}  // namespace

TEST_F(AvailabilityCheck, SendsTheGameNameCutTo58Characters) {
    GSIStartAvailableCheckA("tarvosnet");
    UdpStandIn::Datagram query;
    ASSERT_TRUE(service.receive(query));
    EXPECT_EQ(query.bytes, tarvos::test::golden::availabilityQuery("tarvosnet"));
    EXPECT_EQ(query.bytes.size(), 15u);

    const std::string longName(70, 'n');
    GSIStartAvailableCheckA(longName.c_str());
    ASSERT_TRUE(service.receive(query));
    // 5 bytes before the name, 58 of the name and a closing zero make 64; for tarvosnet it is 5 +
    // 9 + 1 = 15.
    EXPECT_EQ(query.bytes.size(), 64u);
    EXPECT_EQ(query.bytes.substr(5), std::string(58, 'n') + '\0');
    EXPECT_EQ(std::string(GSIACGamename), std::string(58, 'n'));
}

TEST_F(AvailabilityCheck, TheReplysStatusBitsGiveTheResult) {
    struct Case {
        std::uint32_t status;
        int result;
    };
    // Bit 0 wins over bit 1: status 3 has both and is down, not temporarily down. 0x100 sets
    // neither and counts as up.
    for (const Case& c : {Case{3, AvailabilityDown}, Case{1, AvailabilityDown}, Case{2, AvailabilityDownTemporarily},
             Case{0, AvailabilityUp}, Case{0x100, AvailabilityUp}}) {
        GSIStartAvailableCheckA("tarvosnet");
        UdpStandIn::Datagram query;
        ASSERT_TRUE(service.receive(query));
        ASSERT_TRUE(service.reply(reply(c.status), query));
        EXPECT_EQ(thinkUntilDone(), c.result) << "status " << c.status;
        EXPECT_EQ(GSIACResult, c.result);
        EXPECT_EQ(GSIAvailableCheckThink(), c.result) << "a finished check keeps its result";
    }
}

TEST_F(AvailabilityCheck, IgnoresRepliesFromElsewhereShortOrOfAnotherKind) {
    GSIStartAvailableCheckA("tarvosnet");
    UdpStandIn::Datagram query;
    ASSERT_TRUE(service.receive(query));
    UdpStandIn otherPort;
    // Each would say "down"; only the last, from the service, counts.
    ASSERT_TRUE(otherPort.reply(reply(1), query));
    ASSERT_TRUE(service.reply(reply(1).substr(0, 6), query));
    ASSERT_TRUE(service.reply(reply(1, "\xFE\xFD\x08"), query));
    ASSERT_TRUE(service.reply(reply(1, "\xFF\xFD\x09"), query));
    ASSERT_TRUE(service.reply(reply(2), query));
    EXPECT_EQ(thinkUntilDone(), AvailabilityDownTemporarily);
}

// Counted from the start: at 2000 nothing happens, at 2001 the query is resent and the wait begins
// again, at 4001 the check is still pending, at 4002 it is up. A service that never answers thus
// counts as up.
TEST_F(AvailabilityCheck, SilenceResendsJustAfter2000MsAndEndsUp2000MsLater) {
    GSIStartAvailableCheckA("tarvosnet");
    UdpStandIn::Datagram query;
    ASSERT_TRUE(service.receive(query));
    clock.advance(2000);
    EXPECT_EQ(GSIAvailableCheckThink(), AvailabilityPending);
    EXPECT_TRUE(service.quiet()) << "not yet more than 2000 ms";
    clock.advance(1);
    EXPECT_EQ(GSIAvailableCheckThink(), AvailabilityPending);
    UdpStandIn::Datagram again;
    ASSERT_TRUE(service.receive(again)) << "the resend";
    EXPECT_EQ(again.bytes, query.bytes);
    clock.advance(2000);
    EXPECT_EQ(GSIAvailableCheckThink(), AvailabilityPending);
    clock.advance(1);
    EXPECT_EQ(GSIAvailableCheckThink(), AvailabilityUp);
    EXPECT_TRUE(service.quiet()) << "no third query";
}

TEST_F(AvailabilityCheck, WithoutAHostItIsUpAtOnceAndSendsNothing) {
    aimAt("");
    GSIStartAvailableCheckA("tarvosnet");
    EXPECT_EQ(GSIAvailableCheckThink(), AvailabilityUp);
    EXPECT_TRUE(service.quiet());
    // The settings' pattern, with the game name in it, when there is no override; the name through the resolver.
    tarvos::test::FakeHostResolver resolver;
    // The fake resolver holds the address in network order under the name without its port, which
    // the check must split off before asking.
    resolver.names["tarvosnet.available.test"] = PSL::sockets::htonl(PSL::sockets::INADDR_LOOPBACK);
    MatchmakingSettings settings;
    settings.availabilityHost = "%s.available.test:" + std::to_string(service.port());
    setMatchmakingSettings(settings);
    GSIStartAvailableCheckA("tarvosnet");
    UdpStandIn::Datagram query;
    EXPECT_TRUE(service.receive(query));
    EXPECT_EQ(resolver.asked, std::vector<std::string>{"tarvosnet.available.test"});
}

}  // namespace quor::matchmaking
