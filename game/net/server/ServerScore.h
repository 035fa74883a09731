#pragma once
// ServerScore: the server's one place where a score becomes visible: the event log, the score manager, the
// clients, and the score limit of capture the flag and team deathmatch; a listen server shows its kill feed.
namespace quor::tal2::world {
enum ScoreMsg : int;
}

namespace quor::gw {

class GWPlayer;
class StreamableEvent;

class ServerScore {
public:
    // The owner's steps a score leads to: the status it reads and ends, and the event to the clients.
    class Host {
    public:
        virtual int getGameStatus() = 0;
        virtual void setGameStatus(int status) = 0;
        virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) = 0;

    protected:
        ~Host() = default;
    };

    // Logs, counts and tells the joined clients of a score, with the listen server's kill feed; in capture the
    // flag and team deathmatch a team at the score limit (0: none) wins and the round ends.
    static void handleScore(Host& host, int mode, unsigned int scoreLimit, GWPlayer* scorer,
        quor::tal2::world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId, int killDetail);
};

}  // namespace quor::gw
