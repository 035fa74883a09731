#pragma once
// One peer of the transport, kept by both ends: a sliding window over 6-bit sequence numbers. Every data
// datagram carries its own number, the last number received from the peer and a mask of which of the 32
// numbers before arrived; from these the sender learns whether each datagram it sent was delivered or
// lost and queues one notice per datagram for its owner. Nothing is ever sent again. At most 30
// datagrams are unacknowledged at a time; late and repeated ones are dropped. The receive rules for data
// and pings are here, once for the server and the client, which check sender and state first. A server
// limits what it sends a peer to what the peer has sent (its budget) until the peer answers one of its pings.
#include "io/api/ISocket.h"
#include "io/api/PResult.h"
#include "io/net/ConnectionStatistics.h"
#include "io/net/MillisecondClock.h"
#include "io/net/PacketRing.h"
#include "io/net/SendBudget.h"
#include "io/net/TransportDatagram.h"

#include <array>
#include <deque>
#include <memory>

namespace quor::tal2::io {

// What a connection counts, besides the statistics' traffic counters.
struct ConnectionCounters : TrafficCounters {
    unsigned int acknowledgementsApplied = 0;  // one per datagram reported delivered or lost
    unsigned int dataAccepted = 0;
    unsigned int sendStalls = 0;          // times send stopped at the window
    unsigned int malformedDatagrams = 0;  // dropped before any rule: too short, too long, wrong length field
};

class SWConnection {
public:
    enum State : int { kNone = 0, kHandshake = 1, kConnected = 2 };

    static constexpr unsigned int kSendBufferSize = 32;
    static constexpr unsigned int kReceiveQueueSize = 256;
    // Sequence numbers a datagram may be ahead of the last acknowledged one.
    static constexpr unsigned int kWindow = 30;

    explicit SWConnection(const PerformanceCounter& counter = PerformanceCounter::system());
    SWConnection(const SWConnection&) = delete;
    SWConnection& operator=(const SWConnection&) = delete;

    // Starts over for a new connect: sequence numbers (the last sent one too), rings, counters, round trips,
    // pings and the clock. The state, id, peer, statistics history, reserved-slot flag and budget stay.
    void reset();

    const network::ISocket::Address* getPeerAddress() const { return &mPeerAddress; }
    void setPeerAddress(const network::ISocket::Address& address) { mPeerAddress = address; }
    // The local address the peer aims at (0: any); what the connection sends leaves from it.
    std::uint32_t getLocalAddress() const { return mLocalAddress; }
    void setLocalAddress(std::uint32_t ip) { mLocalAddress = ip; }
    // Aims the socket at the peer, from the local address.
    void aim(network::ISocket* socket) const;
    int getConnectionId() const { return mConnectionId; }
    void setConnectionId(int id) { mConnectionId = id; }
    State getState() const { return mState; }
    void setState(State state) { mState = state; }
    bool getUsesReservedSlot() const { return mUsesReservedSlot; }
    void setUsesReservedSlot(bool uses) { mUsesReservedSlot = uses; }
    // What may be sent to the peer: every datagram the connection sends keeps to it (a stalled data
    // datagram stays queued, a ping is left out), and a response to one of its own ping requests lifts it.
    SendBudget& getBudget() { return mBudget; }

    // Builds one data datagram of the payload and queues it: PRFailed without a connection id,
    // PRPacketTooBig beyond 1463 bytes, PRSendBufferOverflow when 32 wait. flags is not used.
    PResult addPacketToSendBuffer(const unsigned char* payload, unsigned int length, unsigned int flags);
    PResult flushSendBuffers();
    // Sends what the window and the budget allow, oldest first: PRSendBufferOverflow when either stops it,
    // PRSocketFailed (the datagram stays queued) when the socket refuses it.
    PResult send(network::ISocket* socket);
    // Applies the peer's acknowledged number and mask; false when more datagrams were reported than sent.
    bool confirmPacket(unsigned int ack, unsigned int mask);
    // The oldest delivery notice; false when there is none.
    bool getPacketDeliveryStatus(bool& delivered);
    bool addPacketToRecvQueue(const Packet& packet);
    // Queues an event (a code without data); false when the queue is full.
    bool queueEvent(PResult event);
    // The oldest payload (into destination, which holds 1463 bytes) or event: PRNoPacket when none waits,
    // PRFailed for an entry whose length field is 0 or reaches past it (the entry is dropped).
    PResult getPacketFromRecvQueue(unsigned char* destination, unsigned int* length);
    // Stamp the ping with the sequence fields and send it; the owner fills type, id and times. PRIgnored when
    // the budget leaves it out.
    PResult sendPingRequest(PingRequestPacket& ping, network::ISocket* socket);
    PResult sendPingResponse(PingResponsePacket& ping, network::ISocket* socket);

    // The receive rules, for a connected connection (else PRIgnored). Datagrams that are malformed or of
    // the wrong size are dropped and counted (PRIgnored). PRDisconnect: the peer acknowledged more than was
    // sent, and the owner ends the connection.
    // A data datagram received at now (owner's clock): PROk queued, PRIgnored late or repeated,
    // PRRecvBufferOverflow counted as lost.
    PResult receiveData(const unsigned char* datagram, unsigned int length, unsigned int now);
    // A ping request: catch-up, acknowledgement, and the reply (the request's time, the owner's time now,
    // the owner's id byte); PRSocketFailed when the reply cannot be sent.
    PResult receivePingRequest(const unsigned char* datagram, unsigned int length, unsigned int replyConnectionId,
        unsigned int now, network::ISocket* socket);
    // A ping response: catch-up, acknowledgement and the round trip up to now. One that echoes the time of
    // one of the last two requests sent lifts the budget.
    PResult receivePingResponse(const unsigned char* datagram, unsigned int length, unsigned int now);

    void updateStats();
    bool getConnectionStats(CONNSTATSENTRY* entry) const;
    void setStatsEnabled(bool enabled) { mStatistics.setEnabled(enabled); }
    bool getStatsEnabled() const { return mStatistics.isEnabled(); }

    const ConnectionCounters& getCounters() const { return mCounters; }
    unsigned int getNextSequence() const { return mNextSequence; }
    unsigned int getLastReceived() const { return mLastReceived; }
    unsigned int getLastAcknowledged() const { return mLastAcknowledged; }
    int getLastSent() const { return mLastSent; }
    unsigned int getAckMask() const { return mAckMask; }
    int getSendBufferCount() const { return mSendBuffer.getCount(); }
    int getRecvQueueCount() const { return mRecvQueue.getCount(); }
    unsigned int getLastReceiveTime() const { return mLastReceiveTime; }
    void setLastReceiveTime(unsigned int time) { mLastReceiveTime = time; }
    unsigned int getLastPingRequestTime() const { return mLastPingRequestTime; }
    void setLastPingRequestTime(unsigned int time) { mLastPingRequestTime = time; }
    unsigned int getRoundTripTime() const { return mRoundTripTime; }
    unsigned int getRoundTripCount() const { return mRoundTripCount; }
    unsigned int getMaxRoundTripTime() const { return mMaxRoundTripTime; }

private:
    // Reads a datagram for a receive rule: false while not connected, and (counted) when malformed.
    template <class Datagram>
    bool readConnected(Datagram& out, const unsigned char* datagram, unsigned int length);
    // The ping rules' common part: the data catch-up for a flagged ping, then its acknowledgement.
    bool takePing(const PacketHeader& header, unsigned int flag);
    // Counts the d - 1 (or d) numbers before s as lost and makes s the last received.
    void advanceReceived(unsigned int sequence, unsigned int missing);
    void addRoundTrip(unsigned int rtt);
    // Fills in the ping's sequence fields and flag, aims the socket at the peer and sends it.
    template <class Ping>
    PResult sendPing(Ping& ping, network::ISocket* socket);

    ConnectionStatistics mStatistics;
    bool mUsesReservedSlot = false;
    SendBudget mBudget;
    std::array<unsigned int, 2> mPingTimes{};  // of the last two ping requests sent
    unsigned int mPingsSent = 0;
    PacketQueue mRecvQueue{kReceiveQueueSize};
    PacketBuffer mSendBuffer{kSendBufferSize};
    Packet mAssembly;
    std::unique_ptr<unsigned char[]> mAssemblyBlock;
    unsigned int mNextSequence = 1;
    unsigned int mLastReceived = 0;
    unsigned int mLastAcknowledged = 0;
    int mLastSent = -1;
    ConnectionCounters mCounters;
    unsigned int mLastReceiveTime = 0;
    unsigned int mLastPingRequestTime = 0;
    unsigned int mRoundTripTime = 0;
    unsigned int mMinRoundTripTime = 0xFFFFFFFFu;
    unsigned int mMaxRoundTripTime = 0;
    unsigned int mRoundTripSum = 0;
    unsigned int mRoundTripCount = 0;
    State mState = kNone;
    int mConnectionId = -1;
    network::ISocket::Address mPeerAddress;
    std::uint32_t mLocalAddress = 0;
    MillisecondClock mClock;
    unsigned int mAckMask = 0;
    std::deque<bool> mDeliveryNotices;
};

}  // namespace quor::tal2::io
