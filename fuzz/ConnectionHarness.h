#pragma once
// A transport connection over the in-memory link for the network fuzz targets: connected, with an id and
// a peer, and with datagrams of its own already sent so that acknowledgements have something to apply
// to. Datagrams go through the connection's receive rules by their type, and each step is checked against
// what the connection promises: no count beyond what it holds, no payload beyond its entry.
#include "io/net/SWConnection.h"
#include "tests/support/MemoryLink.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tarvos::fuzz {

class ConnectionHarness {
public:
    ConnectionHarness();

    quor::tal2::io::SWConnection& connection() { return *mConnection; }
    quor::network::ISocket* socket() { return mLocal.get(); }
    tarvos::test::MemoryNetwork& network() { return mNetwork; }

    // One datagram through the rule for the type (data, ping request, ping response; any other type is
    // dropped), whatever type the datagram says it is; the rule's result, checked.
    quor::tal2::io::PResult receive(unsigned int type, const std::uint8_t* datagram, std::size_t length);
    // The same by the datagram's own type.
    quor::tal2::io::PResult receive(const std::uint8_t* datagram, std::size_t length);
    // Sends a payload of its own and lets the peer's socket take what arrived.
    void sendOwn(unsigned int length);
    // Takes every entry of the receive queue, checking each payload against the queue's bounds.
    void drain();
    // The promises that hold after every step.
    void check();

private:
    static constexpr quor::network::ISocket::Address kLocal{0x0A000001, 14567}, kPeer{0x0A000002, 3000};
    tarvos::test::MemoryNetwork mNetwork;
    std::unique_ptr<tarvos::test::MemorySocket> mLocal, mPeer;
    std::unique_ptr<quor::tal2::io::SWConnection> mConnection;
    bool mDisconnected = false;
};

}  // namespace tarvos::fuzz
