#pragma once
// ServerJoin: a client's way in as the server sees it: the greeting of a new connection, the map list, the
// database of objects and players, the welcome lines and rules of the admission, and the content check.
#include "game/net/server/ServerConnectionMap.h"

namespace quor::gw {

class GWPlayer;
class IGameEventManager;
class StreamableEvent;
struct GameServerSettings;

class ServerJoin {
public:
    // What the database asks of the game.
    class Host {
    public:
        virtual bool sendVehicleStatus(GWPlayer* player, int connectionId) = 0;
        virtual void addStaticGhosts(ClientConnection& connection) = 0;
        virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) = 0;
        virtual int getGameStatus() = 0;

    protected:
        ~Host() = default;
    };

    // The game, mod and map, the server's name and the challenge; the connection is connecting.
    static void greet(ClientConnection& connection);
    static void sendMapList(IGameEventManager& events);
    // Every placed object and every player the connection may know of, then the static ghosts and the game
    // status; the connection has joined. The connection's own player is told to the joined others.
    static void sendDatabase(Host& host, const ServerConnectionMap& connections, ClientConnection& connection,
        int connectionId);
    // The settings' welcome lines, then the rules; the result of the rules' event.
    static bool sendWelcomeAndRules(IGameEventManager& events, const GameServerSettings& settings, int mode,
        unsigned int scoreLimit, unsigned int timeLimit, unsigned int worldSeconds);
    // The content answer of the connection's AckEvent, judged by the running mod's content check against the
    // server's own checksum.
    static bool checkContent(const ClientConnection& connection, unsigned int answer, unsigned int contentChecksum);
};

}  // namespace quor::gw
