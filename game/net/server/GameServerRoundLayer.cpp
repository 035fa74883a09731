// The round's share of the game server's interface: each hands the call to the round's part that owns it.
#include "game/net/server/GameServerRoundLayer.h"

#include "game/api/GamePlayMode.h"
#include "game/api/GameStatus.h"
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "game/net/RoundRules.h"
#include "game/net/events/RuleEvents.h"
#include "world/api/IPlayer.h"
#include "world/api/WorldPref.h"

namespace quor::gw {

using namespace quor::tal2;

// Answers the interfaces of the game and of the round's parts in one class, passing itself as the
// host and its settings and round state as arguments. Calls that go down to a lower layer name
// that layer, because an unqualified call would come back to the override here and never end. A
// status change compares with the old status before storing the new one, so the round is logged as
// ended once, on the step into the end game, and not when that status is set again. Without a
// logger, the status is still stored and sent, also to clients that have not joined.
void GameServerRoundLayer::setGameStatus(int status) {
    IEventLogger* logger = setup ? setup->getEventLogger() : nullptr;
    if (status == GSEndGame && getGameStatus() != GSEndGame && logger) {
        logger->logRoundStats(world::playerManager);
        logger->endRound();
    }
    Game::setGameStatus(status);
    sendGameEventToAll(GameStatusEvent(status), false);
}

void GameServerRoundLayer::broadcastGameRules() {
    // One event holds all the rules, so changing a single one sends the others again with their
    // current values, along with the time limit and the world's time.
    sendGameEventToAll(GameRulesEvent(mSettings.externalViews, mSettings.allowNoseCam, mSettings.soldierFFRatio,
                           mSettings.ticketRatio, getTimeLimit(), worldSeconds(), mSettings.crossHairCenterPoint),
        true);
}

int GameServerRoundLayer::startingTickets(int team) {
    // The mode only picks the ratio; the player limit and the team's own ticket count go into the
    // sum either way. The game's mode is read at each call, so the result follows a change of mode
    // or limit.
    const float ratio = getGamePlayMode() == GPM_OBJECTIVEMODE ? mSettings.attackerTicketsMod : mSettings.ticketRatio;
    return rounds::startingTickets(getMaxNrOfPlayers(), ratio, getNumberOfTickets(static_cast<unsigned int>(team)));
}

int GameServerRoundLayer::getGameStatus() { return Game::getGameStatus(); }
void GameServerRoundLayer::updateGameLogic(float dt) { ServerRules::update(*this, round(), dt); }
// Works on this layer's own mServerRound and mRound, so the end game's countdown and first-tick
// marks start afresh for the next round.
void GameServerRoundLayer::resetTimers() { ServerRestart::resetTimers(*this, mServerRound, mSettings, mRound); }
void GameServerRoundLayer::restartServer() { ServerRestart::restartServer(*this, mServerRound); }
void GameServerRoundLayer::handleScore(GWPlayer* scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
    int killDetail) {
    // The play mode and score limit are read at the time of the score, so a limit changed during a
    // round counts from the next score on.
    ServerScore::handleScore(*this, getGamePlayMode(), mRound.scoreLimit, scorer, kind, victim, weaponTemplateId,
        killDetail);
}
const GameServerRoundState& GameServerRoundLayer::roundState() const { return mServerRound.state(); }
const GameServerTicketLoss& GameServerRoundLayer::ticketLoss() const { return mServerRound.ticketLoss(); }
void GameServerRoundLayer::restartMap() { ServerRestart::restartMap(*this); }
void GameServerRoundLayer::clearWorld() { ServerRestart::clearWorld(*this); }
void GameServerRoundLayer::sendServerRestartStatus() { ServerRestart::sendServerRestartStatus(*this); }
void GameServerRoundLayer::relaunch() { ServerRestart::relaunch(*this, mSettings); }
// Put together anew for each update from the running round, the settings and the round's settings.
ServerRules::Round GameServerRoundLayer::round() { return {mServerRound, mSettings, mRound}; }
// Gathers the values of this moment; a caller that keeps the result will not see later changes to
// the mode, player limit, time limit or tickets. In the ticket pair, team 1 comes first.
ServerRound::Rules GameServerRoundLayer::roundRules() {
    return {getGamePlayMode(), getMaxNrOfPlayers(), getTimeLimit(), {getNumberOfTickets(1), getNumberOfTickets(2)},
        mSettings, mRound};
}

int GameServerRoundLayer::getGamePlayMode() { return Game::getGamePlayMode(); }
int GameServerRoundLayer::getMinNrOfPlayers() { return Game::getMinNrOfPlayers(); }
int GameServerRoundLayer::getMaxNrOfPlayers() { return Game::getMaxNrOfPlayers(); }
std::string GameServerRoundLayer::getRandomNameForTeam(unsigned int team) { return Game::getRandomNameForTeam(team); }
world::IPlayer* GameServerRoundLayer::getPlayer(int id) { return Game::getPlayer(id); }
bool GameServerRoundLayer::getUseActiveCombatArea() { return Game::getUseActiveCombatArea(); }
void GameServerRoundLayer::getActiveCombatArea(float* x0, float* z0, float* width, float* depth) {
    Game::getActiveCombatArea(x0, z0, width, depth);
}
unsigned char GameServerRoundLayer::getTimeAllowedOutSideWorld() { return Game::getTimeAllowedOutSideWorld(); }
std::string GameServerRoundLayer::getReconnectPassword() { return Game::getReconnectPassword(); }
void GameServerRoundLayer::setReconnectPassword(const std::string& password) { Game::setReconnectPassword(password); }

// Overridden here only to pass the call on, which gives the round's host and the community layer
// the same kick pass.
void GameServerRoundLayer::kickPlayers() { GameServerCommunityLayer::kickPlayers(); }

const ServerConnectionMap& GameServerRoundLayer::getConnections() const {
    return GameServerConnectionsLayer::getConnections();
}
ClientConnection* GameServerRoundLayer::getClient(int connectionId) {
    return GameServerConnectionsLayer::getClient(connectionId);
}
quor::tal2::io::INetServer* GameServerRoundLayer::getNetServer() const {
    return GameServerConnectionsLayer::getNetServer();
}
void GameServerRoundLayer::closeClientConnection(int connectionId, unsigned int reason, const std::string& text) {
    GameServerConnectionsLayer::closeClientConnection(connectionId, reason, text);
}
int GameServerRoundLayer::createUnspawnedAIPlayer(const std::string& name, int team) {
    return GameServerConnectionsLayer::createUnspawnedAIPlayer(name, team);
}
// With joinedOnly false the event also reaches connections still on their way in, which the status
// changes rely on.
void GameServerRoundLayer::sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) {
    GameServerConnectionsLayer::sendGameEventToAll(event, joinedOnly);
}

}  // namespace quor::gw
