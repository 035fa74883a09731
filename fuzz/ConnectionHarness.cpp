/*
 * Feeds datagrams straight to the receive rules of one SWConnection, past any socket, while its
 * own sends go over an in-memory network to a peer that only discards them. Every receive and
 * every send ends in check, which holds the connection's counters and queues to their bounds.
 */
#include "fuzz/ConnectionHarness.h"

#include "fuzz/FuzzSupport.h"

#include <vector>

namespace tarvos::fuzz {

using namespace quor::tal2::io;

ConnectionHarness::ConnectionHarness() {
    mLocal = mNetwork.bind(kLocal);
    mPeer = mNetwork.bind(kPeer);
    mConnection = std::make_unique<SWConnection>(mNetwork);
    mConnection->setConnectionId(3);
    mConnection->setPeerAddress(kPeer);
    // The state is set by hand, so no handshake comes before the first datagram.
    mConnection->setState(SWConnection::kConnected);
    // Sends payloads of mixed sizes before any input: i = 5 passes 185, i = 6 passes 22 (222 %
    // 200), and sendOwn adds one byte to each.
    for (int i = 0; i < 20; ++i)
        sendOwn(unsigned(i * 37 % 200));
}

PResult ConnectionHarness::receive(const std::uint8_t* datagram, std::size_t length) {
    return receive(datagramType(datagram, length), datagram, length);
}

// The caller names the rule here, so a datagram can reach a rule that its own bytes would not
// choose.
PResult ConnectionHarness::receive(unsigned int type, const std::uint8_t* datagram, std::size_t length) {
    // An overlong datagram is cut to one byte above the maximum, not to the maximum, so the rule
    // still meets an oversized length; clamping first also keeps the narrowing to unsigned from
    // wrapping a huge length to a small one.
    const unsigned int size = length > kMaxDatagramSize ? kMaxDatagramSize + 1 : unsigned(length);
    const unsigned int before = mConnection->getCounters().dataAccepted;
    PResult result = PRIgnored;
    switch (type) {
    case kData:
        result = mConnection->receiveData(datagram, size, mNetwork.now());
        break;
    case kPingRequest:
        result = mConnection->receivePingRequest(datagram, size, 0, mNetwork.now(), mLocal.get());
        break;
    case kPingResponse:
        result = mConnection->receivePingResponse(datagram, size, mNetwork.now());
        break;
    // Other types stay PRIgnored and still go through the checks below.
    default:
        break;
    }
    require(result == PROk || result == PRIgnored || result == PRRecvBufferOverflow || result == PRDisconnect ||
                result == PRSocketFailed,
        "a receive rule gave an unexpected result");
    require(result == PROk || mConnection->getCounters().dataAccepted == before,
        "a datagram was accepted though the rule refused it");
    // Stays set once any rule has reported a disconnect. It must be updated before check, which
    // reads it for this same datagram.
    mDisconnected = mDisconnected || result == PRDisconnect;
    mNetwork.advance(1);
    check();
    return result;
}

void ConnectionHarness::sendOwn(unsigned int length) {
    // Never empty: length 0 gives one byte. Each byte holds the low eight bits of length, so 300
    // fills with 44.
    std::vector<unsigned char> payload(length + 1, static_cast<unsigned char>(length));
    mConnection->addPacketToSendBuffer(payload.data(), unsigned(payload.size()), 0);
    mConnection->send(mLocal.get());
    unsigned char buffer[kMaxDatagramSize];
    while (mPeer->receiveFrom(buffer, sizeof buffer) > 0) {
    }
    check();
}

void ConnectionHarness::drain() {
    // Exactly the largest payload: a copy beyond it would show.
    std::vector<unsigned char> destination(kMaxPayloadSize);
    // One call more than the queue can hold: even a full queue must answer PRNoPacket on the last
    // one.
    for (int taken = 0; taken <= int(SWConnection::kReceiveQueueSize); ++taken) {
        // Starts at the largest value, so a PROk that leaves the length unwritten fails the check
        // below.
        unsigned int length = 0xFFFFFFFFu;
        const PResult result = mConnection->getPacketFromRecvQueue(destination.data(), &length);
        if (result == PRNoPacket)
            return;
        if (result == PROk)
            require(length <= kMaxPayloadSize, "a payload longer than any datagram holds");
    }
    require(false, "the receive queue gave more entries than it holds");
}

void ConnectionHarness::check() {
    const ConnectionCounters& counts = mConnection->getCounters();
    require(counts.dataAccepted <= counts.dataReceived, "more data accepted than received");
    require(mConnection->getRecvQueueCount() <= int(SWConnection::kReceiveQueueSize), "the receive queue overflowed");
    require(mConnection->getSendBufferCount() <= int(SWConnection::kSendBufferSize), "the send buffer overflowed");
    require(mConnection->getLastReceived() < 64 && mConnection->getLastAcknowledged() < 64,
        "a sequence number beyond six bits");
    // Notices may outnumber the datagrams sent only if some receive has returned PRDisconnect.
    require(mDisconnected || counts.acknowledgementsApplied <= counts.datagramsSent,
        "more notices than datagrams sent, and nobody told");
}

}  // namespace tarvos::fuzz
