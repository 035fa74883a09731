#pragma once
// ServerConnections: the game server's clients: one connection per client by connection id, the disconnects
// carried out at the next frame's receive pass, the pace of the requests they relay, the players the server
// made with their counts, and the share of the total bandwidth each connection may use.
#include "game/net/OwnedPlayers.h"
#include "game/net/RequestPace.h"
#include "game/net/server/ServerConnectionMap.h"

#include <cstddef>
#include <vector>

namespace quor::tal2::io {
class INetServer;
}

namespace quor::gw {

class GWPlayer;

class ServerConnections {
public:
    struct Disconnect {
        int connectionId;
        unsigned int reason;
    };
    // What a relayed request and a remote command do once their pace allows: the owner's own steps.
    class PaceHost {
    public:
        virtual void handleRelayedRequest(int connectionId, const PacedRequest& request) = 0;
        virtual void handleRemoteCommand(int connectionId, const RemoteCommand& command) = 0;

    protected:
        ~PaceHost() = default;
    };

    const ServerConnectionMap& all() const { return mConnections; }
    bool empty() const { return mConnections.empty(); }
    std::size_t size() const { return mConnections.size(); }
    // The connection of that id (its low byte), or null.
    ClientConnection* find(int connectionId) const { return findConnection(mConnections, connectionId); }
    // A new connection of that id (the one there already, when there is one).
    ClientConnection* add(int connectionId);
    // The connection of that id goes; false without one.
    bool remove(int connectionId) { return mConnections.erase(connectionId) != 0; }
    void clear() { mConnections.clear(); }
    // The players made go, then the connections: as the owner goes, before its other parts.
    void releaseAll();

    void queueDisconnect(int connectionId, unsigned int reason) { mDisconnects.push_back({connectionId, reason}); }
    // Every connection not joined that was made more than timeOut seconds before now.
    void queueUnjoined(double now, double timeOut);
    // A connection that starts afresh under the id is not closed by what was queued for the old one.
    void forgetDisconnects(int connectionId);
    // The queued disconnects, in order; none is left queued.
    std::vector<Disconnect> takeDisconnects();

    RequestPace& pace() { return mPace; }
    // A relayed request of the connection, handled now or when its pace allows.
    void offerPacedRequest(PaceHost& host, int connectionId, const PacedRequest& request);
    // The relayed requests held back by their pace, handled as it allows, and a held remote command once its
    // address may guess again; every frame. The requests of a connection gone are forgotten.
    void handlePacedRequests(PaceHost& host, quor::tal2::io::INetServer* server);
    // While the remote console is on: a command waits while its address may not guess; a wrong password is
    // noted against the address and refused; a right one runs on the main console.
    void handleRemoteCommand(int connectionId, const RemoteCommand& command, bool consoleActive,
        const std::string& password, quor::tal2::io::INetServer* server);

    // The players the server made: held until they go, and counted (humans apart).
    void holdPlayer(GWPlayer* player, bool human);
    void releasePlayer(GWPlayer* player, bool human);
    int humanPlayers() const { return mHumanPlayers; }
    int allPlayers() const { return mAllPlayers; }

    // A connection's update rate (packets per second).
    static bool changeUpdateFrequency(ClientConnection& connection, int rate);
    // The connection's type with the update rate and packet size of its settings.
    static void applyConnectionType(ClientConnection& connection, ConnectionType type);
    // Above the limit (bytes per second, 0: none) in total, each connection above its equal share sends smaller
    // packets, and at the smallest size less often, which its client learns.
    void chokeBandwidth(int limit);

private:
    ServerConnectionMap mConnections;
    std::vector<Disconnect> mDisconnects;
    RequestPace mPace;
    int mHumanPlayers = 0;
    int mAllPlayers = 0;
    // Last, so that the players go before their connections.
    OwnedPlayers mOwnedPlayers;
};

}  // namespace quor::gw
