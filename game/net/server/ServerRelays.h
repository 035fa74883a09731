#pragma once
// ServerRelays: what one client makes the server send to every client, at its pace: a new name, a radio call
// and a ballot of the connection's player go at most once of each kind every half second (RequestPace.h), and
// a remote command after a wrong password waits for its address's delay: a flood fills no client's reliable
// stream and guesses at the password come slowly, while no address (NAT, localhost) is ever refused.
#include "game/net/RequestPace.h"

namespace quor::gw {

class ServerChat;
class ServerConnections;
class ServerDisplay;
class ServerNetwork;
class ServerPlayers;
class ServerVotes;
struct GameState;

class ServerRelays {
public:
    // The parts a relayed request reads and leads to.
    struct Parts {
        const GameState& game;
        const ServerNetwork& network;
        ServerConnections& connections;
        ServerPlayers& players;
        ServerDisplay& display;
        ServerChat& chat;
        ServerVotes& votes;
    };

    explicit ServerRelays(const Parts& parts) : mParts(parts) {}

    // A relayed request of the connection, handled now or when its pace allows.
    void offer(int connectionId, const PacedRequest& request);
    // The requests held back by their pace, handled as it allows, and a held remote command once its address's
    // delay has passed; every frame.
    void handleWaiting();
    // A remote command of the connection while the remote console is on: run when its password is right, held
    // while the address must wait.
    void handleRemoteCommand(int connectionId, const RemoteCommand& command);
    // A relayed request whose turn has come: a new name, a radio call or a ballot of the connection's player.
    void handleRelayed(int connectionId, const PacedRequest& request);

    // A connection that went (or starts afresh) takes what waits with it.
    void forget(int connectionId) { mPace.forget(connectionId); }
    void clear() { mPace.clear(); }

private:
    Parts mParts;
    RequestPace mPace;
};

}  // namespace quor::gw
