#pragma once
// ServerDispatch: what the server does with each game event a client sends, one row per event type a client
// may send (any other is ignored): every event acts for the player of the connection it arrived on, whatever
// player id it carries, and the join's events act once each, in order.

namespace quor::gw {

class GameEvent;
class ServerConnections;
class ServerDeaths;
class ServerJoin;
class ServerNetwork;
class ServerPlayerServices;
class ServerPlayers;
class ServerRelays;
struct GameState;

class ServerDispatch {
public:
    // The parts the events lead to.
    struct Parts {
        const GameState& game;
        const ServerNetwork& network;
        ServerConnections& connections;
        ServerJoin& join;
        ServerPlayers& players;
        ServerRelays& relays;
        ServerPlayerServices& services;
        ServerDeaths& deaths;
    };

    explicit ServerDispatch(const Parts& parts) : mParts(parts) {}

    // The event of the connection, handled by its type's row; nothing while no network server runs.
    void handle(int connectionId, GameEvent* event);

private:
    Parts mParts;
};

}  // namespace quor::gw
