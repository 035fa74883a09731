#pragma once
// The network client: one transport connection to one server. connect sends up to three requests and takes
// the accept or denial only from the server's port; after the accept the server is the one peer, and every
// datagram from anyone else is dropped. Its clock follows the server's through the accept and the ping
// round trips. Threaded, its receive thread runs the receive steps under the connection mutex; otherwise the
// owner calls update. The performance counter is injectable for tests.
#include "core/RefCounted.h"
#include "core/Thread.h"
#include "io/api/INetClient.h"
#include "io/api/ISocket.h"
#include "io/net/MillisecondClock.h"
#include "io/net/SleepWaker.h"
#include "io/net/client/TimeSync.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace quor::network {
class SocketManager;
}

namespace quor::tal2::io {

class ReceiveThread;
class SWConnection;

class NetClient : public RefCounted<INetClient> {
public:
    static constexpr unsigned int kPingInterval = 3000;
    // Datagrams one receive step, or one locked pass of the thread, reads at most, so that the game thread
    // gets the mutex in between.
    static constexpr int kDatagramsPerPass = 256;

    explicit NetClient(const PerformanceCounter& counter = PerformanceCounter::system());
    ~NetClient() override;
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    PResult init(bool threaded) override;
    PResult connect(const std::string& host, unsigned int port, bool blocking, const std::string& password,
        unsigned int timeOut, const std::string& reconnectPassword) override;
    void shutDown() override;
    PResult closeConnection(unsigned int reason) override;
    PResult bufferPacket(unsigned char* data, unsigned int length, unsigned int flags) override;
    PResult bufferPacket(BitStream* stream, unsigned int flags) override;
    PResult send() override;
    bool getPacketDeliveryStatus(bool& delivered) override;
    PResult receive(unsigned char* buffer, unsigned int* length) override;
    PResult receive(BitStream* stream) override;
    PResult update() override;
    void setConnectionTimeOut(unsigned int milliseconds) override { mTimeOut = milliseconds; }
    unsigned int getConnectionTimeOut() override { return mTimeOut; }
    void setVersion(unsigned int version) override { mVersion = version; }
    unsigned int getVersion() override { return mVersion; }
    unsigned int getTime() override { return clientNow(); }
    unsigned int getMaxPacketSize() override;
    float getPacketDropRatio() override;
    void setPacketDropRatio(float ratio) override;
    void setStatsGatheringEnabled(bool enabled) override;
    bool getStatsGatheringEnabled() override;
    bool getIsConnected() override;
    bool getPing(int* milliseconds) override;
    bool getConnectionStatus(ConnectionStatus& status) override;
    std::string getLastKickMessage() override;
    void enableTimeSync(unsigned int threshold, unsigned int interval) override;
    void sendRawPacket(const char* address, unsigned short port, const char* data, int length) override;

    // What the tests look at.
    std::int32_t getClockOffset() const { return mOffset.load(std::memory_order_relaxed); }
    const TimeSync& getTimeSync() const { return mTimeSync; }
    const SWConnection* getConnection() const { return mConnection.get(); }
    const network::ISocket* getSocket() const { return mSocket.get(); }

private:
    using Address = network::ISocket::Address;
    using Lock = std::unique_lock<Mutex>;

    unsigned int rawNow() const { return mRawClock.now(); }
    // The raw clock with the offset; negative values give 0.
    unsigned int clientNow() const;
    void addToOffset(std::int32_t correction);
    void endThread();
    void receiveLoop();
    // Milliseconds until the next ping is due.
    unsigned int untilNextPing() const;
    // Sends to the connection's peer, wherever sendRawPacket aimed the socket.
    bool sendToServer(const unsigned char* bytes, unsigned int length);
    bool sendAcceptAck();
    void sendDisconnects(unsigned int reason);

    // NetClientConnect.cpp.
    PResult connectStep(const std::string& host, unsigned int port, bool blocking, const std::string& password,
        unsigned int timeOut, const std::string& reconnectPassword);
    PResult beginConnect(const std::string& host, unsigned int port, const std::string& password);
    bool sendRequest(const std::string& password, const std::string& reconnectPassword);
    // One datagram of the connect step: PRConnecting when it settles nothing; read says whether one came.
    PResult readReply(bool& read);
    PResult takeAccept(const Address& sender, unsigned int length);
    // The connect ends without a connection: state 0, no socket.
    void endConnect();

    // NetClientReceive.cpp. The step reads at most budget datagrams and lowers it by those it read.
    PResult receiveStep(int& budget);
    // A datagram from the server: a result ends the step, none reads on.
    std::optional<PResult> handleDatagram(unsigned int length, unsigned int now);

    Mutex mMutex;
    const PerformanceCounter* mCounter;
    TimeSync mTimeSync;
    unsigned int mConnectionId = 0;
    unsigned int mVersion = 0;
    unsigned int mTimeOut = 30000;
    unsigned int mRequestTime = 0;
    bool mRequestDue = false;
    int mRetriesLeft = 0;
    std::unique_ptr<SWConnection> mConnection;
    std::unique_ptr<unsigned char[]> mReceiveBuffer;
    network::SocketManager* mSocketManager = nullptr;
    std::unique_ptr<network::ISocket> mSocket;
    Address mServer;  // the address and port connect aims at
    MillisecondClock mRawClock;
    std::atomic<std::int32_t> mOffset{0};
    std::unique_ptr<unsigned char[]> mStreamBuffer;
    bool mInitialised = false;
    bool mThreaded = true;
    bool mStop = false;
    network::SleepWaker mWaker;
    std::unique_ptr<ReceiveThread> mThread;
    std::string mLastKickMessage;
};

}  // namespace quor::tal2::io
