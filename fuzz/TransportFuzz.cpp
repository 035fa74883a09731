// The transport's readers over any bytes. The first byte picks the reader: 0 the data rule, 1 the ping
// request rule, 2 the ping response rule (each on the rest as one datagram), 3 a run of datagrams
// (each a length byte and its bytes) through the rules with sends of the connection's own in between, 4
// every datagram type's reader (what one takes must write back to bytes it reads the same), 5 the receive
// queue's step over entries of any length, offset and length field.
#include "fuzz/ConnectionHarness.h"
#include "fuzz/FuzzSupport.h"
#include "io/net/TransportDatagram.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace quor::tal2::io;
using tarvos::fuzz::ConnectionHarness;
using tarvos::fuzz::require;

namespace {

// What T reads, written again, reads back to the same bytes.
template <class T>
void readAndWriteBack(const std::uint8_t* data, std::size_t size) {
    T datagram;
    if (!datagram.read(data, size))
        return;
    require(size == T::kSize, "a reader took a datagram of another size");
    std::vector<unsigned char> once(T::kSize), twice(T::kSize);
    datagram.write(once.data());
    T again;
    require(again.read(once.data(), once.size()), "a written datagram does not read");
    again.write(twice.data());
    require(once == twice, "a datagram does not write back as it read");
}

void everyReader(const std::uint8_t* data, std::size_t size) {
    readAndWriteBack<ConnectRequestPacket>(data, size);
    readAndWriteBack<ConnectAcceptPacket>(data, size);
    readAndWriteBack<ConnectDeniedPacket>(data, size);
    readAndWriteBack<ConnectAcceptAckPacket>(data, size);
    readAndWriteBack<DisconnectPacket>(data, size);
    readAndWriteBack<PingRequestPacket>(data, size);
    readAndWriteBack<PingResponsePacket>(data, size);
    readAndWriteBack<ServerInfoRequestPacket>(data, size);
    readAndWriteBack<ServerInfoPacket>(data, size);
    DataPacket payload;
    if (payload.read(data, size))
        require(payload.payload + payload.payloadLength <= data + size, "a payload beyond the datagram");
    PacketHeader header;
    require(header.read(data, size) == (size >= kHeaderSize), "a header read of the wrong size");
}

// Entries of the form: event byte, read offset byte, 16-bit length (little-endian), that many bytes.
void queueEntries(ConnectionHarness& harness, const std::uint8_t* data, std::size_t size) {
    std::size_t at = 0;
    while (at + 4 <= size) {
        Packet packet;
        packet.event = PResult(data[at] % 32);
        packet.readOffset = data[at + 1];
        const std::size_t length = std::min<std::size_t>(data[at + 2] | data[at + 3] << 8, size - at - 4);
        std::vector<unsigned char> bytes(data + at + 4, data + at + 4 + length);
        packet.length = unsigned(length);
        packet.data = bytes.data();
        harness.connection().addPacketToRecvQueue(packet);
        at += 4 + length;
    }
    harness.drain();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    ConnectionHarness harness;
    const std::uint8_t* rest = data + 1;
    const std::size_t left = size - 1;
    switch (data[0] % 6) {
    case 0:
        harness.receive(kData, rest, left);
        break;
    case 1:
        harness.receive(kPingRequest, rest, left);
        break;
    case 2:
        harness.receive(kPingResponse, rest, left);
        break;
    case 3:
        for (std::size_t at = 0; at < left;) {
            const std::size_t length = std::min<std::size_t>(rest[at], left - at - 1);
            harness.receive(rest + at + 1, length);
            if (rest[at] % 3 == 0)
                harness.sendOwn(rest[at]);
            if (rest[at] % 5 == 0)
                harness.drain();
            at += 1 + length;
        }
        break;
    case 4:
        everyReader(rest, left);
        break;
    default:
        queueEntries(harness, rest, left);
        break;
    }
    harness.check();
    harness.drain();
    return 0;
}
