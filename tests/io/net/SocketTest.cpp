// UDP sockets and the socket manager: address texts, the loss simulation's draws, and datagrams between
// real sockets on 127.0.0.1 (ports the system picks, bounded waits).
#include "io/net/SocketManager.h"
#include "io/net/UDPSocket.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quor::network {
namespace {

using Address = ISocket::Address;

// Exercises the UDP socket classes at two levels. The plain tests check text parsing, drop
// decisions and error texts on a bare socket or a free function, and no datagram passes. The
// fixture tests open real sockets through a manager and pass datagrams over 127.0.0.1. A listener
// takes a port, its local address is read back, and a client is aimed at that address. Replies
// rely on a shared state: a socket sends to its current peer, and receiving a datagram changes
// that peer.
constexpr std::uint32_t ip(unsigned a, unsigned b, unsigned c, unsigned d) { return a << 24 | b << 16 | c << 8 | d; }

TEST(UDPSocket, AddressTextsGiveAddressesAndPorts) {
    const struct {
        const char* text;
        int result;
        Address address;
    } cases[] = {
        {"10.0.0.5:14567", 0, {ip(10, 0, 0, 5), 14567}},
        {"10.0.0.5", 0, {ip(10, 0, 0, 5), 0}},
        {"0010.000.000.005:1", 2, {1, 1}},  // 16 characters: the address stays as it was
        {"", 0, {0, 0}},                    // the any-address
        {":14567", 0, {0, 14567}},
        {"localhost:80", 0, {ip(127, 0, 0, 1), 80}},  // names go to the resolver
        // A label of 64 characters is no host name: the resolver refuses it without asking anyone.
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.invalid:5", 1, {0, 0}},
    };
    UDPSocket socket;
    // The output starts as {1, 1}, so a call that leaves it alone can be told from one that clears
    // it. The over-long text (result 2) keeps {1, 1}, while the refused host name (result 1) ends
    // as {0, 0}.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Address out{1, 1};
        std::list<Address> more;
        EXPECT_EQ(socket.nameToAddress(c.text, &out, &more), c.result);
        EXPECT_EQ(out, c.address);
        EXPECT_TRUE(more.empty());
    }
    std::string name;
    unsigned short port = 1;
    EXPECT_TRUE(socket.stringToNameAndPort("a:b:c:14567", &name, &port));
    EXPECT_EQ(name, "a:b:c") << "several colons split at the last";
    EXPECT_EQ(port, 14567);
    Address any;
    EXPECT_TRUE(socket.stringToAddress(":80", &any));
    EXPECT_EQ(any, (Address{0, 80}));
    EXPECT_FALSE(socket.stringToAddress("server.lan:80", &any)) << "listening takes dotted addresses only";
    std::string text;
    EXPECT_TRUE(socket.addressToString({ip(192, 168, 1, 20), 14567}, &text));
    EXPECT_EQ(text, "192.168.1.20:14567");

    // The two addresses differ in their port alone, so equalAddress must ignore the port and
    // equalAddressAndPort must not. The challenge value is the packed ip: 10 in the top byte and 5
    // in the lowest give 0x0A000005.
    const Address a{ip(10, 0, 0, 5), 1}, b{ip(10, 0, 0, 5), 2};
    EXPECT_TRUE(socket.equalAddress(&a, &b));
    EXPECT_FALSE(socket.equalAddressAndPort(&a, &b));
    EXPECT_EQ(socket.getChallengeIp(a), 0x0A000005u);
    ISocket::PacketInfo info{};
    EXPECT_TRUE(socket.getPacketInfo(&info));
    EXPECT_EQ(info.values[3], 28u);
}

TEST(UDPSocket, TheLossSimulationDropsTheDrawsAboveThePassPercentage) {
    // A ratio of 0.25 leaves a pass percentage of 75: draw 75 still passes and 76 to 99 are
    // dropped. At 1.0 the percentage is 0, so draw 0 alone gets through.
    const struct {
        float ratio;
        float reads;
        int firstDropped;  // -1: none
    } cases[] = {{0.25f, 0.25f, 76}, {1.0f, 1.0f, 1}, {1.7f, 1.0f, 1}, {-0.3f, 0.0f, -1}, {0.0f, 0.0f, -1},
        {std::nanf(""), 0.0f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        UDPSocket socket;
        socket.setPacketDropRatio(c.ratio);
        // The setter limits what it stores: 1.7 reads back as 1, and -0.3 and NaN read back as 0.
        // A bad ratio therefore drops everything above draw 0 or nothing at all.
        EXPECT_EQ(socket.getPacketDropRatio(), c.reads);
        for (int draw = 0; draw < 100; ++draw)
            EXPECT_EQ(socket.dropsForDraw(draw), c.firstDropped >= 0 && draw >= c.firstDropped) << draw;
    }
}

// A null text and "Unknown" are different answers: null marks the two codes that have no error
// text here, and "Unknown" is what a code such as 10056 gets.
TEST(UDPSocket, ErrorTextsFollowTheWinsockCodes) {
    EXPECT_EQ(socketErrorText(10035), nullptr) << "would block";
    EXPECT_EQ(socketErrorText(10054), nullptr) << "reset by the peer";
    EXPECT_STREQ(socketErrorText(10048), "WSAEADDRINUSE. Only one usage permitted.");
    EXPECT_STREQ(socketErrorText(10093), "WSA not initialized");
    EXPECT_STREQ(socketErrorText(10056), "Unknown");
}

// Holds one manager for each test, since GoogleTest builds a new fixture object every time. The
// sockets are locals of the test body, so they are destroyed before the manager is.
class LoopbackSockets : public ::testing::Test {
protected:
    // Waits (at most a second) for a datagram and returns it, or "".
    std::string receiveFrom(ISocket* socket) {
        std::vector<ISocket*> sockets{socket};
        // The wait is bounded, so a datagram that never comes gives "" and a failed comparison,
        // not a hanging test.
        manager.sleep(sockets, 1.0f);
        unsigned char buffer[64] = {};
        const int length = socket->receiveFrom(buffer, sizeof buffer);
        // A result of zero or less becomes an empty string, so a failed receive and an empty
        // socket look the same to the caller.
        return std::string(reinterpret_cast<const char*>(buffer), std::size_t(length > 0 ? length : 0));
    }
    // The text goes to whatever peer the socket has at this moment, so a connect, a setPeerAddress
    // or a received datagram has to come first.
    static bool send(ISocket* socket, const std::string& text) {
        return socket->send(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
    }
    Address localOf(ISocket* socket) {
        Address local;
        EXPECT_TRUE(socket->getLocalAddress(&local));
        return local;
    }

    SocketManager manager;
};

TEST_F(LoopbackSockets, DatagramsTravelBetweenTheFactoriesSockets) {
    ASSERT_TRUE(manager.init());
    EXPECT_FALSE(manager.getHostName().empty());
    // Port 0 lets the system choose a free port, so tests don't collide on a fixed one. The chosen
    // number is known only after localOf reads it back.
    std::unique_ptr<ISocket> server(manager.listen("127.0.0.1:0", false));
    ASSERT_NE(server, nullptr);
    const Address serverAddress = localOf(server.get());
    EXPECT_EQ(serverAddress.ip, ip(127, 0, 0, 1));
    ASSERT_NE(serverAddress.port, 0);

    std::unique_ptr<ISocket> client(manager.connect("127.0.0.1:" + std::to_string(serverAddress.port), true));
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->getBlockingMode()) << "connected sockets never block";
    EXPECT_EQ(*client->getPeerAddress(), serverAddress);
    ASSERT_TRUE(send(client.get(), "hello"));
    EXPECT_EQ(receiveFrom(server.get()), "hello");
    EXPECT_EQ(server->getPeerAddress()->port, localOf(client.get()).port) << "the sender becomes the peer";
    // No peer is set on the server before this reply: it reaches the client because receiving
    // "hello" made the client the server's peer.
    ASSERT_TRUE(send(server.get(), "back"));
    EXPECT_EQ(receiveFrom(client.get()), "back");

    // Nothing waiting: no bytes at once, and a short sleep times out.
    unsigned char byte;
    EXPECT_EQ(client->receive(&byte, 1), 0);
    std::vector<ISocket*> sockets{client.get()};
    EXPECT_EQ(manager.sleep(sockets, 0.01f), 0);

    // A datagram too long for the buffer is dropped whole, and the next one arrives.
    ASSERT_TRUE(send(client.get(), std::string(100, 'x')));
    ASSERT_TRUE(send(client.get(), "after"));
    // Both datagrams are sent before the first read, and the vector is pointed at the server
    // inside the call. The 100 bytes don't fit into 50, so the first receive gives 0. That "after"
    // comes next shows the long one was removed, not left in the queue or cut into pieces.
    manager.sleep(sockets = {server.get()}, 1.0f);
    unsigned char small[50];
    EXPECT_EQ(server->receive(small, sizeof small), 0);
    EXPECT_EQ(receiveFrom(server.get()), "after");
    // Both sockets are still held here, so they are destroyed only after the manager has been
    // closed.
    manager.close();
}

TEST_F(LoopbackSockets, AnEmptyOrAnyAddressHasNobodyToConnectTo) {
    for (const char* text : {"", "0.0.0.0:14567", ":14567", "0.0.0.0"})
        EXPECT_EQ(manager.connect(text, false), nullptr) << text;
    // The same empty text that connect refuses is valid for listen, where ip 0 stands for all
    // local interfaces.
    std::unique_ptr<ISocket> anywhere(manager.listen("", false));
    ASSERT_NE(anywhere, nullptr) << "an empty address listens on every interface";
    EXPECT_EQ(localOf(anywhere.get()).ip, 0u);
    EXPECT_EQ(manager.listen("not-an-address:0", false), nullptr);
}

TEST_F(LoopbackSockets, APortInUseIsRefusedAndAFailedListenNamesTheAddressAndTheSystemsReason) {
    // A server's socket: on a port of its own choosing, not one the system picks.
    std::string port;
    {
        // The probe only finds a free number. It must be destroyed at the end of this block, or
        // its own hold on the port would make the next listen fail.
        std::unique_ptr<ISocket> probe(manager.listen("127.0.0.1:0", false));
        ASSERT_NE(probe, nullptr);
        port = std::to_string(localOf(probe.get()).port);
    }
    std::unique_ptr<ISocket> first(manager.listen("127.0.0.1:" + port, false));
    ASSERT_NE(first, nullptr);
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"127.0.0.1:" + port, "UDP 127.0.0.1:" + port + " is in use (Address already in use)"},
        {":" + port, "UDP 0.0.0.0:" + port + " is in use (Address already in use)"},
        // A documentation address, on no interface of this machine.
        {"192.0.2.1:" + port, "UDP 192.0.2.1:" + port + " cannot be bound (Cannot assign requested address)"},
        {"server.lan:" + port, "UDP server.lan:" + port + " is not a dotted IPv4 address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps the earlier errors out, so the comparison below
        // demands exactly one message per failed listen.
        tarvos::test::DebugCapture debug;
        EXPECT_EQ(std::unique_ptr<ISocket>(manager.listen(c.text, false)), nullptr);
        EXPECT_EQ(debug.errors(), std::vector<std::string>{c.error});
    }
    // The port is still the first socket's alone.
    std::unique_ptr<ISocket> client(manager.connect("127.0.0.1:" + port, false));
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(send(client.get(), "mine"));
    EXPECT_EQ(receiveFrom(first.get()), "mine");
}

TEST_F(LoopbackSockets, SettingThePeerEndsBroadcasting) {
    std::unique_ptr<ISocket> server(manager.listen("127.0.0.1:0", false));
    std::unique_ptr<ISocket> client(manager.createSocket());
    ASSERT_TRUE(server && client);
    // Nothing is sent while broadcasting: that would leave the machine.
    EXPECT_TRUE(client->setBroadcast(14567));
    // From here on sends go to this one address. Without this line the send below would still be a
    // broadcast.
    client->setPeerAddress(localOf(server.get()));
    ASSERT_TRUE(send(client.get(), "direct"));
    EXPECT_EQ(receiveFrom(server.get()), "direct");
    // Passing 0 succeeds even though setting the peer has already ended broadcasting.
    EXPECT_TRUE(client->setBroadcast(0));
}

TEST_F(LoopbackSockets, HeldDatagramsLeaveInOrderAtTheFlushAndBatchesKeepEachSender) {
    std::unique_ptr<ISocket> server(manager.listen("127.0.0.1:0", false));
    std::unique_ptr<ISocket> a(manager.createSocket()), b(manager.createSocket());
    ASSERT_TRUE(server && a && b);
    const Address serverAddress = localOf(server.get()), aAddress{ip(127, 0, 0, 1), localOf(a.get()).port},
                  bAddress{ip(127, 0, 0, 1), localOf(b.get()).port};
    // More than one system call's worth, to two peers in turn.
    constexpr int kCount = 150;
    server->holdSends();
    for (int i = 0; i < kCount; ++i) {
        // The peer changes between held sends, so each datagram has to keep the peer that was set
        // when it was sent. Even numbers go to a and odd ones to b, 75 each.
        server->setPeerAddress(i % 2 ? bAddress : aAddress);
        ASSERT_TRUE(send(server.get(), std::to_string(i)));
    }
    std::vector<ISocket*> sockets{a.get()};
    EXPECT_EQ(manager.sleep(sockets, 0.05f), 0) << "nothing leaves before the flush";
    EXPECT_TRUE(server->flushSends());
    EXPECT_EQ(static_cast<UDPSocket*>(server.get())->getDatagramsSent(), unsigned(kCount));
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(receiveFrom(i % 2 ? b.get() : a.get()), std::to_string(i));
    // The last number was 149, which is odd, so the peer is still b and this text must arrive
    // there without another flush.
    ASSERT_TRUE(send(server.get(), "at once")) << "the flush ends holding";
    EXPECT_EQ(receiveFrom(b.get()), "at once");

    // Both clients' datagrams wait at once: every one is read, with its own sender, in each sender's order.
    a->setPeerAddress(serverAddress);
    b->setPeerAddress(serverAddress);
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(send(i % 2 ? b.get() : a.get(), std::to_string(i)));
    // The next number expected from each sender: a sends 0, 2, 4 and so on, b sends 1, 3, 5. The
    // order between the two senders is left open; only the order within each is checked.
    int nextOf[2] = {0, 1};
    for (int i = 0; i < kCount; ++i) {
        const std::string text = receiveFrom(server.get());
        const int from = server->getPeerAddress()->port == aAddress.port ? 0 : 1;
        // Any port other than a's was counted as b, so this check catches a sender that is
        // neither.
        ASSERT_EQ(server->getPeerAddress()->port, from == 0 ? aAddress.port : bAddress.port);
        ASSERT_EQ(text, std::to_string(nextOf[from])) << i;
        nextOf[from] += 2;
        EXPECT_EQ(server->getArrivalAddress(), ip(127, 0, 0, 1));
    }
    std::vector<ISocket*> serverOnly{server.get()};
    EXPECT_EQ(manager.sleep(serverOnly, 0.01f), 0) << "all were taken";
}

TEST_F(LoopbackSockets, AFailedSendIsFalseAndADroppedOneTrue) {
    std::unique_ptr<ISocket> socket(manager.createSocket());
    ASSERT_NE(socket, nullptr);
    // The peer is set before the close, so a missing destination can't be the reason for the
    // failure below.
    socket->setPeerAddress({ip(127, 0, 0, 1), 9});
    socket->close();
    EXPECT_FALSE(send(socket.get(), "x")) << "the system refuses a closed socket";
    socket->setPacketDropRatio(1.0f);
    int dropped = 0;
    for (int i = 0; i < 20; ++i)
        dropped += send(socket.get(), "x") ? 1 : 0;
    // A dropped datagram reports success, so nearly all twenty sends count. The bound leaves room
    // for chance: the test fails only if at least six of the twenty draws are 0.
    EXPECT_GE(dropped, 15) << "only a draw of 0 passes, and then the system refuses it";
}

}  // namespace
}  // namespace quor::network
