#pragma once
// ServerPlayerServices: the game server's small services for its players: the scout view of a player manning an
// artillery position (a client's by network id, the host's by object id), the special events (refill sound, hit
// indication), a kit change, a team-kill victim's forgiving or punishing, and clearing the debug lines.
#include <map>
#include <string>

namespace quor::tal2 {
struct Pos3;
struct Vec3;
}  // namespace quor::tal2

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
class IPlayer;
class IPlayerObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class ClientConnection;
class Game;
class GWPlayer;
class ServerDebugLines;
class ServerDisplay;
struct GameServerSettings;

class ServerPlayerServices {
public:
    // The owner's steps a service leads to, so that whatever the owner does around them holds here.
    class Host {
    public:
        virtual ClientConnection* getClient(int connectionId) = 0;
        virtual void kickPlayer(int id, bool ban) = 0;
        virtual quor::tal2::world::IObject*
        createObjectOnAllClients(const quor::tal2::world::IObjectTemplate* objectTemplate,
            const quor::tal2::Pos3& position, const quor::tal2::Vec3& rotation, bool joinedOnly, int networkId) = 0;
        virtual void handlePickup(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
            quor::tal2::world::IPlayerObject* holder, bool flag) = 0;
        virtual void destroyObject(quor::tal2::world::IObject* object) = 0;

    protected:
        ~Host() = default;
    };

    // The scout view lives in the game both sides share: its saved view and the local scout camera's id.
    // A client's camera in an artillery position looks through the scout object of that network id (moving
    // only when it looks through one already); without the object the host leaves his scout view.
    static void toggleScoutCamera(Game& game, unsigned short networkId, unsigned char playerId);
    // The host's own: the scout object of that id, or (none found) back to the saved view, the scope shown
    // or hidden.
    static void toggleScoutCamera(Game& game, ServerDisplay& display, unsigned int objectId);
    // Back from the scout view for the local human player in an artillery position.
    static void leaveScoutView(Game& game);

    // The refill sound and the hit indication play here for the host and go to a client otherwise.
    static void raiseSpecialGameEvent(Host& host, GWPlayer* player, int type);
    // The soldier takes the team's kit of that number, made on every client, and drops his old one.
    static void changeKit(Host& host, const std::map<unsigned int, std::string>& kits, GWPlayer* player,
        unsigned char kit);
    // The victim's record of his team killer is answered: forgiven outside the punish mode, punished in it
    // (a kick at the settings' count).
    static void forgiveTeamKill(const GameServerSettings& settings, int victimId);
    static void punishTeamKill(Host& host, const GameServerSettings& settings, int victimId);
    // The lines go, and each supply depot reports its state.
    static void clearDebugLines(ServerDebugLines& lines);
};

}  // namespace quor::gw
