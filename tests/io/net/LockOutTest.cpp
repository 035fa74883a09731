// Connect requests whose accepts are never acknowledged, and an address's share of the places: a flood of
// requests from one address (its sender need not even receive) keeps nobody out.
#include "tests/io/net/ServerFixture.h"

namespace quor::tal2::io::test {
namespace {

using Events = std::vector<std::pair<int, PResult>>;

class LockOutTest : public ServerFixture {
protected:
    // The reason of the denial the peer's request draws, -1 for an accept.
    int answer(NetPeer& client) {
        client.request();
        step();
        const std::vector<PeerDatagram> replies = client.takeAll();
        EXPECT_EQ(replies.size(), 1u);
        if (replies.empty() || replies[0].type() == kConnectAccept)
            return -1;
        return int(replies[0].field(8));
    }
};

TEST_F(LockOutTest, UnacknowledgedRequestsHoldNoPlaceSoAFloodOfThemKeepsNobodyOut) {
    server->setMaxNumberOfConnections(32);
    // One request each from 40 ports of one address, the first datagram a client sends, never acknowledged.
    for (std::uint16_t port = 6000; port < 6040; ++port) {
        peer(50, port).request();
        step();
    }
    EXPECT_EQ(server->getNumberOfConnections(), 0);
    // Every place goes to a client that finishes its handshake, one of the flood's address among them.
    EXPECT_NE(connect(peer(50, 7000)), -1);
    for (unsigned int host = 11; host < 11 + 31; ++host)
        EXPECT_NE(connect(peer(host)), -1) << host;
    EXPECT_EQ(server->getNumberOfConnections(), 32);
    EXPECT_EQ(answer(peer(99)), PRServerIsFull) << "the players fill it";
}

TEST_F(LockOutTest, AnUnacknowledgedAcceptIsForgottenAfterAFewSecondsOfItsNewestRequest) {
    NetPeer& slow = peer(11);
    const int id = requestAccepted(slow);
    ASSERT_EQ(id, 0);
    step(HalfOpenTable::kTimeOut - 1000);
    EXPECT_EQ(requestAccepted(slow), id) << "asking again keeps its id and starts its time again";
    step(HalfOpenTable::kTimeOut);
    slow.sendBare(kConnectAcceptAck, unsigned(id), ConnectAcceptAckPacket::kSize);
    step();
    EXPECT_EQ(drain(), (Events{{id, PRNewConnection}}));

    NetPeer& gone = peer(12);
    ASSERT_EQ(requestAccepted(gone), 1);
    step(HalfOpenTable::kTimeOut + 1);
    gone.sendBare(kConnectAcceptAck, 1, ConnectAcceptAckPacket::kSize);
    step();
    EXPECT_TRUE(drain().empty()) << "acknowledged too late";
    EXPECT_TRUE(gone.takeAll().empty()) << "nothing answers a forgotten accept";
    EXPECT_EQ(connect(peer(13)), 1) << "its id is free again";
}

TEST_F(LockOutTest, AnAddressHoldsAFewConnectionsAndItsNewestUnacknowledgedAccepts) {
    // The newest accepts of an address stay open, however many it asks for.
    std::vector<std::pair<NetPeer*, int>> asked;
    for (std::uint16_t port = 5000; port < 5000 + 2 * HalfOpenTable::kPerAddress; ++port) {
        NetPeer& client = peer(60, port);
        asked.emplace_back(&client, requestAccepted(client));
        ASSERT_NE(asked.back().second, -1);
    }
    for (auto [client, id] : asked)
        client->sendBare(kConnectAcceptAck, unsigned(id), ConnectAcceptAckPacket::kSize);
    step();
    Events newest;
    for (std::size_t i = asked.size() - HalfOpenTable::kPerAddress; i < asked.size(); ++i)
        newest.emplace_back(asked[i].second, PRNewConnection);
    EXPECT_EQ(drain(), newest);
    EXPECT_EQ(server->getNumberOfConnections(), int(NetServer::kConnectionsPerAddress));

    // Connected, an address is full at a few; a machine's own address (local players, tests) never is.
    EXPECT_EQ(answer(peer(60, 6000)), PRServerIsFull);
    EXPECT_NE(connect(peer(61)), -1);
    for (std::uint16_t port = 5000; port < 5000 + 2 * NetServer::kConnectionsPerAddress; ++port)
        EXPECT_NE(connect(peerAt({0x7F000001, port})), -1) << port;
}

}  // namespace
}  // namespace quor::tal2::io::test
