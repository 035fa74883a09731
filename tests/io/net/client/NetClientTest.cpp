// The network client over the in-memory network: its connect steps against a scripted server, the
// checked peer, the clock, the lengths it reads, and its side of the connection.
#include "io/net/BitStream.h"
#include "io/net/SWConnection.h"
#include "tests/io/net/client/ClientFixture.h"

namespace quor::tal2::io::test {
namespace {

// Drives the client by hand through connecting, receiving, pinging and closing, and checks both
// its results and the datagrams the scripted server gets. A test calls step() once to send the
// request, takes it with requests(), which also tells the server where to answer, and steps again
// to read the reply. Once connected, update() reads from the network and queues payloads and
// events, which receive() or drain() then hands out. Time stands still unless a test advances it
// or a blocking connect waits, so the expected times are exact.
class NetClientTest : public ClientFixture {};

TEST_F(NetClientTest, APasswordOf31CharactersIsSentAndOneOf32RefusedWithNothingSent) {
    // The request's password field has 32 bytes from offset 16, so 31 characters leave one for the
    // terminator. The longer one is refused before a socket is made.
    EXPECT_EQ(step(std::string(32, 'p')), PRInvalidPassword);
    EXPECT_TRUE(server.takeAll().empty());
    EXPECT_EQ(client->getSocket(), nullptr);
    EXPECT_EQ(step(std::string(31, 'p')), PRConnecting);
    const std::vector<PeerDatagram> sent = requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes.size(), ConnectRequestPacket::kSize);
    EXPECT_EQ(fieldText(sent[0].bytes.data() + 16, 32), std::string(31, 'p'));
    EXPECT_EQ(sent[0].field(12), 1610u);
}

TEST_F(NetClientTest, ABlockingConnectWaitsForThreeRequestsATimeOutThirdApartThenFails) {
    // A blocking connect does not return between requests, so the server can only be polled from
    // inside the client's wait.
    manager.onWait = [this] { server.poll(); };
    EXPECT_EQ(client->connect("10.0.0.1", 14567, true, "", 9000, ""), PRConnectFailed);
    const std::vector<PeerDatagram> sent = requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].time, 0u);
    // A third of 9000 is 3000 ms, and the next request goes out only once more than that has
    // passed: at 3001, then 6002, with the failure at 9003.
    EXPECT_EQ(sent[1].time, 3001u);
    EXPECT_EQ(sent[2].time, 6002u);
    EXPECT_EQ(network.now(), 9003u);
    EXPECT_EQ(manager.sleeps, 3u) << "it waits on the socket between requests rather than spinning";
    EXPECT_EQ(client->getSocket(), nullptr);
    EXPECT_FALSE(client->getIsConnected());
}

TEST_F(NetClientTest, DenialsAndRepliesOfTheWrongSizeEndTheConnect) {
    // The packet is written at full size and cut afterwards, since write() needs the whole buffer.
    auto denial = [](int reason, std::size_t size) {
        std::vector<unsigned char> bytes(ConnectDeniedPacket::kSize);
        ConnectDeniedPacket packet;
        packet.reason = reason;
        packet.write(bytes.data());
        bytes.resize(size);
        return bytes;
    };
    std::vector<unsigned char> shortAccept(ConnectAcceptPacket::kSize);
    ConnectAcceptPacket{}.write(shortAccept.data());
    shortAccept.pop_back();
    const struct {
        const char* name;
        std::vector<unsigned char> reply;
        PResult result;
    } cases[] = {
        {"reserved password", denial(PRInvalidReservedPassword, 16), PRInvalidReservedPassword},
        {"password", denial(PRInvalidPassword, 16), PRInvalidPassword},
        {"banned", denial(PRBanned, 16), PRBanned},
        {"full", denial(PRServerIsFull, 16), PRServerIsFull},
        {"a denial of 15 bytes", denial(PRBanned, 15), PRVersionTooNew},
        {"an accept of 12 bytes", shortAccept, PRVersionTooNew},
        {"a denial for no reason a server gives", denial(PROk, 16), PRConnectFailed},
    };
    // One client runs through all the cases, so each must leave it without a socket and ready to
    // send a new request, whose sender requests() makes the server's next target.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(step(), PRConnecting);
        ASSERT_EQ(requests().size(), 1u);
        server.sendBytes(c.reply);
        EXPECT_EQ(step(), c.result);
        EXPECT_EQ(client->getSocket(), nullptr) << "a new connect makes a new socket";
        EXPECT_FALSE(client->getIsConnected());
    }
}

TEST_F(NetClientTest, TheAcceptSetsTheClientClockToTheServers) {
    ASSERT_EQ(step(), PRConnecting);
    ASSERT_EQ(requests().size(), 1u);
    network.advance(2000);
    accept(server, 7, 100000);
    ASSERT_EQ(step(), PROk);
    // The request left at 0 and the accept is read at 2000, so the offset is 100000 - 2000 =
    // 98000. Half the round trip is not added.
    EXPECT_EQ(client->getClockOffset(), 98000);
    EXPECT_EQ(client->getTime(), 100000u);
    const std::vector<PeerDatagram> acks = server.take(kConnectAcceptAck);
    ASSERT_EQ(acks.size(), 1u);
    EXPECT_EQ(acks[0].bytes.size(), ConnectAcceptAckPacket::kSize);
    EXPECT_EQ(acks[0].bytes[0], 7u);
}

TEST_F(NetClientTest, OnlyTheServersPortAnswersAndItsAddressThenStaysThePeer) {
    NetPeer otherPort(network, {0x0A000001, 14568}, Address{});
    NetPeer otherAddress(network, {0x0A000009, 14567}, Address{});
    ASSERT_EQ(step(), PRConnecting);
    ASSERT_EQ(requests().size(), 1u);
    // requests() has just learned the client's address; the other two peers need it to reach the
    // client.
    otherPort.target = otherAddress.target = server.target;
    accept(otherPort, 3, 5000);
    EXPECT_EQ(step(), PRConnecting) << "an accept from another port is no answer";
    accept(otherAddress, 3, 5000);
    ASSERT_EQ(step(), PROk) << "a server with several addresses may answer from another";
    EXPECT_EQ(otherAddress.take(kConnectAcceptAck).size(), 1u);
    EXPECT_EQ(client->getConnection()->getPeerAddress()->ip, 0x0A000009u);

    // From now on only that address and port are heard, and everything goes to it.
    NetPeer stranger(network, {0x0A000042, 14567}, server.target);
    stranger.sendData(3, 1, 0, 0, "forged");
    otherAddress.sendData(3, 1, 0, 0, "real");
    // The stranger's datagram was sent first, yet a single update passes over it and returns the
    // real one.
    EXPECT_EQ(client->update(), PROk);
    EXPECT_EQ(drain(), std::vector<PResult>{PROk});
    client->sendRawPacket("10.0.0.77", 999, "raw", 3);
    unsigned char payload[] = {9};
    ASSERT_EQ(client->bufferPacket(payload, 1, 0), PROk);
    ASSERT_EQ(client->send(), PROk);
    const std::vector<PeerDatagram> data = otherAddress.take(kData);
    ASSERT_EQ(data.size(), 1u) << "after a raw datagram elsewhere, the next goes to the server";
    EXPECT_EQ(data[0].type(), unsigned(kData));
    // The address that was asked gets nothing after the request, not even the acknowledgement of
    // the accept.
    EXPECT_TRUE(server.takeAll().empty());
}

TEST_F(NetClientTest, ARepeatedAcceptIsAcknowledgedAgainAndClosingKeepsTheState) {
    EXPECT_EQ(client->closeConnection(13), PROk) << "without a socket nothing goes out";
    connect();
    // A server that missed the acknowledgement sends its accept again; the client must answer it
    // without reporting an event or starting over.
    accept(server, 3, 5000);
    EXPECT_EQ(client->update(), PRNoPacket);
    EXPECT_EQ(server.take(kConnectAcceptAck).size(), 1u);
    EXPECT_TRUE(client->getIsConnected());
    EXPECT_EQ(client->closeConnection(42), PROk);
    const std::vector<PeerDatagram> disconnects = server.take(kDisconnect);
    ASSERT_EQ(disconnects.size(), 3u);
    EXPECT_EQ(disconnects[0].bytes.size(), DisconnectPacket::kSize);
    EXPECT_EQ(disconnects[0].bytes[0], 3u) << "the client's id, by which the server finds it";
    EXPECT_EQ(disconnects[0].field(8), 42u);
    EXPECT_TRUE(client->getIsConnected());
}

TEST_F(NetClientTest, DatagramsShortOfTheirLengthAreDroppedUnread) {
    connect();
    // Disconnects of 524 bytes, ping requests of 13, ping responses of 17 and accepts of 13 would
    // be whole, so these miss by a byte. The denial has its full 16 bytes and is ignored because
    // the client is already connected.
    const struct {
        unsigned int type;
        std::size_t size;
    } dropped[] = {{kDisconnect, 523}, {kDisconnect, 525}, {kPingRequest, 12}, {kPingRequest, 14}, {kPingResponse, 16},
        {kPingResponse, 18}, {kConnectAccept, 12}, {kConnectDenied, 16}};
    for (const auto& d : dropped) {
        server.sendBare(d.type, 0, d.size);
        EXPECT_EQ(client->update(), PRIgnored) << d.type << " of " << d.size;
    }
    EXPECT_TRUE(drain().empty());
    EXPECT_TRUE(server.takeAll().empty()) << "no ping was answered";
    EXPECT_EQ(client->getLastKickMessage(), "");
    EXPECT_TRUE(client->getIsConnected());

    DisconnectPacket kick;
    kick.reason = 77;
    setFieldText(kick.message, sizeof kick.message, "kicked for testing");
    server.send(kick);
    EXPECT_EQ(client->update(), PRDisconnect);
    // One disconnect queues two events: the server's reason as a result, then the end of the
    // connection.
    EXPECT_EQ(drain(), (std::vector<PResult>{PResult(77), PRDisconnect}));
    EXPECT_EQ(client->getLastKickMessage(), "kicked for testing");
}

TEST_F(NetClientTest, APayloadThatDoesNotFitTheStreamFails) {
    connect();
    server.sendData(3, 1, 0, 0, "0123456789");
    server.sendData(3, 2, 0, 0, "abc");
    EXPECT_EQ(client->update(), PROk);
    EXPECT_EQ(client->update(), PROk);
    BitStream small(4);
    // The 10 bytes do not fit into 4, and the payload is used up all the same: the next receive
    // gets "abc", with the stream rewound for reading.
    EXPECT_EQ(client->receive(&small), PRFailed);
    ASSERT_EQ(client->receive(&small), PROk);
    EXPECT_EQ(small.getByteSize(), 3u);
    EXPECT_EQ(small.getMode(), BS_READ);
    EXPECT_EQ(small.getBitPosition(), 0u);
    EXPECT_EQ(client->receive(&small), PRNoPacket);
}

TEST_F(NetClientTest, ASilentServerTimesOutAndOneThatAcknowledgesTooMuchIsLeft) {
    client->setConnectionTimeOut(1000);
    connect();
    network.advance(1001);
    // A time-out does not show in update's result; each update past the limit queues another
    // event, and the connection is not given up for it.
    EXPECT_EQ(client->update(), PRNoPacket);
    EXPECT_EQ(client->update(), PRNoPacket);
    EXPECT_EQ(drain(), (std::vector<PResult>{PRTimeOut, PRTimeOut}));
    server.take(kPingRequest);
    // The client has sent no payload, so data that acknowledges number 5 cannot belong to this
    // connection. The client leaves and tells the server so in three copies.
    server.sendData(3, 1, 5, 31, "x");
    EXPECT_EQ(client->update(), PRDisconnect);
    const std::vector<PeerDatagram> disconnects = server.take(kDisconnect);
    ASSERT_EQ(disconnects.size(), 3u);
    EXPECT_EQ(disconnects[0].field(8), unsigned(PRDisconnect));
}

TEST_F(NetClientTest, PingsComeEvery200MsUntil32RoundTripsAreInThenEveryThreeSeconds) {
    connect();
    std::vector<unsigned int> pings;
    for (int ms = 0; ms < 13000; ++ms) {
        // Moving the time before the update makes each answer 1 ms old when it is read; a round
        // trip of 0 ms would not count as a sample.
        network.advance(1);
        client->update();
        for (const PeerDatagram& request : server.take(kPingRequest)) {
            pings.push_back(request.time);
            PingResponsePacket response;
            response.requestTime = request.field(8);
            // The accept gave 5000 at network time 0, so the server's clock keeps running 5000
            // ahead of the network's.
            response.time = 5000 + request.time;
            server.send(response);
        }
    }
    // The 31 short gaps take 31 * 201 = 6231 ms and two long ones bring it to 12233; a third would
    // end past the 13000 ms of the loop.
    ASSERT_EQ(pings.size(), 32u + 2u);
    for (std::size_t i = 1; i < 32; ++i)
        EXPECT_EQ(pings[i] - pings[i - 1], 201u) << i;
    EXPECT_EQ(pings[32] - pings[31], 3001u);
    EXPECT_EQ(pings[33] - pings[32], 3001u);
    EXPECT_TRUE(client->getTimeSync().isComplete());
    int ping = 0;
    EXPECT_TRUE(client->getPing(&ping));
    EXPECT_EQ(ping, 1);
}

}  // namespace
}  // namespace quor::tal2::io::test
