// The wire bytes of a hosted game's answers: every packet the hosting service and the query layer send for a
// status query and for sections asked by name, for records of a few shapes, against the bytes recorded in
// GoldenQueryAnswers.inc. Browsers and LAN searches read these packets: where each one is cut, how it is
// numbered and that none goes twice are what they rely on.
#include "game/matchmaking/MatchmakingHost.h"
#include "game/matchmaking/MatchmakingSettings.h"
#include "game/matchmaking/MatchnetHost.h"
#include "game/matchmaking/QueryReporting.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/support/HostRecords.h"
#include "tests/support/LoopbackGuard.h"
#include "tests/support/QrCapture.h"
#include "tests/support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quor::matchmaking::matchnet {

namespace {

const char* const kGoldenAnswers =
#include "tests/game/matchmaking/GoldenQueryAnswers.inc"
    ;

// A packet as lines of at most 120 characters, "> " before the first and "+ " before the rest; a byte outside
// printable ASCII, and "{", as "{hh}".
std::string transcribed(const std::string& packet) {
    std::string escaped;
    for (unsigned char c : packet) {
        if (c >= 0x20 && c < 0x7f && c != '{') {
            escaped += static_cast<char>(c);
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "{%02x}", c);
        escaped += hex;
    }
    std::string lines;
    for (std::size_t at = 0; at < escaped.size() || at == 0; at += 118)
        lines += (at == 0 ? "> " : "+ ") + escaped.substr(at, 118) + "\n";
    return lines;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class QueryAnswerBytesTest : public ::testing::Test {
protected:
    QueryAnswerBytesTest() {
        qr_hostname[0] = '\0';
        setMatchmakingSettings(MatchmakingSettings{});
    }
    ~QueryAnswerBytesTest() override { rereadMatchmakingSettings(); }

    // The transcript of every answer to the queries, a "= <record> <query>" line before each.
    std::string answers(const char* name, void (*fill)(ServerData&), const std::vector<std::string>& queries) {
        MatchmakingHost host{HostCallbacks{}, "tarvosnet", "tarvosnet"};
        fill(host.getServerData());
        MatchnetHost lan("lan", &host, "127.0.0.1", 0);
        lan.start();
        EXPECT_TRUE(lan.active()) << name;
        EXPECT_TRUE(tarvos::test::qrIntroduce(browser, capture)) << name;
        std::string transcript;
        for (const std::string& query : queries) {
            clock.advance(1000);
            std::string text = query;
            qr_parse_query(nullptr, text.data(), static_cast<int>(text.size()), browser.address());
            const std::vector<std::string> packets = capture.takeTexts();
            EXPECT_EQ(std::set<std::string>(packets.begin(), packets.end()).size(), packets.size())
                << name << " " << query << ": a packet went twice";
            transcript += "= " + std::string(name) + " " + query + "\n";
            for (const std::string& packet : packets) {
                EXPECT_LE(packet.size(), 1400u) << name << " " << query;
                transcript += transcribed(packet);
            }
        }
        lan.stop();
        capture.take();
        return transcript;
    }

    tarvos::test::LoopbackGuard guard;
    // The validation's bytes are the project key's.
    tarvos::test::ScopedEnv projectKey{"TARVOS_MATCHNET_KEY", std::nullopt};
    tarvos::test::FakeMatchmakingClock clock;
    tarvos::test::FakeHostResolver resolver;
    tarvos::test::QrCapture capture;
    tarvos::test::QrSender browser{5};
};

TEST_F(QueryAnswerBytesTest, EveryPacketOfEachAnswerIsTheRecordedBytesAndNoneGoesTwice) {
    namespace records = tarvos::test::hostrecords;
    const std::vector<std::string> queries = {"\\status\\", "\\basic\\", "\\info\\", "\\rules\\", "\\players\\",
        "\\players\\\\rules\\", "\\basic\\\\secure\\abcdef"};
    const struct {
        const char* name;
        void (*fill)(ServerData&);
    } shapes[] = {{"one-player", records::onePlayer}, {"thirty-two", records::thirtyTwoPlayers},
        {"crowded", records::crowded}, {"sparse", records::sparse}, {"empty", [](ServerData&) {}},
        {"odd", records::odd}};
    std::string transcript;
    for (const auto& shape : shapes)
        transcript += answers(shape.name, shape.fill, queries);

    const std::vector<std::string> got = linesOf(transcript);
    const std::vector<std::string> expected = linesOf(kGoldenAnswers + 1);  // after the raw text's first newline
    const auto differ = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    if (differ.first != got.end() || differ.second != expected.end()) {
        const std::string written = ::testing::TempDir() + "tarvos-query-answers.txt";
        std::ofstream(written) << transcript;
        // The answer the first differing line belongs to: the header at or before it.
        const auto from = std::make_reverse_iterator(differ.first == got.end() ? got.end() : differ.first + 1);
        const auto header =
            std::find_if(from, got.rend(), [](const std::string& line) { return line.rfind("= ", 0) == 0; });
        const std::string answer = header == got.rend() ? "(none)" : header->substr(2);
        ADD_FAILURE() << "the answer " << answer << " differs from line " << (differ.first - got.begin()) + 1
                      << " of the golden on:\n  got      "
                      << (differ.first != got.end() ? *differ.first : "(end)") << "\n  expected "
                      << (differ.second != expected.end() ? *differ.second : "(end)") << "\nall answers in " << written;
    }
}

}  // namespace

}  // namespace quor::matchmaking::matchnet
