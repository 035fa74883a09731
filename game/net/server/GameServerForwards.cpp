// The one-line definitions of the game server's interface: each hands the call to the part that owns the matter.
#include "game/net/server/GameServer.h"

#include "game/rules/GWPlayer.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

bool GameServer::unload() { return Game::unload(); }
bool GameServer::close() { return Game::close(); }
std::string GameServer::getGameLevelPath() { return mLevelPath; }
bool GameServer::spawnPlayer(int id) { return Game::spawnPlayer(id); }
void GameServer::destroyObject(IObject* object) { destroyObjectOnAllClients(object); }
bool GameServer::simulationActive() { return mSimulationActive; }
std::string GameServer::getStateString() { return mStateString; }
void GameServer::setGameLevelPath(const std::string& path) { mLevelPath = path; }
std::string GameServer::getGameStartup() { return mStartupScript; }
void GameServer::setGameStartup(const std::string& script) { mStartupScript = script; }
void GameServer::setUniqueSessionString(const std::string& text) { mUniqueSessionString = text; }
std::string GameServer::getUniqueSessionString() { return mUniqueSessionString; }
void GameServer::queueDamage(const DeferredDamage& entry) { mCombat.queueDamage(entry); }
void GameServer::giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
    const Pos3& position, int killDetail, bool kickBackAllowed, bool canTeamKill) {
    mCombat.giveDamage(combatScene(), target, damage, attacker, attackerTeam, weapon, position, killDetail,
        kickBackAllowed, canTeamKill);
}
float GameServer::calcDamage(IObject* target, float damage, int attackerTeam, bool splash) {
    return ServerCombat::calcDamage(mSettings, target, damage, attackerTeam, splash);
}
int GameServer::hitSector(const quor::tal2::Mat4& target, const Pos3& from) {
    return ServerCombat::hitSector(target, from);
}
int GameServer::hitStrength(float damage, float maxHitPoints) {
    return ServerCombat::hitStrength(damage, maxHitPoints);
}
bool GameServer::enterVehicle(GWPlayer* player, quor::tal2::world::IPlayerObject* object, bool asDefault, bool fake) {
    return ServerSpawning::enterVehicle(*this, display(), player, object, asDefault, fake);
}
bool GameServer::exitVehicle(GWPlayer* player, bool fake) {
    return ServerSpawning::exitVehicle(*this, display(), player, fake);
}
void GameServer::toggleEntryPoint(GWPlayer* player, bool onSpawn) {
    ServerSpawning::toggleEntryPoint(*this, player, onSpawn);
}
void GameServer::checkPlayerTriggers(GWPlayer* player, const quor::tal2::io::PlayerInput& input) {
    ServerSpawning::checkPlayerTriggers(*this, mSettings, player, input);
}
void GameServer::switchSeat(GWPlayer* player, int seatId) { ServerSpawning::switchSeat(*this, player, seatId); }
void GameServer::handlePickup(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
    quor::tal2::world::IPlayerObject* holder, bool) {
    ServerSpawning::handlePickup(*this, item, player, holder);
}
void GameServer::handleDrop(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
    quor::tal2::world::IPlayerObject* holder, bool) {
    ServerSpawning::handleDrop(*this, item, player, holder);
}
bool GameServer::changePlayerName(const std::string& name) { return display().renameLocalPlayer(*this, name); }
void GameServer::setTeam(GWPlayer* player, int team) { GameServerConnectionsLayer::setTeam(player, team); }
bool GameServer::changePlayerName(unsigned char playerId, const std::string& name) {
    return GameServerConnectionsLayer::changePlayerName(playerId, name);
}
IObject* GameServer::createPlayerCamera(const world::IObjectTemplate* camera, const Pos3& position,
    const Vec3& rotation, int networkId) {
    return createObjectOnAllClients(camera, position, rotation, true, networkId);
}
void GameServer::showJoinLine(GWPlayer* player) { display().showJoinLine(player); }
void GameServer::reloadBuddyList() { display().reloadBuddyList(); }
float GameServer::waveCountdown() const { return mServerRound.waveCountdown(); }
void GameServer::showHostRadio(GWPlayer* sender, int messageId, bool teamRadio) {
    display().showHostRadio(sender, messageId, teamRadio);
}
int GameServer::getTickNumber() const { return mTickNumber; }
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
unsigned char GameServer::getScriptCheck() const { return mScriptCheck; }
unsigned int GameServer::getContentChecksum() const { return mContentChecksum; }
unsigned int GameServer::getStartTime() const { return mStartTime; }
void GameServer::handleCollisionForProjectile(IObject* projectile, IObject* target, const Vec3& velocity,
    const Vec3& normal, const Vec3& offset, int materialA, int materialB) {
    mCombat.handleCollisionForProjectile(combatScene(), projectile, target, velocity, normal, offset, materialA,
        materialB);
}
void GameServer::handleCollision(IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal,
    const Vec3& offset, int materialA, int materialB) {
    mCombat.handleCollision(combatScene(), first, second, velocity, normal, offset, materialA, materialB);
}
void GameServer::handleExplosion(const Pos3& position, float radius, int material, float damage, int shooter,
    quor::tal2::world::IArmor* hitComponent, int shooterTeam, int weapon, float force, IObject* projectile, float yMod,
    bool, bool directHitCounted) {
    mCombat.handleExplosion(combatScene(), position, radius, material, damage, shooter, hitComponent, shooterTeam,
        weapon, force, projectile, yMod, directHitCounted);
}
float GameServer::checkForHitOnSoldier(const Pos3& position, float, IObject* soldier, IObject* projectile) {
    return ServerCombat::checkForHitOnSoldier(position, soldier, projectile);
}
int GameServer::getGameStatus() { return Game::getGameStatus(); }
bool GameServer::getIsAiLevel() { return Game::getIsAiLevel(); }
bool GameServer::getDebugFreeCameraEnter() const { return Game::getDebugFreeCameraEnter(); }
IObject* GameServer::playCollisionEffect(const Pos3& position, const quor::tal2::world::IObjectTemplate* objectTemplate,
    const Vec3& direction, float first, float second) {
    return Game::playCollisionEffect(position, objectTemplate, direction, first, second);
}
float GameServer::timerSyncCountdown() { return sTimerSyncCountdown; }
double GameServer::previousSendTime() { return sPreviousSendTime; }
void GameServer::_giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
    const Pos3& position, int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill) {
    mCombat._giveDamage(combatScene(), target, damage, attacker, attackerTeam, weapon, position, killDetail, splash,
        kickBackAllowed, canTeamKill);
}
void GameServer::queueBotRemoval(GWPlayer* player) { GameServerCommunityLayer::queueBotRemoval(player); }
int GameServer::queuedBotRemovals() { return GameServerCommunityLayer::queuedBotRemovals(); }
void GameServer::toggleScoutCamera(unsigned int objectId) { GameServerCommunityLayer::toggleScoutCamera(objectId); }
void GameServer::raiseSpecialGameEvent(GWPlayer* player, int type) {
    GameServerCommunityLayer::raiseSpecialGameEvent(player, type);
}
void GameServer::setTickNumber(int tick) { mTickNumber = tick; }
ServerCombat::Scene GameServer::combatScene() { return {*this, mSettings, mConnections.all(), mutableDebugLines()}; }
void GameServer::killPlayer(GWPlayer* player, bool noMessage) {
    ServerDeaths::kill(*this, deathRules(), player, noMessage);
}
ServerDeaths::Rules GameServer::deathRules() {
    return {getGamePlayMode(), getMaxNrOfPlayers(), mSettings, mRound, mServerRound};
}
float GameServer::respawnDelay(const GameServerRoundSettings& round, float waveCountdown, float penaltyFactor,
    int pendingTeamKills) {
    return ServerDeaths::respawnDelay(round, waveCountdown, penaltyFactor, pendingTeamKills);
}

void GameServer::handleScore(GWPlayer* scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
    int killDetail) {
    GameServerRoundLayer::handleScore(scorer, kind, victim, weaponTemplateId, killDetail);
}
void GameServer::applyDeferredDamage() { mCombat.applyDeferredDamage(*this); }
void GameServer::closeScoreBoard() { display().closeScoreBoard(); }

IObject* GameServer::createObjectOnAllClients(const world::IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation, bool joinedOnly, int networkId) {
    return ServerObjects::create(mConnections.all(), objectTemplate, position, rotation, joinedOnly, networkId);
}
IObject* GameServer::createObjectOnAllClients(const std::string& templateName, const Pos3& position,
    const Vec3& rotation) {
    world::IObjectTemplate* objectTemplate =
        world::objectTemplateManager ? world::objectTemplateManager->getTemplate(templateName) : nullptr;
    return createObjectOnAllClients(objectTemplate, position, rotation, true, 0);
}
IObject* GameServer::spawnObject(const world::IObjectTemplate* objectTemplate, const Pos3& position,
    const Vec3& rotation) {
    return createObjectOnAllClients(objectTemplate, position, rotation, true, 0);
}
std::vector<unsigned int>& GameServer::spawnMultipleObjects(const world::IObjectTemplate* objectTemplate, int count) {
    std::vector<unsigned int>& listed = Game::spawnMultipleObjects(nullptr, 0);
    ServerObjects::createMany(mConnections.all(), listed, objectTemplate, count);
    return listed;
}
bool GameServer::destroyObjectOnAllClients(IObject* object) {
    return ServerObjects::destroy(*this, mConnections.all(), object);
}
bool GameServer::destroyObject(unsigned short networkId) {
    IObject* object = ServerObjects::withNetworkId(networkId);
    return object && destroyObjectOnAllClients(object);
}

}  // namespace quor::gw
