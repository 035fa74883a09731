#pragma once
// The network server: one listening UDP socket, one transport connection per admitted client under an id
// from 0 to 255, a maintenance pass (pings, time-outs, the reconnect window, removing closed connections)
// before every receive pass, and the admission of connect requests (bans, passwords, reserved and
// reconnect slots, versions). An accepted request becomes a connection only once its accept is
// acknowledged: until then it waits in a table of its own (HalfOpenTable), holding no place. What goes to a
// peer that has not yet shown it receives keeps to what it sent (SendBudget). Threaded, its receive thread
// runs the passes and every operation takes the connection mutex; otherwise the owner calls update. An
// owner that calls update every frame while threaded drains the socket itself: the thread then keeps off the
// socket until update has not come for kFrameDrainGrace ms, so a busy frame still answers connects and
// pings while a running one costs no wake-up per datagram. The clocks are injectable for tests.
#include "core/RefCounted.h"
#include "core/Thread.h"
#include "io/api/INetServer.h"
#include "io/net/BanList.h"
#include "io/net/GuessDelay.h"
#include "io/net/HalfOpenTable.h"
#include "io/net/MillisecondClock.h"
#include "io/net/ReplyLimit.h"
#include "io/net/SleepWaker.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace quor::network {
class SocketManager;
}

namespace quor::tal2::io {

class ReceiveThread;
class SWConnection;

class NetServer : public RefCounted<INetServer> {
public:
    static constexpr unsigned int kMaxConnections = 256;
    static constexpr unsigned int kPingInterval = 3000;
    // Datagrams one receive pass reads at most, so that the game thread gets the mutex in between.
    static constexpr int kDatagramsPerPass = 256;
    // How long after the owner's last update the receive thread leaves the socket to it.
    static constexpr unsigned int kFrameDrainGrace = 50;
    // Server-info replies per address and in all per second.
    static constexpr unsigned int kInfoRepliesPerAddress = 4, kInfoRepliesTotal = 256;
    // Connections one address holds at most (a machine's own address, 127.x.x.x, holds any number: its
    // players cannot be forged from outside).
    static constexpr unsigned int kConnectionsPerAddress = 4;
    // Disconnect datagrams per second to an address, and in all, for peers that have not shown they receive.
    static constexpr unsigned int kDisconnectsPerAddress = 3, kDisconnectsTotal = 256;

    explicit NetServer(const PerformanceCounter& counter = PerformanceCounter::system());
    ~NetServer() override;
    NetServer(const NetServer&) = delete;
    NetServer& operator=(const NetServer&) = delete;

    PResult init(const std::string& address, unsigned int port, bool threaded) override;
    void shutDown() override;
    PResult bufferPacket(int id, unsigned char* data, unsigned int length, unsigned int flags) override;
    PResult bufferPacket(int id, BitStream* stream, unsigned int flags) override;
    PResult send() override;
    PResult send(int id) override;
    void beginSendBatch() override;
    void endSendBatch() override;
    PResult receive(int* id, unsigned char* buffer, unsigned int* length) override;
    PResult update(int* id) override;
    void setConnectionTimeOut(unsigned int milliseconds) override { mTimeOut = milliseconds; }
    unsigned int getConnectionTimeOut() override { return mTimeOut; }
    void setVersion(unsigned int version) override { mVersion = version; }
    unsigned int getVersion() override { return mVersion; }
    bool setPassword(const std::string& password) override;
    bool setReconnectPassword(const std::string& password, int slots) override;
    bool setReservedPassword(const std::string& password, int slots) override;
    const std::string& getPassword() override { return mPassword; }
    void setServerName(const std::string& name) override;
    void setMaxNumberOfConnections(unsigned int maximum) override;
    unsigned int getMaxNumberOfConnections() override { return mMaxConnections; }
    bool addAddressToBanList(const std::string& address, const std::string& time) override;
    bool removeAddressFromBanList(const std::string& address) override;
    void clearBanList() override;
    bool getBanList(std::list<std::string>& lines, bool display) override;
    bool getPacketDeliveryStatus(int id, bool& delivered) override;
    PResult closeConnection(int id, unsigned int reason, const std::string& message) override;
    int getNumberOfConnections() override;
    unsigned int getTime() override { return mClock.now(); }
    unsigned int getMaxPacketSize() override { return kMaxDatagramSize; }
    float getPacketDropRatio() override;
    void setPacketDropRatio(float ratio) override;
    void setStatsGatheringEnabled(int id, bool enabled) override;
    bool getStatsGatheringEnabled(int id) override;
    bool getConnectionStatus(int id, ConnectionStatus& status) override;
    bool getPing(int id, int* milliseconds) override;
    bool getConnectionIp(int id, std::string& text) override;
    unsigned int getChallengeIp(int id) override;
    std::string getServerAddress() override;
    bool updateBanList(float seconds) override;
    void sendRawPacket(const char* address, unsigned short port, const char* data, int length) override;

    // Seconds since the epoch for the ban list (the C library's time unless a test sets its own).
    void setWallClock(std::function<std::int64_t()> clock) { mWallClock = std::move(clock); }
    // What the tests look at.
    int getFreeReservedSlots() const { return mFreeReservedSlots; }
    int getReconnectSlots() const { return mReconnectSlots; }
    unsigned int getDatagramsReceived() const { return mDatagramsReceived; }
    std::size_t getHeldRequestCount() const { return mGuesses.getHeldCount(); }
    std::size_t getHalfOpenCount() const { return mHalfOpen.size(); }
    // The port it listens on (the one the system picked for port 0).
    unsigned int getPort() const { return mPort; }

private:
    using Address = network::ISocket::Address;
    using Lock = std::lock_guard<Mutex>;

    SWConnection* find(int id);
    bool isClosing(int id) const;
    void receiveLoop();
    // The milliseconds the receive thread leaves the socket to the owner from now; 0 when it watches it.
    unsigned int ownerDrainLeft() const;

    // NetServerReceive.cpp: the passes, without locking.
    void maintain();
    // One datagram: PRNoPacket when the socket had none.
    PResult receiveDatagram(int* id);
    void receiveFromConnection(int id, SWConnection& connection, unsigned int length, unsigned int now);
    void receiveHalfOpen(HalfOpenTable::Entry& entry, unsigned int length, unsigned int now);
    void sendAccept(int id, SWConnection& connection);
    // PRIgnored when the budget leaves it out, PRSocketFailed when the socket does.
    PResult sendAccept(int id, const Address& to, std::uint32_t from, SendBudget& budget);
    void ping(SWConnection& connection, unsigned int now);
    void sendDenial(const Address& to, std::uint32_t from, PResult reason);
    void sendInfo(const Address& to, std::uint32_t from);
    bool sendTo(const Address& to, std::uint32_t from, const unsigned char* bytes, unsigned int length);
    // Marks the connection closing; tells the client unless silently.
    PResult close(int id, unsigned int reason, const std::string& message, bool tell);

    // NetServerAdmission.cpp.
    void request(const HeldRequest& request);
    void admit(const HeldRequest& request);
    void deny(const HeldRequest& request, PResult reason);
    PResult checkPasswordsAndVersion(const ConnectRequestPacket& request, bool& reservedMatches) const;
    bool reconnectMatches(const ConnectRequestPacket& request) const;
    // Whether a new connection from the address has a place now (PROk), or the reason it has none.
    PResult checkRoom(std::uint32_t ip, bool reservedMatches, bool reconnectMatches) const;
    // The request's accept, from the half-open table: a new entry, or the requester's own renewed.
    void holdHalfOpen(const HeldRequest& request, bool reservedMatches, bool reconnectMatches);
    // The acknowledged entry becomes a connection, which takes its place and its slots now.
    void promote(const HalfOpenTable::Entry& entry, unsigned int now);
    void releaseIds(const std::vector<int>& ids);
    void advanceReconnectWindow(unsigned int elapsed);

    // Destroyed last: every other member may be used under it until then.
    Mutex mMutex;
    const PerformanceCounter* mCounter;
    std::map<int, std::unique_ptr<SWConnection>> mConnections;
    int mReceiveCursor = 0;  // the id receive resumes at
    std::vector<int> mClosingIds;
    std::vector<int> mFreeIds;
    unsigned int mMaxConnections = 64;
    std::unique_ptr<unsigned char[]> mReceiveBuffer;
    unsigned int mPort = 14567;
    network::SocketManager* mSocketManager = nullptr;
    std::unique_ptr<network::ISocket> mSocket;
    // The drop ratio asked for before the socket exists (the level's scripts run before the server listens),
    // applied to the socket init makes.
    float mDropRatio = 0.0f;
    bool mInitialised = false;
    bool mStop = false;
    std::string mName;
    unsigned int mVersion = 0;
    unsigned int mTimeOut = 30000;
    std::string mPassword, mReconnectPassword, mReservedPassword;
    MillisecondClock mClock;
    bool mThreaded = false;
    BanList mBans;
    std::function<std::int64_t()> mWallClock;
    unsigned int mDatagramsReceived = 0;
    int mReconnectSlots = 0, mReservedSlots = 0, mFreeReservedSlots = 0;
    int mReconnectWindow = 0;
    GuessDelay mGuesses;
    HalfOpenTable mHalfOpen;
    ReplyLimit mInfoReplies{kInfoRepliesPerAddress, kInfoRepliesTotal, 1000};
    ReplyLimit mDisconnects{kDisconnectsPerAddress, kDisconnectsTotal, 1000};
    network::SleepWaker mWaker;
    std::unique_ptr<ReceiveThread> mThread;
    unsigned int mLastPassTime = 0;
    // When the owner's update last drained the socket, if it ever did.
    bool mOwnerDrains = false;
    std::chrono::steady_clock::time_point mLastOwnerDrain;
    std::string mListenText;
};

}  // namespace quor::tal2::io
