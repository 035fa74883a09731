#pragma once
// ServerRuleSettings: the rule settings whose change does more than store the value: the rules every joined
// client is told again, the player limit scaled by the team percentage and given to the network server, the
// name tags the setup applies, the tagged flag carrier, the restart countdown and the teams' tickets.
namespace quor::gw {

class ServerConnections;
class ServerNetwork;
struct GameServerRoundSettings;
struct GameServerSettings;
struct GameState;

class ServerRuleSettings {
public:
    ServerRuleSettings(GameState& game, GameServerSettings& settings, GameServerRoundSettings& round,
        ServerNetwork& network, ServerConnections& connections)
        : mGame(game), mSettings(settings), mRound(round), mNetwork(network), mConnections(connections) {}

    // The game rules (views, friendly fire, tickets, time limit, world time) to every joined connection.
    void broadcastRules();
    // Each broadcasts the rules.
    void setTimeLimit(unsigned int seconds);
    void setExternalViews(bool on);
    void setAllowNoseCam(bool on);
    void setCrossHairCenterPoint(bool on);
    // The time limit, score limit and player limit as given (not scaled), then the broadcast.
    void setGameInfo(unsigned int timeLimit, unsigned int scoreLimit, unsigned int maxPlayers);

    // The count scaled by the team percentage (truncating) and capped at 64, for the network server too.
    void setMaxPlayers(int count);
    // Stores the percentage and scales the maximum players by it, truncating; every call scales again.
    void setTeamPercentage(float percentage);
    void setMinPlayers(unsigned int count);
    // The setup applies the distances.
    void setNameTagDistance(float distance, float scopeDistance);
    // The tagged player (-1: none) carries the flag and the one tagged before no longer does.
    void setTagPlayer(int playerId);
    // 1 to 30 s, for the setting and the running countdown.
    void setTimeBeforeRestart(float seconds);

    // A team's (1 or 2) tickets, or per player of the team's share of half the maximum players, held within
    // what a count can hold.
    void setTickets(unsigned int team, int tickets);
    void setTicketsPerPlayer(unsigned int team, float perPlayer);

private:
    GameState& mGame;
    GameServerSettings& mSettings;
    GameServerRoundSettings& mRound;
    ServerNetwork& mNetwork;
    ServerConnections& mConnections;
};

}  // namespace quor::gw
