#pragma once
// A network server on the in-memory network for the server fuzz target: two clients through the handshake
// and their first ping (ids 0 and 1), one whose accept is unanswered (id 2), a password, a reserved slot and
// a ban. Datagrams come from any of five senders; after each, one maintenance and receive pass runs, and
// what the server promises is checked: no more connections than ids, no payload beyond its bounds, no held
// request or unacknowledged accept beyond its table.
#include "core/SmartPtr.h"
#include "io/net/NetServer.h"
#include "tests/support/MemoryLink.h"
#include "tests/support/NetPeer.h"
#include "tests/support/ScopedSlot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tarvos::fuzz {

class ServerHarness {
public:
    // The clients 0 to 2 (connected, connected, half-open), a stranger, and a banned address.
    static constexpr int kSenders = 5;

    ServerHarness();
    ~ServerHarness();

    // One datagram from the sender, then a pass after the milliseconds.
    void receive(int sender, const std::uint8_t* datagram, std::size_t length, unsigned int milliseconds);
    // The game's side: every payload and event, the replies and sends, and the promises.
    void drain();

    static constexpr unsigned int kVersion = 1610;

private:
    tarvos::test::MemoryNetwork mNetwork;
    tarvos::test::MemorySocketManager mManager{mNetwork};
    tarvos::test::ScopedSlot<quor::network::SocketManager*> mSlot;
    quor::tal2::SmartPtr<quor::tal2::io::NetServer> mServer;
    std::vector<std::unique_ptr<tarvos::test::NetPeer>> mPeers;
};

}  // namespace tarvos::fuzz
