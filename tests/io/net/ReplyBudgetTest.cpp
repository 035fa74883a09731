// What the server sends a peer that has not yet shown it receives (by answering one of the server's pings):
// no more bytes than the peer has sent, and disconnects to its address a few a second, so that datagrams
// with a forged sender never make the server flood the address they name. A peer that has shown it
// receives gets everything, the three copies of a disconnect included.
#include "tests/io/net/ServerFixture.h"

namespace quor::tal2::io::test {
namespace {

class ReplyBudgetTest : public ServerFixture {
protected:
    // Closes every connection the server reports the end of, as the game does.
    void closeEnded() {
        for (const auto& [id, event] : drain())
            if (event == PRDisconnect || event == PRTimeOut)
                server->closeConnection(id, event, "bye");
    }
    static DisconnectPacket disconnectOf(const PeerDatagram& datagram) {
        DisconnectPacket disconnect;
        EXPECT_TRUE(disconnect.read(datagram.bytes.data(), datagram.bytes.size()));
        return disconnect;
    }
};

TEST_F(ReplyBudgetTest, SessionsOfASenderThatNeverReceivesDrawNoMoreBytesThanTheySent) {
    // Each: a connect request, its acknowledgement, and a ping acknowledging a datagram never sent.
    std::size_t sent = 0, drawn = 0;
    for (std::uint16_t port = 6000; port < 6300; ++port) {
        NetPeer& session = peer(50, port);
        const int id = acknowledgedAccept(session);
        ASSERT_NE(id, -1) << port;
        PingRequestPacket ping;
        ping.header = {unsigned(id), 0, 5, kPingRequest, 0x1F};
        session.send(ping);
        step();
        closeEnded();
        step();
        session.poll();
        sent += session.bytesSent();
        drawn += session.bytesReceived();
    }
    EXPECT_EQ(server->getNumberOfConnections(), 0);
    EXPECT_LE(drawn, sent);
}

TEST_F(ReplyBudgetTest, APeerThatAnswersAPingGetsThreeDisconnectsOneThatDoesNotGetsWhatItPaidFor) {
    NetPeer& answering = peer(11);
    NetPeer& silent = peer(12);
    const int answered = connect(answering);
    const int unanswered = acknowledgedAccept(silent);
    ASSERT_NE(answered, -1);
    ASSERT_NE(unanswered, -1);
    silent.takeAll();
    ASSERT_EQ(server->closeConnection(answered, 77, "kicked"), PROk);
    ASSERT_EQ(server->closeConnection(unanswered, 77, "kicked"), PROk);
    const std::vector<PeerDatagram> copies = answering.take(kDisconnect);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(disconnectOf(copies[0]).reason, 77);
    EXPECT_LE(silent.bytesReceived(), silent.bytesSent());
    EXPECT_TRUE(silent.take(kDisconnect).empty()) << "its handshake paid for less than a disconnect";
}

TEST_F(ReplyBudgetTest, DataWaitsUntilItsPeerHasPaidForItOrShownThatItReceives) {
    NetPeer& client = peer(11);
    const int id = acknowledgedAccept(client);
    ASSERT_NE(id, -1);
    std::vector<unsigned char> payload(300, 'p');
    for (int packet = 0; packet < 3; ++packet)
        ASSERT_EQ(server->bufferPacket(id, payload.data(), unsigned(payload.size()), 0), PROk);
    server->send();
    EXPECT_TRUE(client.take(kData).empty()) << "its handshake paid for less than a packet";
    EXPECT_LE(client.bytesReceived(), client.bytesSent());

    client.sendData(unsigned(id), 1, 0, 0, std::string(400, 'c'));
    step();
    server->send();
    EXPECT_EQ(client.take(kData).size(), 1u) << "its own packet paid for one";
    EXPECT_LE(client.bytesReceived(), client.bytesSent());

    ASSERT_EQ(client.answerPings(unsigned(id)), 1);
    step();
    server->send();
    EXPECT_EQ(client.take(kData).size(), 2u) << "the rest once it has shown it receives";
}

TEST_F(ReplyBudgetTest, DisconnectsToAnAddressThatHasNotShownItReceivesAreAFewASecond) {
    // Sessions that paid for their disconnects with packets of their own, none answering a ping.
    const auto closedSession = [&](std::uint16_t port) {
        NetPeer& session = peer(50, port);
        const int id = acknowledgedAccept(session);
        EXPECT_NE(id, -1);
        session.sendData(unsigned(id), 1, 0, 0, std::string(1400, 'a'));
        session.sendData(unsigned(id), 2, 0, 0, std::string(1400, 'b'));
        step();
        drain();
        server->closeConnection(id, 5, "");
        step();
        return session.take(kDisconnect).size();
    };
    EXPECT_EQ(closedSession(6000), NetServer::kDisconnectsPerAddress);
    EXPECT_EQ(closedSession(6001), 0u);
    step(1000);
    EXPECT_EQ(closedSession(6002), NetServer::kDisconnectsPerAddress);
}

}  // namespace
}  // namespace quor::tal2::io::test
