// The network server's admission of connect requests: the guess delay, the ban list, the server and
// reserved passwords, the protocol id and version, reconnect slots, an address's share of the places, the
// accepts that wait for their acknowledgement and the free connection ids.
#include "io/net/NetServer.h"

#include "io/net/SWConnection.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace quor::tal2::io {

void NetServer::request(const HeldRequest& request) {
    // Inside an address's wait after a wrong password the request is held, and answered when the wait ends.
    if (mGuesses.answerNow(request, mClock.now()))
        admit(request);
}

void NetServer::deny(const HeldRequest& request, PResult reason) {
    sendDenial(request.sender, request.arrival, reason);
    if (reason == PRInvalidPassword || reason == PRInvalidReservedPassword)
        mGuesses.noteFailure(request.sender.ip, mClock.now());
}

void NetServer::admit(const HeldRequest& request) {
    if (mBans.isBanned(request.sender.ip)) {
        deny(request, PRBanned);
        return;
    }
    bool reservedMatches = false;
    if (const PResult check = checkPasswordsAndVersion(request.request, reservedMatches); check != PROk) {
        deny(request, check);
        return;
    }
    // A client that asks again from the same address and port keeps its id and counts no slot; one whose
    // connection is closing is a new requester, since the closing one goes at the next pass. A client
    // starts a new window with every connect, so the server starts one too: with the old one, its numbers
    // and acknowledgements would name datagrams the other end never sent in this window.
    for (auto& [id, connection] : mConnections) {
        if (isClosing(id) || !(*connection->getPeerAddress() == request.sender))
            continue;
        connection->getBudget().earn(ConnectRequestPacket::kSize);
        connection->reset();
        connection->setLocalAddress(request.arrival);
        connection->setState(SWConnection::kHandshake);
        connection->setLastReceiveTime(mClock.now());
        sendAccept(id, *connection);
        return;
    }
    const bool reconnect = reconnectMatches(request.request);
    if (const PResult room = checkRoom(request.sender.ip, reservedMatches, reconnect); room != PROk) {
        deny(request, room);
        return;
    }
    holdHalfOpen(request, reservedMatches, reconnect);
}

PResult NetServer::checkPasswordsAndVersion(const ConnectRequestPacket& request, bool& reservedMatches) const {
    const std::string given = fieldText(request.password, sizeof request.password);
    const bool serverMatches = mPassword.empty() || mPassword == given;
    reservedMatches = mReservedPassword.empty() || mReservedPassword == given;
    if (mReservedSlots > 0 ? !serverMatches && !reservedMatches : !serverMatches)
        return mReservedSlots > 0 ? PRInvalidReservedPassword : PRInvalidPassword;
    const unsigned int protocol = request.protocolId, version = request.protocolVersion;
    if (protocol != kProtocolId)
        return protocol < kProtocolId ? PRVersionTooOld : PRVersionTooNew;
    if (version != mVersion)
        return version < mVersion ? PRVersionTooOld : PRVersionTooNew;
    return PROk;
}

bool NetServer::reconnectMatches(const ConnectRequestPacket& request) const {
    unsigned char padded[4] = {};
    std::memcpy(padded, mReconnectPassword.data(), std::min<std::size_t>(4, mReconnectPassword.size()));
    return mReconnectPassword.empty() || std::memcmp(padded, request.reconnectPassword, 4) == 0;
}

PResult NetServer::checkRoom(std::uint32_t ip, bool reservedMatches, bool reconnectMatches) const {
    const int count = int(mConnections.size());
    const int maximum = int(mMaxConnections);
    const int taken = mFreeReservedSlots + mReconnectSlots + count;
    // Free reserved slots are held back from players without the reserved password.
    if (mReservedSlots > 0 && !reservedMatches && taken >= maximum)
        return mFreeReservedSlots > 0 ? PRInvalidReservedPassword : PRServerIsFull;
    // So are reconnect slots from players without the reconnect password, while the window is open.
    if (mReconnectSlots > 0 && !reconnectMatches && taken >= maximum)
        return PRServerIsFull;
    if (count >= maximum)
        return PRServerIsFull;
    const bool local = ip >> 24 == 127;
    const auto ofAddress = [ip](const auto& entry) { return entry.second->getPeerAddress()->ip == ip; };
    if (!local &&
        unsigned(std::count_if(mConnections.begin(), mConnections.end(), ofAddress)) >= kConnectionsPerAddress)
        return PRServerIsFull;
    return PROk;
}

void NetServer::holdHalfOpen(const HeldRequest& request, bool reservedMatches, bool reconnectMatches) {
    const unsigned int now = mClock.now();
    HalfOpenTable::Entry* entry = mHalfOpen.find(request.sender);
    if (entry) {
        entry = &mHalfOpen.renew(*entry, now);
    } else {
        std::vector<int> freed;
        mHalfOpen.makeRoomFor(request.sender.ip, freed);
        // With every id taken, the oldest unacknowledged accept gives its id up.
        if (mFreeIds.empty() && freed.empty())
            freed.push_back(mHalfOpen.dropOldest());
        releaseIds(freed);
        // Without a free id the request goes unanswered, and the client asks again.
        if (mFreeIds.empty())
            return;
        HalfOpenTable::Entry fresh;
        fresh.peer = request.sender;
        fresh.id = mFreeIds.back();
        fresh.since = now;
        fresh.budget.limit();
        mFreeIds.pop_back();
        entry = &mHalfOpen.add(fresh);
    }
    entry->local = request.arrival;
    entry->reservedMatches = reservedMatches;
    entry->reconnectMatches = reconnectMatches;
    entry->budget.earn(ConnectRequestPacket::kSize);
    sendAccept(entry->id, entry->peer, entry->local, entry->budget);
}

void NetServer::promote(const HalfOpenTable::Entry& entry, unsigned int now) {
    std::unique_ptr<SWConnection> connection(new (std::nothrow) SWConnection(*mCounter));
    if (!connection) {
        releaseIds({entry.id});
        return;
    }
    if (mReconnectSlots > 0 && entry.reconnectMatches)
        --mReconnectSlots;
    if (mReservedSlots > 0 && entry.reservedMatches) {
        connection->setUsesReservedSlot(true);
        --mFreeReservedSlots;
    }
    connection->setPeerAddress(entry.peer);
    connection->setLocalAddress(entry.local);
    connection->getBudget() = entry.budget;
    connection->setState(SWConnection::kConnected);
    connection->setConnectionId(entry.id);
    connection->setLastReceiveTime(now);
    connection->queueEvent(PRNewConnection);
    // Pinged at once: its answer shows that the peer receives, which lifts its budget.
    ping(*connection, now);
    mConnections.emplace(entry.id, std::move(connection));
}

void NetServer::releaseIds(const std::vector<int>& ids) {
    for (int id : ids)
        if (id >= 0)
            mFreeIds.push_back(id);
}

void NetServer::advanceReconnectWindow(unsigned int elapsed) {
    // The window stops at -1, so that years of passes never wrap it round.
    if (mReconnectWindow >= 0)
        mReconnectWindow = int(std::max<std::int64_t>(std::int64_t(mReconnectWindow) - elapsed, -1));
    if (mReconnectWindow < 0 && mReconnectSlots > 0)
        mReconnectSlots = 0;
}

}  // namespace quor::tal2::io
