#pragma once
// ServerPackets: the game server's datagrams: every one received this frame read into its connection's streams
// (a new connection accepted, a lost one's end queued, the queued ends carried out), the connections' clocks,
// pings and delivery notices, and each connection's packet at its rate with its control object, scoped ghosts
// and messages. A client writes only player actions and game events; anything else ends its connection.
#include "io/api/PResult.h"

namespace quor::gw {

class ClientConnection;
class ServerConnections;
class ServerDispatch;
class ServerJoin;
class ServerNetwork;
class ServerPlayerTicks;
class ServerPlayers;
class ServerScoping;
struct GameState;

class ServerPackets {
public:
    static constexpr float kTimerSyncPeriod = 10.0f;
    static constexpr float kScopingPeriod = 0.1f;
    static constexpr int kMaxQueuedActions = 4;

    // The parts the datagrams lead to.
    struct Parts {
        const GameState& game;
        ServerNetwork& network;
        ServerConnections& connections;
        ServerScoping& scoping;
        ServerJoin& join;
        ServerPlayers& players;
        ServerDispatch& dispatch;
        const ServerPlayerTicks& ticks;
    };

    explicit ServerPackets(const Parts& parts) : mParts(parts) {}

    // The next datagram into its connection's receive stream; connectionId -1 for one of no known connection.
    quor::tal2::io::PResult receive(int& connectionId);
    // Every datagram waiting, then the unjoined connections' end queued and the queued ends carried out.
    void processReceived();
    // The queued ends: what each client left goes, then its connection.
    void carryOutDisconnects();
    // The frame's send pass: the connections' clocks run on by the time since the last pass, then each
    // connection whose send timer ran out sends.
    void sendPass();
    // The clocks, the timer synchronisation every kTimerSyncPeriod (with the bandwidth shared again), the
    // pings and the delivery notices.
    void updateConnections(float elapsed);
    // Each connection whose send timer ran out sends its packet, its ghosts scoped afresh when that is due.
    void processGameStateAndSendPackets();
    // The actions beyond the newest kMaxQueuedActions of each connection's player are skipped.
    void clearPlayerActions();
    // An information record of what the server holds while no client is connected (players, ghosts and
    // their updates, packet records, events): at the start and whenever the last client has gone, so a long
    // game shows whether it keeps anything of clients gone.
    static void reportClientless();

    // Program-wide: the countdown to the next timer synchronisation and the time of the last send pass.
    static float timerSyncCountdown() { return sTimerSyncCountdown; }
    static double previousSendTime() { return sPreviousSendTime; }
    static void setFrameClock(float timerSyncCountdown, double previousSendTime);

private:
    void readPacket(int connectionId);
    void handleReceivedEvents(int connectionId, ClientConnection& connection);
    void sendPacket(int connectionId, ClientConnection& connection);

    static float sTimerSyncCountdown;
    static double sPreviousSendTime;
    Parts mParts;
};

}  // namespace quor::gw
