#pragma once
// A network client on the in-memory network for the client fuzz target, connecting to a scripted server at
// 10.0.0.1:14567. Datagrams come from the server, from its address on another port, from another address on
// its port, or from a stranger; after each, the client takes a connect step while it connects and a receive
// step once connected, and what it promises is checked: no payload beyond its bounds, a stream filled only in
// read mode, no socket after a connect that ended without a connection.
#include "core/SmartPtr.h"
#include "io/net/client/NetClient.h"
#include "tests/support/MemoryLink.h"
#include "tests/support/NetPeer.h"
#include "tests/support/ScopedSlot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarvos::fuzz {

class ClientHarness {
public:
    static constexpr int kSenders = 4;

    ClientHarness();
    ~ClientHarness();

    // The accept from the server, acknowledged: the client is connected with id 3.
    void connect();
    // One datagram from the sender, then a step after the milliseconds.
    void receive(int sender, const std::uint8_t* datagram, std::size_t length, unsigned int milliseconds);

private:
    void step();
    void drain();

    tarvos::test::MemoryNetwork mNetwork;
    tarvos::test::MemorySocketManager mManager{mNetwork};
    tarvos::test::ScopedSlot<quor::network::SocketManager*> mSlot;
    quor::tal2::SmartPtr<quor::tal2::io::NetClient> mClient;
    std::vector<std::unique_ptr<tarvos::test::NetPeer>> mPeers;
};

}  // namespace tarvos::fuzz
