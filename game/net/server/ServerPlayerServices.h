#pragma once
// ServerPlayerServices: the game server's small services for its players: the scout view of a player manning an
// artillery position (a client's by network id, the host's by object id), the special events (refill sound, hit
// indication), a kit change, a team-kill victim's forgiving or punishing, and clearing the debug lines.
namespace quor::gw {

class GWPlayer;
class ScoutView;
class ServerConnections;
class ServerDebugLines;
class ServerDisplay;
class ServerKicks;
class ServerObjects;
class ServerTriggers;
struct GameServerSettings;
struct GameState;

class ServerPlayerServices {
public:
    ServerPlayerServices(ServerConnections& connections, ServerKicks& kicks, ServerObjects& objects,
        ServerTriggers& triggers, ServerDisplay& display, ScoutView& scoutView, const GameState& game,
        const GameServerSettings& settings)
        : mConnections(connections), mKicks(kicks), mObjects(objects), mTriggers(triggers), mDisplay(display),
          mScoutView(scoutView), mGame(game), mSettings(settings) {}

    // A client's camera in an artillery position looks through the scout object of that network id (moving
    // only when it looks through one already); without the object the host leaves his scout view.
    void toggleScoutCamera(unsigned short networkId, unsigned char playerId);
    // The host's own: the scout object of that id, or (none found) back to the saved view, the scope shown
    // or hidden.
    void toggleScoutCamera(unsigned int objectId);

    // The refill sound and the hit indication play here for the host and go to a client otherwise.
    void triggerSpecialGameEvent(GWPlayer* player, int type);
    // The soldier takes the team's kit of that number, made on every client, and drops his old one.
    void changeKit(GWPlayer* player, unsigned char kit);
    // The victim's record of his team killer is answered: forgiven outside the punish mode, punished in it
    // (a kick at the settings' count); the local human player's without a victim.
    void forgiveTeamKill(int victimId);
    void forgiveTeamKill();
    void punishTeamKill(int victimId);
    void punishTeamKill();
    // The lines go, and each supply depot reports its state.
    static void clearDebugLines(ServerDebugLines& lines);

private:
    // Back from the scout view for the local human player in an artillery position.
    void leaveScoutView();

    ServerConnections& mConnections;
    ServerKicks& mKicks;
    ServerObjects& mObjects;
    ServerTriggers& mTriggers;
    ServerDisplay& mDisplay;
    ScoutView& mScoutView;
    const GameState& mGame;
    const GameServerSettings& mSettings;
};

}  // namespace quor::gw
