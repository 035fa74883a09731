#pragma once
// ServerVotes: the game server's votes of the three kinds (the map, a kick, a team's kick by teams 1 and 2):
// the ballots of the clients and the host, the votes' conclusion and their results, and the game
// application's vote pacing (a VoteHelper; none in the server program).
#include "game/net/Vote.h"
#include "game/net/VoteHelper.h"

#include <memory>
#include <string>

namespace quor::gw {

class GWPlayer;
class ServerChat;
class ServerConnections;
class ServerDisplay;
class ServerKicks;
class VoteEvent;
struct GameServerSettings;

class ServerVotes {
public:
    // mapVotes: the game's map tally, one count per map.
    ServerVotes(ServerConnections& connections, ServerChat& chat, ServerDisplay& display, ServerKicks& kicks,
        const GameServerSettings& settings, unsigned char* mapVotes);
    ~ServerVotes();
    ServerVotes(const ServerVotes&) = delete;
    ServerVotes& operator=(const ServerVotes&) = delete;

    // A ballot of the player (team 0: the voter's own team for a team kick), answered to the voter alone when
    // refused; a new vote runs the settings' voting time and clears the map tally.
    bool castVote(int type, int voter, int subject, int option, int team);
    // Each running vote concludes once its time is up or its yes ballots suffice.
    void updateVoteSystem(float seconds);
    // The vote of a type (a team kick's by team).
    Vote& getVoteObjectFromType(int type, int team);
    // The player left: a running kick vote against him ends without a result.
    void cancelVotesAgainst(int playerId);
    // A yes ballot of the host's own player: false without one.
    bool voteAsHost(int type, int subject, bool ownTeam);
    // The same against the player of that name: false without one.
    bool voteAsHost(int type, const std::string& subject, bool ownTeam);

    void setMapMajority(float majority) { mMapVote.setMajority(majority); }
    float getMapMajority() const { return mMapVote.getMajority(); }
    void setKickMajority(float majority) { mKickVote.setMajority(majority); }
    float getKickMajority() const { return mKickVote.getMajority(); }
    void setTeamKickMajority(float majority);
    float getTeamKickMajority() const { return mTeamKickVotes[1].getMajority(); }
    void setMapEnabled(bool on) { mMapVote.setEnabled(on); }
    bool getMapEnabled() const { return mMapVote.enabled(); }
    void setKickEnabled(bool on) { mKickVote.setEnabled(on); }
    bool getKickEnabled() const { return mKickVote.enabled(); }
    void setTeamKickEnabled(bool on);
    bool getTeamKickEnabled() const { return mTeamKickVotes[1].enabled(); }

    // The game application's vote pacing, paced every tick (nothing in the server program).
    void updateHelper(float seconds);

private:
    // The game application's vote pacing, made once.
    void makeHelper();
    void updateVoteSystemVote(Vote& vote, float seconds);
    // A ballot or a result (team -1) on the host's HUD, and to every joined client.
    void announce(const VoteEvent& event, int team, bool withMapTally);

    ServerConnections& mConnections;
    ServerChat& mChat;
    ServerDisplay& mDisplay;
    ServerKicks& mKicks;
    const GameServerSettings& mSettings;
    unsigned char* mMapVotes;
    Vote mMapVote{Vote::kMap};
    Vote mKickVote{Vote::kKickPlayer};
    Vote mTeamKickVotes[3] = {Vote(Vote::kKickTeamPlayer), Vote(Vote::kKickTeamPlayer), Vote(Vote::kKickTeamPlayer)};
    std::unique_ptr<VoteHelper> mHelper;
};

}  // namespace quor::gw
