#pragma once
// ServerJoin: a client's way in as the server sees it: a new connection greeted (one under an id still held
// starts afresh), its admission once it answers the challenge (the level, the map list, the database of
// objects and players, the welcome lines and rules), the content check, the simulation switch, and the end of
// connections that never answer.

namespace quor::gw {

class ClientConnection;
class IGameEventManager;
class ServerConnections;
class ServerPlayers;
class ServerRelays;
class ServerSession;
class ServerStatus;
struct GameServerRoundSettings;
struct GameServerSettings;
struct GameState;

class ServerJoin {
public:
    // Seconds a new connection has to answer its challenge (a client answers at once): one that does not is
    // dropped, so that connections that never join hold no place at the network server.
    static constexpr double kJoinTimeOut = 30.0;

    // The parts a join reads and leads to.
    struct Parts {
        const GameState& game;
        const GameServerSettings& settings;
        const GameServerRoundSettings& round;
        const ServerSession& session;
        ServerStatus& status;
        ServerConnections& connections;
        ServerPlayers& players;
        ServerRelays& relays;
    };

    explicit ServerJoin(const Parts& parts) : mParts(parts) {}

    // A new connection is greeted; one under an id still held starts afresh: nothing of the old connection's
    // streams, join, player or waiting requests carries over, nor a disconnect queued for it.
    void accept(int connectionId);
    // Admits a client: the level, the map list, the database, the welcome lines and the rules go to it; the
    // result of the last event queued.
    bool authentificationOk(int connectionId);
    void sendMapList(int connectionId);
    // Every placed object and every player the connection may know of, then the static ghosts and the game
    // status; the connection has joined. The connection's own player is told to the joined others.
    void sendDatabase(int connectionId);
    // The client has registered the spawn-point and score managers under the ids the database named: their
    // ghosts may go to it. They have no object whose creation the client would confirm, so nothing else
    // brings them into its scope, and a joined client would never learn the spawn groups or the tickets.
    void managersRegistered(ClientConnection& connection);
    // The simulation switch with the world time, to one connection or (-1) to all.
    bool sendSimulationMsg(int connectionId, bool on);
    // The content answer of the connection's AckEvent, judged by the running mod's content check against the
    // server's own checksum.
    bool checkContent(const ClientConnection& connection, unsigned int answer) const;
    // Queues the end of every connection that has not answered its challenge within kJoinTimeOut.
    void dropUnjoined();

    // The game, mod and map, the server's name and the challenge; the connection is connecting.
    static void greet(ClientConnection& connection);

private:
    // The settings' welcome lines, then the rules; the result of the rules' event.
    bool sendWelcomeAndRules(IGameEventManager& events) const;

    Parts mParts;
};

}  // namespace quor::gw
