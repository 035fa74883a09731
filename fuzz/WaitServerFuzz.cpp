// Datagrams of any bytes and lengths reaching the wait for a restarting server, from the server or from a
// stranger, between updates of any length: every result is one the wait has, a result other than waiting
// leaves it idle, only a server-information datagram from the server itself ends it with success.
#include "fuzz/FuzzSupport.h"
#include "tests/support/MemoryLink.h"
#include "tests/support/ScopedSlot.h"

#include "game/net/client/WaitServer.h"
#include "io/net/SocketManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using tarvos::fuzz::require;
using quor::gw::WaitServer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvos::test::MemoryNetwork network;
    tarvos::test::MemorySocketManager manager{network};
    manager.clientAddress = {0x0A000002, 3000};
    tarvos::test::ScopedSlot<quor::network::SocketManager*> slot{quor::tal2::io::socketManager, &manager};
    std::unique_ptr<tarvos::test::MemorySocket> server = network.bind({0x0A000001, 14567});
    std::unique_ptr<tarvos::test::MemorySocket> stranger = network.bind({0x0A000009, 14567});
    WaitServer waiter;
    require(waiter.waitForServer("10.0.0.1:14567", 60.0f), "the wait starts");
    std::size_t at = 0;
    while (at + 2 <= size) {
        const std::uint8_t control = data[at++];
        const std::size_t length = std::min<std::size_t>(data[at++], size - at);
        std::vector<unsigned char> datagram(data + at, data + at + length);
        at += length;
        tarvos::test::MemorySocket* from = control & 1 ? stranger.get() : server.get();
        from->setPeerAddress({0x0A000002, 3000});
        from->send(datagram.data(), static_cast<int>(datagram.size()));
        const bool answers = !(control & 1) && length >= 7 && (datagram[2] >> 4) == 10;
        const int result = waiter.update(static_cast<float>(control >> 1) * 0.25f);
        require(result >= WaitServer::kWaiting && result <= WaitServer::kSendFailed, "a known result");
        if (answers)
            require(result == WaitServer::kAnswered || result == WaitServer::kIdle, "the server's answer ends the wait");
        if (result == WaitServer::kAnswered)
            require(answers, "only the server's answer ends the wait with success");
        if (result != WaitServer::kWaiting) {
            require(waiter.update(1.0f) == WaitServer::kIdle, "an ended wait is idle");
            require(waiter.waitForServer("10.0.0.1:14567", 60.0f), "a new wait starts");
        }
    }
    return 0;
}
