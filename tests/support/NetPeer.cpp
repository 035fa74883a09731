/*
 * Each send goes out through one in-memory socket to target, and poll drains that socket into an
 * inbox from which take and takeAll hand datagrams to the test. Both take calls poll first, so a
 * test only has to advance the network's clock before asking. Requests, pings, bare headers and
 * data all end in sendBytes, which counts the bytes.
 */
#include "tests/support/NetPeer.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tarvos::test {

using namespace quor::tal2::io;

// Bytes past the end read as zero, so a short datagram needs no check by the caller: 34 12 at the
// very end gives 0x1234.
unsigned int PeerDatagram::field(std::size_t offset) const {
    unsigned int value = 0;
    for (std::size_t i = 0; i < 4 && offset + i < bytes.size(); ++i)
        value |= unsigned(bytes[offset + i]) << (8 * i);
    return value;
}

NetPeer::NetPeer(MemoryNetwork& network, Address address, Address target)
    : target(target), mNetwork(network), mAddress(address), mSocket(network.bind(address)) {}

void NetPeer::sendBytes(const std::vector<unsigned char>& bytes) {
    // Set before every send, since target may be changed by the test and the socket's peer address
    // is also where poll reads the last sender from.
    mSocket->setPeerAddress(target);
    mSocket->send(bytes.data(), int(bytes.size()));
    mBytesSent += bytes.size();
}

int NetPeer::answerPings(unsigned int connectionId) {
    int answered = 0;
    for (const PeerDatagram& ping : take(kPingRequest)) {
        PingResponsePacket response;
        response.header.connectionId = connectionId;
        // Echoes the 32 bits at offset 8 of the ping as the request time.
        response.requestTime = ping.field(8);
        send(response);
        ++answered;
    }
    return answered;
}

void NetPeer::request(const std::string& password, unsigned int version, unsigned int protocol,
    const std::string& reconnect) {
    ConnectRequestPacket request;
    request.header.connectionId = 1;
    request.protocolId = protocol;
    request.protocolVersion = version;
    setFieldText(request.password, sizeof request.password, password);
    setFieldText(request.reconnectPassword, sizeof request.reconnectPassword, reconnect);
    send(request);
}

void NetPeer::sendBare(unsigned int type, unsigned int connectionId, std::size_t size) {
    // The header writer needs room for a whole header, so the buffer starts at least that long and
    // is cut to size afterwards; a smaller size yields a truncated header.
    std::vector<unsigned char> bytes(std::max<std::size_t>(size, kHeaderSize));
    PacketHeader header;
    header.connectionId = connectionId;
    header.type = type;
    header.write(bytes.data());
    bytes.resize(size);
    sendBytes(bytes);
}

void NetPeer::sendData(unsigned int connectionId, unsigned int sequence, unsigned int ackSequence, unsigned int ackMask,
    const std::string& payload) {
    DataPacket data;
    data.header = {connectionId, sequence, ackSequence, kData, ackMask};
    data.payloadLength = unsigned(payload.size());
    std::vector<unsigned char> bytes(kDataHeaderSize + payload.size());
    data.writeHeader(bytes.data());
    std::copy(payload.begin(), payload.end(), bytes.begin() + kDataHeaderSize);
    sendBytes(bytes);
}

void NetPeer::poll() {
    unsigned char buffer[kMaxDatagramSize];
    // The time stored is that of this poll, not the moment the datagram fell due.
    for (int length; (length = mSocket->receiveFrom(buffer, sizeof buffer)) > 0; mBytesReceived += unsigned(length))
        mInbox.push_back(PeerDatagram{std::vector<unsigned char>(buffer, buffer + length), *mSocket->getPeerAddress(),
            mNetwork.now()});
}

std::vector<PeerDatagram> NetPeer::takeAll() {
    poll();
    return std::exchange(mInbox, {});
}

std::vector<PeerDatagram> NetPeer::take(unsigned int type) {
    poll();
    std::vector<PeerDatagram> taken;
    // The wanted type goes to the tail and both halves keep their arrival order: types A B A C
    // with A taken leave B C and return A A.
    const auto kept = std::stable_partition(mInbox.begin(), mInbox.end(),
        [type](const PeerDatagram& datagram) { return datagram.type() != type; });
    std::move(kept, mInbox.end(), std::back_inserter(taken));
    mInbox.erase(kept, mInbox.end());
    return taken;
}

}  // namespace tarvos::test
