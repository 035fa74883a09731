// Server records: their shared texts, getters and the two answer parsers.
#include "game/matchmaking/client/ServerRecord.h"
#include "game/matchmaking/client/SharedStrings.h"
#include "platform/mac/Sockets.h"
#include "tests/support/GoldenMatchmaking.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace quor::matchmaking {

namespace {

// A record that is freed when the test ends.
struct OwnedServer {
    explicit OwnedServer(std::uint32_t address = 0x0100007f, std::uint16_t port = 0x3930)
        : server(SBAllocServer(nullptr, address, port)) {}
    // The record is freed through the address of the handle. Copying is deleted because two owners
    // of one handle would free the same record twice.
    ~OwnedServer() { SBServerFree(&server); }
    OwnedServer(const OwnedServer&) = delete;
    OwnedServer& operator=(const OwnedServer&) = delete;
    SBServer server;
};

// The callback is a plain function pointer, so its lambda cannot capture and the map travels
// through the instance pointer instead. The map sorts its keys, which makes comparisons
// independent of the enumeration order, and it tells upper from lower case, so the stored spelling
// is checked too.
std::map<std::string, std::string> storedPairs(SBServer server) {
    std::map<std::string, std::string> pairs;
    SBServerEnumKeys(
        server,
        [](const char* key, const char* value, void* instance) {
            (*static_cast<std::map<std::string, std::string>*>(instance))[key] = value;
        },
        &pairs);
    return pairs;
}

// The parser takes a writable buffer, so it gets a copy and the caller's text stays as it was for
// failure messages.
void parseText(SBServer server, const std::string& text) {
    std::string writable = text;
    SBServerParseKeyVals(server, writable.data());
}

// The length goes along explicitly because the binary answer has null bytes inside it.
void parseFull(SBServer server, const std::string& bytes) {
    SBServerParseQR2FullKeys(server, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

TEST(ServerRecord, KeysIgnoreCaseAndKeepTheFirstSpelling) {
    OwnedServer one;
    SBServerAddKeyValue(one.server, "HostName", "first");
    SBServerAddKeyValue(one.server, "hostname", "second");
    EXPECT_EQ(storedPairs(one.server), (std::map<std::string, std::string>{{"HostName", "second"}}));
    // This record was the sole holder of "first", so replacing the value has to bring its count
    // down to zero.
    EXPECT_EQ(SBRefStrCount("first"), 0) << "the replaced value is released";
    EXPECT_STREQ(SBServerGetStringValueA(one.server, "HOSTNAME", "none"), "second");
}

TEST(ServerRecord, EqualTextsOfAnyCaseAreStoredOnceAcrossATableGrowth) {
    OwnedServer first, second, third;
    SBServerAddKeyValue(first.server, "mapname", "Desert");
    SBServerAddKeyValue(second.server, "mapname", "DESERT");
    // The spelling stored first wins: "DESERT" finds the copy the first record made and reads back
    // as "Desert".
    EXPECT_STREQ(SBServerGetStringValueA(second.server, "mapname", ""), "Desert");
    // Both sides are char pointers, so this compares addresses and not letters.
    EXPECT_EQ(SBServerGetStringValueA(first.server, "mapname", ""),
        SBServerGetStringValueA(second.server, "mapname", "")) << "one copy";
    // Enough texts for the shared table to double its buckets (more than four a bucket) a few times.
    OwnedServer filler;
    // The keys run from k0 to k3999, which stays below the limit of 4096 keys a record. From i =
    // 4000 on, the values of k0 to k1999 are replaced, so texts are released as well as added
    // while the table grows.
    for (int i = 0; i < 6000; ++i)
        SBServerAddIntKeyValue(filler.server, ("k" + std::to_string(i % 4000)).c_str(), i);
    SBServerAddKeyValue(third.server, "mapname", "desert");
    EXPECT_STREQ(SBServerGetStringValueA(third.server, "mapname", ""), "Desert");
    // One hold for each of the three records whose map name is this text, asked for in yet another
    // spelling.
    EXPECT_EQ(SBRefStrCount("DeSeRt"), 3);
    // k3999 is written once, at i = 3999; the next turn to reach it would be 7999, past the end of
    // the loop.
    EXPECT_STREQ(SBServerGetStringValueA(filler.server, "K3999", ""), "3999");
}

TEST(ServerRecord, FreeingReleasesEverySharedText) {
    {
        // The inner block ends the record's life before the counts below are read.
        OwnedServer server;
        SBServerAddKeyValue(server.server, "uniquekey_a", "uniquevalue_a");
        EXPECT_EQ(SBRefStrCount("uniquevalue_a"), 1);
    }
    EXPECT_EQ(SBRefStrCount("uniquekey_a"), 0);
    EXPECT_EQ(SBRefStrCount("uniquevalue_a"), 0);
    SBReleaseStr(nullptr, "never stored");  // ignored
}

TEST(ServerRecord, GettersReadNumbersPingsAndPlayerKeys) {
    OwnedServer one;
    // The "ping" key is answered from this field, with no pair of that name stored.
    one.server->queryTime = 87;
    SBServerAddKeyValue(one.server, "numplayers", "12");
    SBServerAddKeyValue(one.server, "mapname", "Desert");
    SBServerAddKeyValue(one.server, "gravity", "9.5");
    SBServerAddKeyValue(one.server, "team_12", "Blue");
    struct Case {
        const char* key;
        int expected;
    };
    // A stored text that is no number reads as 0, while a key that is not there gives the caller's
    // default of -5.
    for (const Case& c : {Case{"ping", 87}, Case{"numplayers", 12}, Case{"mapname", 0}, Case{"absent", -5}})
        EXPECT_EQ(SBServerGetIntValueA(one.server, c.key, -5), c.expected) << c.key;
    EXPECT_EQ(SBServerGetIntValueA(one.server, "PING", -5), -5) << "only \"ping\" itself is the ping";
    EXPECT_DOUBLE_EQ(SBServerGetFloatValueA(one.server, "gravity", 0), 9.5);
    EXPECT_DOUBLE_EQ(SBServerGetFloatValueA(one.server, "absent", 1.25), 1.25);
    // A player's value is looked up under the name, an underscore and the index: "team" and 12
    // give "team_12".
    EXPECT_STREQ(SBServerGetPlayerStringValueA(one.server, 12, "team", "none"), "Blue");
    EXPECT_STREQ(SBServerGetPlayerStringValueA(one.server, 11, "team", "none"), "none");
    EXPECT_STREQ(SBServerGetPublicAddress(one.server), "127.0.0.1");
    // The plain getter answers in host order, the NBO one returns the port just as it was passed
    // in.
    EXPECT_EQ(SBServerGetPublicQueryPort(one.server), PSL::sockets::ntohs(0x3930));
    EXPECT_EQ(SBServerGetPublicQueryPortNBO(one.server), 0x3930);
    // The null server answers every getter with its default and takes no values.
    SBServerAddKeyValue(SBNullServer, "mapname", "x");
    EXPECT_STREQ(SBServerGetStringValueA(SBNullServer, "mapname", "none"), "none");
    EXPECT_TRUE(SBIsNullServer(SBNullServer));
    EXPECT_FALSE(SBIsNullServer(one.server));
}

TEST(ServerRecord, ARecordKeepsAtMost4096Keys) {
    OwnedServer one;
    // Fills the record exactly to its limit, so the next new key is the first one too many.
    for (int i = 0; i < kSBServerKeyLimit; ++i)
        SBServerAddIntKeyValue(one.server, ("key" + std::to_string(i)).c_str(), i);
    SBServerAddKeyValue(one.server, "onemore", "dropped");
    // Replacing needs no further row, so a full record still accepts it, and in any case of the
    // key.
    SBServerAddKeyValue(one.server, "KEY7", "replaced");
    EXPECT_EQ(SBServerKeyCount(one.server), kSBServerKeyLimit);
    EXPECT_STREQ(SBServerGetStringValueA(one.server, "onemore", "absent"), "absent");
    EXPECT_STREQ(SBServerGetStringValueA(one.server, "key7", ""), "replaced");
    EXPECT_EQ(SBRefStrCount("dropped"), 0) << "a dropped pair holds no texts";
}

TEST(ServerRecordParsing, BackslashTextStoresPairsButNotQueryidOrFinal) {
    struct Case {
        std::string text;
        std::map<std::string, std::string> pairs;
    };
    // An empty text counts differently by its place. After "password" it stands where a value
    // belongs and is stored as an empty value; after the pair a, 1 it stands where a key belongs
    // and ends the parse, so b is lost.
    const Case cases[] = {
        {"\\hostname\\My Game\\mapname\\Desert", {{"hostname", "My Game"}, {"mapname", "Desert"}}},
        {"\\queryid\\3.1\\final\\", {}},
        {"\\password\\\\numplayers\\4\\", {{"password", ""}, {"numplayers", "4"}}},
        {"\\gametype\\ctf\\hostport", {{"gametype", "ctf"}, {"hostport", ""}}},
        {"\\a\\1\\\\b\\2", {{"a", "1"}}},  // an empty key ends the parse
        {"\\", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, or pairs of the case before would show up in the
        // comparison.
        OwnedServer one;
        parseText(one.server, c.text);
        EXPECT_EQ(storedPairs(one.server), c.pairs) << c.text;
    }
}

TEST(ServerRecordParsing, BinaryFullAnswerStoresServerPlayerAndTeamRows) {
    using namespace std::string_literals;
    const std::string& answer = tarvos::test::golden::binaryFullSections;
    OwnedServer one;
    parseFull(one.server, answer);
    EXPECT_EQ(storedPairs(one.server),
        (std::map<std::string, std::string>{{"hostname", "Big"}, {"mapname", "Desert"}, {"player_0", "Ann"},
            {"score_0", "5"}, {"player_1", "Bob"}, {"score_1", "7"}, {"team_t0", "Red"}}));
    EXPECT_STREQ(SBServerGetPlayerStringValueA(one.server, 1, "score", ""), "7");

    // Cut anywhere: what came before the cut is kept, nothing is read past the end.
    for (std::size_t cut = 0; cut < answer.size(); ++cut) {
        OwnedServer part;
        const std::string head = answer.substr(0, cut);
        // A string keeps a null after its last character, which could end a cut value by luck. The
        // vector holds just the bytes of the cut.
        std::vector<char> exact(head.begin(), head.end());  // no byte after the end for a reader to find
        SBServerParseQR2FullKeys(part.server, exact.data(), static_cast<int>(exact.size()));
        // Whatever a cut answer stores must also be in the whole one with the same value. A key
        // cut short would make at() throw, and a value cut short would differ.
        for (const auto& [key, value] : storedPairs(part.server))
            EXPECT_EQ(storedPairs(one.server).at(key), value) << "cut at " << cut;
    }
    // A field name over 100 bytes ends the parse.
    OwnedServer longName;
    // The s suffix keeps the null bytes; as a plain literal the first piece would end at its first
    // null. The 100 letters and their closing null make 101 bytes.
    parseFull(longName.server, "\0\0\x01"s + std::string(100, 'f') + "\0\0v\0"s);
    EXPECT_EQ(SBServerKeyCount(longName.server), 0);
    // The count includes the null: "ab" and its end make 3. Without a null inside the given length
    // the answer is -1, even though the literal has one right behind it.
    EXPECT_EQ(NTSLengthSB("ab\0c", 4), 3);
    EXPECT_EQ(NTSLengthSB("abc", 3), -1);
}

TEST(ServerRecordParsing, BinaryBasicAnswerStopsAtAValueThatRunsPastTheEnd) {
    const unsigned char keys[] = {1, 5, 8, 200};  // 200 names no key
    // "Des" has no closing null within the seven bytes, so the map name is not stored and neither
    // is anything after it.
    const char values[] = {'B', 'i', 'g', 0, 'D', 'e', 's'};
    OwnedServer one;
    SBServerParseQR2BasicKeys(one.server, values, sizeof values, keys, 4);
    EXPECT_EQ(storedPairs(one.server), (std::map<std::string, std::string>{{"hostname", "Big"}}));
    const char all[] = {'B', 0, 'D', 0, '3', 0, 'x', 0};
    // The same record is parsed into again, so "B" replaces "Big". The fourth value belongs to the
    // number that names no key and leaves no pair.
    SBServerParseQR2BasicKeys(one.server, all, sizeof all, keys, 4);
    EXPECT_EQ(storedPairs(one.server),
        (std::map<std::string, std::string>{{"hostname", "B"}, {"mapname", "D"}, {"numplayers", "3"}}));
}

}  // namespace quor::matchmaking
