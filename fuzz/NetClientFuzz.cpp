// The network client's readers over any bytes. The first byte picks: 0 to 5 one datagram of type 2, 3, 5,
// 7, 8 or 15 (the rest, that type written into its header) from the server to a connected client; 6 and 7
// the same for a client in its connect step; 8 a run of datagrams from any senders to a client that
// connects and then receives (each a sender byte, whose high bits are the milliseconds before the step, a
// length byte and the bytes).
#include "fuzz/ClientHarness.h"
#include "fuzz/NetRuns.h"
#include "io/net/TransportDatagram.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace quor::tal2::io;
using tarvos::fuzz::ClientHarness;

namespace {

constexpr unsigned int kTypes[] = {kConnectAccept, kConnectDenied, kDisconnect, kPingRequest, kPingResponse, kData,
    kConnectAccept, kConnectDenied};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    ClientHarness harness;
    const unsigned int mode = data[0] % 9;
    if (mode < 8) {
        if (mode < 6)
            harness.connect();
        const std::vector<std::uint8_t> datagram = tarvos::fuzz::withType(data + 1, size - 1, kTypes[mode]);
        harness.receive(0, datagram.data(), datagram.size(), 0);
        return 0;
    }
    tarvos::fuzz::forEachRunEntry(data + 1, size - 1,
        [&](std::uint8_t sender, const std::uint8_t* bytes, std::size_t length) {
            harness.receive(sender & 3, bytes, length, unsigned(sender >> 2) * 151);
        });
    return 0;
}
