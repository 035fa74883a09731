// The network server's admission of connect requests: the guess delay, the ban list, the server and
// reserved passwords, the protocol id and version, reconnect slots and the free connection ids.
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
        connection->reset();
        connection->setLocalAddress(request.arrival);
        connection->setState(SWConnection::kHandshake);
        connection->setLastReceiveTime(mClock.now());
        sendAccept(id, *connection);
        return;
    }
    const PResult result = admitNewRequester(request, reservedMatches);
    // Without a free id the request goes unanswered, and the client asks again.
    if (result != PROk && result != PRAllocFailed)
        deny(request, result);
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

PResult NetServer::admitNewRequester(const HeldRequest& request, bool reservedMatches) {
    const int count = int(mConnections.size());
    const int maximum = int(mMaxConnections);
    const int taken = mFreeReservedSlots + mReconnectSlots + count;
    // Free reserved slots are held back from players without the reserved password.
    if (mReservedSlots > 0 && !reservedMatches && taken >= maximum)
        return mFreeReservedSlots > 0 ? PRInvalidReservedPassword : PRServerIsFull;
    // So are reconnect slots from players without the reconnect password, while the window is open.
    if (mReconnectSlots > 0) {
        unsigned char padded[4] = {};
        std::memcpy(padded, mReconnectPassword.data(), std::min<std::size_t>(4, mReconnectPassword.size()));
        const bool matches =
            mReconnectPassword.empty() || std::memcmp(padded, request.request.reconnectPassword, 4) == 0;
        if (!matches && taken >= maximum)
            return PRServerIsFull;
        if (matches)
            --mReconnectSlots;
    }
    if (count >= maximum)
        return PRServerIsFull;
    if (mFreeIds.empty())
        return PRAllocFailed;
    std::unique_ptr<SWConnection> connection(new (std::nothrow) SWConnection(*mCounter));
    if (!connection)
        return PRAllocFailed;
    const int id = mFreeIds.back();
    mFreeIds.pop_back();
    connection->setState(SWConnection::kHandshake);
    connection->setPeerAddress(request.sender);
    connection->setLocalAddress(request.arrival);
    connection->setLastReceiveTime(mClock.now());
    if (mReservedSlots > 0 && reservedMatches) {
        connection->setUsesReservedSlot(true);
        --mFreeReservedSlots;
    }
    SWConnection& added = *connection;
    mConnections.emplace(id, std::move(connection));
    sendAccept(id, added);
    return PROk;
}

void NetServer::advanceReconnectWindow(unsigned int elapsed) {
    // The window stops at -1, so that years of passes never wrap it round.
    if (mReconnectWindow >= 0)
        mReconnectWindow = int(std::max<std::int64_t>(std::int64_t(mReconnectWindow) - elapsed, -1));
    if (mReconnectWindow < 0 && mReconnectSlots > 0)
        mReconnectSlots = 0;
}

}  // namespace quor::tal2::io
