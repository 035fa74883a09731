// The votes' ballots, their conclusion and their results.
#include "game/api/ISetup.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerAdmin.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDisplay.h"
#include "game/net/server/ServerKicks.h"
#include "game/net/server/ServerVotes.h"
#include "game/rules/Game.h"
#include "game/rules/GWPlayer.h"
#include "io/file/System.h"
#include "world/api/IPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Takes ballots and turns them into results in two steps: a ballot is checked, counted and shown
// at once, while the verdict waits for the next update. castVote lays the ballot in the Vote
// picked by kind and team, starting that vote when it is not running, and sends the new counts.
// updateVoteSystem ages the votes and, once one is decided, sends the result and changes the map
// or bans the player. Both paths use announce, so the host's HUD and the clients get the same
// event. The map tally is the caller's memory, written here and lent to the display.
constexpr double kMinSecondsBetweenVotes = 180.0;

// Null for an unknown type, which castVote uses as its check that the type is valid.
const char* voteName(int type) {
    switch (type) {
    case Vote::kMap:
        return "Map Vote";
    case Vote::kKickPlayer:
        return "Kick Vote";
    case Vote::kKickTeamPlayer:
        return "Kick Vote (Team)";
    default:
        return nullptr;
    }
}

// The pattern must hold exactly one %s. Text beyond 127 characters is cut, not overrun.
std::string format(const char* pattern, const char* name) {
    char text[128];
    std::snprintf(text, sizeof(text), pattern, name);
    return text;
}

// The vector may be shorter than the number of options; an option beyond its end counts as 0
// ballots.
unsigned int countOf(const std::vector<unsigned int>& counts, std::size_t option) {
    return option < counts.size() ? counts[option] : 0;
}

bool isPlayingTeam(int team) { return team == 1 || team == 2; }

// Clamps instead of wrapping, so 300 becomes 255 and not 44, and -1 becomes 0.
unsigned char byteOf(int value) { return static_cast<unsigned char>(std::clamp(value, 0, 255)); }

GWPlayer* playerOf(int id) { return world::playerManager ? asGWPlayer(world::playerManager->getPlayerFromId(id)) : nullptr; }

}  // namespace

// Rounds up, so a fraction of a player counts as a whole one: 5 players at a majority of 0.5 give
// 2.5 and need 3, while 4 players need exactly 2. A team kick counts the humans of the vote's
// target team alone, so that team must be set before the call.
int calcVotesNeeded(int type, const Vote& vote) {
    if (!world::playerManager)
        return 0;
    const int players = type == Vote::kKickTeamPlayer
                            ? world::playerManager->getNrOfConnectedHumanPlayerInTeam(vote.targetTeam())
                            : world::playerManager->getNumberOfConnectedHumanPlayers();
    const float product = static_cast<float>(players) * vote.getMajority();
    return static_cast<int>(std::ceil(product));
}

// The tally is kept as a bare pointer and not freed here: it must outlive this object and have
// room for Game::kMapVoteCount counts.
ServerVotes::ServerVotes(ServerConnections& connections, ServerChat& chat, ServerDisplay& display, ServerKicks& kicks,
    const GameServerSettings& settings, unsigned char* mapVotes)
    : mConnections(connections), mChat(chat), mDisplay(display), mKicks(kicks), mSettings(settings),
      mMapVotes(mapVotes) {
    makeHelper();
}

ServerVotes::~ServerVotes() = default;

void ServerVotes::announce(const VoteEvent& event, int team, bool withMapTally) {
    mDisplay.showVote(event, team, withMapTally ? mMapVotes : nullptr);
    mConnections.sendGameEventToAll(event, true);
}

// The team indexes the array directly, which is why it has three slots for two voting teams. An
// unknown type or a team outside 0 to 2 falls through to the map vote, so castVote checks both
// before it asks.
Vote& ServerVotes::getVoteObjectFromType(int type, int team) {
    if (type == Vote::kKickPlayer)
        return mKickVote;
    if (type == Vote::kKickTeamPlayer && team >= 0 && team <= 2)
        return mTeamKickVotes[team];
    return mMapVote;
}

bool ServerVotes::castVote(int type, int voter, int subject, int option, int team) {
    const float votingTime = mSettings.votingTime;
    unsigned char* mapVotes = mMapVotes;
    GWPlayer* player = playerOf(voter);
    if (!player)
        return false;
    // Only a joined client or the host votes: a client still joining could otherwise carry a vote alone.
    if (player != Game::localHumanPlayer() && !mConnections.isReady(voter))
        return false;
    if (team == 0)
        team = player->getTeam();
    const char* name = voteName(type);
    if (!name)
        return false;
    // The team kick votes are kept for teams 1 and 2 only, and only their players vote in them: a vote of
    // team 0, or against a target of team 0, would never conclude.
    if (type == Vote::kKickTeamPlayer && (!isPlayingTeam(team) || !isPlayingTeam(player->getTeam())))
        return false;
    Vote& vote = getVoteObjectFromType(type, team);
    // Tells the voter the reason and yields false, so a check can return it directly. The checks
    // above this point refuse without a message.
    auto refuse = [&](const std::string& text) {
        mChat.sayClient(voter, text);
        return false;
    };
    if (!vote.enabled())
        return refuse(format("Vote Failed: %s is disabled on server.", name));
    // Read before a new vote may be issued below; the event at the end uses it to tell a start
    // from a further ballot.
    const bool inProgress = vote.voteInProgress();
    // A ballot on the running vote's own subject joins that vote; another subject has to wait
    // until it is over.
    if (inProgress && vote.subject() != subject)
        return refuse(format("Vote Failed: %s already in progress.", name));
    GWPlayer* target = nullptr;
    if (type == Vote::kMap) {
        // Without a setup the list counts as empty and no map can be voted for. The subject must
        // also stay below kMapVoteCount, because it indexes the tally.
        const std::size_t maps = setup ? setup->getMapList().size() : 0;
        if (subject < 0 || static_cast<std::size_t>(subject) >= maps || subject >= Game::kMapVoteCount)
            return refuse("Vote Failed: Map id outside Map Cycle");
    } else {
        target = playerOf(subject);
        if (!target)
            return refuse("Vote Failed: Target player not found.");
    }
    if (type == Vote::kKickTeamPlayer) {
        const int voterTeam = player->getTeam();
        // Starting a vote takes a target on the voter's own team. Once it runs, the team it was
        // started for may go on voting even if the target changes sides: with a target gone from
        // team 1 to team 2, voters of team 1 still match targetTeam().
        if ((!inProgress && voterTeam != target->getTeam()) ||
            (inProgress && voterTeam != target->getTeam() && voterTeam != vote.targetTeam()))
            return refuse(format("%s Failed: Target player not on the same team.", name));
    }
    const double now = io::exactTime();
    if (!inProgress) {
        const double lastStart = player->getLastVoteStartTime(type);
        // The wait is kept per player and per type, and a last start of 0 means there is none.
        // After a start at 100.0 the player's next one is refused at 250.0 and accepted from 280.0
        // on.
        if (lastStart > 0.0 && lastStart + kMinSecondsBetweenVotes > now) {
            char text[96];
            std::snprintf(text, sizeof(text), "Vote Failed: Minimum %d seconds between issuing votes.",
                static_cast<int>(kMinSecondsBetweenVotes));
            return refuse(text);
        }
        // A new map vote starts from an empty tally. For a kick the target's team is stored first,
        // because calcVotesNeeded reads it for a team kick just below.
        if (type == Vote::kMap)
            std::fill(mapVotes, mapVotes + Game::kMapVoteCount, 0);
        else
            vote.setTargetTeam(target->getTeam());
        // A vote passes only with at least one yes ballot, whatever the majority.
        vote.issueVote(votingTime, subject, 0, 1, std::max(1, calcVotesNeeded(type, vote)));
        // Noted for a start alone, so a ballot in a running vote does not lengthen the voter's
        // wait.
        player->setLastVoteStartTime(type, now);
    }
    const bool ok = vote.layVote(voter, subject, option);
    // The count stops at 255, as one more would wrap the byte to 0.
    if (type == Vote::kMap && mapVotes[subject] < 255)
        ++mapVotes[subject];
    // Taken after the ballot is laid, so the event already includes it.
    const std::vector<unsigned int> counts = vote.getVoteCount();
    if (ok) {
        VoteEvent event;
        event.mChoice = byteOf(subject);
        event.mFirstCount = byteOf(static_cast<int>(countOf(counts, 0)));
        event.mSecondCount = byteOf(static_cast<int>(countOf(counts, 1)));
        event.mNeededVotes = byteOf(vote.votesNeeded());
        event.mVoterId = byteOf(voter);
        event.mKind = static_cast<unsigned int>(type);
        // State 0 opens a vote and 3 reports a ballot in a running one; results use 1 and 2. The
        // voting time goes out with the opening event and is 0 afterwards.
        event.mState = inProgress ? 3u : 0u;
        event.mVotingTime = inProgress ? 0.0f : votingTime;
        announce(event, team, type == Vote::kMap);
    }
    return ok;
}

void ServerVotes::updateVoteSystem(float seconds) {
    // Slot 0 of the team votes is left out, since castVote admits no team kick for team 0.
    for (Vote* vote : {&mMapVote, &mKickVote, &mTeamKickVotes[1], &mTeamKickVotes[2]})
        updateVoteSystemVote(*vote, seconds);
}

void ServerVotes::updateVoteSystemVote(Vote& vote, float seconds) {
    vote.update(seconds);
    if (!vote.active())
        return;
    // Copied before conclude() is called, so the result does not depend on what that leaves of the
    // ballots.
    const std::vector<unsigned int> counts = vote.getVoteCount();
    // A kick whose target can no longer be found ends with a chat line and no result event. A map
    // vote skips this test, its subject being a map index and not a player id.
    if (vote.type() != Vote::kMap && !playerOf(vote.subject())) {
        mChat.say(-1, "Vote failed: Target not found", false, true);
        vote.conclude();
        return;
    }
    // Option 0 is yes. Ballots against do not end a vote early: with 3 needed and 2 yes it runs on
    // until a third yes or the end of its time.
    const int yes = static_cast<int>(countOf(counts, 0));
    if (vote.voteInProgress() && yes < vote.votesNeeded())
        return;
    vote.conclude();
    const bool passed = yes >= vote.votesNeeded();
    VoteEvent event;
    event.mChoice = byteOf(vote.subject());
    event.mFirstCount = byteOf(yes);
    event.mSecondCount = byteOf(static_cast<int>(countOf(counts, 1)));
    event.mKind = static_cast<unsigned int>(vote.type());
    event.mVoterId = 0;
    event.mVotingTime = 0.0f;
    event.mState = passed ? 2u : 1u;
    // A failed vote reports how many yes ballots were missing: 2 of 3 sends 1.
    event.mNeededVotes = passed ? 0 : byteOf(vote.votesNeeded() - yes);
    // Team -1 marks a result, which the host sees whatever his team.
    announce(event, -1, false);
    if (!passed)
        return;
    if (vote.type() == Vote::kMap)
        ServerAdmin::changeMap(vote.subject());
    else
        mKicks.ban(vote.subject(), "Round");
}

// The map vote is left out on purpose: its subject is a map index, which could equal the player's
// id by chance.
void ServerVotes::cancelVotesAgainst(int playerId) {
    for (Vote* vote : {&mKickVote, &mTeamKickVotes[1], &mTeamKickVotes[2]})
        if (vote->active() && vote->subject() == playerId)
            vote->cancelVote();
}

// Goes through castVote, so the host is held to the same enabled switches, team rules and waiting
// time as a client.
bool ServerVotes::voteAsHost(int type, int subject, bool ownTeam) {
    GWPlayer* local = Game::localHumanPlayer();
    return local && castVote(type, local->getId(), subject, Vote::kYes, ownTeam ? local->getTeam() : 0);
}

// Looks the name up and passes on the player's id, so it suits the kick votes and not a map's
// name.
bool ServerVotes::voteAsHost(int type, const std::string& subject, bool ownTeam) {
    world::IPlayer* player = world::playerManager ? world::playerManager->getPlayerFromName(subject) : nullptr;
    return player && voteAsHost(type, player->getId(), ownTeam);
}

// Both teams are set together because the getter reads team 1's vote and answers for both.
void ServerVotes::setTeamKickMajority(float majority) {
    mTeamKickVotes[1].setMajority(majority);
    mTeamKickVotes[2].setMajority(majority);
}

void ServerVotes::setTeamKickEnabled(bool on) {
    mTeamKickVotes[1].setEnabled(on);
    mTeamKickVotes[2].setEnabled(on);
}

}  // namespace quor::gw
