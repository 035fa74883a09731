#pragma once
// What the game server and the game client have in common as networked games.
#include "core/IBase.h"
#include "game/api/ConnectionType.h"

#include <string>

namespace quor::gw {

struct InfoBuffer;

// Answered by the game server and the game client.
inline constexpr unsigned int IID_IGameNetworked = 120003;

// What the game server and the game client share as networked games (queryInterface with
// IID_IGameNetworked). The operations a game of one kind has no use for keep the neutral bodies here.
class IGameNetworked : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IGameNetworked;

    // The local machine's own link class (the server's is always CTLanT1).
    virtual void setConnectionType(ConnectionType) {}
    virtual ConnectionType getConnectionType() { return CTConnecting; }
    virtual float getPacketDropRatio() { return 0.0f; }
    virtual void setPacketDropRatio(float) {}
    // The network time in milliseconds; 0 without a network.
    virtual unsigned int getTime() { return 0; }
    virtual bool simulationActive() { return false; }
    // Closes the network server or client (the argument is the reason, which the server ignores).
    virtual void disconnect(int) {}
    virtual std::string getStateString() { return std::string(); }
    virtual InfoBuffer* getInfoBuffer() { return nullptr; }
    // The player (-1: the local human player) dies with a team-kill penalty.
    virtual bool suicide(int) { return false; }
    // The local human player's team.
    virtual void setTeam(int) {}
    // The ghost managers' confirmations: a client made the object of that network id, or took a map reset.
    virtual bool confirmGhost(int, unsigned int) { return false; }
    virtual void confirmReset(int) {}
    // The local human player's ballots: a map by its map-list index, a player by id or name (kick, team kick).
    virtual bool voteMap(int) { return false; }
    virtual bool voteKickPlayer(int) { return false; }
    virtual bool voteKickPlayer(const std::string&) { return false; }
    virtual bool voteKickTeamPlayer(int) { return false; }
    virtual bool voteKickTeamPlayer(const std::string&) { return false; }
    // The local human player forgives or punishes his last team killer.
    virtual void TKForgive() {}
    virtual void TKPunish() {}

protected:
    ~IGameNetworked() = default;
};

}  // namespace quor::gw
