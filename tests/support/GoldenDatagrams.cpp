/*
 * Fills one packet of each type with fixed values and lets the packet's own write method turn it
 * into bytes, so a changed layout shows as changed bytes. Small packets take the same path through
 * written; the data packet has its header written first and its payload placed behind by hand.
 * hexBytes turns such bytes into text for comparison.
 */
#include "tests/support/GoldenDatagrams.h"

#include "io/net/TransportDatagram.h"

#include <cstdio>

namespace tarvos::test {

using namespace quor::tal2::io;

namespace {

// The type is only a label beside the bytes and is not compared with them, so each call must name
// the constant that belongs to its packet. The buffer starts zeroed: a byte the writer skips reads
// as 0.
template <class Datagram>
GoldenDatagram written(unsigned int type, const Datagram& datagram) {
    std::vector<unsigned char> bytes(Datagram::kSize);
    datagram.write(bytes.data());
    return {type, bytes};
}

}  // namespace

std::vector<GoldenDatagram> goldenDatagrams() {
    std::vector<GoldenDatagram> golden;
    ConnectRequestPacket request;
    request.header.connectionId = 1;
    request.protocolVersion = 1610;
    setFieldText(request.password, sizeof request.password, "secret");
    setFieldText(request.reconnectPassword, sizeof request.reconnectPassword, "ab");
    golden.push_back(written(kConnectRequest, request));
    ConnectAcceptPacket accept;
    accept.clientId = 3;
    // Four different bytes, so the order in which they are written can be read from the result.
    accept.serverTime = 0x01020304;
    golden.push_back(written(kConnectAccept, accept));
    ConnectDeniedPacket denied;
    denied.reason = 17;
    golden.push_back(written(kConnectDenied, denied));
    ConnectAcceptAckPacket acknowledged;
    acknowledged.header.connectionId = 3;
    golden.push_back(written(kConnectAcceptAck, acknowledged));
    DisconnectPacket disconnect;
    disconnect.header.connectionId = 3;
    disconnect.reason = 13;
    setFieldText(disconnect.message, sizeof disconnect.message, "bye");
    golden.push_back(written(kDisconnect, disconnect));
    PingRequestPacket ping;
    ping.header = {0, 5, 9, 0, 0x80000001u};
    ping.time = 1000;
    ping.flag = 1;
    golden.push_back(written(kPingRequest, ping));
    PingResponsePacket pong;
    pong.header = {3, 63, 1, 0, 3};
    pong.requestTime = 1000;
    pong.time = 2000;
    golden.push_back(written(kPingResponse, pong));
    golden.push_back(written(kServerInfoRequest, ServerInfoRequestPacket()));
    ServerInfoPacket info;
    info.header.connectionId = 1;
    golden.push_back(written(kServerInfo, info));
    DataPacket data;
    data.header = {3, 1, 0, 0, 0};
    data.payloadLength = 5;
    // writeHeader gets the start of the buffer; the 5 here, in payloadLength and in the loop must
    // stay equal.
    std::vector<unsigned char> bytes(kDataHeaderSize + 5);
    data.writeHeader(bytes.data());
    for (unsigned int i = 0; i < 5; ++i)
        bytes[kDataHeaderSize + i] = static_cast<unsigned char>("hello"[i]);
    golden.push_back({kData, bytes});
    return golden;
}

std::string hexBytes(const std::vector<unsigned char>& bytes, std::size_t from, std::size_t count) {
    std::string text;
    // Comparing i - from avoids the sum from + count, which would wrap with the default count. A
    // start past the end gives an empty text; bytes 0a ff 10 from 1 with count 1 give "ff".
    for (std::size_t i = from; i < bytes.size() && i - from < count; ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        if (!text.empty())
            text += ' ';
        text += pair;
    }
    return text;
}

}  // namespace tarvos::test
