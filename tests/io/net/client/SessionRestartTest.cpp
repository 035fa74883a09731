// A client that connects again from the same address and port (its socket stays for the same server) starts
// a new window; the server, which admits it again under its old id, must start one too. Both ends run
// without their threads on the in-memory network.
#include "core/SmartPtr.h"
#include "io/net/NetServer.h"
#include "io/net/client/NetClient.h"
#include "tests/support/MemoryLink.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::tal2::io {
namespace {

class SessionRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        server->setVersion(1610);
        client->setVersion(1610);
        ASSERT_EQ(server->init("10.0.0.1", 14567, false), PROk);
        ASSERT_EQ(client->init(false), PROk);
    }

    // Connect steps against the server's passes until the connect ends; the server then hears the
    // acknowledgement.
    PResult connect() {
        PResult result = PRConnecting;
        for (int i = 0; i < 100 && result == PRConnecting; ++i) {
            result = client->connect("10.0.0.1", 14567, false, "", 3000, "");
            serverPass(5);
        }
        serverPass(5);
        collect();
        return result;
    }
    void serverPass(unsigned int milliseconds) {
        network.advance(milliseconds);
        int id = -1;
        server->update(&id);
    }
    void pass(unsigned int milliseconds) {
        serverPass(milliseconds);
        client->update();
        collect();
    }
    void collect() {
        unsigned char buffer[kMaxDatagramSize];
        unsigned int length = 0;
        int id = -1;
        for (PResult result; (result = server->receive(&id, buffer, &length)) != PRNoPacket;)
            serverEvents.push_back(result);
        for (PResult result; (result = client->receive(buffer, &length)) != PRNoPacket;)
            clientEvents.push_back(result);
        bool delivered = false;
        while (server->getPacketDeliveryStatus(0, delivered))
            serverNotices.push_back(delivered);
        while (client->getPacketDeliveryStatus(delivered))
            clientNotices.push_back(delivered);
    }
    // Payloads both ways, a pass after each, then pings of both ends, which bring the last acknowledgements.
    void exchange(int payloads) {
        unsigned char payload[] = {'p', 'l'};
        for (int i = 0; i < payloads; ++i) {
            ASSERT_EQ(client->bufferPacket(payload, sizeof payload, 0), PROk);
            ASSERT_EQ(client->send(), PROk);
            ASSERT_EQ(server->bufferPacket(0, payload, sizeof payload, 0), PROk);
            ASSERT_EQ(server->send(0), PROk);
            pass(400);
        }
        pass(3100);
        pass(3100);
    }
    void clear() {
        serverEvents.clear();
        clientEvents.clear();
        serverNotices.clear();
        clientNotices.clear();
    }

    tarvos::test::MemoryNetwork network;
    tarvos::test::MemorySocketManager manager{network};
    tarvos::test::ScopedSlot<network::SocketManager*> slot{socketManager, &manager};
    SmartPtr<NetServer> server{new NetServer(network)};
    SmartPtr<NetClient> client{new NetClient(network)};
    std::vector<PResult> serverEvents, clientEvents;
    std::vector<bool> serverNotices, clientNotices;
};

TEST_F(SessionRestartTest, AClientConnectingAgainFromTheSamePortStartsAFreshWindowOnBothEnds) {
    ASSERT_EQ(connect(), PROk);
    exchange(12);
    ASSERT_EQ(serverEvents.front(), PRNewConnection);
    ASSERT_EQ(clientEvents, std::vector<PResult>(12, PROk));
    std::string before, after;
    ASSERT_TRUE(server->getConnectionIp(0, before));
    clear();

    ASSERT_EQ(connect(), PROk);
    EXPECT_EQ(serverEvents, std::vector<PResult>{PRNewConnection}) << "the same client under its old id";
    EXPECT_EQ(server->getNumberOfConnections(), 1);
    ASSERT_TRUE(server->getConnectionIp(0, after));
    EXPECT_EQ(after, before) << "from the same port";
    clear();
    // Pings of both ends first: the server's tells what it has sent.
    pass(3100);
    exchange(12);
    EXPECT_EQ(serverEvents, std::vector<PResult>(12, PROk)) << "no disconnect, and every payload of the new window";
    EXPECT_EQ(clientEvents, std::vector<PResult>(12, PROk));
    EXPECT_EQ(serverNotices, std::vector<bool>(12, true));
    EXPECT_EQ(clientNotices, std::vector<bool>(12, true));
    EXPECT_TRUE(client->getIsConnected());
}

}  // namespace
}  // namespace quor::tal2::io
