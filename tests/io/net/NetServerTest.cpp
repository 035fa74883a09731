// The network server over the in-memory network: connection ids, what it drops, the handshake again,
// time-outs, pings, the maximum, the server-info limit, passwords, its address, and replies from the
// address a request was sent to over real sockets.
#include "io/net/SocketManager.h"
#include "tests/io/net/ServerFixture.h"

#include <chrono>
#include <thread>

namespace quor::tal2::io::test {
namespace {

using Events = std::vector<std::pair<int, PResult>>;

// Adds nothing to the fixture but a suite name. The tests built on it move the server on with
// step() and then look at it from two sides: the datagrams a peer takes off the network, and the
// events drain() returns as pairs of connection id and result. The later tests that need an init
// or sockets of their own use plain TEST and build the server themselves.
class NetServerTest : public ServerFixture {};

// Closing happens in two stages: closeConnection tells the peer at once and refuses a second
// close, but the connection is counted and its id stays taken until the next pass removes it.
TEST_F(NetServerTest, IdsCountFromZeroAndAClosedIdReturnsAfterTheNextPass) {
    NetPeer& a = peer(11);
    NetPeer& b = peer(12);
    NetPeer& c = peer(13);
    EXPECT_EQ(connect(a), 0);
    EXPECT_EQ(connect(b), 1);
    EXPECT_EQ(server->closeConnection(0, 99, "bye"), PROk);
    EXPECT_EQ(server->closeConnection(0, 99, "again"), PRFailed);
    // No step() lies between the close and this take, so the copies go out from closeConnection
    // itself and do not wait for a pass.
    const std::vector<PeerDatagram> disconnects = a.take(kDisconnect);
    ASSERT_EQ(disconnects.size(), 3u) << "three copies, and none for the second close";
    EXPECT_EQ(disconnects[0].bytes.size(), DisconnectPacket::kSize);
    EXPECT_EQ(disconnects[0].field(8), 99u);
    // The text follows the 8 bytes in front of the reason and the reason's own 4, so it starts at
    // byte 12; with its 512 bytes the packet comes to 524.
    EXPECT_EQ(fieldText(disconnects[0].bytes.data() + 12, 512), "bye");
    EXPECT_EQ(server->getNumberOfConnections(), 2) << "a closed connection stays until the next pass";
    step();
    EXPECT_EQ(server->getNumberOfConnections(), 1);
    // The freed id 0 is given out again before a new one: b still holds 1, and c gets 0, not 2.
    EXPECT_EQ(connect(c), 0);
    // An id nobody holds is refused in the same way as one that is already closed.
    EXPECT_EQ(server->closeConnection(7, 13, ""), PRFailed);
}

// Each case sends one datagram that must draw neither a reply to its sender nor an event for the
// game. The first two are well formed and fail by their sender's address or port; the others fail
// by their length or their type.
TEST_F(NetServerTest, DatagramsOfStrangersAndOfTheWrongLengthGetNothing) {
    NetPeer& client = peer(11);
    ASSERT_EQ(connect(client), 0);
    NetPeer& otherAddress = peer(66);
    NetPeer& otherPort = peer(11, 5001);
    // The bytes are built in advance and sent as they stand, so a case can have a length that the
    // packet classes themselves would not write.
    struct Case {
        const char* name;
        NetPeer* from;
        std::vector<unsigned char> bytes;
    };
    // Writes a header of the given type and zeros after it. The buffer first has room for a whole
    // header, since write() fills one, and is then cut to the wanted size: that is how the 6-byte
    // case comes to hold a header with its end missing.
    auto bare = [](unsigned int type, std::size_t size) {
        std::vector<unsigned char> bytes(std::max<std::size_t>(size, kHeaderSize));
        PacketHeader{0, 0, 0, type, 0}.write(bytes.data());
        bytes.resize(size);
        return bytes;
    };
    // A well-formed data datagram with a 2-byte payload. It names connection 0, the id the
    // connected client holds, so that from another sender the address or port is what gives it
    // away.
    auto data = [&](unsigned int sequence) {
        std::vector<unsigned char> bytes(kDataHeaderSize + 2, 'x');
        DataPacket packet;
        packet.header = {0, sequence, 0, kData, 0};
        packet.payloadLength = 2;
        packet.writeHeader(bytes.data());
        return bytes;
    };
    // The wrong lengths lie on both sides of the right one: a disconnect is a byte short of its
    // 524, and the connect requests come both too short and too long. The last four cases come
    // from the connected client, so being known does not excuse a bad datagram.
    const Case cases[] = {
        {"data from another address", &otherAddress, data(1)},
        {"data from another port", &otherPort, data(1)},
        {"a request of 83 bytes", &otherAddress, bare(kConnectRequest, 83)},
        {"a request of 85 bytes", &otherAddress, bare(kConnectRequest, 85)},
        {"a header cut short", &otherAddress, bare(kServerInfoRequest, 6)},
        {"a disconnect of 523 bytes", &client, bare(kDisconnect, 523)},
        {"a ping request of 14 bytes", &client, bare(kPingRequest, 14)},
        {"an acknowledgement of 9 bytes", &client, bare(kConnectAcceptAck, 9)},
        {"a type nobody sends", &client, bare(6, 20)},
    };
    // A pass after every case keeps the cases apart, so a failure names the datagram that caused
    // it.
    for (const Case& c : cases) {
        c.from->sendBytes(c.bytes);
        step();
        EXPECT_TRUE(c.from->takeAll().empty()) << c.name;
        EXPECT_TRUE(drain().empty()) << c.name;
    }
    // The counter-check: these bytes were refused from the two strangers. That sequence 1 is still
    // accepted also shows that their copies did not move the connection's window, or this one
    // would be dropped as a repeat.
    client.sendBytes(data(1));
    step();
    EXPECT_EQ(drain(), (Events{{0, PROk}})) << "the same datagram from the client itself";
}

// A client that starts over, for instance after a restart, keeps its connection's id but has to
// acknowledge a new accept before its data counts again.
TEST_F(NetServerTest, AClientAskingAgainIsAcceptedUnderItsIdAndConnectsAgain) {
    NetPeer& client = peer(11);
    NetPeer& other = peer(12);
    // The other client takes id 0 first, so the id 1 that must be kept differs from the first id a
    // server gives out.
    ASSERT_EQ(connect(other), 0);
    ASSERT_EQ(connect(client), 1);
    EXPECT_EQ(requestAccepted(client), 1);
    EXPECT_EQ(server->getNumberOfConnections(), 2);
    // Between the new accept and its acknowledgement the connection takes no data: this payload is
    // dropped, gives no event, and draws the accept once more in case the first was lost.
    client.sendData(1, 1, 0, 0, "lost");
    step();
    EXPECT_EQ(client.take(kConnectAccept).size(), 1u) << "until acknowledged, anything gets the accept again";
    EXPECT_TRUE(drain().empty());
    // The acknowledgement goes out twice, each with a pass of its own. The first finishes the
    // handshake and gives the event; the second finds the connection already made.
    client.sendBare(kConnectAcceptAck, 1, ConnectAcceptAckPacket::kSize);
    step();
    client.sendBare(kConnectAcceptAck, 1, ConnectAcceptAckPacket::kSize);
    step();
    EXPECT_EQ(drain(), (Events{{1, PRNewConnection}})) << "a repeated acknowledgement changes nothing";
}

// The server reports a silent client but does not remove it: the time-out comes again at every
// pass until the game closes the connection. An accept nobody acknowledged goes without any event.
TEST_F(NetServerTest, AnUnansweredAcceptEndsSilentlyAndASilentClientTimesOutAtEveryPass) {
    NetPeer& connected = peer(11);
    NetPeer& halfOpen = peer(12);
    ASSERT_EQ(connect(connected), 0);
    ASSERT_EQ(requestAccepted(halfOpen), 1);
    // The limit is passed, not reached: at 30000 ms of silence nothing happens, at 30001 the
    // time-out is reported.
    step(30000);
    EXPECT_TRUE(drain().empty()) << "30 s is not past the time-out";
    step(1);
    EXPECT_EQ(drain(), (Events{{0, PRTimeOut}}));
    step(1);
    EXPECT_EQ(drain(), (Events{{0, PRTimeOut}}));
    // The one still counted is the timed-out client, which stays because nobody has called
    // closeConnection for it.
    EXPECT_EQ(server->getNumberOfConnections(), 1) << "the half-open connection is gone";
    EXPECT_TRUE(halfOpen.take(kDisconnect).empty()) << "nothing goes to an address that may be forged";
    EXPECT_TRUE(halfOpen.take(kPingRequest).empty()) << "nor pings";
    // Timing out sends nothing by itself; a disconnect would go out with the close.
    EXPECT_EQ(connected.take(kDisconnect).size(), 0u);
}

// A ping is due once more than 3000 ms have gone by since the last, so with passes 1 ms apart they
// leave at 3001, 6002 and 9003 ms. The loop's 9100 ms take in the third and end long before a
// fourth at 12004.
TEST_F(NetServerTest, ConnectedClientsArePingedEveryThreeSecondsAndTheirRoundTripKept) {
    NetPeer& client = peer(11);
    ASSERT_EQ(connect(client), 0);
    const unsigned int start = network.now();
    for (int ms = 0; ms < 9100; ++ms) {
        step(1);
        client.poll();
    }
    const std::vector<PeerDatagram> pings = client.take(kPingRequest);
    ASSERT_EQ(pings.size(), 3u);
    for (std::size_t i = 0; i < pings.size(); ++i) {
        EXPECT_EQ(pings[i].bytes.size(), PingRequestPacket::kSize);
        EXPECT_EQ(pings[i].time - start, 3001u * (i + 1));
        EXPECT_EQ(pings[i].field(8), pings[i].time) << "the server's time, counted from init";
    }
    // The client sends back the request's time, and the round trip is counted from that on the
    // server's clock. The client's own time, 1234 here, does not enter into it.
    PingResponsePacket response;
    response.requestTime = pings.back().field(8);
    response.time = 1234;
    client.target = kServerAddress;
    // The loop ended 97 ms after the third ping (9100 - 9003) and this adds 40, so the round trip
    // is at least 137 ms. The expected value is read from the clock below, which also covers what
    // step() may add.
    network.advance(40);
    client.send(response);
    step();
    int ping = -1;
    EXPECT_TRUE(server->getPing(0, &ping));
    EXPECT_EQ(ping, int(network.now() - pings.back().time));
    std::string ip;
    EXPECT_TRUE(server->getConnectionIp(0, ip));
    EXPECT_EQ(ip, "10.0.0.11:5000");
    EXPECT_EQ(server->getChallengeIp(0), 0x0A00000Bu);
    EXPECT_EQ(server->getChallengeIp(5), 0u);
    EXPECT_FALSE(server->getPing(5, &ping));
}

// Follows one client through a payload, a ping and its own disconnect, then shows that the
// connection can still be written to until the game closes it.
TEST_F(NetServerTest, PayloadsPingsAndADisconnectFromAClientReachTheGame) {
    NetPeer& client = peer(11);
    ASSERT_EQ(connect(client), 0);
    client.sendData(0, 1, 0, 0, "hello");
    PingRequestPacket ping;
    ping.time = 777;
    // Sent before the same pass as the data. The pass answers the ping itself, while the payload
    // waits for receive(), which gives the game the bytes without their headers.
    client.send(ping);
    step();
    unsigned char buffer[kMaxDatagramSize];
    unsigned int length = 0;
    int id = -1;
    ASSERT_EQ(server->receive(&id, buffer, &length), PROk);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), "hello");
    const std::vector<PeerDatagram> responses = client.take(kPingResponse);
    ASSERT_EQ(responses.size(), 1u);
    // The response repeats the client's time at byte 8 and puts the server's own at byte 12.
    EXPECT_EQ(responses[0].field(8), 777u);
    EXPECT_EQ(responses[0].field(12), server->getTime());
    DisconnectPacket disconnect;
    // The client's reason reaches the game as an event of its own, cast to PResult, ahead of
    // PRDisconnect; a reader of events has to expect codes there that the peer has chosen.
    disconnect.reason = 42;
    client.send(disconnect);
    step();
    EXPECT_EQ(drain(), (Events{{0, PResult(42)}, {0, PRDisconnect}}));
    unsigned char reply[] = {1, 2, 3};
    // The peer's disconnect has not removed the connection, so buffering and sending to id 0 still
    // work. For an id without a connection the two calls differ: bufferPacket gives
    // PRInvalidParam, send gives PRFailed.
    EXPECT_EQ(server->bufferPacket(0, reply, 3, 0), PROk);
    EXPECT_EQ(server->bufferPacket(9, reply, 3, 0), PRInvalidParam);
    EXPECT_EQ(server->send(), PROk);
    EXPECT_EQ(server->send(9), PRFailed);
    EXPECT_EQ(client.take(kData).size(), 1u);
}

// The maximum can change while the server runs, in either direction, and counts for the next
// request.
TEST_F(NetServerTest, ARaisedMaximumAdmitsMoreClientsThanInitHadIdsFor) {
    server->setMaxNumberOfConnections(4);
    for (unsigned int host = 11; host <= 14; ++host)
        ASSERT_EQ(connect(peer(host)), int(host - 11));
    // The same peer is turned away first and let in later, so a denial leaves nothing behind that
    // would keep it out.
    NetPeer& fifth = peer(15);
    fifth.request();
    step();
    const std::vector<PeerDatagram> denials = fifth.take(kConnectDenied);
    ASSERT_EQ(denials.size(), 1u);
    EXPECT_EQ(denials[0].field(8), unsigned(PRServerIsFull));
    // A maximum out of range is ignored and not cut down to the largest allowed: 4 stays in force.
    server->setMaxNumberOfConnections(300);
    EXPECT_EQ(server->getMaxNumberOfConnections(), 4u);
    server->setMaxNumberOfConnections(5);
    EXPECT_EQ(connect(fifth), 4);
}

TEST_F(NetServerTest, TheServerInfoReplyCarriesTheNameGivenLastPaddedWithZeros) {
    // Asks from a host not used before, so that the limit on replies per address cannot swallow
    // the answer. It returns everything from byte 8 to the end, zeros included, so comparing the
    // result checks the field's length as well. The check on the count is an EXPECT because ASSERT
    // macros cannot return from a function that yields a value; hence the empty string when no
    // reply came.
    const auto nameField = [&](unsigned int host) {
        NetPeer& asker = peer(host);
        asker.sendBare(kServerInfoRequest, 0, kHeaderSize);
        step();
        std::vector<PeerDatagram> replies = asker.take(kServerInfo);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? std::string() : std::string(replies[0].bytes.begin() + 8, replies[0].bytes.end());
    };
    EXPECT_EQ(nameField(21), std::string(128, '\0')) << "none given";
    server->setServerName("Tarvos demo");
    // 11 characters and 117 zeros fill the 128 bytes.
    EXPECT_EQ(nameField(22), "Tarvos demo" + std::string(128 - 11, '\0'));
    server->setServerName(std::string(130, 'n'));
    // A name that fills the field leaves no zero at its end, so a reader must go by the field's
    // length.
    EXPECT_EQ(nameField(23), std::string(128, 'n')) << "cut to the field";
}

// Two limits work together, one for each address and one over all of them, and both start afresh
// after a second.
TEST_F(NetServerTest, ServerInfoRepliesAreLimitedPerAddressAndInAll) {
    NetPeer& asker = peer(11);
    // All the requests of one call wait for the same pass, so they compete for the same allowance.
    auto ask = [&](NetPeer& from, int times) {
        for (int i = 0; i < times; ++i)
            from.sendBare(kServerInfoRequest, 0, kHeaderSize);
        step();
    };
    ask(asker, 10);
    std::vector<PeerDatagram> replies = asker.take(kServerInfo);
    ASSERT_EQ(replies.size(), NetServer::kInfoRepliesPerAddress);
    EXPECT_EQ(replies[0].bytes.size(), ServerInfoPacket::kSize);
    EXPECT_EQ(replies[0].bytes[0], 1u);
    network.advance(1000);
    ask(asker, 10);
    EXPECT_EQ(asker.take(kServerInfo).size(), NetServer::kInfoRepliesPerAddress) << "a second later";
    // Moves past the second in which the replies above were counted, so the total starts from zero
    // for the next part.
    network.advance(1000);
    std::size_t answered = 0;
    // 300 addresses ask once each, which keeps every one within its own limit; what stops the
    // replies is the limit over all. The constant therefore has to stay at 300 or below for this
    // loop to reach it.
    for (unsigned int host = 0; host < 300; ++host) {
        NetPeer& one = peer(0x100 + host);
        ask(one, 1);
        answered += one.take(kServerInfo).size();
    }
    EXPECT_EQ(answered, NetServer::kInfoRepliesTotal);
}

// The longest password taken is 31 characters, and 4 for the reconnect password. A refused call
// changes nothing: the slots given along with a bad password are not taken over either, which is
// why the counts stay 0 until a good one comes.
TEST_F(NetServerTest, PasswordsNoClientCouldSendAreRefusedAndTheOldOnesKept) {
    ASSERT_TRUE(server->setPassword(std::string(31, 'p')));
    EXPECT_FALSE(server->setPassword(std::string(32, 'q')));
    EXPECT_EQ(server->getPassword(), std::string(31, 'p'));
    EXPECT_FALSE(server->setReservedPassword(std::string(32, 'r'), 2));
    EXPECT_EQ(server->getFreeReservedSlots(), 0);
    EXPECT_TRUE(server->setReservedPassword(std::string(31, 'r'), 2));
    EXPECT_EQ(server->getFreeReservedSlots(), 2);
    EXPECT_FALSE(server->setReconnectPassword("12345", 3));
    EXPECT_EQ(server->getReconnectSlots(), 0);
    EXPECT_TRUE(server->setReconnectPassword("1234", 3));
    EXPECT_EQ(server->getReconnectSlots(), 3);
}

// The address given to init is what getServerAddress shows; an empty one means listening on all
// and shows as 0.0.0.0. These cases need an init each, so they do without the fixture.
TEST(NetServerAddress, EveryLocalAddressIsShownAsTheAnyAddress) {
    tarvos::test::MemoryNetwork network;
    tarvos::test::MemorySocketManager manager(network);
    // The server finds its sockets through the global socketManager, so the in-memory one has to
    // be in place before init. Declared after the manager and before the servers, the slot is
    // undone after they are gone and while the manager still exists.
    tarvos::test::ScopedSlot<network::SocketManager*> slot(socketManager, &manager);
    const struct {
        const char* address;
        const char* shown;
        unsigned int challenge;
    } cases[] = {{"", "0.0.0.0", 0}, {"127.0.0.1", "127.0.0.1", 0x7F000001}, {"10.0.0.1", "10.0.0.1", 0x0A000001}};
    for (const auto& c : cases) {
        SmartPtr<NetServer> server(new NetServer(network));
        ASSERT_EQ(server->init(c.address, 14567, false), PROk) << c.address;
        EXPECT_EQ(server->getServerAddress(), c.shown);
        // Id -1 stands for the server itself, not for a client.
        EXPECT_EQ(server->getChallengeIp(-1), c.challenge) << c.address;
    }
    // A server that was not given an init has no socket: its calls must return plain failures and
    // not reach for one.
    SmartPtr<NetServer> idle(new NetServer(network));
    EXPECT_EQ(idle->getServerAddress(), "");
    EXPECT_EQ(idle->send(), PRFailed);
    int id = -1;
    EXPECT_EQ(idle->update(&id), PRNoPacket);
}

// The server keeps the ratio asked for apart from the socket's and hands it to each socket it
// opens, while getPacketDropRatio reports what the socket has, 0 without one.
TEST(NetServerAddress, ADropRatioSetBeforeTheServerListensReachesItsSocket) {
    tarvos::test::MemoryNetwork network;
    tarvos::test::MemorySocketManager manager(network);
    tarvos::test::ScopedSlot<network::SocketManager*> slot(socketManager, &manager);
    SmartPtr<NetServer> server(new NetServer(network));
    server->setPacketDropRatio(0.25f);
    EXPECT_EQ(server->getPacketDropRatio(), 0.0f) << "no socket yet";
    ASSERT_EQ(server->init("10.0.0.1", 14567, false), PROk);
    EXPECT_FLOAT_EQ(server->getPacketDropRatio(), 0.25f);
    // Differs from the 0.25 set before the first init, so the check after the restart tells the
    // latest value from the earliest.
    server->setPacketDropRatio(0.5f);
    server->shutDown();
    ASSERT_EQ(server->init("10.0.0.1", 14567, false), PROk);
    EXPECT_FLOAT_EQ(server->getPacketDropRatio(), 0.5f) << "the last ratio asked for outlives a restart";
}

// Runs over real sockets, since the sender address of a reply is chosen when a datagram leaves a
// socket bound to all addresses.
TEST(NetServerSockets, ARequestToEveryAddressIsAnsweredFromTheOneItWasSentTo) {
    network::SocketManager manager;
    tarvos::test::ScopedSlot<network::SocketManager*> slot(socketManager, &manager);
    SmartPtr<NetServer> server(new NetServer());
    // Port 0 lets the system pick a free port, so the test does not clash with whatever else is
    // running; the port has to be read back before anyone can write to it.
    ASSERT_EQ(server->init("", 0, false), PROk);
    ASSERT_NE(server->getPort(), 0u);
    std::unique_ptr<network::ISocket> asker(manager.listen("127.0.0.1:0", false));
    ASSERT_TRUE(asker);
    for (std::uint32_t local : {0x7F000001u, 0x7F000002u}) {
        asker->setPeerAddress({local, std::uint16_t(server->getPort())});
        ServerInfoRequestPacket request;
        unsigned char bytes[ServerInfoRequestPacket::kSize];
        request.write(bytes);
        ASSERT_TRUE(asker->send(bytes, sizeof bytes));
        unsigned char reply[kMaxDatagramSize];
        int length = 0;
        // Real datagrams take their time, so server and asker are polled in turn. The deadline
        // uses the steady clock, which a change of the system time does not move, and ends the
        // wait when no reply comes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (length <= 0 && std::chrono::steady_clock::now() < deadline) {
            int id = -1;
            server->update(&id);
            length = asker->receiveFrom(reply, sizeof reply);
            if (length <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(length, int(ServerInfoPacket::kSize));
        EXPECT_EQ(asker->getPeerAddress()->ip, local) << std::hex << local;
    }
}

}  // namespace
}  // namespace quor::tal2::io::test
