// The network server's passes: the maintenance pass (pings, time-outs, the reconnect window, removing closed
// connections, forgetting unacknowledged accepts, answering held requests) and the receive pass over one
// datagram, with the replies they send, each within its peer's budget.
// They run inside a locked operation and take no lock themselves.
#include "io/net/NetServer.h"

#include "io/net/SWConnection.h"

#include <algorithm>

namespace quor::tal2::io {

// Steps run in a fixed order: connections are judged first, then closed ones are removed and
// expired accepts give their ids back, and held requests are answered last, so that they find
// those places and ids already free.
void NetServer::maintain() {
    const unsigned int now = mClock.now();
    // Ages are unsigned differences, so they stay right when the millisecond clock wraps: a last
    // receive at 4294967291 and a now of 5 give 10 ms. With a time-out of 30000, an age of exactly
    // 30000 is still kept and 30001 is not.
    for (auto& [id, connection] : mConnections) {
        const SWConnection::State state = connection->getState();
        // Only a client that finished the handshake is pinged: a request with a forged sender makes the
        // server send nothing but its accept.
        if (state == SWConnection::kConnected && now - connection->getLastPingRequestTime() > kPingInterval)
            ping(*connection, now);
        if (state == SWConnection::kNone || now - connection->getLastReceiveTime() <= mTimeOut)
            continue;
        // A connected client is only reported through its event queue; this pass does not mark it
        // closing. A connection still in its handshake is closed without a word.
        if (state == SWConnection::kConnected)
            connection->queueEvent(PRTimeOut);
        else if (!isClosing(id))
            close(id, PRTimeOut, std::string(), false);  // the requester may never have been there
    }
    advanceReconnectWindow(now - mLastPassTime);
    // Erasing waits until the loop over mConnections has ended, because close only records the id.
    // An id becomes free only here, once its connection is gone, so two clients cannot share it.
    for (int id : mClosingIds) {
        mConnections.erase(id);
        mFreeIds.push_back(id);
    }
    mClosingIds.clear();
    std::vector<int> forgotten;
    mHalfOpen.expire(now, forgotten);
    releaseIds(forgotten);
    mReceiveCursor = 0;
    // Due requests go straight to admit, not through request, so the guess delay is not asked
    // about them a second time.
    mGuesses.answerDue(now, [this](const HeldRequest& request) { admit(request); });
    // The time read at the start is stored, so whatever this pass took counts towards the next
    // pass's elapsed time.
    mLastPassTime = now;
}

// Connectionless types (info and connect requests) are handled first; anything else must match
// both an id and the sender's address. The id is written only for an established connection's
// datagram, so PROk alone does not mean that it was set.
PResult NetServer::receiveDatagram(int* id) {
    if (!mSocket || !mReceiveBuffer)
        return PRNoPacket;
    unsigned char* const bytes = mReceiveBuffer.get();
    const int received = mSocket->receiveFrom(bytes, int(kMaxDatagramSize));
    if (received <= 0)
        return PRNoPacket;
    // Copied, because a reply sent through sendTo changes the peer address of this same socket.
    const Address sender = *mSocket->getPeerAddress();
    const std::uint32_t arrival = mSocket->getArrivalAddress();
    ++mDatagramsReceived;
    const unsigned int length = unsigned(received);
    // Past this check the header can be read, including the id in byte 0.
    if (length < kHeaderSize)
        return PRIgnored;
    const unsigned int now = mClock.now();
    switch (datagramType(bytes, length)) {
    case kServerInfoRequest:
        // A request over the limit is dropped without a reply but still returns PROk, since a
        // datagram was read.
        if (mInfoReplies.allow(sender.ip, now))
            sendInfo(sender, arrival);
        return PROk;
    case kConnectRequest: {
        HeldRequest held;
        if (!held.request.read(bytes, length))
            return PRIgnored;
        held.sender = sender;
        held.arrival = arrival;
        request(held);
        return PROk;
    }
    default:
        break;
    }
    const int connectionId = bytes[0];
    // The entry must not be used after receiveHalfOpen, which may take it out of the table; the
    // budget is therefore credited first.
    if (HalfOpenTable::Entry* entry = mHalfOpen.find(connectionId, sender)) {
        entry->budget.earn(length);
        receiveHalfOpen(*entry, length, now);
        return PROk;
    }
    SWConnection* connection = find(connectionId);
    // The id alone proves nothing, as anyone can write that byte; a datagram from another address
    // or port neither refreshes the receive time nor earns budget.
    if (!connection || !(*connection->getPeerAddress() == sender))
        return PRIgnored;
    connection->getBudget().earn(length);
    connection->setLastReceiveTime(now);
    if (id)
        *id = connectionId;
    receiveFromConnection(connectionId, *connection, length, now);
    return PROk;
}

void NetServer::receiveFromConnection(int id, SWConnection& connection, unsigned int length, unsigned int now) {
    const unsigned char* const bytes = mReceiveBuffer.get();
    const unsigned int type = datagramType(bytes, length);
    if (type == kConnectAcceptAck) {
        // An existing connection is back in its handshake when admit has reset it for a repeated
        // connect request. A duplicate acknowledgement finds it connected already and queues no
        // second PRNewConnection.
        if (length == ConnectAcceptAckPacket::kSize && connection.getState() == SWConnection::kHandshake) {
            connection.setState(SWConnection::kConnected);
            connection.setConnectionId(id);
            connection.setLastReceiveTime(now);
            connection.queueEvent(PRNewConnection);
        }
        return;
    }
    if (connection.getState() == SWConnection::kHandshake) {
        // The client never got the accept.
        sendAccept(id, connection);
        return;
    }
    PResult result = PROk;
    switch (type) {
    case kPingResponse:
        result = connection.receivePingResponse(bytes, length, now);
        break;
    case kData:
        result = connection.receiveData(bytes, length, now);
        break;
    case kPingRequest:
        result = connection.receivePingRequest(bytes, length, 0, now, mSocket.get());
        break;
    case kDisconnect: {
        DisconnectPacket disconnect;
        if (connection.getState() == SWConnection::kConnected && disconnect.read(bytes, length)) {
            // The client's reason is queued before the PRDisconnect that follows below, so the
            // reader gets them in that order.
            connection.queueEvent(PResult(disconnect.reason));
            result = PRDisconnect;
        }
        break;
    }
    default:
        break;
    }
    if (result == PRDisconnect || result == PRSocketFailed)
        connection.queueEvent(result);
}

void NetServer::receiveHalfOpen(HalfOpenTable::Entry& entry, unsigned int length, unsigned int now) {
    if (datagramType(mReceiveBuffer.get(), length) != kConnectAcceptAck) {
        // The client never got the accept.
        sendAccept(entry.id, entry.peer, entry.local, entry.budget);
        return;
    }
    if (length != ConnectAcceptAckPacket::kSize)
        return;
    // Banned since its accept: it goes, told why, as a request from its address would be.
    if (mBans.isBanned(entry.peer.ip)) {
        // take hands back a copy, which the denial needs since the entry has left the table.
        const HalfOpenTable::Entry banned = mHalfOpen.take(entry.id);
        releaseIds({banned.id});
        sendDenial(banned.peer, banned.local, PRBanned);
        return;
    }
    // The places may have gone to others since the accept: then the entry waits on for one, its client
    // acknowledging again whenever its datagrams draw the accept again.
    if (checkRoom(entry.peer.ip, entry.reservedMatches, entry.reconnectMatches) != PROk)
        return;
    // The id is not released here: it passes from the entry to the new connection.
    promote(mHalfOpen.take(entry.id), now);
}

void NetServer::sendAccept(int id, SWConnection& connection) {
    // An accept held back by the budget (PRIgnored) queues nothing; the client's next datagram
    // earns more budget and draws another try.
    if (sendAccept(id, *connection.getPeerAddress(), connection.getLocalAddress(), connection.getBudget()) ==
        PRSocketFailed)
        connection.queueEvent(PRSocketFailed);
}

PResult NetServer::sendAccept(int id, const Address& to, std::uint32_t from, SendBudget& budget) {
    ConnectAcceptPacket accept;
    accept.clientId = unsigned(id);
    accept.serverTime = mClock.now();
    unsigned char bytes[ConnectAcceptPacket::kSize];
    accept.write(bytes);
    if (!budget.allows(sizeof bytes))
        return PRIgnored;
    if (!sendTo(to, from, bytes, sizeof bytes))
        return PRSocketFailed;
    // Spent only after the socket took the datagram, so a failed send costs the peer nothing.
    budget.spend(sizeof bytes);
    return PROk;
}

void NetServer::ping(SWConnection& connection, unsigned int now) {
    // Without a socket the request time stays as it was, so the ping remains due.
    if (!mSocket)
        return;
    PingRequestPacket ping;
    ping.time = now;
    connection.sendPingRequest(ping, mSocket.get());
    connection.setLastPingRequestTime(now);
}

void NetServer::sendDenial(const Address& to, std::uint32_t from, PResult reason) {
    ConnectDeniedPacket denial;
    denial.reason = reason;
    unsigned char bytes[ConnectDeniedPacket::kSize];
    denial.write(bytes);
    sendTo(to, from, bytes, sizeof bytes);
}

void NetServer::sendInfo(const Address& to, std::uint32_t from) {
    ServerInfoPacket info;
    info.header.connectionId = 1;
    setFieldText(info.name, sizeof info.name, mName);
    unsigned char bytes[ServerInfoPacket::kSize];
    info.write(bytes);
    sendTo(to, from, bytes, sizeof bytes);
}

bool NetServer::sendTo(const Address& to, std::uint32_t from, const unsigned char* bytes, unsigned int length) {
    if (!mSocket)
        return false;
    // One socket serves all peers, so both addresses are set before each send. The source is the
    // address the client's datagram arrived at, so on a machine with several addresses the answer
    // comes from the one it contacted.
    mSocket->setPeerAddress(to);
    mSocket->setSourceAddress(from);
    return mSocket->send(bytes, int(length));
}

PResult NetServer::close(int id, unsigned int reason, const std::string& message, bool tell) {
    SWConnection* connection = find(id);
    // Refusing a second close keeps the id from entering mClosingIds twice, which would put it
    // twice into the free list and later give it to two clients.
    if (!connection || isClosing(id))
        return PRFailed;
    if (connection->getUsesReservedSlot())
        mFreeReservedSlots = std::min(mFreeReservedSlots + 1, mReservedSlots);
    if (tell) {
        DisconnectPacket disconnect;
        disconnect.reason = int(reason);
        setFieldText(disconnect.message, sizeof disconnect.message, message);
        unsigned char bytes[DisconnectPacket::kSize];
        disconnect.write(bytes);
        const Address& peer = *connection->getPeerAddress();
        SendBudget& budget = connection->getBudget();
        // UDP may lose a datagram, so up to three copies go out. The budget is asked before
        // mDisconnects, so a copy the budget refuses does not use up the address's allowance of
        // three a second.
        for (int copy = 0; copy < 3; ++copy) {
            // A peer that has not shown it receives gets what its own datagrams paid for, a few a second.
            if (budget.isLimited() && (!budget.allows(sizeof bytes) || !mDisconnects.allow(peer.ip, mClock.now())))
                break;
            budget.spend(sizeof bytes);
            sendTo(peer, connection->getLocalAddress(), bytes, sizeof bytes);
        }
    }
    // The connection stays in the map until the next maintenance pass, which lets maintain call
    // this while iterating.
    mClosingIds.push_back(id);
    return PROk;
}

}  // namespace quor::tal2::io
