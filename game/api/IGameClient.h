#pragma once
// The running game's client part: the connection to a server and the client's own switches.
#include "game/api/IGame.h"
#include "game/api/IGameNetworked.h"

#include <string>

namespace quor::tal2::io {
class BitStream;
struct ConnectionStatus;
}  // namespace quor::tal2::io

namespace quor::gw {

// Answered (queryInterface) only by the game of a client connected to a server.
inline constexpr unsigned int IID_IGameClient = 120002;

// The game's part that only a client answers (queryInterface with IID_IGameClient, or with
// IID_IGameNetworked on a client).
class IGameClient : public IGameNetworked {
public:
    static constexpr unsigned int IID = IID_IGameClient;
    using BaseInterface = IGameNetworked;

    // Connects to the server at host and port with the password, waiting at most the seconds: 1 connected,
    // 0 failed, 2 wrong password, 3 wrong reserved-slot password, 4 this program is older than the
    // server, 5 newer, 6 server full.
    virtual int connectToServer(const std::string& host, int port, const std::string& password, float timeout) = 0;
    // The server's state of the local player's control object (network id) was applied: the actions up to
    // the sequence go and the rest replay on it, tick by tick of frameTime seconds from the tick.
    virtual bool handleCorrection(quor::tal2::io::BitStream*, unsigned short, int, unsigned int, float) = 0;
    // The traffic of the connection to the server; false when it cannot be read.
    virtual bool getConnectionStatus(quor::tal2::io::ConnectionStatus&) { return false; }

    // The client's console switches (the game client implements them): prediction, sleeping physics and its
    // distance, the command rate while connected (truncated; 0 unconnected), the network client's
    // statistics (on for any value but 0; 0 without a network client), and a remote command line sent with
    // the remote-admin password (false with remote admin off, unconnected, or above 63 characters).
    virtual void setClientsidePrediction(bool) {}
    virtual bool getClientsidePrediction() { return true; }
    virtual void setClientsideSleepingPhysics(bool) {}
    virtual bool getClientsideSleepingPhysics() { return false; }
    virtual void setClientsideSleepingPhysicsDist(float) {}
    virtual float getClientsideSleepingPhysicsDist() { return 50.0f; }
    virtual void setCommandRate(float) {}
    virtual float getCommandRate() { return 0.0f; }
    virtual void setNetworkStatsGatheringEnabled(float) {}
    virtual float getNetworkStatsGatheringEnabled() { return 0.0f; }
    virtual bool execRemoteCommand(const std::string&) { return false; }

    // The local player's chat line to his team or to everybody, and his radio call to his team or to those
    // nearby (message id); the server relays them.
    virtual void sayTeam(const std::string&) {}
    virtual void sayAll(const std::string&) {}
    virtual void radioMessage(int) {}
    virtual void localMessage(int) {}
    // Forgets the server to join again after a relaunch (the player left it).
    virtual void clearReconnect() {}

protected:
    ~IGameClient() = default;
};

// The running game's client part: null without a game and on a server.
inline IGameClient* getGameClient() {
    return game ? static_cast<IGameClient*>(game->queryInterface(IID_IGameClient)) : nullptr;
}

}  // namespace quor::gw
