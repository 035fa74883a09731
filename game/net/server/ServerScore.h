#pragma once
// ServerScore: the server's one place where a score becomes visible: the event log, the score manager, the
// clients, and the score limit of capture the flag and team deathmatch; a listen server shows its kill feed.
namespace quor::tal2::world {
enum ScoreMsg : int;
}

namespace quor::gw {

class GWPlayer;
class ServerConnections;
class ServerStatus;
struct GameServerRoundSettings;
struct GameState;

class ServerScore {
public:
    ServerScore(ServerStatus& status, ServerConnections& connections, const GameState& game,
        const GameServerRoundSettings& round)
        : mStatus(status), mConnections(connections), mGame(game), mRound(round) {}

    // Logs, counts and tells the joined clients of a score, with the listen server's kill feed; in capture the
    // flag and team deathmatch a team at the score limit (0: none) wins and the round ends.
    void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
        int killDetail);

private:
    ServerStatus& mStatus;
    ServerConnections& mConnections;
    const GameState& mGame;
    const GameServerRoundSettings& mRound;
};

}  // namespace quor::gw
