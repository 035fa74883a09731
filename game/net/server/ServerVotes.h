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
class StreamableEvent;
class VoteEvent;

class ServerVotes {
public:
    // What a vote asks of the game it runs in: the owner's own steps, so that whatever the owner does around
    // them (a record, a refusal) holds for the votes too.
    class Host {
    public:
        virtual bool castVote(int type, int voter, int subject, int option, int team) = 0;
        virtual bool isClientReady(int connectionId) = 0;
        virtual void sayClient(int playerId, const std::string& text, bool teamOnly, bool serverMessage) = 0;
        virtual bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) = 0;
        virtual void sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) = 0;
        virtual void showVote(const VoteEvent& event, int team, bool withMapTally) = 0;
        virtual void changeMap(int mapIndex) = 0;
        virtual void banPlayer(int id, const std::string& time) = 0;

    protected:
        ~Host() = default;
    };

    // A ballot of the player (team 0: the voter's own team for a team kick), answered to the voter alone when
    // refused; a new vote runs votingTime seconds and clears the map tally (mapVotes, one count per map).
    bool castVote(Host& host, int type, int voter, int subject, int option, int team, float votingTime,
        unsigned char* mapVotes);
    // Each running vote concludes once its time is up or its yes ballots suffice.
    void update(Host& host, float seconds);
    // The vote of a type (a team kick's by team).
    Vote& voteOfType(int type, int team);
    // The player left: a running kick vote against him ends without a result.
    void cancelVotesAgainst(int playerId);
    // A yes ballot of the host's own player: false without one.
    bool voteAsHost(Host& host, int type, int subject, bool ownTeam);
    // The same against the player of that name: false without one.
    bool voteAsHost(Host& host, int type, const std::string& subject, bool ownTeam);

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

    // The game application's vote pacing: made once, paced every tick (nothing in the server program).
    void makeHelper();
    void updateHelper(float seconds);

private:
    void updateVote(Host& host, Vote& vote, float seconds);

    Vote mMapVote{Vote::kMap};
    Vote mKickVote{Vote::kKickPlayer};
    Vote mTeamKickVotes[3] = {Vote(Vote::kKickTeamPlayer), Vote(Vote::kKickTeamPlayer), Vote(Vote::kKickTeamPlayer)};
    std::unique_ptr<VoteHelper> mHelper;
};

}  // namespace quor::gw
