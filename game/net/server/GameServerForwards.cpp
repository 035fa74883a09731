// The one-line definitions of the game server's interface: each hands the call to the part that owns the matter.
#include "game/net/server/GameServer.h"

#include "game/rules/GWPlayer.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

// The class name in front matters here and in the similar forwards below: it makes a direct call
// to the base's version. Without it the function would call itself without end.
bool GameServer::unload() { return Game::unload(); }
bool GameServer::close() { return Game::close(); }
// Returned by value, so the caller holds a copy that a later setGameLevelPath does not alter.
std::string GameServer::getGameLevelPath() { return mLevelPath; }
bool GameServer::simulationActive() { return mSimulationActive; }
std::string GameServer::getStateString() { return mStateString; }
void GameServer::setGameLevelPath(const std::string& path) { mLevelPath = path; }
std::string GameServer::getGameStartup() { return mStartupScript; }
void GameServer::setGameStartup(const std::string& script) { mStartupScript = script; }
void GameServer::setUniqueSessionString(const std::string& text) { mUniqueSessionString = text; }
std::string GameServer::getUniqueSessionString() { return mUniqueSessionString; }
// This overload takes no id and means the local player; the display does the renaming and is given
// the server to work on. The overload with a player id goes to the connections layer instead.
bool GameServer::changePlayerName(const std::string& name) { return display().renameLocalPlayer(*this, name); }
// Defining one setTeam in this class hides the base's overloads of that name from unqualified
// calls, so the base is named explicitly.
void GameServer::setTeam(GWPlayer* player, int team) { GameServerConnectionsLayer::setTeam(player, team); }
bool GameServer::changePlayerName(unsigned char playerId, const std::string& name) {
    return GameServerConnectionsLayer::changePlayerName(playerId, name);
}
// The camera is created as a networked object on all clients, under the network id the caller
// chose, not as an object of the server alone.
IObject* GameServer::createPlayerCamera(const world::IObjectTemplate* camera, const Pos3& position,
    const Vec3& rotation, int networkId) {
    return createObjectOnAllClients(camera, position, rotation, true, networkId);
}
void GameServer::showJoinLine(GWPlayer* player) { display().showJoinLine(player); }
void GameServer::reloadBuddyList() { display().reloadBuddyList(); }
// Answers the question the connections layer leaves open as a pure virtual; the value goes into
// the rules handed to player creation.
float GameServer::waveCountdown() const { return mServerRound.waveCountdown(); }
void GameServer::showHostRadio(GWPlayer* sender, int messageId, bool teamRadio) {
    display().showHostRadio(sender, messageId, teamRadio);
}
int GameServer::getTickNumber() const { return mTickNumber; }
// Code that knows the server only through one of its interfaces arrives here, and the connections
// layer passes the event on to the network layer. Both arguments go through unchanged.
void GameServer::sendGameEventToAll(const StreamableEvent& event, bool joinedOnly) {
    GameServerConnectionsLayer::sendGameEventToAll(event, joinedOnly);
}
void GameServer::closeClientConnection(int connectionId, unsigned int reason, const std::string& text) {
    GameServerConnectionsLayer::closeClientConnection(connectionId, reason, text);
}
ClientConnection* GameServer::getClient(int connectionId) {
    return GameServerConnectionsLayer::getClient(connectionId);
}
bool GameServer::isClientReady(int connectionId) { return GameServerConnectionsLayer::isClientReady(connectionId); }
void GameServer::updateGhostable(ClientConnection& connection, IObject* object, bool add) {
    GameServerConnectionsLayer::updateGhostable(connection, object, add);
}
// This value is sent to each client with the level path during the join, so it has to be set
// before clients are admitted.
unsigned char GameServer::getScriptCheck() const { return mScriptCheck; }
// The value a client's content answer is judged against when its AckEvent arrives. Changing it
// affects only answers still to come, as earlier verdicts are already stored on their connections.
unsigned int GameServer::getContentChecksum() const { return mContentChecksum; }
unsigned int GameServer::getStartTime() const { return mStartTime; }
int GameServer::getGameStatus() { return Game::getGameStatus(); }
bool GameServer::getIsAiLevel() { return Game::getIsAiLevel(); }
bool GameServer::getDebugFreeCameraEnter() const { return Game::getDebugFreeCameraEnter(); }
float GameServer::timerSyncCountdown() { return sTimerSyncCountdown; }
double GameServer::previousSendTime() { return sPreviousSendTime; }
void GameServer::queueBotRemoval(GWPlayer* player) { GameServerCommunityLayer::queueBotRemoval(player); }
int GameServer::queuedBotRemovals() { return GameServerCommunityLayer::queuedBotRemovals(); }
// This overload takes only an object id; the dispatch of client requests uses the one that also
// carries the player's id.
void GameServer::toggleScoutCamera(unsigned int objectId) { GameServerCommunityLayer::toggleScoutCamera(objectId); }
void GameServer::raiseSpecialGameEvent(GWPlayer* player, int type) {
    GameServerCommunityLayer::raiseSpecialGameEvent(player, type);
}
// Overwrites the number outright, with no check that it moves forward.
void GameServer::setTickNumber(int tick) { mTickNumber = tick; }

// The arguments keep their order on the way to the round layer; the weapon id and the kill detail
// are both plain ints, so the compiler would not notice a swap.
void GameServer::handleScore(GWPlayer* scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
    int killDetail) {
    GameServerRoundLayer::handleScore(scorer, kind, victim, weaponTemplateId, killDetail);
}
void GameServer::applyDeferredDamage() { GameServerBattleLayer::applyDeferredDamage(); }
void GameServer::closeScoreBoard() { display().closeScoreBoard(); }

}  // namespace quor::gw
