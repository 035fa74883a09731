#pragma once
// ServerPlayers: the players the server makes: a client's remote player, the host's own players and bots,
// their teams and names. Every player gets a free camera that is its default vehicle until it spawns; the
// connections hold the players made and count them.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "game/net/server/ServerConnections.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
class IPlayer;
}  // namespace quor::tal2::world

namespace quor::gw {

class StreamableEvent;
struct GameServerRoundSettings;
struct GameServerSettings;

class ServerPlayers {
public:
    // What making, renaming and moving players asks of the game.
    class Host {
    public:
        // The player's free camera, made on the joined clients under that network id; null when none is made.
        virtual quor::tal2::world::IObject* createPlayerCamera(const quor::tal2::world::IObjectTemplate* camera,
            const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation, int networkId) = 0;
        // The player joined or changed team: the line on this machine's display.
        virtual void showJoinLine(GWPlayer* player) = 0;
        // A player was made: the display's buddy list reads the players again.
        virtual void reloadBuddyList() = 0;
        virtual void closeClientConnection(int connectionId, unsigned int reason, const std::string& text) = 0;
        virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) = 0;
        virtual bool sendVehicleStatus(GWPlayer* player, int connectionId) = 0;
        virtual void killPlayer(GWPlayer* player, bool noMessage) = 0;
        virtual bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) = 0;

    protected:
        ~Host() = default;
    };
    // What a new player's spawn timer and team are made from.
    struct Rules {
        const GameServerSettings& settings;
        const GameServerRoundSettings& round;
        float waveCountdown;
        int maxPlayers;
    };

    // The remote player a connection asks for; the connection is closed when none can be made.
    static void createRemote(Host& host, ServerConnections& connections, const Rules& rules, int connectionId, int team,
        const std::string& name);
    // A player of that id with its free camera, held by the connections; null when the server is full, the id is
    // in use or no camera can be made.
    static GWPlayer* create(Host& host, ServerConnections& connections, const Rules& rules, const std::string& name,
        int team, int id, const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation, bool isAI);
    // A host's player or bot made: a bot joins the AI, and the joined clients hear of the player; false when the
    // AI is missing.
    static bool enlist(Host& host, const ServerConnectionMap& connections, GWPlayer* player,
        quor::tal2::rend::IRenderView* view, bool isAI);
    // A bot's view, from the AI settings' view distance; null when none can be made.
    static quor::tal2::SmartPtr<quor::tal2::rend::IRenderView> botView();
    // The highest id from 255 down that no player holds and that no connection can have (at or above the
    // network server's maximum and above every connection's); -1 when none is left.
    static int freeId(const ServerConnectionMap& connections, int maxConnections);
    // The player's team (an asked 0, or auto-balance, lets the player manager choose), told to the joined
    // clients; he dies when alive and the team changed. Nothing when teams are forced.
    static void setTeam(Host& host, const GameServerSettings& settings, GWPlayer* player, int team, bool showLine);
    // False for no player, the same name or no player manager; else the change is said and logged.
    static bool rename(Host& host, quor::tal2::world::IPlayer* player, const std::string& name);
    // An event record of the player: the text parameter first, when named, then the numbers.
    static void logEvent(const char* name, quor::tal2::world::IPlayer* player,
        const std::vector<std::pair<const char*, int>>& numbers, const char* textName = nullptr,
        const std::string& text = std::string());
};

}  // namespace quor::gw
