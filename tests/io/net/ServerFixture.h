#pragma once
// A network server at 10.0.0.1:14567 on the in-memory network, run without its thread: the tests move the
// network's time and call update, and script clients with NetPeer.
#include "core/SmartPtr.h"
#include "io/net/NetServer.h"
#include "tests/support/MemoryLink.h"
#include "tests/support/NetPeer.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace quor::tal2::io::test {

using tarvos::test::NetPeer;
using tarvos::test::PeerDatagram;
using Address = network::ISocket::Address;

inline constexpr Address kServerAddress{0x0A000001, 14567};
inline constexpr unsigned int kVersion = 1610;

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server->setVersion(kVersion);
        server->setWallClock([this] { return wallNow; });
        ASSERT_EQ(server->init("10.0.0.1", 14567, false), PROk);
    }

    // A client at 10.0.0.<host>:<port>, or at the address.
    NetPeer& peer(unsigned int host, std::uint16_t port = 5000) { return peerAt({0x0A000000u + host, port}); }
    NetPeer& peerAt(const Address& address) {
        mPeers.push_back(std::make_unique<NetPeer>(network, address, kServerAddress));
        return *mPeers.back();
    }

    // Forgets the peers made so far, so that their addresses can be taken again.
    void dropPeers() { mPeers.clear(); }

    // Lets the milliseconds pass and runs one maintenance and receive pass.
    void step(unsigned int milliseconds = 0) {
        network.advance(milliseconds);
        int id = -1;
        EXPECT_EQ(server->update(&id), PRNoPacket);
    }

    // Every payload and event the server holds, as (id, result) pairs.
    std::vector<std::pair<int, PResult>> drain() {
        std::vector<std::pair<int, PResult>> events;
        unsigned char buffer[kMaxDatagramSize];
        unsigned int length = 0;
        int id = -1;
        for (PResult result; (result = server->receive(&id, buffer, &length)) != PRNoPacket;)
            events.emplace_back(id, result);
        return events;
    }

    // The peer's request, answered with an accept; -1 when none came. The accept is not acknowledged.
    int requestAccepted(NetPeer& client, const std::string& password = "") {
        client.request(password);
        step();
        const std::vector<PeerDatagram> accepts = client.take(kConnectAccept);
        return accepts.size() == 1 ? int(accepts[0].bytes[8]) : -1;
    }

    // The whole handshake, and the answer to the server's first ping, as a client that receives gives it:
    // the new connection's id, or -1.
    int connect(NetPeer& client, const std::string& password = "") {
        const int id = acknowledgedAccept(client, password);
        if (id != -1 && client.answerPings(unsigned(id)) > 0)
            step();
        return id;
    }
    // The handshake alone, the server's first ping unanswered: the new connection's id, or -1.
    int acknowledgedAccept(NetPeer& client, const std::string& password = "") {
        const int id = requestAccepted(client, password);
        if (id == -1)
            return -1;
        client.sendBare(kConnectAcceptAck, unsigned(id), ConnectAcceptAckPacket::kSize);
        step();
        const auto events = drain();
        return events == std::vector<std::pair<int, PResult>>{{id, PRNewConnection}} ? id : -1;
    }

    tarvos::test::MemoryNetwork network;
    tarvos::test::MemorySocketManager manager{network};
    tarvos::test::ScopedSlot<network::SocketManager*> slot{socketManager, &manager};
    std::int64_t wallNow = 1700000000;
    SmartPtr<NetServer> server{new NetServer(network)};

private:
    std::vector<std::unique_ptr<NetPeer>> mPeers;
};

}  // namespace quor::tal2::io::test
