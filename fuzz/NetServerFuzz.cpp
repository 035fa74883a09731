// The network server's readers over any bytes. The first byte picks: 0 to 6 one datagram of type 1, 4, 5, 7,
// 8, 9 or 15 (the rest, that type written into its header) from a sender the second byte picks; 7 a run of
// datagrams from any senders (each a sender byte, whose high bits are the milliseconds before the pass, a
// length byte and the bytes), the receive pass on whatever they hold.
#include "fuzz/NetRuns.h"
#include "fuzz/ServerHarness.h"
#include "io/net/TransportDatagram.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace quor::tal2::io;
using tarvos::fuzz::ServerHarness;

namespace {

constexpr unsigned int kTypes[] = {kConnectRequest, kConnectAcceptAck, kDisconnect, kPingRequest, kPingResponse,
    kServerInfoRequest, kData};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    ServerHarness harness;
    const unsigned int mode = data[0] % 8;
    if (mode < 7) {
        const std::vector<std::uint8_t> datagram = tarvos::fuzz::withType(data + 2, size - 2, kTypes[mode]);
        harness.receive(data[1], datagram.data(), datagram.size(), 0);
        return 0;
    }
    tarvos::fuzz::forEachRunEntry(data + 1, size - 1,
        [&](std::uint8_t sender, const std::uint8_t* bytes, std::size_t length) {
            harness.receive(sender & 7, bytes, length, unsigned(sender >> 3) * 97);
        });
    return 0;
}
