/*
 * Runs one peer's packet traffic over a set of stream managers. transmitMsgs lets each stream
 * write its block, puts a mask of the writers in front and queues a status record; each later
 * delivery notice takes the oldest record and tells just the streams named in its mask. Stream ids
 * are positions in the registration list and also bit numbers in the mask, so both ends must
 * register the same streams in the same order. Delivered packets also feed the ping window, which
 * closePingWindow evaluates and empties.
 */
#include "game/net/ClientConnection.h"

#include "core/Debug.h"
#include "game/net/events/ChatEvents.h"
#include "io/file/System.h"

#include <cstdlib>

namespace quor::gw {

using quor::tal2::io::BitStream;
using quor::tal2::io::BSPosition;

// One switch shared by all connections of the program.
bool ClientConnection::m_useAutoPingAdjust = true;

namespace {

// A missing maker and a maker that answers null are treated alike: reported, then passed on as
// null, which the rest of the class tolerates.
template <class Manager, class... Arguments>
Manager* make(Manager* (*maker)(Arguments...), Arguments... arguments) {
    Manager* manager = maker ? maker(arguments...) : nullptr;
    if (!manager)
        quor::tal2::debugError() << "Failed to create netmessagehandler";
    return manager;
}

}  // namespace

ClientConnection::ClientConnection(ConnectionEnd end) {
    const StreamManagerMakers& makers = streamManagerMakers;
    mPlayerActions.reset(make(makers.playerActions, end));
    mGameEvents.reset(make(makers.gameEvents));
    mGhosts.reset(make(makers.ghosts));
    // The string manager is no packet stream: it is never registered, has no mask bit, and sends
    // its text as game events.
    mStrings.reset(makers.strings ? makers.strings() : nullptr);
    if (!mStrings)
        quor::tal2::debugError() << "Failed to create netmessagehandler";
    mDownloads.reset(make(makers.downloads));
    // The order fixes the ids 0 to 3. A null stream is skipped and takes no id, so those after it
    // move down by one.
    addStreamManager(mPlayerActions.get());
    addStreamManager(mGameEvents.get());
    addStreamManager(mGhosts.get());
    addStreamManager(mDownloads.get());
    mConnectTime = quor::tal2::io::exactTime();
    // The first adjustment's time per packet counts from here, not from the program's start.
    mLastAdjustmentTime = mConnectTime;
    mMadeTime = mConnectTime;
    setConnectionType(CTConnecting);
}

ClientConnection::~ClientConnection() { outputStreamManagerStats(); }

// Reaches the streams registered so far, so registration comes first.
void ClientConnection::setConnectionId(int id) {
    mConnectionId = id;
    for (IStreamManager* manager : mManagers)
        manager->setConnectionId(id);
}

ClientConnection* ClientConnection::addStreamManager(IStreamManager* manager) {
    // Six streams fill the 6-bit mask; a seventh would have no bit to report itself with.
    if (static_cast<int>(mManagers.size()) >= kMaxStreamManagers) {
        quor::tal2::debugError() << "Too many streamManagers";
        return nullptr;
    }
    if (!manager)
        return this;
    // The id is the size before the push, which makes it the index in mManagers and in
    // mManagerStats; the two grow together.
    manager->setStreamManagerId(static_cast<int>(mManagers.size()));
    mManagers.push_back(manager);
    mManagerStats.emplace_back();
    return this;
}

void ClientConnection::setPlayer(GWPlayer* player) {
    mPlayer = player;
    if (mPlayerActions)
        mPlayerActions->setPlayer(player);
    if (mGhosts)
        mGhosts->setPlayer(player);
}

void ClientConnection::newPacket(int byteLimit) {
    mSendStream.clear();
    mSendStream.setMode(quor::tal2::io::BS_WRITE);
    // A negative limit counts as zero, since the cast to unsigned would turn it into a huge one.
    const auto limit = static_cast<unsigned int>(byteLimit < 0 ? 0 : byteLimit);
    if (mSendStream.getByteSizeLimit() != limit)
        mSendStream.setByteSizeLimit(limit);
}

int ClientConnection::statsIndexOf(const IStreamManager* manager) const {
    for (std::size_t i = 0; i < mManagers.size(); ++i)
        if (mManagers[i] == manager)
            return static_cast<int>(i);
    return -1;
}

bool ClientConnection::transmitMsgs() {
    // The refused packet is still in the send stream and already has its number and status record;
    // building another would overwrite it.
    if (mSendingPaused)
        return true;
    PacketStatus status;
    status.mPacketNumber = mNextPacketNumber;
    newPacket(mPacketSize);

    BSPosition header;
    mSendStream.getPosition(header);
    mSendStream.beginWrite();
    // Leaves room for the mask, which is known only after the streams have written.
    if (!mSendStream.skipBits(kMaskBits)) {
        quor::tal2::debugError() << "Failed to transmit data";
        mSendStream.cancelWrite();
    }
    mSendStream.endWrite();

    const std::pair<IStreamManager*, unsigned int> order[] = {
        {mPlayerActions.get(), 0}, {mGameEvents.get(), kGameEventBudget}, {mGhosts.get(), 0}, {mDownloads.get(), 0}};
    unsigned int mask = 0;
    for (const auto& [manager, budget] : order) {
        if (!manager)
            continue;
        const int grown = manager->transmit(&mSendStream, status, budget);
        // Player actions and ghosts writing alone, with ids 0 and 2, give 1 | 4 = 5.
        if (grown > 0)
            mask |= 1u << manager->getStreamManagerId();
        if (manager->getError())
            return false;
        const int index = statsIndexOf(manager);
        if (index >= 0 && grown > 0) {
            mManagerStats[index].lastPacketBytes = static_cast<unsigned int>(grown);
            mManagerStats[index].totalBytes += static_cast<unsigned int>(grown);
        } else if (index >= 0) {
            mManagerStats[index].lastPacketBytes = 0;
        }
    }
    status.mManagerMask = mask;

    // Goes back to fill in the reserved bits, then returns the write position to the end of the
    // blocks.
    mSendStream.setWritePosition(header);
    mSendStream.writeUnsigned(mask, kMaskBits);
    mSendStream.resetWritePosition();
    if (mSendStream.getError()) {
        mSendStream.resetError();
        return false;
    }

    // Only a packet with content takes a number and a record, because each record waits for one
    // notice from the transport. Otherwise the stream is emptied, reserved mask bits included, so
    // the owner finds nothing to send.
    if (mask != 0) {
        status.mSendTime = quor::tal2::io::exactTime();
        mSentPackets.push_back(status);
        ++mNextPacketNumber;
    } else {
        newPacket(mPacketSize);
    }

    // Queued after this packet's events were written, so the fragment travels in a later packet.
    // The fragment belongs to this function, which deletes it once it is handed on.
    if (mStrings && mGameEvents)
        if (ChatFragmentEvent* fragment = mStrings->updateSendStream()) {
            mGameEvents->addEvent(*fragment);
            delete fragment;
        }
    return true;
}

bool ClientConnection::processReceivedPacket() {
    mReceivedMask = mReceiveStream.readUnsigned(kMaskBits);
    if (mReceiveStream.getError()) {
        mReceiveStream.resetError();
        // A zero mask names no stream, so nothing reads blocks from a packet that was too short.
        mReceivedMask = 0;
        return false;
    }
    // adjustInterpolation divides the elapsed time by this count, so unreadable packets stay out
    // of it.
    ++mPacketsReceived;
    return true;
}

bool ClientConnection::handlePacketStatusNotification(bool& delivered) {
    if (mSentPackets.empty())
        return false;
    // Notices carry no packet number; the match rests on their arriving in send order, one for
    // each record.
    PacketStatus& status = mSentPackets.front();
    for (IStreamManager* manager : mManagers)
        if (status.mManagerMask >> manager->getStreamManagerId() & 1u)
            manager->handlePacketStatus(status, delivered);
    if (delivered) {
        // Milliseconds become seconds: 150 is stored as 0.15. closePingWindow resets the count
        // whatever it answers, so the index stays below 32.
        mPingSamples[mSampleCount++] = static_cast<float>(mLatestPing) / 1000.0f;
        if (mSampleCount == kPingSamples && !closePingWindow())
            return false;
    }
    mSentPackets.pop_front();
    return true;
}

void ClientConnection::setConnectionType(ConnectionType type) {
    if (type < CTConnecting || type >= CTNumTypes)
        return;
    mConnectionType = type;
    // A copy, so setServerUpdateRate changes this connection alone, and a later change of type
    // replaces that rate.
    mConnectionSettings = g_connectionTypes[type];
}

const char* ClientConnection::initChallengeString(const char* text) {
    if (text) {
        // Copies all ten bytes without stopping at a zero, so the caller's text must be at least
        // that long.
        for (std::size_t i = 0; i < mChallenge.size(); ++i)
            mChallenge[i] = text[i];
    } else {
        // Fills the first nine places with 'a' (remainder 0) to 'z' (remainder 25); the tenth
        // holds the closing zero.
        for (std::size_t i = 0; i + 1 < mChallenge.size(); ++i)
            mChallenge[i] = static_cast<char>('a' + std::rand() % 26);
        mChallenge.back() = 0;
    }
    return mChallenge.data();
}

}  // namespace quor::gw
