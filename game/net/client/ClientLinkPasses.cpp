// The game client link's passes of a frame: the packets received, one at a time, with the server's codes turned
// into reasons to disconnect at the pass's end; and the send pass at the connection's rate.
#include "game/net/client/ClientLink.h"

#include "core/Debug.h"
#include "game/net/client/ClientRejoin.h"
#include "game/net/client/ClientShows.h"
#include "game/net/client/ClientReasons.h"
#include "game/rules/GWPlayer.h"
#include "io/file/System.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The streams a server may write to a client: game events and ghosts. Player actions are the client's own,
// and downloads would write files under names the server chooses.
constexpr unsigned int kServerStreams = 1u << 1 | 1u << 2;
// The two bits of kServerStreams taken singly, because their data is read at different moments:
// events inside receive, ghosts later in readGhosts.
constexpr unsigned int kEventStream = 1u << 1;
constexpr unsigned int kGhostStream = 1u << 2;

}  // namespace

// Only notes the wish, so the pass can run to its end. A later call in the same pass replaces the
// earlier reason.
void ClientLink::disconnectPending(int reason) {
    mDisconnectPending = true;
    mPassReason = reason;
}

void ClientLink::disconnectAfterPass(int reason) {
    disconnectPending(reason);
    // Kept in a second field that disconnectPending does not write and endPass prefers. After
    // disconnectAfterPass(5), a disconnectPending(0) still ends the pass with 5.
    mPendingDisconnectReason = reason;
}

void ClientLink::beginPass() {
    // mPendingDisconnectReason is not touched here; endPass clears it when handing it out.
    mDisconnectPending = false;
    mPassReason = 0;
}

ClientLink::Received ClientLink::receive(ClientRejoin& rejoin) {
    if (!mNetClient || !mConnection)
        return Received::Closed;
    // Cleared before anything can return, so receivedEvents and readGhosts find nothing left over
    // from the previous packet if this one is not a game packet.
    mReceivedMask = 0;
    io::BitStream& stream = mConnection->getReceiveStream();
    // One stream serves every packet, so the caller must have read the last packet's ghosts before
    // calling receive again.
    stream.clear();
    stream.setByteSizeLimit(0);
    const io::PResult result = mNetClient->receive(&stream);
    if (result == io::PRNoPacket)
        return Received::None;
    // The packet has just been written into the stream; it is rewound and switched to reading
    // before anything is taken from it.
    stream.seekBits(io::SEEK_ORIGIN_BEGIN);
    stream.setMode(io::BS_READ);
    switch (static_cast<int>(result)) {
    case io::PROk: {
        // Only an ordinary packet counts as a sign of life for silentFor; the codes below do not
        // move the time.
        mLastPacketTime = io::exactTime();
        if (!mConnection->processReceivedPacket())
            return Received::Skipped;
        const unsigned int mask = mConnection->getReceivedMask();
        // Any bit outside the allowed two drops the whole packet before its streams are read. The
        // allowed mask is 6, so a mask of 10 leaves 8 and is dropped, while 2, 4 and 6 pass.
        if (mask & ~kServerStreams) {
            debugError() << "Game packet with streams 0x" << std::hex << mask << std::dec << " from the server dropped";
            return Received::Skipped;
        }
        // Events precede ghosts in the shared stream. If they cannot be read, the place where the
        // ghosts start is unknown, so the rest of the packet is given up too.
        if (IGameEventManager* manager = mask & kEventStream ? mConnection->getGameEventManager() : nullptr)
            if (!manager->processReceivedPacket(&stream)) {
                debugError() << "Unreadable game events from the server";
                return Received::Skipped;
            }
        // Published only now, after the events were read, so that the two later steps never act on
        // a packet that was refused.
        mReceivedMask = mask;
        return Received::Game;
    }
    case io::PRTimeOut:
    case io::PRDisconnect:
        disconnectPending(0);
        break;
    case 21:
        disconnectPending(clientReason::kKicked);
        break;
    case io::PRBanned:
        disconnectPending(clientReason::kBanned);
        break;
    case 26:
        disconnectPending(clientReason::kRefused);
        break;
    case 27:
        disconnectPending(clientReason::kDataDiffers);
        break;
    case 25:
        // The rejoin is flagged along with the ordinary reason 0, so the reason alone does not
        // tell this case from a lost link.
        rejoin.setPending(true);
        disconnectPending(0);
        break;
    // Other results are neither a packet for the game nor a cause to disconnect; Skipped lets the
    // caller read on.
    default:
        break;
    }
    return Received::Skipped;
}

IGameEventManager* ClientLink::receivedEvents() const {
    return mConnection && (mReceivedMask & kEventStream) ? mConnection->getGameEventManager() : nullptr;
}

void ClientLink::readGhosts(GWPlayer* localPlayer) {
    IGhostManager* ghosts = mConnection && (mReceivedMask & kGhostStream) ? mConnection->getGhostManager() : nullptr;
    if (!ghosts)
        return;
    // Continues in the stream where the event reading stopped, so it must run after receive
    // returned Game and before the next receive clears the stream.
    ghosts->processReceivedPacket(&mConnection->getReceiveStream());
    if (ghosts->getSpecialEventFlag()) {
        // Lowered as soon as it is seen, so one raising of the flag starts the timer once. It is
        // lowered even when there is no local player.
        ghosts->setSpecialEventFlag(false);
        if (localPlayer)
            localPlayer->setSpecialEventTimer(1.0f);
    }
}

std::optional<int> ClientLink::endPass(bool reconnecting) {
    if (!mDisconnectPending)
        return std::nullopt;
    // The notice appears only if neither a loading text nor a reconnect is under way; otherwise
    // any notice is cleared.
    if (!loadingTextShown() && !reconnecting)
        showConnectionLost();
    else
        clearDisconnectNotice();
    // A reason of 0 in mPendingDisconnectReason means none was set, so the pass's own reason is
    // answered then.
    const int reason = mPendingDisconnectReason != 0 ? mPendingDisconnectReason : mPassReason;
    mPendingDisconnectReason = 0;
    return reason;
}

void ClientLink::sendPass(int ticks, float elapsed) {
    if (!mNetClient || !mConnection)
        return;
    int ping = 0;
    if (mNetClient->getPing(&ping))
        mConnection->setLatestPing(ping);
    bool delivered = false;
    // Drains all waiting delivery notices, each handed to the connection in turn. One the
    // connection rejects closes the link.
    while (mNetClient->getPacketDeliveryStatus(delivered))
        if (!mConnection->handlePacketStatusNotification(delivered))
            mNetClient->closeConnection(io::PRDisconnect);
    mConnection->setSendTimer(mConnection->getSendTimer() - elapsed);
    // A game tick sends without waiting for the timer, except while the type is still
    // CTConnecting, when the timer alone decides.
    if (mConnection->getSendTimer() <= 0.0f || (ticks > 0 && mConnection->getConnectionType() != CTConnecting)) {
        // The rate is held to at least 1 to avoid dividing by zero. At a rate of 20 the timer
        // restarts at 0.05; with frames of 0.016 it passes zero on the fourth. The overshoot is
        // not carried over.
        mConnection->setSendTimer(1.0f / static_cast<float>(std::max(mConnection->getUpdateRate(), 1)));
        mConnection->transmitMsgs();
        io::BitStream& stream = mConnection->getSendStream();
        if (stream.getByteSize() > 0) {
            const io::PResult result = mNetClient->bufferPacket(&stream, 0);
            if (result == io::PROk) {
                mConnection->setSendingPaused(false);
                mConnectionState = Connected;
            } else if (result == io::PRSendBufferOverflow) {
                // An overflow pauses sending and shows a connection problem; the next packet the
                // buffer accepts undoes both. Other results change neither.
                mConnection->setSendingPaused(true);
                mConnectionState = ConnectionProblem;
            }
        }
    }
    // Runs on every call, not only when a new packet was buffered, so what is already queued need
    // not wait for the timer.
    mNetClient->send();
}

}  // namespace quor::gw
