#include "fuzz/NetSeeds.h"

#include "io/net/BitStream.h"
#include "io/net/TransportDatagram.h"
#include "tests/support/BitStreamOps.h"
#include "tests/support/GoldenDatagrams.h"

namespace tarvos::fuzz {

namespace {

using namespace quor::tal2::io;

std::string bytesOf(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string withSelector(char selector, const std::string& rest) { return std::string(1, selector) + rest; }

}  // namespace

std::vector<std::string> bitStreamSeeds() {
    std::vector<std::string> seeds;
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        seeds.push_back(tarvos::test::bitStreamSeed(tarvos::test::randomProgram(seed, 13 * seed), seed));
    // The same program written and read without relative compression.
    BitStream::m_relativeCompressionEnabled = false;
    std::string full = tarvos::test::bitStreamSeed(tarvos::test::randomProgram(9, 26), 9);
    BitStream::m_relativeCompressionEnabled = true;
    full[0] = static_cast<char>(full[0] | 0x80);
    seeds.push_back(full);
    return seeds;
}

std::vector<std::string> transportSeeds() {
    const std::vector<tarvos::test::GoldenDatagram> golden = tarvos::test::goldenDatagrams();
    std::vector<std::string> seeds;
    std::string run;
    for (const auto& datagram : golden) {
        seeds.push_back(withSelector(4, bytesOf(datagram.bytes)));
        const char rule = datagram.type == kData ? 0 : datagram.type == kPingRequest ? 1 : 2;
        if (datagram.type == kData || datagram.type == kPingRequest || datagram.type == kPingResponse)
            seeds.push_back(withSelector(rule, bytesOf(datagram.bytes)));
        if (datagram.bytes.size() < 256) {
            run += static_cast<char>(datagram.bytes.size());
            run += bytesOf(datagram.bytes);
        }
    }
    // Data 1, 2 and 4 acknowledging the harness's own datagrams, then a ping that catches up with 7.
    for (unsigned int sequence : {1u, 2u, 4u}) {
        DataPacket data;
        data.header = {3, sequence, sequence, kData, (1u << sequence) - 1};
        data.payloadLength = 3;
        std::vector<unsigned char> bytes(kDataHeaderSize + 3, 'x');
        data.writeHeader(bytes.data());
        run += static_cast<char>(bytes.size());
        run += bytesOf(bytes);
    }
    PingRequestPacket ping;
    ping.header.sequence = 7;
    ping.flag = 1;
    std::vector<unsigned char> bytes(PingRequestPacket::kSize);
    ping.write(bytes.data());
    run += static_cast<char>(bytes.size());
    run += bytesOf(bytes);
    seeds.push_back(withSelector(3, run));
    // Queue entries: a payload, an event, a zero length field, a length field past the end.
    const std::string entries = std::string("\0\7\13\0", 4) + std::string(7, '\0') + std::string("\2\0ok", 4) +
                                std::string("\12\0\0\0", 4) + std::string("\0\7\11\0", 4) + std::string(9, '\0') +
                                std::string("\0\7\12\0", 4) + std::string(7, '\0') + std::string("\7\0ab", 4);
    seeds.push_back(withSelector(5, entries));
    return seeds;
}

}  // namespace tarvos::fuzz
