/*
 * Keeps a NetServer and five peers on one network whose clock the caller moves. The constructor
 * connects two clients and leaves a third unacknowledged, so a datagram meets a server that
 * already has state. After that, receive() sends one datagram, moves the clock and updates, and
 * drain() answers the events and checks the server's limits.
 */
#include "fuzz/ServerHarness.h"

#include "fuzz/FuzzSupport.h"
#include "io/net/SocketManager.h"

namespace tarvos::fuzz {

using namespace quor::tal2::io;
using Address = quor::network::ISocket::Address;

namespace {
constexpr Address kServer{0x0A000001, 14567};
}  // namespace

ServerHarness::ServerHarness() : mSlot(socketManager, &mManager), mServer(new NetServer(mNetwork)) {
    mServer->setVersion(kVersion);
    mServer->setPassword("pw");
    mServer->setReservedPassword("vip", 1);
    mServer->setMaxNumberOfConnections(8);
    mServer->addAddressToBanList("10.0.0.99", "perm");
    require(mServer->init("10.0.0.1", 14567, false) == PROk, "the server does not start");
    for (std::uint32_t host : {11u, 12u, 13u, 66u, 99u})
        mPeers.push_back(std::make_unique<tarvos::test::NetPeer>(mNetwork, Address{0x0A000000u + host, 5000}, kServer));
    int id = -1;
    // The index doubles as the connection id, so the server has to give out 0 and 1 in this order.
    // Client 2 never acknowledges, which makes the 2 connections and 1 half-open entry required
    // below.
    for (unsigned int client = 0; client < 3; ++client) {
        mPeers[client]->request("pw", kVersion);
        mServer->update(&id);
        if (client < 2)
            mPeers[client]->sendBare(kConnectAcceptAck, client, ConnectAcceptAckPacket::kSize);
        mServer->update(&id);
        // The connected ones answer their first ping, as clients that receive do.
        if (client < 2 && mPeers[client]->answerPings(client) > 0)
            mServer->update(&id);
    }
    for (auto& peer : mPeers)
        peer->takeAll();
    drain();
    require(mServer->getNumberOfConnections() == 2 && mServer->getHalfOpenCount() == 1,
        "the harness's clients are not there");
}

ServerHarness::~ServerHarness() { mServer->shutDown(); }

void ServerHarness::receive(int sender, const std::uint8_t* datagram, std::size_t length, unsigned int milliseconds) {
    const std::size_t size = length > kMaxDatagramSize ? kMaxDatagramSize : length;
    // sender must not be negative: % keeps the sign, and the cast would turn it into a huge index.
    mPeers[std::size_t(sender % kSenders)]->sendBytes(std::vector<unsigned char>(datagram, datagram + size));
    mNetwork.advance(milliseconds);
    int id = -1;
    require(mServer->update(&id) == PRNoPacket, "update gave more than PRNoPacket");
    drain();
}

void ServerHarness::drain() {
    unsigned char buffer[kMaxDatagramSize + 8] = {};
    unsigned int length = 0;
    int id = -1;
    for (int taken = 0; mServer->receive(&id, buffer, &length) != PRNoPacket; ++taken) {
        require(taken < 100000, "receive never ran dry");
        require(id >= 0 && id < int(NetServer::kMaxConnections), "an event for an id out of range");
        require(length <= kMaxPayloadSize, "a payload longer than a datagram holds");
        // An event without a payload is answered too, with one byte of the buffer.
        mServer->bufferPacket(id, buffer, length > 0 ? length : 1, 0);
    }
    mServer->send();
    require(mServer->getNumberOfConnections() <= int(NetServer::kMaxConnections), "more connections than ids");
    require(mServer->getHeldRequestCount() <= GuessDelay::kMaxHeld, "more held requests than the table holds");
    require(mServer->getHalfOpenCount() <= HalfOpenTable::kMaxEntries,
        "more unacknowledged accepts than the table holds");
    for (auto& peer : mPeers)
        for (const tarvos::test::PeerDatagram& reply : peer->takeAll())
            require(reply.bytes.size() <= kMaxDatagramSize, "a reply longer than a datagram");
}

}  // namespace tarvos::fuzz
