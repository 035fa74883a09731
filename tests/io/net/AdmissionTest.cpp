// Admission of connect requests: the matrix of passwords, reserved and reconnect slots, bans, versions and
// the maximum, and the delays that slow password guessing down.
#include "tests/io/net/ServerFixture.h"

#include <optional>

namespace quor::tal2::io::test {
namespace {

// Sends connect requests to a server on a simulated network and checks the accept, the denial
// reason or the silence that comes back. A Request holds what a client sends, a Row adds the
// server's settings and the outcome expected, and answer sends one request, steps the server and
// decodes its reply. An accept leaves the connection half open: the client has to acknowledge the
// id kept in accepted before it counts as connected. The later tests step the simulated clock
// through the windows for reconnect slots and for wrong passwords.
struct Request {
    Request(std::string password = "", unsigned int version = kVersion, unsigned int protocol = kProtocolId,
        std::string reconnect = "")
        : password(std::move(password)), version(version), protocol(protocol), reconnect(std::move(reconnect)) {}
    std::string password;
    unsigned int version;
    unsigned int protocol;
    std::string reconnect;
};

// One line of the matrix. The reserved and reconnect pairs hold a password and a number of slots,
// and an empty optional leaves that feature unset.
struct Row {
    const char* name;
    std::string password;
    std::optional<std::pair<std::string, int>> reserved, reconnect;
    unsigned int maximum = 64;
    std::vector<std::string> before;  // the passwords of the players connected first
    Request request;
    int reply;  // -1 an accept, else the denial's reason
    int connectionsAfter;
    int freeReservedAfter;  // -1: not looked at
};

class AdmissionTest : public ServerFixture {
protected:
    // The reply to the request: -1 for an accept, the reason of a denial, -2 for none.
    int answer(NetPeer& client, const Request& request) {
        // The reply is taken after a single step, so an answer that the server holds back shows up
        // as -2.
        client.request(request.password, request.version, request.protocol, request.reconnect);
        step();
        return reply(client);
    }

    int reply(NetPeer& client) {
        const std::vector<PeerDatagram> replies = client.takeAll();
        // No reply gets a value of its own, so that a held request cannot be mistaken for an
        // accept or a denial.
        if (replies.empty())
            return -2;
        EXPECT_EQ(replies.size(), 1u);
        if (replies[0].type() == kConnectAccept) {
            // Kept because the acknowledgement that completes the connection has to name this id.
            accepted = int(replies[0].bytes[8]);
            return -1;
        }
        EXPECT_EQ(replies[0].type(), unsigned(kConnectDenied));
        return int(replies[0].field(8));
    }

    int accepted = -1;  // the id of the last accept
};

TEST_F(AdmissionTest, TheMatrixOfPasswordsSlotsVersionsAndTheMaximum) {
    // With 10 places of which 2 are reserved, eight ordinary players fill the public ones. The two
    // extra players give the reserved password and take the reserved places as well.
    const std::vector<std::string> eight(8, ""), ten = [] {
        std::vector<std::string> players(8, "");
        players.insert(players.end(), 2, "vip");
        return players;
    }();
    // Places held back count as taken for those without the password. With a maximum of 2, one
    // player and one reconnect slot, a wrong reconnect password finds the server full. An empty
    // reserved password lets everyone use the reserved slots: both players take one, and 2 - 2 = 0
    // are left.
    const Row rows[] = {
        {"no server password, any text", "", {}, {}, 64, {}, {"whatever"}, -1, 1, -1},
        {"the right server password", "secret", {}, {}, 64, {}, {"secret"}, -1, 1, -1},
        {"a wrong server password", "secret", {}, {}, 64, {}, {"secrets"}, PRInvalidPassword, 0, -1},
        {"reserved slots, 8 of 10 taken, no reserved password", "", {{"vip", 2}}, {}, 10, eight, {""},
            PRInvalidReservedPassword, 8, 2},
        {"reserved slots, 8 of 10 taken, the reserved password", "", {{"vip", 2}}, {}, 10, eight, {"vip"}, -1, 9, 1},
        {"reserved slots, 10 of 10 taken, the reserved password", "", {{"vip", 2}}, {}, 10, ten, {"vip"},
            PRServerIsFull, 10, 0},
        {"reserved slots, neither password", "secret", {{"vip", 2}}, {}, 10, {}, {"guess"}, PRInvalidReservedPassword,
            0, 2},
        {"reserved slots, the server password only", "secret", {{"vip", 2}}, {}, 10, {}, {"secret"}, -1, 1, 2},
        {"an empty reserved password, known to all", "", {{"", 2}}, {}, 3, {"a"}, {"b"}, -1, 2, 0},
        {"a reconnect slot, the wrong password, full", "", {}, {{"ab12", 1}}, 2, {""},
            {"", kVersion, kProtocolId, "zz"}, PRServerIsFull, 1, -1},
        {"a reconnect slot, the right password", "", {}, {{"ab12", 1}}, 2, {""}, {"", kVersion, kProtocolId, "ab12"},
            -1, 2, -1},
        {"protocol id lower", "", {}, {}, 64, {}, {"", kVersion, kProtocolId - 1}, PRVersionTooOld, 0, -1},
        {"protocol id higher", "", {}, {}, 64, {}, {"", kVersion, kProtocolId + 1}, PRVersionTooNew, 0, -1},
        {"version lower", "", {}, {}, 64, {}, {"", kVersion - 1}, PRVersionTooOld, 0, -1},
        {"version higher", "", {}, {}, 64, {}, {"", kVersion + 1}, PRVersionTooNew, 0, -1},
        {"full", "", {}, {}, 2, {"", ""}, {""}, PRServerIsFull, 2, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row gets a new server, as passwords, slots and connections would otherwise carry
        // over from the row before.
        SmartPtr<NetServer> fresh(new NetServer(network));
        server = fresh;
        server->setVersion(kVersion);
        ASSERT_TRUE(server->setPassword(row.password));
        if (row.reserved) {
            ASSERT_TRUE(server->setReservedPassword(row.reserved->first, row.reserved->second));
        }
        if (row.reconnect) {
            ASSERT_TRUE(server->setReconnectPassword(row.reconnect->first, row.reconnect->second));
        }
        server->setMaxNumberOfConnections(row.maximum);
        ASSERT_EQ(server->init("10.0.0.1", 14567, false), PROk);
        // Earlier players come from hosts 100 and up and the request from host 99, so it is never
        // taken for a player who is already known.
        unsigned int host = 100;
        // An empty entry stands for the server's own password, which lets a row list ordinary
        // players without repeating it.
        for (const std::string& password : row.before)
            ASSERT_NE(connect(peer(host++), password.empty() ? row.password : password), -1);
        NetPeer& asking = peer(99);
        EXPECT_EQ(answer(asking, row.request), row.reply);
        // An accept takes its place and its slots once acknowledged.
        EXPECT_EQ(server->getNumberOfConnections(), int(row.before.size()));
        if (row.reply == -1) {
            // Only an accepted request is acknowledged; after a denial the count has to stay as it
            // was.
            asking.sendBare(kConnectAcceptAck, unsigned(accepted), ConnectAcceptAckPacket::kSize);
            step();
        }
        EXPECT_EQ(server->getNumberOfConnections(), row.connectionsAfter);
        if (row.freeReservedAfter != -1) {
            EXPECT_EQ(server->getFreeReservedSlots(), row.freeReservedAfter);
        }
        // The server goes before the peers it talked to, and both are gone before the next row
        // uses the same host numbers again.
        server = SmartPtr<NetServer>();
        dropPeers();
    }
}

TEST_F(AdmissionTest, AKnownRequesterIsAcceptedAgainWithoutTakingASlot) {
    server->setMaxNumberOfConnections(1);
    NetPeer& client = peer(11);
    ASSERT_EQ(connect(client), 0);
    // The server is full with this very client. It gets a fresh accept, since its address and port
    // are known, and the count stays at 1.
    EXPECT_EQ(answer(client, {}), -1);
    EXPECT_EQ(server->getNumberOfConnections(), 1);
    EXPECT_EQ(answer(peer(11, 5001), {}), PRServerIsFull) << "the same address from another port is another player";
}

TEST_F(AdmissionTest, ABannedAddressIsRefusedFromAnyPort) {
    ASSERT_TRUE(server->addAddressToBanList("10.0.0.50", "perm"));
    // The ban holds for the address alone, so the port makes no difference.
    for (std::uint16_t port : {5000, 5001, 65535})
        EXPECT_EQ(answer(peer(50, port), {}), PRBanned) << port;
    EXPECT_EQ(answer(peer(51), {}), -1);
    ASSERT_TRUE(server->removeAddressFromBanList("10.0.0.50"));
    EXPECT_EQ(answer(peer(50, 6000), {}), -1);
}

// Banned between its accept and its acknowledgement: the acknowledgement draws a denial and no connection.
TEST_F(AdmissionTest, AnAddressBannedWhileItsConnectionIsHalfOpenNeverGetsIn) {
    NetPeer& client = peer(50);
    ASSERT_EQ(answer(client, {}), -1);
    ASSERT_TRUE(server->addAddressToBanList("10.0.0.50", "perm"));
    client.sendBare(kConnectAcceptAck, unsigned(accepted), ConnectAcceptAckPacket::kSize);
    step();
    EXPECT_EQ(reply(client), PRBanned);
    EXPECT_EQ(server->getNumberOfConnections(), 0);
    // Repeats the acknowledgement with the same id. The denial removed the half-open entry, so the
    // id no longer leads to a connection.
    client.sendBare(kConnectAcceptAck, unsigned(accepted), ConnectAcceptAckPacket::kSize);
    step();
    EXPECT_EQ(server->getNumberOfConnections(), 0) << "its entry is gone";
}

TEST_F(AdmissionTest, ReconnectSlotsAreHeldForThreeMinutesOfPasses) {
    server->setMaxNumberOfConnections(2);
    ASSERT_TRUE(server->setReconnectPassword("ab12", 1));
    ASSERT_NE(connect(peer(11)), -1);
    const Request wrong{"", kVersion, kProtocolId, "zz"};
    // One player and one held slot fill both places.
    EXPECT_EQ(answer(peer(12), wrong), PRServerIsFull);
    // 180 steps of 1000 ms reach the three minutes without passing them. The slots are given up
    // one millisecond later, and the same wrong password then finds a free place.
    for (int pass = 0; pass < 180; ++pass)
        step(1000);
    EXPECT_EQ(server->getReconnectSlots(), 1) << "180 s is not yet past the window";
    step(1);
    EXPECT_EQ(server->getReconnectSlots(), 0);
    EXPECT_EQ(answer(peer(13), wrong), -1);
}

TEST_F(AdmissionTest, WrongPasswordsDelayTheNextAnswerDoublingToTheCap) {
    ASSERT_TRUE(server->setPassword("right"));
    NetPeer& guesser = peer(11);
    EXPECT_EQ(answer(guesser, {"wrong"}), PRInvalidPassword);
    // Each wait counts from the last denial, not from the request that follows it.
    unsigned int answered = network.now();
    unsigned int neighbour = 20;
    // The wait doubles from 500 ms after each wrong password. After 2000 it would be 4000, which
    // the cap cuts to 3000, where it stays.
    for (unsigned int wait : {500u, 1000u, 2000u, 3000u, 3000u}) {
        SCOPED_TRACE(wait);
        guesser.request("wrong");
        step(1);
        // Two requests fall into the same wait. The newer one replaces the older, so a single
        // reply comes when the wait ends.
        guesser.request("still wrong");
        // Uses a new neighbour each round, because one that had guessed wrong before would be
        // delayed itself.
        EXPECT_EQ(answer(peer(neighbour++), {"wrong too"}), PRInvalidPassword) << "another address is answered at once";
        // Steps up to one millisecond before the end, with silence at each step. For a wait of 500
        // that is up to 499, and the step after the loop reaches 500.
        while (network.now() < answered + wait - 1) {
            step(1);
            ASSERT_EQ(reply(guesser), -2) << "at " << network.now() - answered;
        }
        step(1);
        EXPECT_EQ(reply(guesser), PRInvalidPassword) << "once, for the newest request";
        answered = network.now();
        // A second reply here would mean that the older request had been kept too.
        step(1);
        EXPECT_EQ(reply(guesser), -2);
    }
    guesser.request("right");
    step(1);
    EXPECT_EQ(reply(guesser), -2) << "inside the wait even the right password waits";
    // 3000 steps of 1 ms are enough to outlast the capped wait, part of which is already over. The
    // request held since then is answered with an accept.
    for (int ms = 0; ms < 3000 && server->getNumberOfConnections() == 0; ++ms)
        step(1);
    EXPECT_EQ(reply(guesser), -1);
    EXPECT_EQ(server->getHeldRequestCount(), 0u);
}

TEST_F(AdmissionTest, DenialsForTheServerNotThePasswordAddNoDelay) {
    server->setMaxNumberOfConnections(0);
    const std::pair<Request, int> rows[] = {{{""}, PRServerIsFull}, {{"", kVersion - 1}, PRVersionTooOld},
        {{"", kVersion + 1}, PRVersionTooNew}};
    NetPeer& client = peer(11);
    // Each request is sent three times in a row and answered within its own step; a delay would
    // turn the second reply into -2. The maximum of 0 also shows that a wrong version is reported
    // ahead of a full server.
    for (const auto& [request, reason] : rows)
        for (int time = 0; time < 3; ++time)
            EXPECT_EQ(answer(client, request), reason) << reason << " " << time;
}

}  // namespace
}  // namespace quor::tal2::io::test
