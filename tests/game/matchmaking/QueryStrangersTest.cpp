// The hosted game's query port and senders that have not shown they receive: a stranger draws no more bytes than
// it sent until it echoes its challenge, a flood of strangers leaves a known browser's answers alone, and the
// socket is on the address the server was given. The amplification and flood figures are printed.
#include "game/matchmaking/QueryReporting.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/QrBrowse.h"
#include "tests/support/QrCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;
using tarvos::test::QrCapture;
using tarvos::test::QrSender;

// A server of 64 players: one chunk of each section, then the end of the section.
void chunkOnce(char* buffer, int length, void* user, const std::string& text) {
    bool& given = *static_cast<bool*>(user);
    if (!given)
        std::snprintf(buffer, static_cast<std::size_t>(length), "%s", text.c_str());
    given = !given;
}
std::string playerRows() {
    std::string text;
    for (int i = 0; i < 64; ++i)
        text += "\\player_" + std::to_string(i) + "\\S" + std::to_string(i);
    return text;
}
void basic(char* b, int n, void* u) { chunkOnce(b, n, u, "\\hostname\\Tarvos demo\\numplayers\\64\\maxplayers\\64"); }
void info(char* b, int n, void* u) { chunkOnce(b, n, u, "\\mapname\\demo\\gametype\\conquest"); }
void rules(char* b, int n, void* u) { chunkOnce(b, n, u, "\\timelimit\\20\\password\\0"); }
void players(char* b, int n, void* u) { chunkOnce(b, n, u, playerRows()); }

class QueryStrangers : public ::testing::Test {
protected:
    QueryStrangers() {
        qr_hostname[0] = '\0';
        EXPECT_EQ(qr_init(nullptr, "127.0.0.1", 0, "tarvosnet", "tarvos", basic, info, rules, players, &given), 0);
    }
    ~QueryStrangers() override { qr_shutdown(nullptr); }

    // What the sender receives for the datagram.
    std::vector<QrCapture::Packet> send(const std::string& datagram, const QrSender& from) {
        std::string text = datagram;
        qr_parse_query(nullptr, text.data(), static_cast<int>(text.size()), from.address());
        return capture.take();
    }
    static std::size_t bytes(const std::vector<QrCapture::Packet>& packets) {
        std::size_t total = 0;
        for (const QrCapture::Packet& p : packets)
            total += p.text.size();
        return total;
    }
    static bool final(const std::vector<QrCapture::Packet>& packets) {
        return !packets.empty() && packets.back().text.find("\\final\\\\queryid\\") != std::string::npos;
    }

    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock{700000};
    bool given = false;
    QrCapture capture;
};

TEST_F(QueryStrangers, AStrangerDrawsNoMoreBytesThanItSentUntilItEchoesItsChallenge) {
    const std::string status = tarvos::test::qrFirstQuery("\\status\\");
    int host = 10;
    for (const std::string& datagram : {std::string("\\status\\"), std::string("\\players\\"),
             std::string("\\basic\\\\info\\"), std::string("x"), "\\echo\\" + std::string(40, 'e'), status,
             std::string("\\status\\\\challenge\\12345678"), std::string("\\challenge\\00000000"),
             std::string(255, '\\')}) {
        const std::vector<QrCapture::Packet> out = send(datagram, QrSender(++host));
        EXPECT_LE(bytes(out), datagram.size()) << datagram;
        EXPECT_EQ(out.size(), datagram.size() >= std::size_t{kQrChallengeLength} ? 1u : 0u) << datagram;
    }

    // The challenge echoed by its own sender draws the full answer, and so does each query after it.
    const QrSender browser(200, 45000);
    const std::vector<QrCapture::Packet> challenge = send(status, browser);
    ASSERT_EQ(challenge.size(), 1u);
    for (const QrSender& other : {QrSender(201, 45000), QrSender(200, 45001)})
        EXPECT_LE(bytes(send("\\status\\" + challenge[0].text, other)), status.size()) << "not its challenge";
    const std::vector<QrCapture::Packet> full = send("\\status\\" + challenge[0].text, browser);
    EXPECT_TRUE(final(full));
    const std::vector<QrCapture::Packet> next = send("\\status\\", browser);
    EXPECT_TRUE(final(next));
    std::string joined;
    for (const QrCapture::Packet& p : next)
        joined += p.text;
    EXPECT_NE(joined.find("\\player_63\\S63"), std::string::npos);
    std::printf("[ figures  ] a stranger's \\status\\ (%zu bytes) draws %zu; a known browser's (8 bytes) %zu in %zu "
                "datagrams: %.1f times\n",
        status.size(), bytes(challenge), bytes(next), next.size(), static_cast<double>(bytes(next)) / 8.0);

    // A challenge holds for its minute and the next; five quiet minutes make a known sender a stranger again.
    const QrSender late(202, 45000);
    const std::vector<QrCapture::Packet> old = send(status, late);
    ASSERT_EQ(old.size(), 1u);
    clock.advance(2 * kQrChallengeMinute);
    EXPECT_FALSE(final(send("\\status\\" + old[0].text, late)));
    clock.advance(kQrKnownFor + 1);
    EXPECT_LE(bytes(send("\\status\\\\challenge\\00000000", browser)), status.size());
}

TEST_F(QueryStrangers, UnderAFloodFrom200AddressesAKnownBrowserIsAnswered20TimesIn20) {
    const QrSender browser(250, 45000);
    const std::vector<QrCapture::Packet> challenge = send(tarvos::test::qrFirstQuery("\\status\\"), browser);
    ASSERT_EQ(challenge.size(), 1u);
    ASSERT_TRUE(final(send("\\status\\" + challenge[0].text, browser)));

    // 200 addresses, each 20 queries a second that would draw challenges, for 20 seconds.
    const std::string flood = tarvos::test::qrFirstQuery("\\status\\");
    std::size_t floodIn = 0, floodOut = 0;
    int answered = 0;
    for (int step = 0; step < 400; ++step) {
        for (int host = 10; host < 210; ++host) {
            floodOut += bytes(send(flood, QrSender(host)));
            floodIn += flood.size();
        }
        if (step % 20 == 10)
            answered += final(send("\\status\\", browser));
        clock.advance(50);
    }
    EXPECT_EQ(answered, 20);
    EXPECT_LE(floodOut, floodIn);
    EXPECT_LE(floodOut, 21u * kQrChallengeBytesPerSecond);
    std::printf("[ figures  ] 200 flooding addresses sent %zu bytes in 20 s and drew %zu (%.3f of them); the known "
                "browser was answered %d times in 20\n",
        floodIn, floodOut, static_cast<double>(floodOut) / static_cast<double>(floodIn), answered);
}

// 127.0.0.1 binds the any-address, which broadcasts reach, and answers from 127.0.0.1, where its game is reached.
TEST(QueryStrangersSocket, TheQuerySocketBindsTheGivenAddressAndALoopbackServerAnswersFromLoopback) {
    tarvos::test::LoopbackGuard guard;
    qr_hostname[0] = '\0';
    struct Case {
        const char* given;
        std::uint32_t bound;
        std::uint32_t from;
    };
    const std::uint32_t loopback = psock::htonl(psock::INADDR_LOOPBACK);
    const std::uint32_t any = psock::htonl(psock::INADDR_ANY);
    const std::uint32_t other = psock::inet_addr("127.0.0.2");
    for (const Case& c : {Case{"127.0.0.1", any, loopback}, Case{"", any, 0}, Case{"127.0.0.2", other, 0}}) {
        ASSERT_EQ(qr_init(nullptr, c.given, 0, "g", "k", nullptr, nullptr, nullptr, nullptr, nullptr), 0) << c.given;
        psock::sockaddr_in local{};
        int length = sizeof local;
        ASSERT_EQ(psock::getsockname(qrDefaultRecord()->querysock, reinterpret_cast<psock::sockaddr*>(&local), &length), 0);
        EXPECT_EQ(local.sin_addr.s_addr, c.bound) << c.given;
        EXPECT_EQ(qrDefaultRecord()->replySource, c.from) << c.given;
        qr_shutdown(nullptr);
    }
}

}  // namespace

}  // namespace quor::matchmaking
