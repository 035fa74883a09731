// The network server's life (init, shut-down, its receive thread) and the game's operations on it.
#include "io/net/NetServer.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/net/BitStream.h"
#include "io/net/ReceiveThread.h"
#include "io/net/SWConnection.h"
#include "io/net/SocketBase.h"
#include "io/net/SocketManager.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <new>

namespace quor::tal2::io {

// Two kinds of time are kept: the counter's milliseconds for the transport, and calendar time for
// the ban list.
NetServer::NetServer(const PerformanceCounter& counter)
    : mCounter(&counter), mClock(counter), mWallClock([] { return std::int64_t(std::time(nullptr)); }) {}

// This also works for a server that was never initialised: there is no thread to stop, and the
// resets find nothing.
NetServer::~NetServer() { shutDown(); }

PResult NetServer::init(const std::string& address, unsigned int port, bool threaded) {
    {
        Lock lock(mMutex);
        if (mInitialised)
            return PRFailed;
        mSocketManager = socketManager;
        if (!mSocketManager || !mSocketManager->init())
            return PRSocketFailed;
        mClock.setOffset(0);
        mClock.restart();
        const std::string text = formatString("%s:%u", address.c_str(), port);
        // The socket reports why it cannot listen.
        mSocket.reset(mSocketManager->listen(text, false));
        if (!mSocket)
            return PRSocketFailed;
        mSocket->setPacketDropRatio(mDropRatio);
        mListenText = text;
        mPort = port;
        // The socket's own port replaces the requested one; the two differ when port 0 leaves the
        // choice to the system.
        if (network::ISocket::Address local; mSocket->getLocalAddress(&local))
            mPort = local.port;
        mReceiveBuffer.reset(new (std::nothrow) unsigned char[kMaxDatagramSize + 1]);
        if (!mReceiveBuffer)
            return PRAllocFailed;
        // Every id from the start, so that a maximum raised later has ids for its clients; 0 goes first.
        std::vector<int> unacknowledged;
        // The ids reported here are dropped on purpose, because the list of free ids is rebuilt
        // from nothing just below.
        mHalfOpen.clear(unacknowledged);
        mFreeIds.clear();
        // Counting down leaves 0 at the back of the list. Ids still in mConnections are left out,
        // so that none is in use and free at once.
        for (int id = int(kMaxConnections) - 1; id >= 0; --id)
            if (!mConnections.contains(id))
                mFreeIds.push_back(id);
        mReceiveCursor = 0;
        mInitialised = true;
        mStop = false;
        mThreaded = threaded;
        // Until the first call of update the receive thread, if there is one, reads the socket
        // itself.
        mOwnerDrains = false;
        mLastPassTime = mClock.now();
    }
    if (!threaded)
        return PROk;
    // Started after the lock is released, since receiveLoop needs the mutex for its first pass and
    // shutDown below takes it as well.
    mThread = std::make_unique<ReceiveThread>([this] { receiveLoop(); });
    if (!mThread->start("NetServerThread", Thread::PriorityNormal)) {
        // Dropped before shutDown, which would otherwise wake and stop a thread that never
        // started.
        mThread.reset();
        shutDown();
        return PRFailed;
    }
    return PROk;
}

// Works in two locked stages. The first closes the connections and sets mStop; the mutex is then
// free, so that the thread can take it, see the flag and return. Only after the thread has been
// stopped does the second stage destroy the socket and buffer it was using.
void NetServer::shutDown() {
    {
        Lock lock(mMutex);
        for (auto& [id, connection] : mConnections)
            if (connection->getState() != SWConnection::kNone)
                close(id, PRDisconnect, std::string(), true);
        std::vector<int> unacknowledged;
        mHalfOpen.clear(unacknowledged);
        releaseIds(unacknowledged);
        mStop = true;
    }
    if (mThread) {
        // The thread may be in a sleep of up to 3 seconds, which the waker cuts short.
        mWaker.wake();
        mThread->stop();
        mThread.reset();
    }
    Lock lock(mMutex);
    mReceiveBuffer.reset();
    mSocket.reset();
    mInitialised = false;
}

// Milliseconds for which the receive thread still leaves the socket to the caller of update. Each
// update starts the grace anew; when the calls stop, it runs down to 0 and the thread takes over.
// Call it with the mutex held, as it reads what update writes.
unsigned int NetServer::ownerDrainLeft() const {
    if (!mOwnerDrains)
        return 0;
    // The wall's steady clock, not the injectable one: the grace is between two real threads.
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                             mLastOwnerDrain).count();
    return since < kFrameDrainGrace ? static_cast<unsigned int>(kFrameDrainGrace - since) : 0;
}

void NetServer::receiveLoop() {
    // The pointer is taken once, so the socket must stay the same for as long as the thread runs.
    // shutDown keeps to this by stopping the thread before it resets mSocket.
    std::vector<network::ISocket*> watched{mSocket.get()};
    std::vector<network::ISocket*> none;
    for (;;) {
        // The longest sleep, so that maintain gets its turn without traffic too. A held request
        // due in 120 ms shortens it to 120, while kNothingHeld, the largest unsigned value, leaves
        // it at 3000.
        unsigned int wait = 3000;
        unsigned int ownerLeft = 0;
        {
            Lock lock(mMutex);
            if (mStop)
                return;
            // A held request is answered when its wait ends, not when the next datagram comes.
            wait = std::min(wait, mGuesses.untilNextDue(mClock.now()));
            ownerLeft = ownerDrainLeft();
        }
        // While the owner drains, only the waker and the end of its grace wake the thread; update runs the
        // held requests' passes then.
        mSocketManager->sleep(ownerLeft > 0 ? none : watched, float(ownerLeft > 0 ? ownerLeft : wait) / 1000.0f, &mWaker);
        // The mutex was free during the sleep, so the game's calls could go on. Everything read
        // under the earlier lock may have changed.
        Lock lock(mMutex);
        // Asked again because update may have run during the sleep; what has arrived is then left
        // for its next call.
        if (ownerDrainLeft() > 0) {
            if (mStop)
                return;
            continue;
        }
        maintain();
        int id = -1;
        // The work is done in the condition. It ends when nothing is waiting, or after
        // kDatagramsPerPass, so that steady traffic cannot keep the mutex from the other threads.
        for (int i = 0; i < kDatagramsPerPass && receiveDatagram(&id) != PRNoPacket; ++i) {
        }
        if (mStop)
            return;
    }
}

// Runs the same pass as the receive thread, but on the caller's thread. The result is PRNoPacket
// in every case; what was handled shows only in id, which is left untouched when no datagram set
// one.
PResult NetServer::update(int* id) {
    Lock lock(mMutex);
    if (!mInitialised)
        return PRNoPacket;
    // From here on the receive thread stands back until the grace has passed without another
    // update.
    mOwnerDrains = true;
    mLastOwnerDrain = std::chrono::steady_clock::now();
    maintain();
    int handled = -1;
    for (int i = 0; i < kDatagramsPerPass && receiveDatagram(&handled) != PRNoPacket; ++i) {
    }
    if (id && handled != -1)
        *id = handled;
    return PRNoPacket;
}

// Call it with the mutex held, and use the pointer only under that same lock. An id without a
// connection gives null.
SWConnection* NetServer::find(int id) {
    const auto found = mConnections.find(id);
    return found == mConnections.end() ? nullptr : found->second.get();
}

bool NetServer::isClosing(int id) const {
    return std::find(mClosingIds.begin(), mClosingIds.end(), id) != mClosingIds.end();
}

PResult NetServer::bufferPacket(int id, unsigned char* data, unsigned int length, unsigned int flags) {
    Lock lock(mMutex);
    SWConnection* connection = find(id);
    return connection ? connection->addPacketToSendBuffer(data, length, flags) : PRInvalidParam;
}

PResult NetServer::bufferPacket(int id, BitStream* stream, unsigned int flags) {
    if (!stream)
        return PRInvalidParam;
    // The other overload takes the lock; the stream itself is read outside it and must not be
    // changed by another thread meanwhile.
    return bufferPacket(id, const_cast<unsigned char*>(stream->getBuffer()), stream->getByteSize(), flags);
}

PResult NetServer::send() {
    Lock lock(mMutex);
    if (!mInitialised || !mSocket)
        return PRFailed;
    // The frame's datagrams leave in one batch.
    mSocket->holdSends();
    for (auto& [id, connection] : mConnections)
        connection->send(mSocket.get());
    mSocket->flushSends();
    return PROk;
}

PResult NetServer::send(int id) {
    Lock lock(mMutex);
    SWConnection* connection = find(id);
    if (!connection || !mSocket)
        return PRFailed;
    // Neither holds nor flushes the socket's sends, so that several of these calls can share a
    // batch opened by beginSendBatch.
    connection->send(mSocket.get());
    return PROk;
}

// The mutex is released on return, not kept until endSendBatch, so the receive thread can work in
// between. Each call needs its endSendBatch to let the held datagrams go.
void NetServer::beginSendBatch() {
    Lock lock(mMutex);
    if (mSocket)
        mSocket->holdSends();
}

void NetServer::endSendBatch() {
    Lock lock(mMutex);
    if (mSocket)
        mSocket->flushSends();
}

PResult NetServer::receive(int* id, unsigned char* buffer, unsigned int* length) {
    Lock lock(mMutex);
    // Starts at the connection that delivered last, or at the next higher id if that one is gone.
    // With ids 2, 5 and 9 and the cursor at 5, the order is 5, 9 and then PRNoPacket; 2 has its
    // turn in the next call.
    for (auto it = mConnections.lower_bound(mReceiveCursor); it != mConnections.end(); ++it) {
        // Written before the queue is looked at, so id means something only when the result is not
        // PRNoPacket.
        if (id)
            *id = it->first;
        const PResult result = it->second->getPacketFromRecvQueue(buffer, length);
        // Any other result, errors included, goes to the caller at once, and the cursor stays on
        // this connection.
        if (result != PRNoPacket) {
            mReceiveCursor = it->first;
            return result;
        }
    }
    mReceiveCursor = 0;
    return PRNoPacket;
}

bool NetServer::setPassword(const std::string& password) {
    // The request's field holds 32 bytes, and a client sends at most 31 characters.
    if (password.size() >= 32)
        return false;
    Lock lock(mMutex);
    mPassword = password;
    return true;
}

void NetServer::setServerName(const std::string& name) {
    Lock lock(mMutex);
    mName = name;
}

bool NetServer::setReconnectPassword(const std::string& password, int slots) {
    // Checked before anything is changed, so a refused password leaves the old one and its slots
    // in force.
    if (password.size() > 4)
        return false;
    Lock lock(mMutex);
    mReconnectPassword = password;
    mReconnectSlots = slots;
    mReconnectWindow = 180000;
    return true;
}

bool NetServer::setReservedPassword(const std::string& password, int slots) {
    if (password.size() >= 32)
        return false;
    Lock lock(mMutex);
    mReservedPassword = password;
    // Setting the password also puts the count of free slots back to the full number.
    mReservedSlots = mFreeReservedSlots = slots;
    return true;
}

// A value above kMaxConnections is ignored. Raising the maximum needs no new ids, since init made
// them all; lowering it closes no connection here.
void NetServer::setMaxNumberOfConnections(unsigned int maximum) {
    if (maximum > kMaxConnections)
        return;
    Lock lock(mMutex);
    mMaxConnections = maximum;
}

bool NetServer::addAddressToBanList(const std::string& address, const std::string& time) {
    Lock lock(mMutex);
    // Bans are measured in calendar time, because mClock starts again from zero with each init.
    return mBans.add(address, time, mWallClock());
}

bool NetServer::removeAddressFromBanList(const std::string& address) {
    Lock lock(mMutex);
    return mBans.remove(address);
}

void NetServer::clearBanList() {
    Lock lock(mMutex);
    mBans.clear();
}

bool NetServer::getBanList(std::list<std::string>& lines, bool display) {
    Lock lock(mMutex);
    mBans.getLines(lines, display, mWallClock());
    return true;
}

bool NetServer::updateBanList(float) {
    Lock lock(mMutex);
    mBans.sweep(mWallClock());
    return true;
}

bool NetServer::getPacketDeliveryStatus(int id, bool& delivered) {
    Lock lock(mMutex);
    SWConnection* connection = find(id);
    // For an unknown id the result is false and delivered keeps its old value.
    return connection && connection->getPacketDeliveryStatus(delivered);
}

PResult NetServer::closeConnection(int id, unsigned int reason, const std::string& message) {
    Lock lock(mMutex);
    return close(id, reason, message, true);
}

int NetServer::getNumberOfConnections() {
    Lock lock(mMutex);
    return int(mConnections.size());
}

float NetServer::getPacketDropRatio() {
    Lock lock(mMutex);
    return mSocket ? mSocket->getPacketDropRatio() : 0.0f;
}

void NetServer::setPacketDropRatio(float ratio) {
    Lock lock(mMutex);
    // Remembered even without a socket, so that the next init can apply it to the one it opens.
    mDropRatio = ratio;
    if (mSocket)
        mSocket->setPacketDropRatio(ratio);
}

void NetServer::setStatsGatheringEnabled(int id, bool enabled) {
    Lock lock(mMutex);
    if (SWConnection* connection = find(id))
        connection->setStatsEnabled(enabled);
}

bool NetServer::getStatsGatheringEnabled(int id) {
    Lock lock(mMutex);
    SWConnection* connection = find(id);
    return connection && connection->getStatsEnabled();
}

bool NetServer::getConnectionStatus(int id, ConnectionStatus& status) {
    Lock lock(mMutex);
    SWConnection* connection = find(id);
    CONNSTATSENTRY entry;
    // On failure status is left as it was.
    if (!connection || !connection->getConnectionStats(&entry))
        return false;
    status = toConnectionStatus(entry);
    return true;
}

bool NetServer::getPing(int id, int* milliseconds) {
    Lock lock(mMutex);
    SWConnection* connection = find(id);
    if (!connection || !milliseconds)
        return false;
    *milliseconds = int(connection->getRoundTripTime());
    return true;
}

bool NetServer::getConnectionIp(int id, std::string& text) {
    Lock lock(mMutex);
    SWConnection* connection = find(id);
    if (!connection)
        return false;
    const Address& peer = *connection->getPeerAddress();
    // The highest byte of ip is the first number: 0xC0 there prints as 192.
    text = formatString("%d.%d.%d.%d:%d", int(peer.ip >> 24), int(peer.ip >> 16 & 0xFF), int(peer.ip >> 8 & 0xFF),
        int(peer.ip & 0xFF), int(peer.port));
    return true;
}

unsigned int NetServer::getChallengeIp(int id) {
    Lock lock(mMutex);
    // The id -1 asks for the address the server itself listens on. In both cases 0 means that
    // there is none to give.
    if (id == -1) {
        Address listening;
        return mSocket && mSocket->nameToAddress(mListenText, &listening, nullptr) == 0 ? listening.ip : 0u;
    }
    SWConnection* connection = find(id);
    return connection ? connection->getPeerAddress()->ip : 0u;
}

std::string NetServer::getServerAddress() {
    Lock lock(mMutex);
    Address listening;
    std::string text;
    if (!mSocket || mSocket->nameToAddress(mListenText, &listening, nullptr) != 0 ||
        !mSocket->addressToString(listening, &text))
        return std::string();
    // Cuts off the port; a text without a colon is returned whole.
    return text.substr(0, text.find(':'));
}

void NetServer::sendRawPacket(const char* address, unsigned short port, const char* data, int length) {
    Lock lock(mMutex);
    std::uint32_t ip = 0;
    // The sign of length is tested before the cast below, which would turn -1 into 4294967295.
    if (!mSocket || !address || !data || length < 0 || !network::parseDottedIPv4(address, ip))
        return;
    sendTo(Address{ip, port}, 0, reinterpret_cast<const unsigned char*>(data), unsigned(length));
}

}  // namespace quor::tal2::io
