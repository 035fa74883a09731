// The rule settings with effects beyond storing the value: broadcasts, scaled limits, running countdowns and
// the tickets.
#include "game/net/server/GameServerRoundLayer.h"

#include "game/api/ISetup.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetServer.h"

namespace quor::gw {

namespace {

// Applies changes of rules that other parts of the server must learn of at once. The simple
// switches store their value and then broadcast the game rules, so the broadcast comes after the
// store. The player limit is scaled and handed on to the network server, while the ticket setters
// turn team numbers 1 and 2 into indexes 0 and 1. Several ticket values are worked out from the
// player limit in force at the call, so the limit and the team ratio belong before them.
constexpr int kMaxPlayers = 64;

}  // namespace

void GameServerRoundLayer::setMaxNrOfPlayers(int count) {
    // The cast drops the fraction: 10 players at 0.75 give 7. The cap comes after the scaling, so
    // 100 at 0.5 passes as 50.
    int scaled = static_cast<int>(static_cast<float>(count) * mSettings.teamPercentage);
    if (scaled > kMaxPlayers)
        scaled = kMaxPlayers;
    Game::setMaxNrOfPlayers(scaled);
    // The connection count is unsigned, so a negative limit becomes 0 here instead of wrapping to
    // a huge number.
    if (quor::tal2::io::INetServer* netServer = getNetServer())
        netServer->setMaxNumberOfConnections(static_cast<unsigned int>(scaled < 0 ? 0 : scaled));
}

void GameServerRoundLayer::setMaxNameTagDistance(float distance, float scopeDistance) {
    state().nameTagDistance = distance;
    state().nameTagScopeDistance = scopeDistance;
    if (setup)
        setup->setNameTagDistance();
}

// The old carrier is unmarked before the new one is marked; in the other order, setting the same
// id again would leave its player without the flag. An id of -1 stands for nobody.
void GameServerRoundLayer::setTagPlayerId(int playerId) {
    auto markOf = [this](int id, bool carries) {
        ClientConnection* connection = id == -1 ? nullptr : getClient(id);
        if (connection && connection->getPlayer())
            connection->getPlayer()->setCarriesFlag(carries);
    };
    markOf(mSettings.tagPlayerId, false);
    markOf(playerId, true);
    mSettings.tagPlayerId = playerId;
}

void GameServerRoundLayer::setGameInfo(unsigned int timeLimit, unsigned int scoreLimit, unsigned int,
    unsigned int maxPlayers) {
    Game::setTimeLimit(timeLimit);
    mRound.scoreLimit = scoreLimit;
    // Goes straight to the base class, so neither the team percentage nor the cap of 64 applies to
    // this count.
    Game::setMaxNrOfPlayers(static_cast<int>(maxPlayers));
    broadcastGameRules();
}

void GameServerRoundLayer::setTimeLimit(unsigned int seconds) {
    Game::setTimeLimit(seconds);
    broadcastGameRules();
}

void GameServerRoundLayer::setExternalViews(bool on) {
    mSettings.externalViews = on;
    broadcastGameRules();
}

void GameServerRoundLayer::setAllowNoseCam(bool on) {
    mSettings.allowNoseCam = on;
    broadcastGameRules();
}

void GameServerRoundLayer::setCrossHairCenterPoint(bool on) {
    mSettings.crossHairCenterPoint = on;
    broadcastGameRules();
}

void GameServerRoundLayer::setTimeBeforeRestartMap(float seconds) {
    // Kept within 1 to 30: 0.5 becomes 1 and 45 becomes 30. A countdown already running starts
    // again from the new value.
    const float clamped = seconds < 1.0f ? 1.0f : (seconds > 30.0f ? 30.0f : seconds);
    mRound.timeBeforeRestartMap = mRound.restartCountdown = clamped;
}

void GameServerRoundLayer::setTeamPercentage(float percentage) {
    mSettings.teamPercentage = percentage;
    // Scales the limit as it stands now, not an earlier unscaled count.
    Game::setMaxNrOfPlayers(static_cast<int>(static_cast<float>(getMaxNrOfPlayers()) * percentage));
}

void GameServerRoundLayer::setNumberOfTickets(unsigned int team, int tickets) {
    if (team == 1 || team == 2)
        state().tickets[team - 1] = tickets;
}

void GameServerRoundLayer::setNumberOfTicketPerPlayer(unsigned int team, float perPlayer) {
    if (team != 1 && team != 2)
        return;
    // The halving is done in whole numbers, so 33 players count as 16. With 64 players, a ratio of
    // 3 to 1 and 2.5 per player, team 1 gets 32 * 3 * 2.5 = 240 tickets.
    const float half = static_cast<float>(getMaxNrOfPlayers() / 2);
    const float share =
        team == 1 ? mSettings.teamRatio[0] / mSettings.teamRatio[1] : mSettings.teamRatio[1] / mSettings.teamRatio[0];
    // A team ratio of 0 makes the share infinite (or not a number) and a negative count has no meaning: the
    // tickets stay within what a count can hold.
    const double tickets = static_cast<double>(perPlayer) * (half * share);
    // The negated test also catches a result that is not a number, which would fail every plain
    // comparison.
    state().tickets[team - 1] = !(tickets > 0.0) ? 0 : tickets >= 2147483647.0 ? 2147483647 : static_cast<int>(tickets);
}

void GameServerRoundLayer::setCurrentNumberOfTickets(unsigned int team, int tickets) {
    ServerRound::setCurrentTickets(team, tickets);
}
void GameServerRoundLayer::setTicketLostPerMin(unsigned int team, float perMinute) {
    mServerRound.setTicketLostPerMin(team, perMinute, getMaxNrOfPlayers());
}
void GameServerRoundLayer::setTicketLostAtEndPerMin(float perMinute) {
    mServerRound.setTicketLostAtEndPerMin(perMinute, getMaxNrOfPlayers(), mRound);
}
void GameServerRoundLayer::setMinNrOfPlayers(unsigned int count) { state().minPlayers = static_cast<int>(count); }

}  // namespace quor::gw
