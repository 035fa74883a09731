// The connection's acknowledgements and its receive rules for data and pings.
#include "io/net/SWConnection.h"

#include <algorithm>

namespace quor::tal2::io {

namespace {
// The distance from a to b on the 6-bit sequence circle.
unsigned int ahead(unsigned int b, unsigned int a) { return (b - a) & 63u; }
}  // namespace

// Turns the peer's acknowledgement into one delivery notice per sequence number after
// mLastAcknowledged up to ack, oldest first. With mLastAcknowledged 62 and ack 1, d is 3, and mask
// binary 101 yields true, false, true for numbers 63, 0 and 1, with one loss counted.
bool SWConnection::confirmPacket(unsigned int ack, unsigned int mask) {
    ack &= 63u;
    const unsigned int d = ahead(ack, mLastAcknowledged);
    // Distances above 31 count as backwards: last 10 and ack 9 give 63. An overtaken datagram is
    // normal, so it returns true and does not cost the connection.
    if (d > 31)
        return true;  // stale
    mLastAcknowledged = ack;
    // Bit k stands for ack - k, hence the count downwards. d is at most 31 here, so the shift
    // stays within the mask's width.
    for (unsigned int k = d; k-- > 0;) {
        const bool delivered = (mask >> k & 1u) != 0;
        mDeliveryNotices.push_back(delivered);
        if (!delivered)
            ++mCounters.outgoingLosses;
        ++mCounters.acknowledgementsApplied;
    }
    // A peer cannot have acknowledged more datagrams than were sent; false makes the callers
    // answer PRDisconnect.
    return mCounters.acknowledgementsApplied <= mCounters.datagramsSent;
}

void SWConnection::advanceReceived(unsigned int sequence, unsigned int missing) {
    mCounters.incomingLosses += missing;
    // Shifting a 32-bit value by 32 or more is undefined, so a gap that wide clears the mask
    // instead.
    mAckMask = missing >= 32 ? 0u : mAckMask << missing;
    mLastReceived = sequence;
}

template <class Datagram>
bool SWConnection::readConnected(Datagram& out, const unsigned char* datagram, unsigned int length) {
    if (mState != kConnected)
        return false;
    if (!out.read(datagram, length)) {
        ++mCounters.malformedDatagrams;
        return false;
    }
    return true;
}

// With mLastReceived 5 and sequence 8, d is 3: numbers 6 and 7 count as lost, and the mask ends
// with bit 0 set for 8 and bits 1 and 2 clear.
PResult SWConnection::receiveData(const unsigned char* datagram, unsigned int length, unsigned int now) {
    DataPacket data;
    if (!readConnected(data, datagram, length))
        return PRIgnored;
    ++mCounters.dataReceived;
    const unsigned int d = ahead(data.header.sequence, mLastReceived);
    // A repeat (0) or an older datagram (above 31) is left before its acknowledgement is applied.
    if (d == 0 || d > 31)
        return PRIgnored;
    if (!confirmPacket(data.header.ackSequence, data.header.ackMask))
        return PRDisconnect;
    if (mRecvQueue.isFull()) {
        // Counted as lost, the datagram itself too; the full queue has no room for the event either.
        advanceReceived(data.header.sequence, d);
        return PRRecvBufferOverflow;
    }
    advanceReceived(data.header.sequence, d - 1);
    mAckMask = mAckMask << 1 | 1u;
    ++mCounters.dataAccepted;
    mCounters.bytesReceived += length;
    Packet packet;
    packet.length = length;
    packet.readOffset = kHeaderSize;
    packet.sequence = data.header.sequence;
    packet.time = now;
    packet.data = const_cast<unsigned char*>(datagram);
    mRecvQueue.insert(packet);
    return PROk;
}

// With flag 1 the header names the sender's last sent number, so numbers up to and including it
// that have not arrived are counted as lost. Data carrying that number which arrives afterwards
// has distance 0 and is ignored.
bool SWConnection::takePing(const PacketHeader& header, unsigned int flag) {
    if (flag == 1 && header.sequence != mLastReceived) {
        const unsigned int d = ahead(header.sequence, mLastReceived);
        if (d <= 31)
            advanceReceived(header.sequence, d);
    }
    return confirmPacket(header.ackSequence, header.ackMask);
}

PResult SWConnection::receivePingRequest(const unsigned char* datagram, unsigned int length,
    unsigned int replyConnectionId, unsigned int now, network::ISocket* socket) {
    PingRequestPacket request;
    if (!readConnected(request, datagram, length))
        return PRIgnored;
    const bool confirmed = takePing(request.header, request.flag);
    PingResponsePacket reply;
    reply.header.connectionId = replyConnectionId;
    reply.requestTime = request.time;
    reply.time = now;
    // A reply the budget leaves out is no failure of the socket.
    if (const PResult sent = sendPingResponse(reply, socket); sent != PROk && sent != PRIgnored)
        return PRSocketFailed;
    return confirmed ? PROk : PRDisconnect;
}

PResult SWConnection::receivePingResponse(const unsigned char* datagram, unsigned int length, unsigned int now) {
    PingResponsePacket response;
    if (!readConnected(response, datagram, length))
        return PRIgnored;
    const bool confirmed = takePing(response.header, response.flag);
    // Unsigned subtraction survives a wrap of the clock: a request at 0xFFFFFFF0 answered at 0x10
    // gives 32.
    addRoundTrip(now - response.requestTime);
    // The time is the server's own clock when it pinged: a sender that does not receive would have to guess it.
    const std::size_t known = std::min<std::size_t>(mPingsSent, mPingTimes.size());
    if (std::find(mPingTimes.begin(), mPingTimes.begin() + std::ptrdiff_t(known), response.requestTime) !=
        mPingTimes.begin() + std::ptrdiff_t(known))
        mBudget.lift();
    return confirmed ? PROk : PRDisconnect;
}

void SWConnection::addRoundTrip(unsigned int rtt) {
    mRoundTripTime = rtt;
    ++mRoundTripCount;
    if (rtt > mMaxRoundTripTime)
        mMaxRoundTripTime = rtt;
    else if (rtt < mMinRoundTripTime)
        mMinRoundTripTime = rtt;
    mRoundTripSum += rtt;
}

}  // namespace quor::tal2::io
