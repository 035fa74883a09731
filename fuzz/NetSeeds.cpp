#include "fuzz/NetSeeds.h"

#include "fuzz/DescriptorHarness.h"
#include "io/net/NetworkableStateMask.h"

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

namespace {

std::string goldenOfType(unsigned int type) {
    for (const auto& datagram : tarvos::test::goldenDatagrams())
        if (datagram.type == type)
            return bytesOf(datagram.bytes);
    return std::string();
}

// A run entry: the sender byte (the milliseconds before the step in its high bits), a length byte, the bytes.
std::string runEntry(unsigned int sender, unsigned int waitUnits, const std::string& bytes) {
    return std::string(1, static_cast<char>(sender | waitUnits)) + static_cast<char>(bytes.size()) + bytes;
}

template <class Datagram>
std::string written(const Datagram& datagram) {
    std::string bytes(Datagram::kSize, '\0');
    datagram.write(reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

std::string dataDatagram(unsigned int id, unsigned int sequence, const std::string& payload) {
    DataPacket data;
    data.header = {id, sequence, 0, kData, 0};
    data.payloadLength = unsigned(payload.size());
    std::string bytes(kDataHeaderSize, '\0');
    data.writeHeader(reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes + payload;
}

}  // namespace

std::vector<std::string> netServerSeeds() {
    // The types in the target's order, each from the connected client 0.
    const unsigned int types[] = {kConnectRequest, kConnectAcceptAck, kDisconnect, kPingRequest, kPingResponse,
        kServerInfoRequest, kData};
    std::vector<std::string> seeds;
    for (unsigned int mode = 0; mode < 7; ++mode)
        seeds.push_back(std::string(1, char(mode)) + '\0' + goldenOfType(types[mode]));
    ConnectRequestPacket request;
    request.header.connectionId = 1;
    request.protocolVersion = 1610;
    setFieldText(request.password, sizeof request.password, "pw");
    ConnectRequestPacket wrong = request;
    setFieldText(wrong.password, sizeof wrong.password, "guess");
    ConnectRequestPacket vip = request;
    setFieldText(vip.password, sizeof vip.password, "vip");
    ConnectAcceptAckPacket ack;
    ack.header.connectionId = 2;
    PingResponsePacket response;
    response.requestTime = 3001;
    // A stranger guesses twice and joins; the half-open client acknowledges and sends; client 0 leaves; the
    // banned address asks; time passes past the time-outs.
    std::string run = "\7";
    run += runEntry(3, 0, written(wrong)) + runEntry(3, 8, written(wrong)) + runEntry(3, 64, written(vip));
    run += runEntry(2, 0, written(ack)) + runEntry(2, 0, dataDatagram(2, 1, "hello"));
    run += runEntry(0, 248, written(response)) + runEntry(0, 0, written(DisconnectPacket{}));
    run += runEntry(4, 0, written(request)) + runEntry(1, 248, goldenOfType(kServerInfoRequest));
    seeds.push_back(run);
    return seeds;
}

std::vector<std::string> netClientSeeds() {
    const unsigned int types[] = {kConnectAccept, kConnectDenied, kDisconnect, kPingRequest, kPingResponse, kData};
    std::vector<std::string> seeds;
    for (unsigned int mode = 0; mode < 6; ++mode)
        seeds.push_back(std::string(1, char(mode)) + goldenOfType(types[mode]));
    seeds.push_back(std::string(1, '\6') + goldenOfType(kConnectAccept));
    seeds.push_back(std::string(1, '\7') + goldenOfType(kConnectDenied));
    ConnectAcceptPacket accept;
    accept.clientId = 3;
    accept.serverTime = 100000;
    PingRequestPacket ping;
    ping.header.connectionId = 0;
    ping.time = 4000;
    // Accepts from the wrong port and the right one, a stranger's data, the server's data, a ping, and a
    // silence past the time-out.
    std::string run = "\10";
    run += runEntry(1, 0, written(accept)) + runEntry(2, 0, written(accept)) + runEntry(3, 0, dataDatagram(3, 1, "x"));
    run += runEntry(2, 0, dataDatagram(3, 1, "payload")) + runEntry(2, 4, written(ping));
    run += runEntry(2, 252, goldenOfType(kPingResponse)) + runEntry(2, 0, written(accept));
    seeds.push_back(run);
    return seeds;
}

std::vector<std::string> networkManagerSeeds() {
    std::vector<std::string> seeds;
    // One group alone; two members in the first of two groups; four members, three groups and a reset; a
    // delta; four groups against a baseline with a reset.
    for (unsigned int mode : {0x00u, 0x11u, 0x27u, 0x08u, 0x3Cu}) {
        DescriptorHarness server(mode);
        BitStream stream(512);
        NetworkableStateMask masks;
        for (int frame = 0; frame < 6; ++frame) {
            int value = frame;
            for (tarvos::test::CountingNetworkable* networkable : server.firsts())
                for (int& source : networkable->source)
                    source = (value += 37) & 0xFF;
            masks.clear();
            server.manager->updateStateMask(server.descriptor, &masks);
            if (server.delta)
                server.manager->getNetUpdateDelta(stream, server.descriptor, server.baseline, &masks, 2, false);
            else
                server.manager->getNetUpdate(stream, server.descriptor, frame % 2 ? &masks : nullptr, 2,
                    frame % 3 == 0);
        }
        seeds.push_back(std::string(1, static_cast<char>(mode)) +
                        std::string(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize()));
    }
    return seeds;
}

}  // namespace tarvos::fuzz
