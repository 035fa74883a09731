// The rule settings with effects beyond storing the value: broadcasts, scaled limits, running countdowns and
// the tickets.
#include "game/net/server/ServerRuleSettings.h"

#include "game/api/ISetup.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/server/GameServerSettings.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerNetwork.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameState.h"
#include "game/rules/WorldClock.h"

namespace quor::gw {

namespace {

// Upper bound that setMaxPlayers() applies after scaling, so a percentage above 1 can't lift the
// limit past it.
constexpr int kMaxPlayers = 64;

}  // namespace

// Sends the whole set of rules each time, whichever one changed. The setters therefore store their
// value first; broadcasting before that would send the old one.
void ServerRuleSettings::broadcastRules() {
    mConnections.sendGameEventToAll(GameRulesEvent(mSettings.externalViews, mSettings.allowNoseCam, mSettings.soldierFFRatio,
                               mSettings.ticketRatio, mGame.timeLimit, worldSeconds(), mSettings.crossHairCenterPoint),
        true);
}

void ServerRuleSettings::setTimeLimit(unsigned int seconds) {
    // decideWinner() compares this with the world time on the next playing tick, so a limit
    // already passed ends the round then, and 0 removes the limit.
    mGame.timeLimit = seconds;
    broadcastRules();
}

void ServerRuleSettings::setExternalViews(bool on) {
    mSettings.externalViews = on;
    broadcastRules();
}

void ServerRuleSettings::setAllowNoseCam(bool on) {
    mSettings.allowNoseCam = on;
    broadcastRules();
}

void ServerRuleSettings::setCrossHairCenterPoint(bool on) {
    mSettings.crossHairCenterPoint = on;
    broadcastRules();
}

// Stores all three values before a single broadcast, so the clients never see a half-changed set.
void ServerRuleSettings::setGameInfo(unsigned int timeLimit, unsigned int scoreLimit, unsigned int maxPlayers) {
    mGame.timeLimit = timeLimit;
    mRound.scoreLimit = scoreLimit;
    mGame.maxPlayers = static_cast<int>(maxPlayers);
    broadcastRules();
}

void ServerRuleSettings::setMaxPlayers(int count) {
    // Uses the percentage in force now, so the percentage has to be set before the count. At 0.5 a
    // count of 33 gives 16.5 and is cut to 16; at 1.0 a count of 100 is capped to 64.
    int scaled = static_cast<int>(static_cast<float>(count) * mSettings.teamPercentage);
    if (scaled > kMaxPlayers)
        scaled = kMaxPlayers;
    mGame.maxPlayers = scaled;
    mNetwork.setMaxConnections(scaled);
}

void ServerRuleSettings::setTeamPercentage(float percentage) {
    mSettings.teamPercentage = percentage;
    // Works on the current maximum, so repeated calls add up: 64 with 0.5 becomes 32, and the same
    // call again makes it 16.
    mGame.maxPlayers = static_cast<int>(static_cast<float>(mGame.maxPlayers) * percentage);
}

void ServerRuleSettings::setMinPlayers(unsigned int count) { mGame.minPlayers = static_cast<int>(count); }

void ServerRuleSettings::setNameTagDistance(float distance, float scopeDistance) {
    // Both distances are stored before the setup is called, because the call passes no values
    // along.
    mGame.nameTagDistance = distance;
    mGame.nameTagScopeDistance = scopeDistance;
    if (setup)
        setup->setNameTagDistance();
}

void ServerRuleSettings::setTagPlayer(int playerId) {
    // An id of -1, an unknown client or a connection that has no player yet is passed over
    // quietly.
    auto markOf = [this](int id, bool carries) {
        ClientConnection* connection = id == -1 ? nullptr : mConnections.getClient(id);
        if (connection && connection->getPlayer())
            connection->getPlayer()->setCarriesFlag(carries);
    };
    // The old mark is removed before the new one is set. In the opposite order, tagging the same
    // player again would leave him without the flag.
    markOf(mSettings.tagPlayerId, false);
    markOf(playerId, true);
    mSettings.tagPlayerId = playerId;
}

void ServerRuleSettings::setTimeBeforeRestart(float seconds) {
    // Values outside the range are moved to its nearest end: 0.2 becomes 1 and 45 becomes 30.
    // Writing the running countdown too makes a restart already under way count from the new
    // value.
    const float clamped = seconds < 1.0f ? 1.0f : (seconds > 30.0f ? 30.0f : seconds);
    mRound.timeBeforeRestartMap = mRound.restartCountdown = clamped;
}

void ServerRuleSettings::setTickets(unsigned int team, int tickets) {
    // Sets the configured tickets; the running score is left alone and is changed through
    // ServerRound::setCurrentTickets().
    if (team == 1 || team == 2)
        mGame.tickets[team - 1] = tickets;
}

void ServerRuleSettings::setTicketsPerPlayer(unsigned int team, float perPlayer) {
    if (team != 1 && team != 2)
        return;
    // Integer division first, so an odd maximum loses one player: 33 gives 16.
    const float half = static_cast<float>(mGame.maxPlayers / 2);
    // With 32 players, 5 tickets per player and a team ratio of 2 to 1, team 1 gets 5 * 16 * 2 =
    // 160 and team 2 gets 5 * 16 * 0.5 = 40.
    const float share =
        team == 1 ? mSettings.teamRatio[0] / mSettings.teamRatio[1] : mSettings.teamRatio[1] / mSettings.teamRatio[0];
    // A team ratio of 0 makes the share infinite (or not a number) and a negative count has no meaning: the
    // tickets stay within what a count can hold.
    const double tickets = static_cast<double>(perPlayer) * (half * share);
    // The negated comparison also catches a value that is not a number, since comparing it is
    // false either way. The upper bound is checked before the cast, as converting a double too
    // large for an int is undefined.
    mGame.tickets[team - 1] = !(tickets > 0.0) ? 0 : tickets >= 2147483647.0 ? 2147483647 : static_cast<int>(tickets);
}

}  // namespace quor::gw
