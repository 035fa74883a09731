// The network client's receive step: the time-out, the pings, and the server's datagrams. Every datagram
// of another sender is dropped, and every type is read only at its full length.
#include "io/net/client/NetClient.h"

#include "core/Debug.h"
#include "io/net/SWConnection.h"

#include <algorithm>

namespace quor::tal2::io {

// A budget of 0 or less still lets the time-out and the ping through, but nothing is read.
// PRNoPacket means that the client is not ready or that the socket has nothing more.
PResult NetClient::receiveStep(int& budget) {
    if (!mInitialised || !mSocket || !mConnection)
        return PRNoPacket;
    SWConnection& connection = *mConnection;
    const SWConnection::State state = connection.getState();
    const unsigned int raw = rawNow();
    // Unsigned subtraction stays right when the clock wraps: a last time of 0xFFFFFFF0 and a raw
    // time of 0x10 give 0x20, which is 32. The event is only queued; the step goes on and reads
    // what is waiting.
    if (state != SWConnection::kNone && raw - connection.getLastReceiveTime() > mTimeOut)
        connection.queueEvent(PRTimeOut);
    if (state == SWConnection::kConnected && untilNextPing() == 0) {
        PingRequestPacket ping;
        ping.header.connectionId = mConnectionId;
        ping.time = raw;
        connection.setLastPingRequestTime(raw);
        connection.sendPingRequest(ping, mSocket.get());
    }
    while (budget > 0) {
        const int received = mSocket->receiveFrom(mReceiveBuffer.get(), int(kMaxDatagramSize));
        if (received <= 0)
            return PRNoPacket;
        // Counted before the sender is checked, so datagrams of other senders use up the budget
        // too and cannot keep the loop running.
        --budget;
        // The server stays the socket's peer whoever sent this.
        const Address sender = *mSocket->getPeerAddress();
        // The sender is copied before this call because aim points the socket back at the server;
        // read afterwards, the address would match for any datagram.
        connection.aim(mSocket.get());
        if (!(sender == *connection.getPeerAddress()))
            continue;
        if (unsigned(received) < kHeaderSize)
            return PRIgnored;
        const unsigned int now = rawNow();
        // Only a datagram from the server with at least a full header gets here, so nothing else
        // read in this loop puts off the time-out.
        connection.setLastReceiveTime(now);
        if (const std::optional<PResult> result = handleDatagram(unsigned(received), now))
            return *result;
    }
    return PRIgnored;
}

// An empty result lets receiveStep read the next datagram; a value ends the step. A data datagram
// always ends it, so one step hands back at most one of them.
std::optional<PResult> NetClient::handleDatagram(unsigned int length, unsigned int now) {
    SWConnection& connection = *mConnection;
    const unsigned char* const bytes = mReceiveBuffer.get();
    PResult result = PROk;
    switch (datagramType(bytes, length)) {
    case kConnectAccept:
        // The server repeats its accept until the acknowledgement reaches it.
        if (length != ConnectAcceptPacket::kSize)
            return PRIgnored;
        if (!sendAcceptAck())
            return PRSocketFailed;
        return std::nullopt;
    case kDisconnect: {
        DisconnectPacket disconnect;
        if (!disconnect.read(bytes, length))
            return PRIgnored;
        connection.queueEvent(PResult(disconnect.reason));
        connection.queueEvent(PRDisconnect);
        mLastKickMessage = fieldText(disconnect.message, sizeof disconnect.message);
        return PRDisconnect;
    }
    case kPingRequest:
        if (length != PingRequestPacket::kSize)
            return PRIgnored;
        result = connection.receivePingRequest(bytes, length, mConnectionId, clientNow(), mSocket.get());
        if (result == PRSocketFailed) {
            connection.queueEvent(PRSocketFailed);
            return PRSocketFailed;
        }
        break;
    case kPingResponse: {
        PingResponsePacket response;
        if (!response.read(bytes, length))
            return PRIgnored;
        result = connection.receivePingResponse(bytes, length, now);
        // The round trip is read after the connection has taken the response. With enough samples
        // in, a fast round trip of 80, server time 5000 and client time 4990 give 40 + 5000 - 4990
        // = 50, which is added to the offset if it exceeds the threshold.
        if (result != PRIgnored && mTimeSync.isEnabled())
            addToOffset(mTimeSync.step(connection.getRoundTripTime(), response.time, clientNow()));
        break;
    }
    case kData:
        result = connection.receiveData(bytes, length, now);
        if (result == PRRecvBufferOverflow)
            debugError() << "RecvQueue overflow";
        if (result == PRDisconnect)
            sendDisconnects(PRDisconnect);
        return result;
    default:
        return PRIgnored;
    }
    // The server acknowledged more than was sent to it.
    if (result == PRDisconnect)
        sendDisconnects(PRDisconnect);
    return std::nullopt;
}

}  // namespace quor::tal2::io
