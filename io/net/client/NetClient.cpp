// The network client's life (init, connect's outer loop, shut-down, its receive thread) and the game's
// operations on it.
#include "io/net/client/NetClient.h"

#include "core/Debug.h"
#include "io/net/BitStream.h"
#include "io/net/ReceiveThread.h"
#include "io/net/SWConnection.h"
#include "io/net/SocketBase.h"
#include "io/net/SocketManager.h"
#include "platform/mac/Kernel.h"

#include <algorithm>
#include <new>

namespace quor::tal2::io {

// The clock object and the SWConnection that init makes later read the same counter, so times
// taken by either side can be compared.
NetClient::NetClient(const PerformanceCounter& counter) : mCounter(&counter), mRawClock(counter) {}

NetClient::~NetClient() { shutDown(); }

// The sum is made in 64 signed bits, so an offset that outweighs the clock shows as negative
// instead of wrapping: raw 1000 with offset -1500 gives -500 and returns 0. A sum above 32 bits
// keeps its low 32 bits.
unsigned int NetClient::clientNow() const {
    const std::int64_t now = std::int64_t(rawNow()) + mOffset.load(std::memory_order_relaxed);
    return now < 0 ? 0u : static_cast<unsigned int>(static_cast<std::uint64_t>(now));
}

void NetClient::addToOffset(std::int32_t correction) {
    // Wraps as 32-bit arithmetic does; only the receive thread (or the connect) writes it.
    const auto sum =
        static_cast<std::uint32_t>(mOffset.load(std::memory_order_relaxed)) + static_cast<std::uint32_t>(correction);
    // Load and store are two separate steps, so a second writer at the same moment could lose a
    // correction.
    mOffset.store(static_cast<std::int32_t>(sum), std::memory_order_relaxed);
}

// Refuses a second call until shutDown clears mInitialised. After a failed allocation the flag is
// still false, so init can be called again.
PResult NetClient::init(bool threaded) {
    Lock lock(mMutex);
    if (mInitialised)
        return PRFailed;
    if (!socketManager || !socketManager->init())
        return PRSocketFailed;
    // The nothrow form gives null, so running out of memory comes back as PRAllocFailed and not as
    // an exception.
    mConnection.reset(new (std::nothrow) SWConnection(*mCounter));
    mReceiveBuffer.reset(new (std::nothrow) unsigned char[kMaxDatagramSize + 1]);
    mStreamBuffer.reset(new (std::nothrow) unsigned char[kMaxDatagramSize + 1]);
    if (!mConnection || !mReceiveBuffer || !mStreamBuffer)
        return PRAllocFailed;
    mInitialised = true;
    mThreaded = threaded;
    return PROk;
}

PResult NetClient::connect(const std::string& host, unsigned int port, bool blocking, const std::string& password,
    unsigned int timeOut, const std::string& reconnectPassword) {
    // A connect starts over; the thread of an earlier connection must not wait on the socket meanwhile.
    endThread();
    Lock lock(mMutex);
    PResult result = PRConnecting;
    // With a time-out of 9000 each blocking step sends a request and waits just over 3000 ms; the
    // fourth finds no retries left and returns PRConnectFailed. Non-blocking, one step runs and
    // the caller calls again while it gets PRConnecting. The mutex is held throughout.
    do
        result = connectStep(host, port, blocking, password, timeOut, reconnectPassword);
    while (blocking && result == PRConnecting);
    if (result != PROk || !mThreaded)
        return result;
    // endThread leaves this flag set, and receiveLoop returns at its first check if it still is.
    mStop = false;
    mThread = std::make_unique<ReceiveThread>([this] { receiveLoop(); });
    if (!mThread->start("NetClientThread", Thread::PriorityNormal)) {
        mThread.reset();
        // shutDown takes the mutex itself. With mThread already empty, its endThread returns at
        // once.
        lock.unlock();
        shutDown();
        return PRFailed;
    }
    // Unlocked before the pause, so that the new thread can make its first passes during it.
    lock.unlock();
    Sleep(50);
    return PROk;
}

// Call it with mMutex free: it locks the mutex itself, and the loop needs the mutex to see mStop
// and leave.
void NetClient::endThread() {
    if (!mThread)
        return;
    {
        Lock lock(mMutex);
        mStop = true;
    }
    // Without the wake the loop could sleep on for up to 3000 ms before it looks at mStop.
    mWaker.wake();
    mThread->stop();
    mThread.reset();
}

void NetClient::receiveLoop() {
    for (;;) {
        std::vector<network::ISocket*> sockets;
        unsigned int wait = 3000;
        {
            Lock lock(mMutex);
            if (mStop || !mSocket)
                return;
            // The bare pointer is used after the lock is gone. It stays valid because connect and
            // shutDown end this thread before they replace or drop the socket.
            sockets.push_back(mSocket.get());
            // Pings go out on time while the clock synchronisation wants them every 200 ms.
            wait = std::min(wait, untilNextPing());
        }
        mSocketManager->sleep(sockets, float(wait) / 1000.0f, &mWaker);
        Lock lock(mMutex);
        // receiveStep lowers the budget by what it read, so a flood of datagrams ends the pass at
        // 256 and the mutex is released before the next one.
        for (int budget = kDatagramsPerPass; budget > 0;) {
            const PResult result = receiveStep(budget);
            if (result == PRNoPacket || result == PRRecvBufferOverflow)
                break;
        }
        if (mStop)
            return;
    }
}

unsigned int NetClient::untilNextPing() const {
    if (!mConnection || mConnection->getState() != SWConnection::kConnected)
        return kPingInterval;
    const unsigned int interval = mTimeSync.isEnabled() && !mTimeSync.isComplete()
                                      ? std::min(mTimeSync.getInterval(), kPingInterval)
                                      : kPingInterval;
    const unsigned int elapsed = rawNow() - mConnection->getLastPingRequestTime();
    // A ping counts as due once more than the interval has passed, hence the extra 1: with
    // interval 200, 150 ms after the last ping gives 51, and 201 ms gives 0. The unsigned
    // difference stays right when the clock wraps.
    return elapsed > interval ? 0u : interval + 1 - elapsed;
}

// The disconnects go out before the socket and the connection are dropped, since sendToServer
// needs both. A repeated call, such as the destructor's, finds no socket and sends nothing.
void NetClient::shutDown() {
    endThread();
    Lock lock(mMutex);
    sendDisconnects(PRDisconnect);
    mReceiveBuffer.reset();
    mStreamBuffer.reset();
    mSocket.reset();
    mConnection.reset();
    mInitialised = false;
}

bool NetClient::sendToServer(const unsigned char* bytes, unsigned int length) {
    if (!mSocket || !mConnection)
        return false;
    // Receiving moves the socket's peer too: readReply takes the sender from getPeerAddress. So
    // the socket is aimed anew before each send.
    mConnection->aim(mSocket.get());
    return mSocket->send(bytes, int(length));
}

// takeAccept stores the id from the accept first, as the acknowledgement carries it.
bool NetClient::sendAcceptAck() {
    ConnectAcceptAckPacket ack;
    ack.header.connectionId = mConnectionId;
    unsigned char bytes[ConnectAcceptAckPacket::kSize];
    ack.write(bytes);
    return sendToServer(bytes, sizeof bytes);
}

void NetClient::sendDisconnects(unsigned int reason) {
    if (!mSocket)
        return;
    DisconnectPacket disconnect;
    disconnect.header.connectionId = mConnectionId;
    disconnect.reason = int(reason);
    unsigned char bytes[DisconnectPacket::kSize];
    disconnect.write(bytes);
    // UDP may lose a datagram and nothing here waits for an answer, so three copies go out.
    for (int copy = 0; copy < 3; ++copy)
        sendToServer(bytes, sizeof bytes);
}

// Only tells the server: the socket, the connection and the thread stay until shutDown, and the
// result is PROk even without a socket.
PResult NetClient::closeConnection(unsigned int reason) {
    Lock lock(mMutex);
    sendDisconnects(reason);
    return PROk;
}

PResult NetClient::bufferPacket(unsigned char* data, unsigned int length, unsigned int flags) {
    Lock lock(mMutex);
    return mConnection ? mConnection->addPacketToSendBuffer(data, length, flags) : PRFailed;
}

PResult NetClient::bufferPacket(BitStream* stream, unsigned int flags) {
    if (!stream)
        return PRInvalidParam;
    // No lock is taken here, as the other overload takes it.
    return bufferPacket(const_cast<unsigned char*>(stream->getBuffer()), stream->getByteSize(), flags);
}

PResult NetClient::send() {
    Lock lock(mMutex);
    if (!mInitialised || !mSocket || !mConnection)
        return PRFailed;
    return mConnection->send(mSocket.get());
}

bool NetClient::getPacketDeliveryStatus(bool& delivered) {
    Lock lock(mMutex);
    return mConnection && mConnection->getPacketDeliveryStatus(delivered);
}

// Reads the connection's queue, not the socket. Before init the answer is the same as for an empty
// queue.
PResult NetClient::receive(unsigned char* buffer, unsigned int* length) {
    Lock lock(mMutex);
    return mConnection ? mConnection->getPacketFromRecvQueue(buffer, length) : PRNoPacket;
}

PResult NetClient::receive(BitStream* stream) {
    Lock lock(mMutex);
    if (!mConnection || !mStreamBuffer)
        return PRNoPacket;
    unsigned int length = 0;
    const PResult result = mConnection->getPacketFromRecvQueue(mStreamBuffer.get(), &length);
    if (result != PROk || !stream)
        return result;
    stream->clear();
    if (!stream->set(mStreamBuffer.get(), length)) {
        debugError() << "NetClient: a payload of " << length << " bytes does not fit the stream";
        return PRFailed;
    }
    // Back to the first bit and into read mode, so the caller reads the payload from its start.
    stream->seekBits(SEEK_ORIGIN_BEGIN);
    stream->setMode(BS_READ);
    return PROk;
}

// Reads at most 256 datagrams a call; what is left waits for the next one.
PResult NetClient::update() {
    Lock lock(mMutex);
    int budget = kDatagramsPerPass;
    return receiveStep(budget);
}

unsigned int NetClient::getMaxPacketSize() { return kMaxDatagramSize; }

float NetClient::getPacketDropRatio() {
    Lock lock(mMutex);
    return mSocket ? mSocket->getPacketDropRatio() : 0.0f;
}

// The ratio belongs to the socket, so without one the call has no effect and the getter returns 0.
void NetClient::setPacketDropRatio(float ratio) {
    Lock lock(mMutex);
    if (mSocket)
        mSocket->setPacketDropRatio(ratio);
}

void NetClient::setStatsGatheringEnabled(bool enabled) {
    Lock lock(mMutex);
    if (mConnection)
        mConnection->setStatsEnabled(enabled);
}

bool NetClient::getStatsGatheringEnabled() {
    Lock lock(mMutex);
    return mConnection && mConnection->getStatsEnabled();
}

bool NetClient::getIsConnected() {
    Lock lock(mMutex);
    return mConnection && mConnection->getState() == SWConnection::kConnected;
}

// Needs only the connection object, which exists from init on, so true does not mean connected.
bool NetClient::getPing(int* milliseconds) {
    Lock lock(mMutex);
    if (!mConnection || !milliseconds)
        return false;
    *milliseconds = int(mConnection->getRoundTripTime());
    return true;
}

bool NetClient::getConnectionStatus(ConnectionStatus& status) {
    Lock lock(mMutex);
    CONNSTATSENTRY entry;
    if (!mConnection || !mConnection->getConnectionStats(&entry))
        return false;
    status = toConnectionStatus(entry);
    return true;
}

// Copied under the mutex, so the text cannot change halfway through the copy.
std::string NetClient::getLastKickMessage() {
    Lock lock(mMutex);
    return mLastKickMessage;
}

// takeAccept enables the synchronisation with 5 and 200 at each accept, so other values have to be
// set after connect has succeeded.
void NetClient::enableTimeSync(unsigned int threshold, unsigned int interval) {
    Lock lock(mMutex);
    mTimeSync.enable(threshold, interval);
}

// Goes out through the client's own socket, and so from the same local port as its server traffic.
// Host names are not resolved: an address that does not parse as dotted IPv4 sends nothing.
void NetClient::sendRawPacket(const char* address, unsigned short port, const char* data, int length) {
    Lock lock(mMutex);
    std::uint32_t ip = 0;
    if (!mSocket || !address || !data || length < 0 || !network::parseDottedIPv4(address, ip))
        return;
    mSocket->setPeerAddress(Address{ip, port});
    mSocket->setSourceAddress(0);
    mSocket->send(reinterpret_cast<const unsigned char*>(data), length);
}

}  // namespace quor::tal2::io
