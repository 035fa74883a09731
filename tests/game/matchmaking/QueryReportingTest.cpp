// The hosted game's query layer: answers in numbered packets, the key scan, validation, flood control per
// sender and in all, the bounded receive, the port search and the heartbeat schedule; on 127.0.0.1 with
// scripted senders and the fake clock.
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/QueryReporting.h"
#include "platform/mac/Sockets.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/PortLock.h"
#include "tests/support/QrBrowse.h"
#include "tests/support/QrCapture.h"
#include "tests/support/UdpStandIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;
using tarvos::test::QrSender;

// Each section's chunks, handed out one a call; then one empty call, and the section starts again.
struct Sections {
    // Indexed by section in the order qr_init takes the callbacks: 0 basic, 1 info, 2 rules, 3
    // players.
    std::vector<std::string> chunks[4];
    // The chunk each section hands out next. It returns to 0 only when the section has been asked
    // once more than it has chunks, so a section read to its end can serve the next query from the
    // start.
    std::size_t next[4] = {};
    // The section of every call, the empty ones included, in the order made. It is not cleared
    // between queries.
    std::vector<int> calls;
    // Given with each chunk's length as the place it is cut, when set.
    std::optional<int> cut;
};

// The callbacks carry only a user pointer and no section number, so the number is a template
// argument and each section gets a function of its own.
template <int Section>
void chunkOf(char* buffer, int length, void* user) {
    Sections& s = *static_cast<Sections*>(user);
    s.calls.push_back(Section);
    std::size_t& at = s.next[Section];
    // At the end the buffer is left as it came. That unwritten call is how a section says it has
    // no more, so n chunks take n + 1 calls.
    if (at >= s.chunks[Section].size()) {
        at = 0;
        return;
    }
    // snprintf keeps the text and its terminator within the length given, so a chunk of that
    // length or more would lose its tail.
    std::snprintf(buffer, static_cast<std::size_t>(length), "%s", s.chunks[Section][at++].c_str());
    // The length told is that of the text really in the buffer, after any truncation; only the cut
    // varies between tests.
    if (s.cut)
        qr_chunk_length(static_cast<int>(std::strlen(buffer)), *s.cut);
}

// The payload before the query-id suffix, and the suffix.
std::string payloadOf(const std::string& packet) { return packet.substr(0, packet.rfind("\\queryid\\")); }
// The part after the last "\queryid\", whose 9 characters are skipped: "\final\\queryid\3.1" gives
// "3.1". It is empty for a text without the suffix, while payloadOf then returns the whole text.
std::string suffixOf(const std::string& packet) {
    const std::size_t at = packet.rfind("\\queryid\\");
    return at == std::string::npos ? "" : packet.substr(at + 9);
}

// Keys are numbered from 0 and every value is a run of 'v'. The size of a pair grows with the
// digits of its number: pairs("i", 20, 40) is 10 pairs of 44 characters and 10 of 45, 890 in all.
std::string pairs(const char* key, int count, int valueLength) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "\\" + std::string(key) + std::to_string(i) + "\\" + std::string(static_cast<std::size_t>(valueLength), 'v');
    return text;
}

// Runs the default query record against scripted sections. ask() hands datagrams straight to the
// parser and reads the replies from the capture, so most tests need no traffic on the socket. The
// destructor's body runs before the members go, so the record is shut down while the guard, the
// clock, the sections it points to and the capture still exist.
class QueryReportingTest : public ::testing::Test {
protected:
    // The host name and the settings are global. Both are set here so that neither an earlier test
    // nor the environment decides where heartbeats go.
    QueryReportingTest() {
        qr_hostname[0] = '\0';
        MatchmakingSettings settings;
        setMatchmakingSettings(settings);
    }
    ~QueryReportingTest() override {
        qr_shutdown(nullptr);
        qr_hostname[0] = '\0';
        // Puts the settings from the environment back in place of the defaults the constructor
        // forced.
        rereadMatchmakingSettings();
    }
    // The browser that asks is known once started, unless its datagrams go out for real.
    int start(int base = 0, const char* ip = "127.0.0.1", bool introduce = true) {
        // Returns qr_init's result; a failed start introduces nobody. Introductions take no query
        // number: the record stands at 1 after a start, and the first query answered is number 2.
        const int result =
            qr_init(nullptr, ip, base, "tarvosnet", "tarvos", chunkOf<0>, chunkOf<1>, chunkOf<2>, chunkOf<3>, &sections);
        if (result == 0 && introduce)
            EXPECT_TRUE(tarvos::test::qrIntroduce(QrSender(2), capture));
        return result;
    }
    // The parser takes a mutable buffer, so it gets a copy and the caller's text stays whole.
    // Taking the packets empties the capture, so each call returns only what was sent since the
    // last take.
    std::vector<std::string> ask(const std::string& query, const QrSender& from = QrSender(2)) {
        std::string text = query;
        qr_parse_query(nullptr, text.data(), static_cast<int>(text.size()), from.address());
        return capture.takeTexts();
    }
    // The payloads of one answer, joined, and its last packet ends as every answer does.
    std::string answer(const std::string& query) {
        // Joining the payloads makes a check independent of where the packets were split. An empty
        // result means no packet at all; a query that matched no key still gives "\final\".
        std::string joined;
        for (const std::string& packet : ask(query))
            joined += payloadOf(packet);
        return joined;
    }

    // Declared first, so it is in place before the other members and goes last.
    tarvos::test::LoopbackGuard guard;
    tarvos::test::FakeMatchmakingClock clock{500000};
    tarvos::test::FakeHostResolver resolver;
    Sections sections;
    tarvos::test::QrCapture capture;
};

TEST_F(QueryReportingTest, StatusGivesTheFourSectionsInNumberedPacketsAndTheNextQueryTheNextNumber) {
    ASSERT_EQ(start(), 0);
    sections.chunks[0] = {"\\hostname\\h\\mapname\\m"};
    sections.chunks[1] = {pairs("i", 20, 40), pairs("j", 20, 40)};
    sections.chunks[2] = {pairs("r", 30, 30)};
    sections.chunks[3] = {"\\playername_0\\p"};
    const std::vector<std::string> packets = ask("\\status\\");
    // The sections come to 21 + 890 + 890 + 1040 + 15 = 2856 characters. With the closing
    // "\final\" that is 2863, more than two packets of 1400 can hold.
    ASSERT_GE(packets.size(), 3u);
    std::string joined;
    for (std::size_t i = 0; i < packets.size(); ++i) {
        EXPECT_LE(packets[i].size(), 1400u);
        // All packets of one answer share the query's number; the part after the dot counts them
        // from 1.
        EXPECT_EQ(suffixOf(packets[i]), "2." + std::to_string(i + 1));
        joined += payloadOf(packets[i]);
    }
    EXPECT_EQ(joined, "\\hostname\\h\\mapname\\m" + pairs("i", 20, 40) + pairs("j", 20, 40) + pairs("r", 30, 30) +
                          "\\playername_0\\p\\final\\");
    // Each section is asked until it gives nothing: one chunk makes two calls, and the two chunks
    // of section 1 make three.
    EXPECT_EQ(sections.calls, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 3, 3}));
    // Section 0 was read to its end above, so it hands out the same chunk again.
    const std::vector<std::string> next = ask("\\basic\\");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0], "\\hostname\\h\\mapname\\m\\final\\\\queryid\\3.1");
}

TEST_F(QueryReportingTest, TheKeysAreScannedInTheirOwnOrderUpToFour) {
    ASSERT_EQ(start(), 0);
    sections.chunks[0] = {"\\B\\0"};
    sections.chunks[1] = {"\\I\\1"};
    sections.chunks[2] = {"\\R\\2"};
    sections.chunks[3] = {"\\P\\3"};
    const std::string fiftyOne(51, 'e');
    // The reply is the joined payload, without the query-id suffix.
    struct Case {
        std::string query, reply;
    };
    // The order of the reply is fixed whatever the order of the query: echo, basic, info, rules,
    // players. The fifth case asks for all five and loses players, the last of them. An echo of 51
    // characters is left out, and "\status\" brings the four sections without a "\validate\" for
    // the challenge before it.
    for (const Case& c : {Case{"\\players\\\\basic\\", "\\B\\0\\P\\3\\final\\"},
             Case{"\\echo\\abc", "\\echoresponse\\abc\\final\\"}, Case{"\\echo\\" + fiftyOne, "\\final\\"},
             Case{"\\secure\\abcdef\\status\\", "\\B\\0\\I\\1\\R\\2\\P\\3\\final\\"},
             Case{"\\rules\\\\players\\\\info\\\\basic\\\\echo\\x", "\\echoresponse\\x\\B\\0\\I\\1\\R\\2\\final\\"},
             Case{"\\nothing\\", "\\final\\"}}) {
        EXPECT_EQ(answer(c.query), c.reply) << c.query;
    }
    // answer() strips the suffix, so one query is asked again to see the packet whole.
    const std::vector<std::string> echo = ask("\\echo\\abc");
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0], "\\echoresponse\\abc\\final\\\\queryid\\" + std::to_string(qrDefaultRecord()->queryid) + ".1");
}

TEST_F(QueryReportingTest, RepliesFromElsewhereAndCommentsGetNothingButOnlyTheFormerUseANumber) {
    ASSERT_EQ(start(), 0);
    // A text that carries "\queryid\" is itself a reply. It is not answered, though it moves the
    // number from 1 to 2.
    EXPECT_TRUE(ask("\\queryid\\7.1\\basic\\").empty());
    EXPECT_EQ(qrDefaultRecord()->queryid, 2);
    // A leading semicolon makes the datagram a comment, which leaves the number at 2; the echo
    // that follows is therefore 3.
    EXPECT_TRUE(ask(";\\basic\\").empty());
    EXPECT_EQ(qrDefaultRecord()->queryid, 2);
    EXPECT_EQ(suffixOf(ask("\\echo\\a").at(0)), "3.1");
}

TEST_F(QueryReportingTest, ASecureChallengeIsAnsweredWithTheKeyAndTheLoad) {
    ASSERT_EQ(start(), 0);
    sections.chunks[0] = {"\\B\\0"};
    const std::string reply = answer("\\basic\\\\secure\\abcdef");
    // The eight characters are what gs_encrypt and gs_encode make of "abcdef" with the key given
    // to start(), as the next test shows step by step. The weight is the load of this one query,
    // 10.
    EXPECT_EQ(reply, "\\B\\0\\validate\\XoEnjki7\\weight\\10\\final\\");
    // One character over the limit. Even the basic section asked for in the same query is not
    // sent.
    std::string tooLong = "\\basic\\\\secure\\" + std::string(129, 'c');
    EXPECT_TRUE(answer(tooLong).empty()) << "a challenge over 128 characters stops the reply";
}

TEST(QueryValidation, TheCipherAndTheEncodingGiveTheServiceBytes) {
    unsigned char data[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    // Encrypts in place, so data holds the cipher's bytes from here on, and those are what
    // gs_encode reads below.
    gs_encrypt(reinterpret_cast<const unsigned char*>("tarvos"), 6, data, 6);
    EXPECT_EQ(std::vector<unsigned char>(data, data + 6),
        (std::vector<unsigned char>{0x5e, 0x81, 0x27, 0x8e, 0x48, 0xbb}));
    // Three bytes become four characters: six give 8 and a terminator, which fits.
    char out[16];
    gs_encode(data, 6, out);
    EXPECT_STREQ(out, "XoEnjki7");
    // Inputs that are not a multiple of three are filled with 'A', where common Base64 would put
    // '=': "M" gives "TQAA" and not "TQ==".
    for (const auto& [in, encoded] : {std::pair{"M", "TQAA"}, std::pair{"Ma", "TWEA"}, std::pair{"Man", "TWFu"}}) {
        gs_encode(reinterpret_cast<const unsigned char*>(in), static_cast<int>(std::strlen(in)), out);
        EXPECT_STREQ(out, encoded) << in;
    }
}

TEST_F(QueryReportingTest, TextsOverTheLimitAreCutBeforeAKeyOrWhereGivenAndALonePairOverItIsDropped) {
    ASSERT_EQ(start(), 0);
    // One chunk of 1399 characters: 1350 do not hold it, so it goes out cut before its last key in reach.
    std::string chunk = pairs("k", 33, 37);
    // The pairs take 10 x 41 + 23 x 42 = 1376 characters; the key's 3 and 20 of 'w' bring the
    // chunk to 1399.
    chunk += "\\z\\" + std::string(1399 - chunk.size() - 3, 'w');
    sections.chunks[0] = {chunk};
    std::vector<std::string> packets = ask("\\basic\\");
    std::string joined;
    for (const std::string& p : packets) {
        EXPECT_LE(p.size(), 1400u);
        joined += payloadOf(p);
    }
    EXPECT_EQ(joined, chunk + "\\final\\");
    // The last key that starts within 1350 is k32, at 1334, so the first packet ends with the
    // value of k31.
    EXPECT_EQ(payloadOf(packets.at(0)).back(), 'v') << "cut between two pairs";

    // One pair of 1396 characters has no later key to cut before, so all of it is left out and
    // only the end of the answer is sent.
    sections.chunks[0] = {"\\long\\" + std::string(1390, 'x')};
    EXPECT_EQ(answer("\\basic\\"), "\\final\\");

    // A cut given with the chunk is taken only where the text has a backslash before the limit; a pair's inner
    // backslash given as one shows in the packets.
    sections.chunks[0] = {chunk};
    // The place the code finds by itself, 1334, is the yardstick for the cuts below.
    const std::size_t own = payloadOf(packets.at(0)).size();
    // None of these changes the result. Position 5 lies inside a value and own + 1 inside a key,
    // 1350 and 1398 are not below the limit, 0 would leave nothing before the cut, and own is the
    // place already chosen.
    for (const int cut : {0, static_cast<int>(own), 5, static_cast<int>(own) + 1, 1350, 1398, -3}) {
        sections.cut = cut;
        std::vector<std::string> given = ask("\\basic\\");
        ASSERT_EQ(given.size(), packets.size()) << cut;
        for (std::size_t i = 0; i < given.size(); ++i)
            EXPECT_EQ(payloadOf(given[i]), payloadOf(packets[i])) << cut;
    }
    // The nearest backslash before the natural cut is the inner one of k31, at 1292 + 4 = 1296.
    // The first packet then ends in a key whose value opens the next, which shows that the given
    // place was used.
    sections.cut = static_cast<int>(chunk.rfind('\\', own - 1));
    EXPECT_EQ(payloadOf(ask("\\basic\\").at(0)), chunk.substr(0, static_cast<std::size_t>(*sections.cut)));
}

// A chunk of exactly length characters: pairs of about twenty whose keys and values name the chunk and the pair,
// so text that lands in the wrong place shows.
std::string chunkOfLength(int id, std::size_t length) {
    std::string text;
    // Stops with at least 23 characters left, enough for the closing key and part of its value.
    // For id 2 and length 45, one pair of 14 goes in; the key takes 8 and the value fills the
    // other 23.
    for (int i = 0; text.size() + 40 < length; ++i)
        text += "\\c" + std::to_string(id) + "_" + std::to_string(i) + "\\" + std::to_string(id * 1000 + i) + "xxxx";
    const std::string key = "\\c" + std::to_string(id) + "_end\\";
    // The length must exceed the text and the closing key, or the unsigned subtraction wraps
    // round. The smallest used here is 45.
    return text + key + std::string(length - text.size() - key.size(), static_cast<char>('a' + id % 26));
}

TEST_F(QueryReportingTest, ChunksOfEverySizeArriveWholeAndInOrderOverManyPackets) {
    ASSERT_EQ(start(), 0);
    // Chunks that fit a packet, fill it to the limit, cross it and exceed it, over enough packets that the
    // answer's text moves within and between its buffers.
    const std::vector<std::vector<std::size_t>> cases = {
        {1399, 1399, 1399, 1399, 1399, 1399},
        {60, 1399, 45, 1399, 1000, 1000, 1000, 340, 1349, 1350, 60},
        {600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600, 600},
        {1349, 50, 1349, 50, 1349, 50, 1349, 50, 700, 1399, 100},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        // The answer before read the section to its end, so its index is back at 0 and the new
        // chunks are served from the first.
        sections.chunks[0].clear();
        std::string expected;
        for (std::size_t length : cases[c]) {
            // The chunk's id is its index, read from the size before it is added.
            sections.chunks[0].push_back(chunkOfLength(static_cast<int>(sections.chunks[0].size()), length));
            expected += sections.chunks[0].back();
        }
        const std::vector<std::string> packets = ask("\\basic\\");
        std::string joined;
        for (std::size_t i = 0; i < packets.size(); ++i) {
            EXPECT_LE(packets[i].size(), 1400u) << c;
            // The number is taken from the record because it goes up with each case; the packet
            // count starts again at 1.
            EXPECT_EQ(suffixOf(packets[i]), std::to_string(qrDefaultRecord()->queryid) + "." + std::to_string(i + 1)) << c;
            joined += payloadOf(packets[i]);
        }
        EXPECT_EQ(joined, expected + "\\final\\") << c;
    }
}

TEST_F(QueryReportingTest, FloodControlRefusesEachSendersExcessAndWhatIsOverTheBytesOfASecond) {
    ASSERT_EQ(start(), 0);
    for (int host : {98, 99})
        ASSERT_TRUE(tarvos::test::qrIntroduce(QrSender(host), capture));
    // One sender: 26 answers at once, the 27th refused, and refused queries add no load.
    for (int i = 0; i < 26; ++i)
        ASSERT_NE(ask("\\echo\\x", QrSender(99)), std::vector<std::string>{"\\f\\"}) << i;
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(ask("\\echo\\x", QrSender(99)), std::vector<std::string>{"\\f\\"}) << i;
    // Each answer adds 10, so 26 make 260. The 500 refusals above added nothing, and neither did
    // the introductions.
    EXPECT_EQ(qrDefaultRecord()->load.global(), 260u);
    EXPECT_NE(ask("\\echo\\x", QrSender(98)), std::vector<std::string>{"\\f\\"}) << "others are still answered";
    // Then 15 a second without end.
    for (int i = 0; i < 100; ++i) {
        // One query in 67 ms is just under 15 a second; a hundred of them span 6.7 seconds.
        clock.advance(67);
        ASSERT_NE(ask("\\echo\\x", QrSender(99)), std::vector<std::string>{"\\f\\"}) << i;
    }

    // Answers of 1,350 bytes to 250 known senders in one millisecond: those past the second's bytes are refused.
    clock.advance(3600000);
    // One large pair, so each answer is a single big packet and the byte limit is met long before
    // the 250 senders are through.
    sections.chunks[0] = {pairs("b", 1, 1300)};
    std::size_t sent = 0;
    int refused = 0;
    for (int host = 2; host < 252; ++host) {
        // Every sender asks just once, so its own limit cannot be the cause of a refusal here.
        ASSERT_TRUE(tarvos::test::qrIntroduce(QrSender(host, 41000), capture));
        for (const std::string& packet : ask("\\basic\\", QrSender(host, 41000))) {
            // The three bytes of each refusal are counted as sent too.
            sent += packet.size();
            refused += packet == "\\f\\";
        }
    }
    EXPECT_GT(refused, 40);
    // Leaves room for one full packet beyond the second's allowance.
    EXPECT_LE(sent, kQrAnswerBytesPerSecond + 1400u);
    clock.advance(1000);
    EXPECT_NE(ask("\\basic\\", QrSender(2, 41000)), std::vector<std::string>{"\\f\\"}) << "a second later";
}

TEST(QueryLoad, TheOldestOf1024AddressesIsForgotten) {
    QueryLoad load;
    for (int i = 0; i < 27; ++i)
        load.admit(1, 1000);
    // The 27th call was refused, so the load stays at 26 x 10.
    EXPECT_EQ(load.sender(1), 260u);
    // Addresses 2 to 1024, which are 1023 and with address 1 fill the table exactly.
    for (std::uint32_t a = 2; a < 2 + 1023; ++a)
        load.admit(a, 1001);
    EXPECT_EQ(load.sender(1), 260u) << "1,024 addresses: the first is still known";
    EXPECT_FALSE(load.admit(1, 1001));
    load.admit(5000, 1002);  // takes the place of address 1, heard from longest ago
    // An address that is not in the table has a load of 0.
    EXPECT_EQ(load.sender(1), 0u);
    // Only one entry made way: address 2 still has the 10 of its single query.
    EXPECT_EQ(load.sender(2), 10u);
}

TEST_F(QueryReportingTest, AFloodWaitingOnTheSocketIsAnswered64AFrame) {
    ASSERT_EQ(start(), 0);
    tarvos::test::UdpStandIn sender;
    ASSERT_TRUE(tarvos::test::qrIntroduce(QrSender(1, sender.port()), capture));
    // Every second datagram is a query and the others are comments, which take no number. The
    // number therefore counts the queries read, while the limit of 64 counts datagrams of both
    // kinds.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(sender.sendTo(i % 2 ? "\\echo\\x" : ";", psock::htonl(psock::INADDR_LOOPBACK), qrDefaultRecord()->qport));
    qr_process_queries_no_heartbeat(nullptr);
    // The first 64 datagrams hold 32 queries; the 36 left for the next call hold 18, which makes
    // 50.
    EXPECT_EQ(qrDefaultRecord()->queryid, 1 + 32);
    qr_process_queries_no_heartbeat(nullptr);
    EXPECT_EQ(qrDefaultRecord()->queryid, 1 + 50);
    EXPECT_EQ(capture.take().size(), 50u);
}

TEST_F(QueryReportingTest, TheFirstFreePortOfTheRunIsBoundAndHeartbeatsNameIt) {
    tarvos::test::UdpStandIn master;
    std::snprintf(qr_hostname, sizeof qr_hostname, "%s", master.hostAndPort().c_str());
    const std::optional<int> base = tarvos::test::PortLock::freeRun(3);
    ASSERT_TRUE(base.has_value());
    std::vector<psock::SOCKET> taken;
    // Takes the first two ports of the run, so the search has to pass both and settle on the
    // third. The address stays zero, which is the any-address, so the port is taken on all
    // interfaces.
    for (int port = *base; port < *base + 2; ++port) {
        taken.push_back(psock::socket(psock::AF_INET, psock::SOCK_DGRAM, psock::IPPROTO_UDP));
        psock::sockaddr_in local{};
        local.sin_family = psock::AF_INET;
        local.sin_port = psock::htons(static_cast<std::uint16_t>(port));
        ASSERT_EQ(psock::bind(taken.back(), reinterpret_cast<const psock::sockaddr*>(&local), sizeof local), 0);
    }
    const QrPacketSink saved = setQrPacketSink(nullptr);  // real sends from here
    // No introduction: its packets would go out for real and never reach the capture.
    ASSERT_EQ(start(*base, "127.0.0.1", false), 0);
    EXPECT_EQ(qrDefaultRecord()->qport, *base + 2);
    qr_process_queries(nullptr);
    tarvos::test::UdpStandIn::Datagram heartbeat;
    ASSERT_TRUE(master.receive(heartbeat));
    EXPECT_EQ(heartbeat.bytes, "\\heartbeat\\" + std::to_string(*base + 2) + "\\gamename\\tarvosnet");
    // The sender's port is the query port, so the heartbeat leaves through the query socket
    // itself.
    EXPECT_EQ(heartbeat.port, *base + 2);
    // A query to it is answered from that port, its challenge first.
    tarvos::test::UdpStandIn browser;
    ASSERT_TRUE(browser.sendTo(tarvos::test::qrFirstQuery("\\echo\\hi"), psock::htonl(psock::INADDR_LOOPBACK), *base + 2));
    tarvos::test::UdpStandIn::Datagram reply;
    bool answered = false;
    // Polls because the datagrams cross a real socket: 400 rounds of 5 ms wait about two seconds
    // at most.
    for (int i = 0; i < 400 && !answered; ++i) {
        qr_process_queries(nullptr);
        if (!browser.receive(reply, 5))
            continue;
        // A challenge gives the query to send again with it; an empty text means the reply was the
        // answer itself.
        const std::string again = tarvos::test::qrQueryAgain("\\echo\\hi", reply.bytes);
        answered = again.empty();
        if (!answered)
            ASSERT_TRUE(browser.reply(again, reply));
    }
    setQrPacketSink(saved);
    ASSERT_TRUE(answered);
    // Number 2 shows that the challenge took none.
    EXPECT_EQ(reply.bytes, "\\echoresponse\\hi\\final\\\\queryid\\2.1");
    for (psock::SOCKET s : taken)
        closesocket(s);
}

TEST_F(QueryReportingTest, HeartbeatsGoAtOnceThenEvery30SecondsForTenThenEveryFiveMinutes) {
    resolver.names["master.test"] = psock::inet_addr("127.0.0.7");
    std::snprintf(qr_hostname, sizeof qr_hostname, "master.test");
    ASSERT_EQ(start(), 0);
    const std::string beat = "\\heartbeat\\" + std::to_string(qrDefaultRecord()->qport) + "\\gamename\\tarvosnet";
    std::vector<std::uint32_t> times;
    // Twenty minutes of fake time, checked once a second.
    for (std::uint32_t t = 0; t <= 1200000; t += 1000) {
        qr_check_send_heartbeat(qrDefaultRecord());
        for (const auto& p : capture.take()) {
            EXPECT_EQ(p.text, beat);
            EXPECT_EQ(p.address, psock::inet_addr("127.0.0.7"));
            EXPECT_EQ(p.port, kQrMasterPort);
            times.push_back(t);
        }
        clock.advance(1000);
    }
    // An interval has to be exceeded, not just reached, and the clock moves in whole seconds, so
    // 30 seconds show as 31000 ms and five minutes as 301000. The burst ends at 310000, then beats
    // follow at 611000 and 912000; the next would be at 1213000, after the loop.
    std::vector<std::uint32_t> expected{0};
    for (int i = 1; i <= 10; ++i)
        expected.push_back(31000u * i);
    for (std::uint32_t t = 310000 + 301000; t <= 1200000; t += 301000)
        expected.push_back(t);
    EXPECT_EQ(times, expected);

    // Both calls send at once, whatever the schedule says, and add their own number to the usual
    // heartbeat: 1 for a change of state, 2 for leaving.
    qr_send_statechanged(nullptr);
    qr_send_exiting(nullptr);
    EXPECT_EQ(capture.takeTexts(), (std::vector<std::string>{beat + "\\statechanged\\1", beat + "\\statechanged\\2"}));
}

TEST_F(QueryReportingTest, AQueryEndsTheBurst) {
    resolver.names["master.test"] = psock::inet_addr("127.0.0.7");
    std::snprintf(qr_hostname, sizeof qr_hostname, "master.test");
    ASSERT_EQ(start(), 0);
    qr_check_send_heartbeat(qrDefaultRecord());
    // An answered query is what ends the burst, so the next heartbeat is due five minutes after
    // the first instead of 30 seconds.
    ask("\\echo\\x");
    capture.take();
    clock.advance(31000);
    qr_check_send_heartbeat(qrDefaultRecord());
    EXPECT_TRUE(capture.take().empty());
    // 31000 + 270000 = 301000 ms since the first heartbeat, just past five minutes.
    clock.advance(270000);
    qr_check_send_heartbeat(qrDefaultRecord());
    EXPECT_EQ(capture.take().size(), 1u);
}

TEST_F(QueryReportingTest, WithoutAMasterNothingGoesToTheBroadcastAddress) {
    for (const char* host : {"", "unknown.test"}) {
        std::snprintf(qr_hostname, sizeof qr_hostname, "%s", host);
        ASSERT_EQ(start(), 0) << host;
        // An hour in steps of a minute passes both the short and the long interval many times
        // over.
        for (int minute = 0; minute < 60; ++minute) {
            qr_process_queries(nullptr);
            clock.advance(60000);
        }
        qr_send_statechanged(nullptr);
        qr_send_exiting(nullptr);
        // Each host needs a fresh start, as the name is set before qr_init.
        qr_shutdown(nullptr);
        EXPECT_TRUE(capture.take().empty()) << host;
    }
}

TEST_F(QueryReportingTest, AnUnbindableAddressIsReported) {
    // An address that does not resolve gives 2, and start() then skips the introduction.
    EXPECT_EQ(start(0, "unknown.test"), 2);
    qr_t own = reinterpret_cast<qr_t>(1);
    // With a place to store it, qr_init makes a record apart from the default one. Port 0 leaves
    // the choice to the system, so only a positive port can be expected.
    EXPECT_EQ(qr_init(&own, nullptr, 0, "g", "k", nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, qrDefaultRecord());
    EXPECT_GT(own->qport, 0);
    // The fixture shuts down the default record only, so this one has to be closed here.
    qr_shutdown(own);
}

}  // namespace

}  // namespace quor::matchmaking
