// The server list against a stand-in master: the request, the list's stages and the master's messages.
#include "game/matchmaking/client/ClientSockets.h"
#include "game/matchmaking/client/HashTable.h"
#include "game/matchmaking/client/ServerList.h"
#include "game/matchmaking/client/ServiceConstants.h"
#include "platform/mac/Sockets.h"
#include "tests/game/matchmaking/client/MasterFixture.h"
#include "tests/support/DebugCapture.h"

#include <cstdlib>

namespace quor::matchmaking {

namespace {

namespace psock = PSL::sockets;
using namespace tarvos::test;
using namespace std::string_literals;

class ServerList : public MasterFixture {
protected:
    ServerList() { SBServerListInit(&list, "tarvos", "tarvosc", "tarvos", 7, &ServerList::record, this); }
    // Runs before the base fixture is torn down, so the list closes its socket while the master
    // still exists.
    ~ServerList() override { SBServerListCleanup(&list); }
    static void record(SBServerList* list, SBListReason reason, SBServer server, void* instance) {
        ServerList& self = *static_cast<ServerList*>(instance);
        // The notice is stored before any disconnect, so events still shows the server whose
        // notice closed the list. The disconnect runs inside the list's own callback, while it is
        // still reading records.
        self.events.push_back({reason, server});
        if (reason == SBListReasonServerAdded && self.closeAtServer)
            SBServerListDisconnect(list);
    }
    // The result of the last think stays here, and the tests that end in a closed list read from
    // it why it closed.
    void think() { lastResult = SBListReceive(&list); }
    std::vector<SBListReason> reasons() const {
        std::vector<SBListReason> out;
        for (const ListEvent& event : events)
            out.push_back(event.reason);
        return out;
    }
    // A request made and read by the stand-in, its crypt header (and the bytes given with it) sent.
    void startList(int options = 0, const std::string& plain = "") {
        // A failed assertion here or in the other helpers ends only the helper; the test goes on
        // with whatever state it left.
        ASSERT_EQ(SBServerListConnectAndQuery(&list, "\\hostname", "", options, 0), SBResultOk);
        ASSERT_TRUE(takeRequest([this] { think(); }, request));
        const std::string header = master.cryptHeader("ab", "xyz");
        ASSERT_TRUE(master.send(header + master.encipher(plain)));
    }
    // Sends enciphered bytes and thinks until the buffer has taken them.
    void deliver(const std::string& plain) {
        ASSERT_TRUE(master.send(master.encipher(plain)));
        receiveSome();
    }
    // Thinks until the list has read what waits on its socket (loopback bytes wait there once sent).
    void receiveSome() {
        think();
        // A closed list is tested first, because its socket is no longer there to be asked about
        // waiting bytes.
        until([this] { think(); },
            [this] { return list.state == SBListDisconnected || !CanReceiveOnSocket(list.socket); });
    }
    // The two fallback texts tell a server without the key from an index with no server behind it.
    std::string value(int index, const char* key) {
        SBServer server = SBServerListNth(&list, index);
        return server ? SBServerGetStringValueA(server, key, "(none)") : "(no server)";
    }
    // An open connection that asked for no list, with this key list in place.
    void openConnection() {
        // The no-list option makes the fixed header the end of the reply, so the list counts as
        // connected without any records.
        startList(SBOptionNoList, fixedHeader(addressBytes(10, 1, 2, 3), be16(6500)));
        receiveSome();
        ASSERT_EQ(list.state, SBListConnected);
        // Drops the public address notice, so tests count from here. The key list message below
        // brings no notice of its own.
        events.clear();
        // Two keys follow the count byte: type 0 for the string hostname and type 1 for the
        // one-byte numplayers. The s suffix keeps the zero bytes, at the first of which a plain C
        // string would end.
        deliver(masterMessage(SBMessageKeyList, "\x02\x00hostname\0\x01numplayers\0"s));
    }

    SBServerList list{};
    std::vector<ListEvent> events;
    MasterRequest request;
    SBResult lastResult = SBResultOk;
    bool closeAtServer = false;  // the notice of a server added closes the list
};

TEST_F(ServerList, RequestCarriesEveryFieldAndTheOptionsExtras) {
    // The bit 0x100 is added beside the two named options to show that it reaches the request
    // unchanged, as part of 0x188.
    ASSERT_EQ(SBServerListConnectAndQuery(&list, "\\hostname\\gametype", "numplayers>0",
                  SBOptionSourceAddress | SBOptionMaxCount | 0x100, 77), SBResultOk);
    EXPECT_EQ(list.state, SBListTransfer);
    ASSERT_TRUE(takeRequest([this] { think(); }, request));
    // The first two bytes hold the length, high byte first, and count themselves. The casts keep a
    // byte above 0x7F from turning negative where char is signed.
    EXPECT_EQ(request.bytes.size(), (std::uint8_t(request.bytes[0]) << 8) | std::uint8_t(request.bytes[1]));
    EXPECT_EQ(request.kind, 0);
    EXPECT_EQ(request.fixed1, 1);
    EXPECT_EQ(request.fixed3, 3);
    EXPECT_EQ(request.version, 7u);
    EXPECT_EQ(request.gameName, "tarvos");
    EXPECT_EQ(request.clientGameName, "tarvosc");
    EXPECT_TRUE(StandInMaster::challengeChecks(request.challenge));
    EXPECT_EQ(request.filter, "numplayers>0");
    EXPECT_EQ(request.fields, "\\hostname\\gametype");
    EXPECT_EQ(request.options, 0x188u);
    // The two options add eight bytes in a fixed order: four zeros, then the limit 77 as 00 00 00
    // 4D.
    EXPECT_EQ(request.extra, std::string(4, '\0') + be32(77));
}

TEST(ServerListChallenge, ThousandSeededChallengesArePrintableAndCarryTheCheckBits) {
    for (unsigned seed = 1; seed <= 1000; ++seed) {
        // Seeding makes each challenge repeatable, so a seed named in a failure can be run again
        // by itself.
        std::srand(seed);
        unsigned char challenge[8];
        SBMakeChallenge(challenge);
        ASSERT_TRUE(challengePasses(challenge)) << "seed " << seed;
    }
    // A broken character would fail one check: flipping the low bit of any later character does.
    unsigned char challenge[8];
    SBMakeChallenge(challenge);
    // Changing the fourth character shows that the check can fail at all; without this, a check
    // that passed everything would go unnoticed.
    challenge[3] ^= 1;
    EXPECT_FALSE(challengePasses(challenge));
}

TEST_F(ServerList, TextLimitsAreCheckedBeforeAnyConnection) {
    // 256 characters is the most that either text may have. One more is refused in the filter and
    // in the field list alike.
    const std::string longest(256, 'f');
    EXPECT_EQ(SBServerListConnectAndQuery(&list, "", (longest + "f").c_str(), 0, 0), SBResultBadParameter);
    EXPECT_EQ(SBServerListConnectAndQuery(&list, (longest + "f").c_str(), "", 0, 0), SBResultBadParameter);
    EXPECT_EQ(list.socket, -1);
    // The short wait shows that the refused requests never reached the master.
    EXPECT_FALSE(master.accept(50));
    // The same list is used again, so a refusal must leave it ready for a new request.
    ASSERT_EQ(SBServerListConnectAndQuery(&list, "", longest.c_str(), 0, 0), SBResultOk);
    ASSERT_TRUE(takeRequest([this] { think(); }, request));
    EXPECT_EQ(request.filter, longest);
}

TEST_F(ServerList, MasterHostComesFromThePatternWithTheGamesNumber) {
    // Fixes the number that the host name below relies on: if the hash changed, this line would
    // fail first and show why.
    EXPECT_EQ(SBStringHash("tarvosnet", kMasterCount), 2);
    // The override is emptied so that the host comes from the settings' pattern.
    SBOverrideMasterServer[0] = '\0';
    MatchmakingSettings settings;
    // The pattern takes the game's name and then its number, giving "tarvosnet.ms2.test". The port
    // after the colon is split off before the lookup, as the names in resolver.asked show.
    settings.masterHost = "%s.ms%d.test:" + std::to_string(master.port());
    setMatchmakingSettings(settings);
    resolver.names["tarvosnet.ms2.test"] = psock::htonl(psock::INADDR_LOOPBACK);
    // Writing the name straight into the list lets one list ask for two different games.
    std::snprintf(list.gameName, sizeof list.gameName, "tarvosnet");
    EXPECT_EQ(SBServerListConnectAndQuery(&list, "", "", 0, 0), SBResultOk);
    EXPECT_TRUE(master.accept());
    // The connection has to be closed first, because a request on an open one fails with a
    // connection error instead of looking up the host.
    SBServerListDisconnect(&list);
    std::snprintf(list.gameName, sizeof list.gameName, "unknown");
    EXPECT_EQ(SBServerListConnectAndQuery(&list, "", "", 0, 0), SBResultHostNotFound);
    EXPECT_EQ(resolver.asked, (std::vector<std::string>{"tarvosnet.ms2.test",
                                  "unknown.ms" + std::to_string(SBStringHash("unknown", kMasterCount)) + ".test"}));
    // Puts the settings back, so that the pattern does not reach later tests.
    rereadMatchmakingSettings();
}

TEST_F(ServerList, NobodyListeningIsAConnectionErrorAndLeavesTheListDisconnected) {
    int port = 0;
    {
        // The inner block takes a port and gives it up again, which leaves a port number where
        // nobody listens.
        StandInMaster gone;
        port = gone.port();
    }
    std::snprintf(SBOverrideMasterServer, sizeof SBOverrideMasterServer, "127.0.0.1:%d", port);
    SBResult result = SBServerListConnectAndQuery(&list, "", "", 0, 0);
    // A refused connection may show up in the request itself or only in a later receive, depending
    // on the system, so either way is accepted.
    if (result == SBResultOk)
        until([&] { result = SBListReceive(&list); }, [&] { return result != SBResultOk; });
    EXPECT_EQ(result, SBResultConnectionError);
    EXPECT_EQ(list.state, SBListDisconnected);
    EXPECT_EQ(list.socket, -1);
}

TEST_F(ServerList, CryptHeaderInPiecesIsTakenOnceCompleteWithTheBytesThatCameWithIt) {
    ASSERT_EQ(SBServerListConnectAndQuery(&list, "", "", 0, 0), SBResultOk);
    ASSERT_TRUE(takeRequest([this] { think(); }, request));
    const std::string header = master.cryptHeader("skip", "material");
    // The body is enciphered once and only then cut, so the pieces together are the same bytes as
    // one whole send.
    const std::string body = master.encipher(listHead(addressBytes(10, 0, 0, 9), be16(7000), {{0, "hostname"}}, {}));
    ASSERT_TRUE(master.send(header.substr(0, 3)));
    receiveSome();
    EXPECT_EQ(list.stage, SBParseCryptHeader);
    // An incomplete header is kept in the buffer, not dropped or half used: all three bytes are
    // still there.
    EXPECT_EQ(list.inLength, 3);
    // The 8 body bytes are the fixed header, 4 for the address and 2 for the port, plus 2 more.
    // That is enough to set the public address but not to finish the key list.
    ASSERT_TRUE(master.send(header.substr(3) + body.substr(0, 8)));
    receiveSome();
    EXPECT_EQ(list.stage, SBParseKeyList);
    EXPECT_EQ(list.ownPublicAddress, psock::inet_addr("10.0.0.9"));
    ASSERT_TRUE(master.send(body.substr(8)));
    receiveSome();
    EXPECT_EQ(list.stage, SBParseServers);
    // The key list may still be null, so its length is asked for only when it exists; the
    // assertion then guards the read of entry 0.
    ASSERT_EQ(list.keyList ? ArrayLength(list.keyList) : 0, 1);
    EXPECT_STREQ(static_cast<SBKeyInfo*>(ArrayNth(list.keyList, 0))->name, "hostname");
}

TEST_F(ServerList, ErrorReplyGivesOneNoticeAndAConnectedEmptyList) {
    // 0xFF 0xFF where the query port belongs means that an error text follows instead of a list.
    // The text is sent without its end, so the list must go on waiting.
    startList(0, fixedHeader(addressBytes(1, 2, 3, 4), "\xFF\xFF"s) + "game is off");
    receiveSome();
    EXPECT_EQ(list.stage, SBParseFixedHeader) << "waits for the terminator";
    deliver("line\0"s);
    // An error reply brings no completion notice, though the connection stays open.
    EXPECT_EQ(reasons(), (std::vector{SBListReasonPublicAddress, SBListReasonQueryError}));
    EXPECT_STREQ(list.lastError, "game is offline");
    EXPECT_EQ(list.state, SBListConnected);
    EXPECT_EQ(SBServerListCount(&list), 0);
}

TEST_F(ServerList, NoListRequestEndsAfterTheFixedHeader) {
    // The extra 0x01 after the header would start a key list in a normal reply; here it must not
    // be read as one.
    startList(SBOptionNoList, fixedHeader(addressBytes(1, 2, 3, 4), be16(6500)) + "\x01"s);
    receiveSome();
    EXPECT_EQ(reasons(), (std::vector{SBListReasonPublicAddress}));
    EXPECT_EQ(list.state, SBListConnected);
    EXPECT_EQ(list.stage, SBParseDone);
    // The port is kept in network byte order.
    EXPECT_EQ(list.defaultQueryPort, psock::htons(6500));
    EXPECT_EQ(SBServerListCount(&list), 0);
}

TEST_F(ServerList, ListRecordsTakeSharedInlineAndNumberValuesAndEndAtTheMarker) {
    startList(0, listHead(addressBytes(1, 2, 3, 4), be16(6500), {{0, "hostname"}, {1, "numplayers"}, {2, "score"}},
                     {"alpha", "beta", "gamma", "delta"}));
    // The first record has no port and gives its name inline after 0xFF. The second 0xFF is simply
    // the one-byte number 255, and 0xFF 0xFE is a signed two-byte -2.
    const std::string first = "\x40"s + addressBytes(10, 0, 0, 1) + "\xFF"s + text("inline") + "\xFF\xFF\xFE"s;
    // 0x50 adds a port to the keyed form of 0x40. Index 3 counts from zero and picks "delta" from
    // the shared values; 4 is the player count and 00 05 the score.
    const std::string second = "\x50"s + addressBytes(10, 0, 0, 2) + be16(7777) + "\x03\x04\x00\x05"s;
    // 0x80 brings names and values as pairs of text, ended by an empty name. A server listed this
    // way counts as having its full keys.
    const std::string third = "\x80"s + addressBytes(10, 0, 0, 3) + text("mapname") + text("Hill") + text("");
    // Six bytes of the second record end in the middle of its port. The first server is listed at
    // once, while the cut record waits for the rest.
    deliver(first + second.substr(0, 6));
    ASSERT_EQ(SBServerListCount(&list), 1);
    // A message right behind the end marker arrives in the same send, so the list has to pass from
    // records to messages within one buffer.
    deliver(second.substr(6) + third + endMarker() + masterMessage(SBMessageEcho, "ping"));
    ASSERT_EQ(SBServerListCount(&list), 3);
    EXPECT_EQ(value(0, "hostname"), "inline");
    EXPECT_EQ(value(0, "numplayers"), "255");
    EXPECT_EQ(value(0, "score"), "-2");
    EXPECT_EQ(value(1, "hostname"), "delta");
    EXPECT_EQ(value(1, "score"), "5");
    EXPECT_EQ(SBServerGetPublicQueryPort(SBServerListNth(&list, 1)), 7777);
    // This record had no port, so the default from the list's head applies.
    EXPECT_EQ(SBServerGetPublicQueryPort(SBServerListNth(&list, 0)), 6500);
    EXPECT_EQ(value(2, "mapname"), "Hill");
    EXPECT_EQ(SBServerGetState(SBServerListNth(&list, 0)) & 0x03, SBServerStateBasicKeys);
    EXPECT_EQ(SBServerGetState(SBServerListNth(&list, 2)) & 0x03, SBServerStateFullKeys);
    EXPECT_EQ(reasons(), (std::vector{SBListReasonPublicAddress, SBListReasonServerAdded, SBListReasonServerAdded,
                             SBListReasonServerAdded, SBListReasonComplete}));
    EXPECT_EQ(list.state, SBListConnected);
    std::string echo;
    ASSERT_TRUE(master.receive(echo, 7));
    EXPECT_EQ(echo, masterMessage(SBMessageEcho, "ping")) << "the message after the marker was handled";
}

// The records of one receive are read together: a notice that closes the list ends the reading there, with the
// records after it left unread and nothing of the closed list's buffer touched.
TEST_F(ServerList, ANoticeThatClosesTheListEndsTheRecordsOfTheReceive) {
    startList(0, listHead(addressBytes(1, 2, 3, 4), be16(6500), {{0, "hostname"}}, {}));
    std::string records;
    for (int i = 1; i <= 3; ++i)
        records += "\x40"s + addressBytes(10, 0, 0, i) + "\xFF"s + text("s" + std::to_string(i));
    // From here on the first server's notice closes the list, with two more records and the end
    // marker already in the buffer.
    closeAtServer = true;
    deliver(records + endMarker());
    EXPECT_EQ(list.state, SBListDisconnected);
    EXPECT_EQ(SBServerListCount(&list), 1);
    EXPECT_EQ(value(0, "hostname"), "s1");
    // A disconnect that the client asks for brings no disconnected notice, unlike a close by the
    // master or on bad data.
    EXPECT_EQ(reasons(), (std::vector{SBListReasonPublicAddress, SBListReasonServerAdded}));
}

TEST_F(ServerList, SharedValueIndexBeyondTheCountIsBadData) {
    // There are four shared values, so 0 to 3 are the valid indexes and 9 lies beyond them. The
    // list is closed before the record is added.
    startList(0, listHead(addressBytes(1, 2, 3, 4), be16(6500), {{0, "hostname"}}, {"a", "b", "c", "d"}) + "\x40"s +
                     addressBytes(10, 0, 0, 1) + "\x09");
    until([this] { think(); }, [this] { return list.state == SBListDisconnected; });
    EXPECT_EQ(lastResult, SBResultBadData);
    EXPECT_EQ(SBServerListCount(&list), 0);
    EXPECT_EQ(events.back().reason, SBListReasonDisconnected);
}

TEST_F(ServerList, ServerDataUpdatesAListedServerInPlaceAndAddsAnUnknownOne) {
    openConnection();
    // In a server message the string follows directly, without the index byte that a list record
    // has before it.
    const std::string known = "\x40"s + addressBytes(10, 0, 0, 1) + text("First") + "\x03";
    deliver(masterMessage(SBMessageServer, known));
    ASSERT_EQ(SBServerListCount(&list), 1);
    // A server not yet in the list brings two notices, added and then updated; one already there
    // brings only the second.
    EXPECT_EQ(reasons(), (std::vector{SBListReasonServerAdded, SBListReasonServerUpdated}));
    SBServer server = SBServerListNth(&list, 0);
    events.clear();
    deliver(masterMessage(SBMessageServer, "\x40"s + addressBytes(10, 0, 0, 1) + text("Second") + "\x04"));
    EXPECT_EQ(SBServerListCount(&list), 1);
    // The record is changed in place, so a handle the client already holds still refers to the
    // same server.
    EXPECT_EQ(SBServerListNth(&list, 0), server);
    EXPECT_EQ(value(0, "hostname"), "Second");
    EXPECT_EQ(value(0, "numplayers"), "4");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].reason, SBListReasonServerUpdated);
}

TEST_F(ServerList, KeyListMessageReplacesTheKeys) {
    openConnection();
    // The new list has a single key of type 2, a two-byte number, so 01 00 reads as 256. The old
    // keys are replaced, not added to: hostname no longer exists.
    deliver(masterMessage(SBMessageKeyList, "\x01\x02score\0"s));
    deliver(masterMessage(SBMessageServer, "\x40"s + addressBytes(10, 0, 0, 1) + "\x01\x00"s));
    EXPECT_EQ(value(0, "score"), "256");
    EXPECT_EQ(value(0, "hostname"), "(none)");
}

TEST_F(ServerList, GoneMessageRemovesAServerThatStaysReadableUntilTheNextThink) {
    openConnection();
    deliver(masterMessage(SBMessageServer, "\x10"s + addressBytes(10, 0, 0, 1) + be16(6000)));
    ASSERT_EQ(SBServerListCount(&list), 1);
    deliver(masterMessage(SBMessageServerGone, addressBytes(10, 0, 0, 1) + be16(6000)));
    EXPECT_EQ(SBServerListCount(&list), 0);
    ASSERT_EQ(events.back().reason, SBListReasonServerRemoved);
    // A removed server moves to the dead list instead of being freed, so the handle in the notice
    // can still be read until SBFreeDeadList runs.
    EXPECT_EQ(list.deadList, events.back().server);
    EXPECT_EQ(SBServerGetPublicQueryPort(list.deadList), 6000);
    SBFreeDeadList(&list);
    EXPECT_EQ(list.deadList, nullptr);
}

TEST_F(ServerList, EchoReturnsByteForByte) {
    openConnection();
    // The zero byte in the text shows that the echo goes by the message's length and not by a
    // terminator.
    const std::string echo = masterMessage(SBMessageEcho, "\x00\x01\xFEtext"s);
    deliver(echo);
    std::string back;
    ASSERT_TRUE(master.receive(back, echo.size()));
    EXPECT_EQ(back, echo);
}

TEST_F(ServerList, BrokenMessagesCloseAsBadData) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string fixed = "\x00"s + addressBytes(10, 0, 0, 1);
    // Each case promises more than it holds or has a length out of range. A gone message, for
    // example, needs 4 address and 2 port bytes but gets 5, and the cut key list announces two
    // keys without giving the second one's name.
    std::vector<Case> cases = {
        {"length 5000", be16(5000) + "\x02"s + fixed},
        {"length 2", be16(2) + "\x02"s},
        {"gone under 6 bytes", masterMessage(SBMessageServerGone, "\x01\x02\x03\x04\x05"s)},
        {"server under 5 bytes", masterMessage(SBMessageServer, "\x00\x01\x02\x03"s)},
        {"flags 0x3A on 5 bytes", masterMessage(SBMessageServer, "\x3A"s + addressBytes(10, 0, 0, 1))},
        {"key list cut", masterMessage(SBMessageKeyList, "\x02\x00hostname\0\x01"s)},
    };
    const std::string keyed = "\x40"s + addressBytes(10, 0, 0, 1) + text("Name") + "\x07";
    // Starts at 5, where the flags and the address are whole but no value follows, and goes up to
    // one byte short of the full message, so each possible cut in the values is tried.
    for (std::size_t cut = 5; cut < keyed.size(); ++cut)
        cases.push_back({"key value cut", masterMessage(SBMessageServer, keyed.substr(0, cut))});
    const std::string paired = "\x80"s + addressBytes(10, 0, 0, 1) + text("map") + text("Hill") + text("");
    // The last cut takes away only the closing empty name, which shows that the pairs must be
    // ended and not just run out.
    for (std::size_t cut = 5; cut < paired.size(); ++cut)
        cases.push_back({"pair cut", masterMessage(SBMessageServer, paired.substr(0, cut))});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Every case closes the list, so each starts from a fresh one. openConnection then clears
        // the events of the case before.
        SBServerListCleanup(&list);
        SBServerListInit(&list, "tarvos", "tarvosc", "tarvos", 7, &ServerList::record, this);
        openConnection();
        deliver(each.bytes);
        until([this] { think(); }, [this] { return list.state == SBListDisconnected; });
        EXPECT_EQ(lastResult, SBResultBadData);
        EXPECT_EQ(events.back().reason, SBListReasonDisconnected);
        EXPECT_EQ(SBServerListCount(&list), 0);
    }
}

TEST_F(ServerList, QueryErrorTextBeforeACloseGivesBothNotices) {
    ASSERT_EQ(SBServerListConnectAndQuery(&list, "", "", 0, 0), SBResultOk);
    ASSERT_TRUE(takeRequest([this] { think(); }, request));
    // This text takes the place of the crypt header and is sent as it is, not enciphered. The
    // error ends at the zero byte, so "junk" is left out, and so is the "Query Error: " in front.
    ASSERT_TRUE(master.send("Query Error: too busy\0junk"s));
    receiveSome();
    master.close();
    until([this] { think(); }, [this] { return list.state == SBListDisconnected; });
    EXPECT_EQ(lastResult, SBResultConnectionError);
    // The text alone does not close the list; the second notice comes from the master's close.
    EXPECT_EQ(reasons(), (std::vector{SBListReasonQueryError, SBListReasonDisconnected}));
    EXPECT_STREQ(list.lastError, "too busy");
}

TEST_F(ServerList, ContainerListsARecordOnceAndCapsTheList) {
    SBServer server = SBAllocServer(nullptr, 1, 2);
    EXPECT_EQ(SBServerListAppendServer(&list, server), 0);
    // Adding the same record again returns its existing index and sends no second notice.
    EXPECT_EQ(SBServerListAppendServer(&list, server), 0);
    EXPECT_EQ(SBServerListCount(&list), 1);
    EXPECT_EQ(events.size(), 1u);
    DebugCapture capture;
    // Starts at 1 because the first server already fills one place. The addresses begin at 11, so
    // none repeats address 1.
    for (int i = 1; i < kSBMaxListServers; ++i)
        SBServerListAppendServer(&list, SBAllocServer(nullptr, std::uint32_t(i + 10), 2));
    std::vector<SBServer> dropped = {SBAllocServer(nullptr, 5, 5), SBAllocServer(nullptr, 6, 6)};
    for (SBServer& extra : dropped) {
        EXPECT_EQ(SBServerListAppendServer(&list, extra), -1);
        // A refused server is not taken over by the list, so the caller still has to free it.
        SBServerFree(&extra);
    }
    EXPECT_EQ(SBServerListCount(&list), kSBMaxListServers);
    // Both refusals share one error.
    EXPECT_EQ(capture.errors().size(), 1u);
}

TEST_F(ServerList, RequestOnAnOpenConnectionFailsAndLeavesNoSocket) {
    ASSERT_EQ(SBServerListConnectAndQuery(&list, "", "", 0, 0), SBResultOk);
    // The failed second request also closes the connection that the first one opened.
    EXPECT_EQ(SBServerListConnectAndQuery(&list, "", "", 0, 0), SBResultConnectionError);
    EXPECT_EQ(list.socket, -1);
    EXPECT_EQ(list.state, SBListDisconnected);
}

TEST_F(ServerList, ServerDataRequestConnectsFirstAndResendsOnceAfterAFailedSend) {
    ASSERT_EQ(SBGetServerRulesFromMaster(&list, psock::inet_addr("10.0.0.5"), psock::htons(6000)), SBResultOk);
    ASSERT_TRUE(takeRequest([this] { think(); }, request));
    EXPECT_EQ(request.options, unsigned(SBOptionNoList));
    // The length 9 counts the whole message: 2 length bytes, 1 for the kind, 4 for the address and
    // 2 for the port.
    const std::string asked = "\x00\x09\x01"s + addressBytes(10, 0, 0, 5) + be16(6000);
    std::string bytes;
    ASSERT_TRUE(master.receive(bytes, 9));
    EXPECT_EQ(bytes, asked);
    master.close(true);
    // A real wait, so that the close has reached the list's socket before the next request is sent
    // on it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The list has not thought since the close, so it still takes the connection for open. The
    // failed send reveals the loss, and the same call connects again and returns Ok.
    ASSERT_EQ(SBGetServerRulesFromMaster(&list, psock::inet_addr("10.0.0.5"), psock::htons(6000)), SBResultOk);
    ASSERT_TRUE(takeRequest([this] { think(); }, request));
    EXPECT_EQ(request.options, unsigned(SBOptionNoList));
    // The request for the server has to follow the new connection's opening request, as it did the
    // first time.
    ASSERT_TRUE(master.receive(bytes, 9));
    EXPECT_EQ(bytes, asked);
}

TEST_F(ServerList, ConnectThatNeverCompletesEndsAtFiveSeconds) {
    ASSERT_TRUE(master.stallConnects());
    ASSERT_EQ(SBServerListConnectAndQuery(&list, "", "", 0, 0), SBResultOk);
    // Exactly at the limit the connection is still waited for; one millisecond more ends it.
    clock.advance(kSBMasterStallLimit);
    EXPECT_EQ(SBListReceive(&list), SBResultOk);
    EXPECT_EQ(list.state, SBListTransfer);
    clock.advance(1);
    EXPECT_EQ(SBListReceive(&list), SBResultConnectionError);
    EXPECT_EQ(list.state, SBListDisconnected);
    EXPECT_EQ(events.back().reason, SBListReasonDisconnected);
}

TEST_F(ServerList, PeerThatNeverReadsItsEchoesEndsAsAConnectionError) {
    openConnection();
    const std::string echo = masterMessage(SBMessageEcho, std::string(1000, 'e'));
    std::string pending;
    bool sent = until(
        [&] {
            // A new echo is enciphered only once the last has gone out completely. Whatever
            // trySend could not place stays in pending, so no message is cut off in the stream.
            if (pending.empty())
                pending = master.encipher(echo);
            pending.erase(0, master.trySend(pending));
            think();
        },
        [this] { return list.outLength > 0 || list.state == SBListDisconnected; });
    ASSERT_TRUE(sent);
    // The list may already have closed by itself while the echoes piled up. Only if it is still
    // open does the clock have to pass the stall limit; the result is the same in both cases.
    if (list.state != SBListDisconnected) {
        clock.advance(kSBMasterStallLimit + 1);
        think();
    }
    EXPECT_EQ(lastResult, SBResultConnectionError);
    EXPECT_EQ(list.state, SBListDisconnected);
}

}  // namespace

}  // namespace quor::matchmaking
