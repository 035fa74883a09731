#pragma once
// ServerPlayers: the players the server makes and takes out: a client's remote player, the host's own players
// and bots, their teams and names, a player's going with his vehicle and camera. Every player gets a free
// camera that is its default vehicle until it spawns; the connections hold the players made and count them.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "world/game/GameObjectTypes.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {

class GWPlayer;
class ServerChat;
class ServerConnections;
class ServerDeaths;
class ServerDisplay;
class ServerNetwork;
class ServerObjects;
class ServerPlayerTicks;
class ServerRound;
class ServerVehicles;
class ServerVotes;
struct GameServerRoundSettings;
struct GameServerSettings;
struct GameState;

class ServerPlayers {
public:
    using Pos3 = quor::tal2::Pos3;
    using Vec3 = quor::tal2::Vec3;

    // The parts making and removing players read and lead to.
    struct Parts {
        const GameState& game;
        const GameServerSettings& settings;
        const GameServerRoundSettings& round;
        const ServerRound& serverRound;
        ServerConnections& connections;
        const ServerNetwork& network;
        ServerDisplay& display;
        ServerChat& chat;
        ServerObjects& objects;
        ServerDeaths& deaths;
        ServerVehicles& vehicles;
        ServerVotes& votes;
        ServerPlayerTicks& ticks;
    };

    explicit ServerPlayers(const Parts& parts) : mParts(parts) {}

    // The remote player a connection asks for; the connection is closed when none can be made.
    void createRemote(int connectionId, int team, const std::string& name);
    // A player of that id with its free camera, held by the connections; null when the server is full, the id is
    // in use or no camera can be made.
    GWPlayer* create(const std::string& name, int team, int id, const Pos3& position, const Vec3& rotation, bool isAI);
    // A player of this machine (the host's, or a bot) under the next free id, with its input queue; -1 when none
    // is made.
    int createLocal(const std::string& name, int team, quor::tal2::rend::IRenderView* view, const Pos3& position,
        bool isAI);
    // A bot of the kit in the spawner's group for its team, or one waiting for its spawn group; -1 when none.
    int createBot(const std::string& name, int team, KitType kit, const Pos3& position);
    int createUnspawnedBot(const std::string& name, int team);
    // The id of the next player the server makes: the highest from 255 down that no player holds and that no
    // connection can have (at or above the network server's maximum and above every connection's); -1 when
    // none is left.
    int freeId() const;
    // A bot's view, from the AI settings' view distance; null when none can be made.
    static quor::tal2::SmartPtr<quor::tal2::rend::IRenderView> botView();
    // The player's vehicle to every joined connection (-1) or to one, unless it is the default vehicle.
    bool sendVehicleStatus(GWPlayer* player, int connectionId);

    // The player's team (an asked 0, or auto-balance, lets the player manager choose), told to the joined
    // clients; he dies when alive and the team changed. Nothing when teams are forced. The host's player's
    // without a player.
    void setTeam(GWPlayer* player, int team);
    void setTeam(int team);
    // False for no player, the same name or no player manager; else the change is said and logged.
    bool rename(quor::tal2::world::IPlayer* player, const std::string& name);
    // The host's player takes the name, which every joined client learns and his profile keeps; false
    // without one. The server program has none to rename (true).
    bool renameHost(const std::string& name);

    // Takes the player out of the game: its clients, its network object and its records go; a team killer
    // kicked for his team kills may be banned. False for none.
    bool destroy(GWPlayer* player);
    // The player's vehicle, camera and the player himself go.
    void remove(GWPlayer* player);
    // What a client leaves behind goes (its player dies and goes, as at a kick); the player's name, empty for
    // none. The connection itself stays.
    std::string release(int connectionId);

    // An event record of the player: the text parameter first, when named, then the numbers.
    static void logEvent(const char* name, quor::tal2::world::IPlayer* player,
        const std::vector<std::pair<const char*, int>>& numbers, const char* textName = nullptr,
        const std::string& text = std::string());

private:
    // A player made here: a bot joins the AI, and the joined clients hear of the player; false when the AI is
    // missing.
    bool enlist(GWPlayer* player, quor::tal2::rend::IRenderView* view, bool isAI);

    Parts mParts;
};

}  // namespace quor::gw
