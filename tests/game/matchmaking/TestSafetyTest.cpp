// What keeps the matchmaking tests on this machine: the loopback guard, the one resolver, and settings that
// name no service host; and the service key's setting, which is refused without being shown.
#include "game/matchmaking/HostResolver.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/PortLock.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;

// Address and port are both in network byte order, as the socket calls expect: inet_addr already
// returns it so, and the port goes through htons.
psock::sockaddr_in addressOf(const char* dotted, int port) {
    psock::sockaddr_in in{};
    in.sin_family = psock::AF_INET;
    in.sin_addr.s_addr = psock::inet_addr(dotted);
    in.sin_port = psock::htons(static_cast<std::uint16_t>(port));
    return in;
}

// Returns 1, the bytes sent, or SOCKET_ERROR when the send is refused.
int sendOne(psock::SOCKET s, const char* dotted, int port) {
    const psock::sockaddr_in to = addressOf(dotted, port);
    return psock::sendto(s, "x", 1, 0, reinterpret_cast<const psock::sockaddr*>(&to), sizeof to);
}

}  // namespace

TEST(LoopbackGuard, RefusesEverythingOutsideTheLoopbackNet) {
    // Connected before the guard (a UDP connect sends nothing): its sends are refused all the same. A machine
    // without a route there cannot connect it at all.
    const psock::SOCKET connected = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    const psock::sockaddr_in outside = addressOf("203.0.113.5", 7);
    const bool routed =
        psock::connect(connected, reinterpret_cast<const psock::sockaddr*>(&outside), sizeof outside) == 0;
    tarvos::test::LoopbackGuard guard;
    if (routed) {
        // send() names no destination, so the refusal, which does, shows that the guard looks at
        // the address the socket is connected to.
        EXPECT_EQ(psock::send(connected, "x", 1, 0), psock::SOCKET_ERROR);
        // Taking the refusals empties the list, so the longer check below starts from nothing
        // whether or not this block ran.
        EXPECT_EQ(guard.takeRefusals(), std::vector<std::string>{"send 203.0.113.5:7"});
    }
    closesocket(connected);
    const psock::SOCKET udp = psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP);
    const psock::SOCKET tcp = psock::socket(psock::AF_INET, psock::SOCK_STREAM, psock::IPPROTO_TCP);
    ASSERT_NE(udp, psock::INVALID_SOCKET);
    const int on = 1;
    // Without this option the system itself turns down a send to a broadcast address; with it set,
    // the refusal can be put down to the guard.
    psock::setsockopt(udp, psock::SOL_SOCKET, psock::SO_BROADCAST, reinterpret_cast<const char*>(&on), sizeof on);

    EXPECT_EQ(sendOne(udp, "192.0.2.1", 9), psock::SOCKET_ERROR);
    EXPECT_EQ(sendOne(udp, "255.255.255.255", 22000), psock::SOCKET_ERROR) << "the default LAN broadcast";
    const psock::sockaddr_in far = addressOf("10.0.0.1", 80);
    EXPECT_EQ(psock::connect(tcp, reinterpret_cast<const psock::sockaddr*>(&far), sizeof far), psock::SOCKET_ERROR);
    // The entry holds a pointer to mutable bytes, hence the cast of the literal. The batch call is
    // another way out of the socket and has to be covered as well.
    psock::DatagramEntry batch{const_cast<char*>("x"), 1, addressOf("198.51.100.7", 9), {0}};
    EXPECT_EQ(psock::sendBatchFrom(udp, &batch, 1), psock::SOCKET_ERROR);
    EXPECT_EQ(psock::gethostbyname("master.example"), nullptr);
    // One entry for each call above, in the order made, with its kind and target. A call that
    // failed for another reason would be missing here.
    EXPECT_EQ(guard.takeRefusals(), (std::vector<std::string>{"send 192.0.2.1:9", "send 255.255.255.255:22000",
                                        "connect 10.0.0.1:80", "send 198.51.100.7:9", "lookup master.example"}));

    // The loopback net itself, the tests' broadcast and dotted names pass.
    EXPECT_EQ(sendOne(udp, "127.0.0.1", 9), 1);
    EXPECT_EQ(sendOne(udp, "127.255.255.255", 9), 1);
    EXPECT_NE(psock::gethostbyname("127.0.0.1"), nullptr);
    EXPECT_TRUE(guard.takeRefusals().empty());
    closesocket(udp);
    closesocket(tcp);
}

TEST(LoopbackGuard, NamesReachOnlyTheInjectedResolver) {
    tarvos::test::LoopbackGuard guard;
    std::uint32_t address = 0;
    // No fake is installed yet, so the name goes to the system's lookup, and the refusal recorded
    // below proves it got that far.
    EXPECT_FALSE(resolveServiceHost("master.example", address)) << "the system's resolver is refused under the guard";
    EXPECT_EQ(guard.takeRefusals(), std::vector<std::string>{"lookup master.example"});

    // From its construction on, this fake answers in place of the system.
    tarvos::test::FakeHostResolver resolver;
    resolver.names["master.example"] = psock::inet_addr("127.0.0.9");
    ASSERT_TRUE(resolveServiceHost("master.example", address));
    EXPECT_EQ(address, psock::inet_addr("127.0.0.9"));
    ASSERT_TRUE(resolveServiceHost("127.0.0.3", address));
    EXPECT_EQ(address, psock::inet_addr("127.0.0.3"));
    EXPECT_FALSE(resolveServiceHost("", address));
    // Three hosts were resolved with the fake in place, yet it saw only the one real name.
    EXPECT_EQ(resolver.asked, std::vector<std::string>{"master.example"}) << "dotted and empty hosts ask nobody";
}

TEST(MatchmakingSettings, DefaultsNameNoServiceHostAndHostsMayCarryAPort) {
    // The four variables are unset first, so that the defaults are seen whatever the environment
    // of the machine holds.
    tarvos::test::ScopedEnv availability("TARVOS_MATCHNET_AVAILABILITY", std::nullopt);
    tarvos::test::ScopedEnv master("TARVOS_MATCHNET_MASTER", std::nullopt);
    tarvos::test::ScopedEnv heartbeat("TARVOS_MATCHNET_HEARTBEAT", std::nullopt);
    tarvos::test::ScopedEnv broadcast("TARVOS_LAN_BROADCAST", std::nullopt);
    // Settings are kept once read, so a change of a variable shows only after this call.
    rereadMatchmakingSettings();
    EXPECT_EQ(matchmakingSettings().availabilityHost, "");
    EXPECT_EQ(matchmakingSettings().masterHost, "");
    EXPECT_EQ(matchmakingSettings().heartbeatHost, "");
    EXPECT_EQ(matchmakingSettings().lanBroadcast, "255.255.255.255");

    master.set("%s.%d.master.test:28911");
    broadcast.set("127.255.255.255");
    rereadMatchmakingSettings();
    // "%s" becomes the name and "%d" the number. The port is left in the text for parseServiceHost
    // to split off.
    EXPECT_EQ(expandHostPattern(matchmakingSettings().masterHost, "tarvosnet", 3), "tarvosnet.3.master.test:28911");
    EXPECT_EQ(matchmakingSettings().lanBroadcast, "127.255.255.255");

    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    // 27900 is the port used when the text has none. A colon must be followed by a whole number
    // from 1 to 65535: 0, 65536, "12a" and nothing at all are each refused.
    for (const Case& c : {Case{"127.0.0.1", true, "127.0.0.1", 27900}, Case{"127.0.0.1:1234", true, "127.0.0.1", 1234},
             Case{"", true, "", 27900}, Case{"host:0", false, "", 0}, Case{"host:65536", false, "", 0},
             Case{"host:12a", false, "", 0}, Case{"host:", false, "", 0}}) {
        ServiceHost host;
        EXPECT_EQ(parseServiceHost(c.text, 27900, host), c.ok) << c.text;
        // For a refused text only the return value is checked; what is left in the host is not
        // relied on.
        if (c.ok) {
            EXPECT_EQ(host.host, c.host) << c.text;
            EXPECT_EQ(host.port, c.port) << c.text;
        }
    }
    rereadMatchmakingSettings();
}

TEST(MatchmakingSettings, AKeyOtherThanSixPrintableCharactersIsRefusedUnshown) {
    // One more than the key's length, for the terminator.
    char projectKey[kMatchmakingKeyLength + 1];
    {
        // An unset variable is no mistake: the default key is used and no error is logged. That
        // default is what the refused values below must fall back to.
        tarvos::test::ScopedEnv unset("TARVOS_MATCHNET_KEY", std::nullopt);
        tarvos::test::DebugCapture capture;
        readMatchmakingKey(projectKey);
        EXPECT_TRUE(capture.errors().empty());
        EXPECT_EQ(std::string(projectKey).size(), 6u);
    }
    // Too short, too long, and six characters of which one is a tab: the length and every
    // character are checked.
    for (const char* refused : {"abc", "abcdefg", "ab\tcde", ""}) {
        tarvos::test::ScopedEnv key("TARVOS_MATCHNET_KEY", std::string(refused));
        tarvos::test::DebugCapture capture;
        char read[kMatchmakingKeyLength + 1];
        readMatchmakingKey(read);
        EXPECT_STREQ(read, projectKey) << "the default for \"" << refused << '"';
        // Exactly one message, which names the variable so that the mistake can be found.
        ASSERT_EQ(capture.errors().size(), 1u) << refused;
        EXPECT_NE(capture.errors()[0].find("TARVOS_MATCHNET_KEY"), std::string::npos);
        // An empty text is found at position 0 of any message, so the search means something only
        // for the others.
        if (*refused)
            EXPECT_EQ(capture.errors()[0].find(refused), std::string::npos) << "the value is never shown";
    }
    // Six characters with a space and punctuation among them: printable takes in more than letters
    // and digits.
    tarvos::test::ScopedEnv key("TARVOS_MATCHNET_KEY", std::string("Zz9 ~!"));
    char read[kMatchmakingKeyLength + 1];
    readMatchmakingKey(read);
    EXPECT_STREQ(read, "Zz9 ~!");
}

TEST(PortLock, TheLanRangeIsOneHoldersAtATimeAndFreeRunsAreBindable) {
    std::optional<tarvos::test::PortLock> held = tarvos::test::PortLock::lanRange();
    ASSERT_TRUE(held.has_value());
    // The first holder is in this same process, so the lock keeps out a second one here too and
    // not only other processes. The 50 bounds the wait.
    EXPECT_FALSE(tarvos::test::PortLock::lanRange(50).has_value()) << "a second holder waits, and gives up";
    // Destroying the lock is what frees the range.
    held.reset();
    // This lock is a temporary and is given up again at the end of the statement.
    EXPECT_TRUE(tarvos::test::PortLock::lanRange(50).has_value()) << "free again";

    const std::optional<int> first = tarvos::test::PortLock::freeRun(11);
    ASSERT_TRUE(first.has_value());
    // Free runs lie above the LAN range, so a test using one cannot collide with the holder of
    // that range.
    EXPECT_TRUE(*first > tarvos::test::PortLock::kLanLast);
    std::vector<psock::SOCKET> bound;
    // The sockets stay open until all eleven are bound, which shows that the ports are free
    // together and not merely one after another.
    for (int port = *first; port < *first + 11; ++port) {
        bound.push_back(psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP));
        const psock::sockaddr_in local = addressOf("127.0.0.1", port);
        EXPECT_EQ(psock::bind(bound.back(), reinterpret_cast<const psock::sockaddr*>(&local), sizeof local), 0) << port;
    }
    for (psock::SOCKET s : bound)
        closesocket(s);
    // A run of no ports has no first port to give.
    EXPECT_FALSE(tarvos::test::PortLock::freeRun(0).has_value());
}

}  // namespace quor::matchmaking
