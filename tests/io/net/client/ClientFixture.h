#pragma once
// A network client on the in-memory network, run without its thread, and a scripted server at
// 10.0.0.1:14567: the tests move the network's time and call connect's steps and update.
#include "core/SmartPtr.h"
#include "io/net/client/NetClient.h"
#include "tests/support/MemoryLink.h"
#include "tests/support/NetPeer.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quor::tal2::io::test {

using tarvos::test::NetPeer;
using tarvos::test::PeerDatagram;
using Address = network::ISocket::Address;

inline constexpr Address kScriptedServer{0x0A000001, 14567};

class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        client->setVersion(1610);
        ASSERT_EQ(client->init(false), PROk);
    }

    // One step of a connect that is not blocking.
    PResult step(const std::string& password = "", unsigned int timeOut = 9000) {
        return client->connect("10.0.0.1", 14567, false, password, timeOut, "");
    }

    // The requests the server got; the server answers the last one's sender from then on.
    std::vector<PeerDatagram> requests() {
        std::vector<PeerDatagram> taken = server.take(kConnectRequest);
        if (!taken.empty())
            server.target = taken.back().from;
        return taken;
    }

    void accept(NetPeer& from, unsigned int id, unsigned int serverTime) {
        ConnectAcceptPacket accept;
        accept.clientId = id;
        accept.serverTime = serverTime;
        from.send(accept);
    }

    // The whole handshake, the client's id 3.
    void connect() {
        ASSERT_EQ(step(), PRConnecting);
        ASSERT_EQ(requests().size(), 1u);
        accept(server, 3, 5000);
        ASSERT_EQ(step(), PROk);
        ASSERT_EQ(server.take(kConnectAcceptAck).size(), 1u);
        ASSERT_TRUE(client->getIsConnected());
    }

    // Every payload and event the client holds.
    std::vector<PResult> drain() {
        std::vector<PResult> events;
        unsigned char buffer[kMaxDatagramSize];
        unsigned int length = 0;
        for (PResult result; (result = client->receive(buffer, &length)) != PRNoPacket;)
            events.push_back(result);
        return events;
    }

    tarvos::test::MemoryNetwork network;
    tarvos::test::MemorySocketManager manager{network};
    tarvos::test::ScopedSlot<network::SocketManager*> slot{socketManager, &manager};
    NetPeer server{network, kScriptedServer, Address{}};
    SmartPtr<NetClient> client{new NetClient(network)};
};

}  // namespace quor::tal2::io::test
