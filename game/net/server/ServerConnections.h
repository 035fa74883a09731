#pragma once
// ServerConnections: the game server's clients: one connection per client by connection id, the events sent to
// them, the disconnects carried out at the next frame's receive pass, the players the server made with their
// counts, each connection's link class and the share of the total bandwidth each may use.
#include "game/net/OwnedPlayers.h"
#include "game/net/server/ServerConnectionMap.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quor::gw {

class GWPlayer;
class ServerNetwork;
class StreamableEvent;
struct GameServerSettings;

class ServerConnections {
public:
    struct Disconnect {
        int connectionId;
        unsigned int reason;
    };

    ServerConnections(const ServerNetwork& network, GameServerSettings& settings);

    const ServerConnectionMap& all() const { return mConnections; }
    bool empty() const { return mConnections.empty(); }
    std::size_t size() const { return mConnections.size(); }
    // The connection of that id (its low byte), or null.
    ClientConnection* getClient(int connectionId) const { return findConnection(mConnections, connectionId); }
    // A new connection of that id (the one there already, when there is one).
    ClientConnection* add(int connectionId);
    // The connection of that id goes; false without one.
    bool remove(int connectionId) { return mConnections.erase(connectionId) != 0; }
    // The connection goes and the network server closes it; nothing without one.
    void closeClientConnection(int connectionId, unsigned int reason, const std::string& text);
    void clear() { mConnections.clear(); }
    // The players made go, then the connections: as the server goes, before its other parts.
    void releaseAll();
    bool isReady(int connectionId) const;

    // The event to every connection, or to the joined ones; nothing while no network server runs.
    void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly);
    // The event to every connection (-1, and true), or to the one of that id: false without it.
    bool sendTo(int connectionId, const StreamableEvent& event, bool joinedOnly);

    void queueDisconnect(int connectionId, unsigned int reason) { mDisconnects.push_back({connectionId, reason}); }
    // Every connection not joined that was made more than timeOut seconds before now.
    void queueUnjoined(double now, double timeOut);
    // A connection that starts afresh under the id is not closed by what was queued for the old one.
    void forgetDisconnects(int connectionId);
    // The queued disconnects, in order; none is left queued.
    std::vector<Disconnect> takeDisconnects();

    // The players the server made: held until they go, and counted (humans apart).
    void holdPlayer(GWPlayer* player, bool human);
    void releasePlayer(GWPlayer* player, bool human);
    int humanPlayers() const { return mHumanPlayers; }
    int allPlayers() const { return mAllPlayers; }

    // A connection's link class: one outside CTConnecting to CTLanT1 is refused, one above the maximum allowed
    // is lowered to it; the update rate and packet size are its settings', and the bandwidth is shared again.
    bool setConnectionType(int connectionId, ConnectionType type);
    // The fastest class allowed, to which every faster connection is lowered.
    void setMaxAllowedConnectionType(ConnectionType type);
    void setBandwidthChokeLimit(int bytesPerSecond);
    // A connection's update rate (packets per second).
    static void changeUpdateFrequency(ClientConnection& connection, int rate) { connection.setUpdateRate(rate); }
    // Above the limit (bytes per second, 0: none) in total, each connection above its equal share sends smaller
    // packets, and at the smallest size less often, which its client learns.
    void chokeBandwidth();

private:
    const ServerNetwork& mNetwork;
    GameServerSettings& mSettings;
    ServerConnectionMap mConnections;
    std::vector<Disconnect> mDisconnects;
    int mHumanPlayers = 0;
    int mAllPlayers = 0;
    // Last, so that the players go before their connections.
    OwnedPlayers mOwnedPlayers;
};

}  // namespace quor::gw
