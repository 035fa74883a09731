#pragma once
// ClientConnection: one peer of the game protocol as the game sees it. The game server keeps one per client,
// a game client one for its server. It owns the connection's streams, the bit streams of the outgoing and the
// incoming packet, the packets sent and not yet reported on, a ping estimate, the join's challenge and the
// link class with its settings.
//
// A game packet is a 6-bit mask of the streams that wrote, then their blocks in stream id order: 0 player
// actions, 1 game events (at most 250 bytes), 2 ghosts, 3 downloads. The owner calls transmitMsgs at the
// connection's update rate and hands a non-empty send stream to the transport; it passes every delivered or
// lost notice on to handlePacketStatusNotification, in send order; it loads each received datagram into the
// receive stream, calls processReceivedPacket and lets the streams the received mask names read their blocks.
#include "core/SmartPtr.h"
#include "game/api/IStreamManagers.h"
#include "game/net/ConnectionTypes.h"
#include "io/net/BitStream.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace quor::gw {

class GWPlayer;

class ClientConnection {
public:
    static constexpr int kMaxStreamManagers = 6;
    static constexpr unsigned int kStreamBytes = 1024;
    static constexpr unsigned int kGameEventBudget = 250;
    static constexpr int kMaskBits = 6;
    static constexpr int kPingSamples = 32;
    static constexpr int kWindowsPerAdjustment = 8;

    // Makes its streams through streamManagerMakers (a missing one is reported) and registers the four
    // packet streams in id order.
    // A server makes the ends of its connections, a client its end of the one to its server.
    explicit ClientConnection(ConnectionEnd end = ConnectionEnd::Client);
    ~ClientConnection();
    ClientConnection(const ClientConnection&) = delete;
    ClientConnection& operator=(const ClientConnection&) = delete;

    // Given to every registered stream too.
    void setConnectionId(int id);
    int getConnectionId() const { return mConnectionId; }
    // The next stream id; null (reported) when six are registered already. A null manager is ignored.
    ClientConnection* addStreamManager(IStreamManager* manager);
    GWPlayer* getPlayer() const { return mPlayer; }
    // Given to the player-action and the ghost stream too.
    void setPlayer(GWPlayer* player);

    // An empty send stream limited to byteLimit.
    void newPacket(int byteLimit);
    // Builds the next packet into the send stream (a refused one is kept); false when the connection must be
    // dropped (a stream failed).
    bool transmitMsgs();
    // Reads the mask of the packet in the receive stream; false when the packet is too short.
    bool processReceivedPacket();
    // The transport's notice on the oldest packet waiting; false when the connection must be dropped (no
    // packet waits, or the ping went wrong).
    bool handlePacketStatusNotification(bool& delivered);

    // Copies the type's row of g_connectionTypes; a value outside the table changes nothing.
    void setConnectionType(ConnectionType type);
    ConnectionType getConnectionType() const { return mConnectionType; }
    const ConnectionSettings& getConnectionSettings() const { return mConnectionSettings; }
    void setServerUpdateRate(int rate) { mConnectionSettings.updateRate = rate; }
    // With a text, its first 10 bytes; without, 9 random lower-case letters and a zero byte. The stored
    // challenge.
    const char* initChallengeString(const char* text);
    const char* getChallenge() const { return mChallenge.data(); }
    void outputStreamManagerStats() {}

    static void setUseAutoPingAdjust(bool on) { m_useAutoPingAdjust = on; }
    static bool getUseAutoPingAdjust() { return m_useAutoPingAdjust; }

    // The streams; any may be null in a program without it.
    IPlayerActionManager* getPlayerActionManager() const { return mPlayerActions.get(); }
    IGameEventManager* getGameEventManager() const { return mGameEvents.get(); }
    IGhostManager* getGhostManager() const { return mGhosts.get(); }
    IDownloadManager* getDownloadManager() const { return mDownloads.get(); }
    IStringManager* getStringManager() const { return mStrings.get(); }
    const std::vector<IStreamManager*>& getStreamManagers() const { return mManagers; }

    quor::tal2::io::BitStream& getSendStream() { return mSendStream; }
    quor::tal2::io::BitStream& getReceiveStream() { return mReceiveStream; }
    unsigned int getReceivedMask() const { return mReceivedMask; }
    std::size_t getSentPacketCount() const { return mSentPackets.size(); }
    const PacketStatus& getOldestSentPacket() const { return mSentPackets.front(); }
    int getNextPacketNumber() const { return mNextPacketNumber; }
    double getAveragePing() const { return mAveragePing; }

    // The owner's state of the connection. The join's time counts from the connect time, which the client's
    // acknowledgement of its player's creation (logged once) restarts; the made time is when the connection was
    // made (the exact clock).
    double getConnectTime() const { return mConnectTime; }
    double getMadeTime() const { return mMadeTime; }
    bool isPlayerAcknowledged() const { return mPlayerAcknowledged; }
    void acknowledgePlayer(double now) {
        mPlayerAcknowledged = true;
        mConnectTime = now;
    }
    bool isJoined() const { return mJoined; }
    void setJoined(bool on) { mJoined = on; }
    bool isReady() const { return mReady; }
    void setReady(bool on) { mReady = on; }
    bool isResetConfirmed() const { return mResetConfirmed; }
    void setResetConfirmed(bool on) { mResetConfirmed = on; }
    bool isContentCheckPassed() const { return mContentCheckPassed; }
    void setContentCheckPassed(bool on) { mContentCheckPassed = on; }
    int getUpdateRate() const { return mUpdateRate; }
    void setUpdateRate(int rate) { mUpdateRate = rate; }
    int getPacketSize() const { return mPacketSize; }
    void setPacketSize(int bytes) { mPacketSize = bytes; }
    // Seconds to the next send and to the next scoping.
    float getSendTimer() const { return mSendTimer; }
    void setSendTimer(float seconds) { mSendTimer = seconds; }
    float getGhostTimer() const { return mGhostTimer; }
    void setGhostTimer(float seconds) { mGhostTimer = seconds; }
    // The transport refused the last packet: it waits in the send stream.
    bool isSendingPaused() const { return mSendingPaused; }
    void setSendingPaused(bool on) { mSendingPaused = on; }
    // Milliseconds, set by the owner from the transport every frame.
    int getLatestPing() const { return mLatestPing; }
    void setLatestPing(int milliseconds) { mLatestPing = milliseconds; }
    int getLastDebugNumber() const { return mLastDebugNumber; }
    void setLastDebugNumber(int number) { mLastDebugNumber = number; }

private:
    struct ManagerStats {
        unsigned int lastPacketBytes = 0;
        unsigned int totalBytes = 0;
    };

    // One window of 32 ping samples is full: the average, the remote player's ping, and every 8th window the
    // local player's interpolation; false when the ping is no number or below zero.
    bool closePingWindow();
    void adjustInterpolation();
    int statsIndexOf(const IStreamManager* manager) const;

    static bool m_useAutoPingAdjust;

    GWPlayer* mPlayer = nullptr;
    quor::tal2::SmartPtr<IPlayerActionManager> mPlayerActions;
    quor::tal2::SmartPtr<IGameEventManager> mGameEvents;
    quor::tal2::SmartPtr<IGhostManager> mGhosts;
    quor::tal2::SmartPtr<IDownloadManager> mDownloads;
    std::unique_ptr<IStringManager> mStrings;
    std::deque<PacketStatus> mSentPackets;
    std::vector<IStreamManager*> mManagers;
    std::vector<ManagerStats> mManagerStats;
    int mNextPacketNumber = 0;
    unsigned int mReceivedMask = 0;
    quor::tal2::io::BitStream mSendStream{kStreamBytes};
    quor::tal2::io::BitStream mReceiveStream{kStreamBytes};
    int mConnectionId = -1;
    std::array<float, kPingSamples> mPingSamples{};
    int mSampleCount = 0;
    int mWindowCount = 0;
    double mAveragePing = 0.0;
    ConnectionType mConnectionType = CTConnecting;
    ConnectionSettings mConnectionSettings;
    std::array<char, 10> mChallenge{};
    double mLastAdjustmentTime = 0.0;
    int mPacketsReceived = 0;
    float mBufferLengthSum = 0.0f;
    int mBufferLengthSamples = 0;
    double mConnectTime = 0.0;
    double mMadeTime = 0.0;
    bool mJoined = false;
    bool mReady = false;
    bool mPlayerAcknowledged = false;
    bool mResetConfirmed = true;
    int mUpdateRate = 20;
    int mPacketSize = 1400;
    float mSendTimer = 0.0f;
    float mGhostTimer = 0.0f;
    bool mSendingPaused = false;
    int mLatestPing = 0;
    int mLastDebugNumber = -1;
    bool mContentCheckPassed = false;
};

}  // namespace quor::gw
