/*
 * Runs a client by turns: a datagram goes in through one of the peers, the clock moves, and a step
 * either asks for a connection or updates the client, then drains what arrived. The checks sit
 * inside step and drain, so a harness has already passed one of each when its constructor ends.
 */
#include "fuzz/ClientHarness.h"

#include "fuzz/FuzzSupport.h"
#include "io/net/BitStream.h"
#include "io/net/SWConnection.h"
#include "io/net/SocketManager.h"

namespace tarvos::fuzz {

using namespace quor::tal2::io;
using Address = quor::network::ISocket::Address;

namespace {
constexpr Address kClient{0x0A000002, 3000};
}  // namespace

// Members are built in declaration order, so socketManager already points to mManager when the
// client is made.
ClientHarness::ClientHarness() : mSlot(socketManager, &mManager), mClient(new NetClient(mNetwork)) {
    mManager.clientAddress = kClient;
    // The order matters: receive picks a peer by its index here, and connect sends the accept from
    // peer 0, the address that step connects to.
    for (Address at :
        {Address{0x0A000001, 14567}, Address{0x0A000001, 14568}, Address{0x0A000009, 14567}, Address{0x0A000042, 5000}})
        mPeers.push_back(std::make_unique<tarvos::test::NetPeer>(mNetwork, at, kClient));
    mClient->setVersion(1610);
    require(mClient->init(false) == PROk, "the client does not start");
    step();
}

// The body runs before any member is destroyed, so the client shuts down with its network and
// socket manager still in place.
ClientHarness::~ClientHarness() { mClient->shutDown(); }

void ClientHarness::connect() {
    ConnectAcceptPacket accept;
    accept.clientId = 3;
    accept.serverTime = 5000;
    mPeers[0]->send(accept);
    step();
    require(mClient->getIsConnected(), "the harness's accept did not connect");
}

void ClientHarness::receive(int sender, const std::uint8_t* datagram, std::size_t length, unsigned int milliseconds) {
    const std::size_t size = length > kMaxDatagramSize ? kMaxDatagramSize : length;
    // Sender 5 picks peer 1; a negative sender is not allowed, since the remainder keeps its sign.
    mPeers[std::size_t(sender % kSenders)]->sendBytes(std::vector<unsigned char>(datagram, datagram + size));
    mNetwork.advance(milliseconds);
    step();
}

void ClientHarness::step() {
    // A connect that ended without a connection starts again.
    if (!mClient->getIsConnected()) {
        // Repeated on each step until connected; PRConnecting means the attempt is still under
        // way.
        const PResult result = mClient->connect("10.0.0.1", 14567, false, "pw", 9000, "");
        require(result == PRConnecting || result == PROk || mClient->getSocket() == nullptr,
            "a connect ended without a connection but kept its socket");
    } else {
        mClient->update();
    }
    drain();
}

void ClientHarness::drain() {
    unsigned char buffer[kMaxDatagramSize + 8] = {};
    unsigned int length = 0;
    BitStream stream(64);
    for (int taken = 0;; ++taken) {
        // Only PRNoPacket ends the loop, so this bound turns an endless one into a failure.
        require(taken < 100000, "receive never ran dry");
        // Takes alternate between the two overloads: the first fills the buffer, the second the
        // stream.
        const PResult result = taken % 2 == 0 ? mClient->receive(buffer, &length) : mClient->receive(&stream);
        if (result == PRNoPacket)
            break;
        if (taken % 2 == 0)
            require(length <= kMaxPayloadSize, "a payload longer than a datagram holds");
        else if (result == PROk)
            require(stream.getMode() == BS_READ && stream.getByteSize() <= 64, "a stream filled wrongly");
    }
    mClient->send();
    for (auto& peer : mPeers)
        peer->takeAll();
}

}  // namespace tarvos::fuzz
