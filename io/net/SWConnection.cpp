/*
 * Turns payloads into numbered datagrams and back, and holds one peer's sequence, acknowledgement
 * and round-trip state. Outgoing data goes from addPacketToSendBuffer through the scratch datagram
 * mAssembly into the send ring, and send drains that ring in order while window and budget permit.
 * Incoming data and events share the receive ring, so getPacketFromRecvQueue hands them out in the
 * order they were queued. Pings skip the rings and go straight to the socket, but draw on the same
 * budget.
 */
#include "io/net/SWConnection.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"

#include <cstring>
#include <new>

namespace quor::tal2::io {

SWConnection::SWConnection(const PerformanceCounter& counter) : mClock(counter) {
    mAssemblyBlock.reset(new (std::nothrow) unsigned char[kMaxDatagramSize + 1]);
    if (!mAssemblyBlock)
        debugError() << "Failed to allocate memory";
    // Points into mAssemblyBlock; it stays null when the allocation failed, and
    // addPacketToSendBuffer then refuses every payload with PRFailed.
    mAssembly.data = mAssemblyBlock.get();
    reset();
}

void SWConnection::reset() {
    mStatistics.reset();
    mRecvQueue.clear();
    mSendBuffer.clear();
    mAssembly.length = 0;
    mCounters = ConnectionCounters();
    mAckMask = 0;
    mLastReceiveTime = mLastPingRequestTime = mRoundTripTime = 0;
    mRoundTripSum = mRoundTripCount = mMaxRoundTripTime = 0;
    mMinRoundTripTime = 0xFFFFFFFFu;
    mNextSequence = 1;
    mLastReceived = mLastAcknowledged = 0;
    // The new window has sent nothing: a ping claiming the old one's last number would have the peer take
    // datagrams of the old window as sent and lost, and acknowledge more than was sent.
    mLastSent = -1;
    mClock.setOffset(0);
    mClock.restart();
    mDeliveryNotices.clear();
    mPingsSent = 0;
}

PResult SWConnection::addPacketToSendBuffer(const unsigned char* payload, unsigned int length, unsigned int) {
    if (mConnectionId == -1) {
        debugError() << "connection ID must be set";
        return PRFailed;
    }
    if (length > kMaxPayloadSize) {
        debugError() << formatString("Packet to big %d, packet splitting is not supported.", int(length));
        return PRPacketTooBig;
    }
    if (!mAssembly.data || (length > 0 && !payload))
        return PRFailed;
    DataPacket data;
    data.header.connectionId = unsigned(mConnectionId);
    // Six bits go into the header while mNextSequence keeps counting, so 64 is sent as 0 and 65 as
    // 1.
    data.header.sequence = mNextSequence & 63u;
    data.payloadLength = length;
    data.writeHeader(mAssembly.data);
    if (length > 0)
        std::memcpy(mAssembly.data + kDataHeaderSize, payload, length);
    mAssembly.length = kDataHeaderSize + length;
    mAssembly.readOffset = kHeaderSize;
    mAssembly.sequence = mNextSequence & 63u;
    const bool queued = mSendBuffer.pushBack(mAssembly);
    // The ring has its own copy now. A length left here would make flushSendBuffers, which send
    // calls first, queue the datagram a second time.
    mAssembly.length = 0;
    if (!queued)
        return PRSendBufferOverflow;
    // Advanced only once the datagram is queued, so a refused one leaves no gap in the numbers.
    ++mNextSequence;
    return PROk;
}

PResult SWConnection::flushSendBuffers() {
    if (mAssembly.length == 0)
        return PROk;
    const bool queued = mSendBuffer.pushBack(mAssembly);
    mAssembly.length = 0;
    return queued ? PROk : PRFailed;
}

PResult SWConnection::send(network::ISocket* socket) {
    if (!socket)
        return PRInvalidParam;
    flushSendBuffers();
    aim(socket);
    while (Packet* front = mSendBuffer.getFront()) {
        // The distance is taken modulo 64, so it survives the wrap: sequence 2 after acknowledged
        // 60 gives 6 and may go, while 27 gives 31 and stalls.
        if (((front->sequence - mLastAcknowledged) & 63u) > kWindow) {
            ++mCounters.sendStalls;
            return PRSendBufferOverflow;
        }
        // The acknowledgement goes as it stands now, not as it stood when the datagram was built.
        PacketHeader header;
        header.read(front->data, front->length);
        header.ackSequence = mLastReceived;
        header.ackMask = mAckMask;
        header.write(front->data);
        if (!mBudget.allows(front->length)) {
            ++mCounters.sendStalls;
            return PRSendBufferOverflow;
        }
        // A failed send returns before the budget, the counters and the queue change, so the next
        // call tries the same datagram again.
        if (!socket->send(front->data, int(front->length)))
            return PRSocketFailed;
        mBudget.spend(front->length);
        mLastSent = int(front->sequence);
        ++mCounters.datagramsSent;
        mCounters.bytesSent += front->length;
        mSendBuffer.popFront();
    }
    updateStats();
    return PROk;
}

bool SWConnection::getPacketDeliveryStatus(bool& delivered) {
    if (mDeliveryNotices.empty())
        return false;
    delivered = mDeliveryNotices.front();
    mDeliveryNotices.pop_front();
    return true;
}

void SWConnection::aim(network::ISocket* socket) const {
    socket->setPeerAddress(mPeerAddress);
    socket->setSourceAddress(mLocalAddress);
}

bool SWConnection::addPacketToRecvQueue(const Packet& packet) { return mRecvQueue.insert(packet); }

bool SWConnection::queueEvent(PResult event) {
    Packet record;
    record.event = event;
    return mRecvQueue.insert(record);
}

PResult SWConnection::getPacketFromRecvQueue(unsigned char* destination, unsigned int* length) {
    Packet* front = mRecvQueue.getFront();
    if (!front)
        return PRNoPacket;
    // Tested before the length, because an event has no payload: its code is the whole result.
    if (front->event != PROk) {
        const PResult event = front->event;
        mRecvQueue.popFront();
        return event;
    }
    if (front->length == 0) {
        mRecvQueue.popFront();
        *length = 0;
        return PROk;
    }
    // Widened to 64 bits so the sums below cannot wrap. Behind the 7-byte header come a two-byte
    // length, low byte first, and the payload: in a 12-byte datagram a length of 3 fits, since 7 +
    // 2 + 3 = 12, and 4 is refused.
    const std::uint64_t offset = front->readOffset;
    const unsigned int size =
        offset + 2 <= front->length ? unsigned(front->data[offset]) | unsigned(front->data[offset + 1]) << 8 : 0u;
    if (size == 0 || offset + 2 + size > front->length || !destination || !length) {
        mRecvQueue.popFront();
        return PRFailed;
    }
    std::memcpy(destination, front->data + offset + 2, size);
    *length = size;
    front->readOffset += size + 2;
    mRecvQueue.popFront();
    return PROk;
}

template <class Ping>
PResult SWConnection::sendPing(Ping& ping, network::ISocket* socket) {
    if (!socket)
        return PRInvalidParam;
    if (!mBudget.allows(Ping::kSize))
        return PRIgnored;
    // Before any data was sent, -1 masks to 63, which is no real number; the flag of 0 marks that
    // case.
    ping.header.sequence = unsigned(mLastSent) & 63u;
    ping.header.ackSequence = mLastReceived;
    ping.header.ackMask = mAckMask;
    ping.flag = mLastSent != -1 ? 1u : 0u;
    unsigned char bytes[Ping::kSize];
    ping.write(bytes);
    aim(socket);
    if (!socket->send(bytes, int(Ping::kSize)))
        return PRSocketFailed;
    mBudget.spend(Ping::kSize);
    return PROk;
}

PResult SWConnection::sendPingRequest(PingRequestPacket& ping, network::ISocket* socket) {
    const PResult result = sendPing(ping, socket);
    // Only a ping that went out is remembered; the index alternates between the two entries, so
    // the third request overwrites the first.
    if (result == PROk)
        mPingTimes[mPingsSent++ % mPingTimes.size()] = ping.time;
    return result;
}

PResult SWConnection::sendPingResponse(PingResponsePacket& ping, network::ISocket* socket) {
    return sendPing(ping, socket);
}

void SWConnection::updateStats() { mStatistics.sample(mClock.now(), mCounters, mRoundTripTime); }

bool SWConnection::getConnectionStats(CONNSTATSENTRY* entry) const { return entry && mStatistics.get(entry); }

}  // namespace quor::tal2::io
