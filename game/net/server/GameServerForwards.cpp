// The one-line definitions of the game server's interface: each hands the call to the part that owns the matter.
#include "game/net/server/GameServer.h"

#include "game/rules/GWPlayer.h"
#include "game/net/server/ServerBans.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

world::IPlayer* playerNamed(const std::string& name) {
    return world::playerManager ? world::playerManager->getPlayerFromName(name) : nullptr;
}

}  // namespace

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
void GameServer::setCurrentNumberOfTickets(unsigned int team, int tickets) {
    ServerRound::setCurrentTickets(team, tickets);
}
void GameServer::setTicketLostPerMin(unsigned int team, float perMinute) {
    mServerRound.setTicketLostPerMin(team, perMinute, getMaxNrOfPlayers());
}
void GameServer::setTicketLostAtEndPerMin(float perMinute) {
    mServerRound.setTicketLostAtEndPerMin(perMinute, getMaxNrOfPlayers(), mRound);
}
void GameServer::setMinNrOfPlayers(unsigned int count) { mMinNrOfPlayers = static_cast<int>(count); }
void GameServer::queueDamage(const DeferredDamage& entry) { mCombat.queueDamage(entry); }
const GameServerRoundState& GameServer::roundState() const { return mServerRound.state(); }
const GameServerTicketLoss& GameServer::ticketLoss() const { return mServerRound.ticketLoss(); }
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
    return ServerSpawning::enterVehicle(*this, mDisplay, player, object, asDefault, fake);
}
bool GameServer::exitVehicle(GWPlayer* player, bool fake) {
    return ServerSpawning::exitVehicle(*this, mDisplay, player, fake);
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
bool GameServer::changePlayerName(const std::string& name) { return mDisplay.renameLocalPlayer(*this, name); }
void GameServer::setTeam(GWPlayer* player, int team) { GameServerConnectionsLayer::setTeam(player, team); }
bool GameServer::changePlayerName(unsigned char playerId, const std::string& name) {
    return GameServerConnectionsLayer::changePlayerName(playerId, name);
}
IObject* GameServer::createPlayerCamera(const world::IObjectTemplate* camera, const Pos3& position,
    const Vec3& rotation, int networkId) {
    return createObjectOnAllClients(camera, position, rotation, true, networkId);
}
void GameServer::showJoinLine(GWPlayer* player) { mDisplay.showJoinLine(player); }
void GameServer::reloadBuddyList() { mDisplay.reloadBuddyList(); }
float GameServer::waveCountdown() const { return mServerRound.waveCountdown(); }
void GameServer::showHostRadio(GWPlayer* sender, int messageId, bool teamRadio) {
    mDisplay.showHostRadio(sender, messageId, teamRadio);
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
int GameServer::getExtraTicks() const { return mDisplay.getExtraTicks(); }
int GameServer::getDroppedTicks() const { return mDisplay.getDroppedTicks(); }
bool GameServer::castVote(int type, int voter, int subject, int option, int team) {
    return mVotes.castVote(*this, type, voter, subject, option, team, mSettings.votingTime, getMapVotes());
}
Vote& GameServer::getVoteObjectFromType(int type, int team) { return mVotes.voteOfType(type, team); }
bool GameServer::voteMap(int mapIndex) { return mVotes.voteAsHost(*this, Vote::kMap, mapIndex, false); }
bool GameServer::voteKickPlayer(int playerId) { return mVotes.voteAsHost(*this, Vote::kKickPlayer, playerId, false); }
bool GameServer::voteKickPlayer(const std::string& name) {
    return mVotes.voteAsHost(*this, Vote::kKickPlayer, name, false);
}
bool GameServer::voteKickTeamPlayer(int playerId) {
    return mVotes.voteAsHost(*this, Vote::kKickTeamPlayer, playerId, true);
}
bool GameServer::voteKickTeamPlayer(const std::string& name) {
    return mVotes.voteAsHost(*this, Vote::kKickTeamPlayer, name, true);
}
void GameServer::setVoteMapMajority(float majority) { mVotes.setMapMajority(majority); }
float GameServer::getVoteMapMajority() { return mVotes.getMapMajority(); }
void GameServer::setVoteKickPlayerMajority(float majority) { mVotes.setKickMajority(majority); }
float GameServer::getVoteKickPlayerMajority() { return mVotes.getKickMajority(); }
void GameServer::setVoteKickTeamPlayerMajority(float majority) { mVotes.setTeamKickMajority(majority); }
float GameServer::getVoteKickTeamPlayerMajority() { return mVotes.getTeamKickMajority(); }
void GameServer::setEnableMapVote(bool on) { mVotes.setMapEnabled(on); }
bool GameServer::getEnableMapVote() { return mVotes.getMapEnabled(); }
void GameServer::setEnableKickPlayerVote(bool on) { mVotes.setKickEnabled(on); }
bool GameServer::getEnableKickPlayerVote() { return mVotes.getKickEnabled(); }
void GameServer::setEnableKickTeamPlayerVote(bool on) { mVotes.setTeamKickEnabled(on); }
bool GameServer::getEnableKickTeamPlayerVote() { return mVotes.getTeamKickEnabled(); }
void GameServer::cancelVotesAgainst(int playerId) { mVotes.cancelVotesAgainst(playerId); }
void GameServer::banPlayer(int id) { banPlayer(id, std::string()); }
void GameServer::banPlayer(const std::string& name) { banPlayer(name, std::string()); }
bool GameServer::addAddressToBanList(const std::string& address) { return addAddressToBanList(address, ""); }
const std::vector<int>& GameServer::getKickQueue() const { return mKicks.queued(); }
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
void GameServer::handleChatMessage(const ChatMessage& message) {
    ServerChat::handleChatMessage(message, mConnections.all(), mDisplay);
}
bool GameServer::say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) {
    return ServerChat::say(playerId, text, teamOnly, serverMessage, mConnections.all(), mDisplay);
}
void GameServer::serverMessage(const std::string& text) { say(-1, text, false, true); }
void GameServer::sayClient(int playerId, const std::string& text, bool, bool) {
    ServerChat::sayClient(playerId, text, mConnections.all(), mDisplay);
}
void GameServer::radioMessage(int senderId, int messageId, bool teamRadio) {
    ServerChat::radioMessage(senderId, messageId, teamRadio, mConnections.all(), getIsAiLevel());
}
bool GameServer::saveCampaign(const std::string& profile) { return mDisplay.writeCampaign(profile, mSettings); }
void GameServer::drawDebug() { mDisplay.drawDebug(mDebugLines); }
void GameServer::addDebugLine(const Pos3& from, const Pos3& to, unsigned int colour) {
    mDebugLines.add(from, to, colour);
}
std::size_t GameServer::debugLineCount() const { return mDebugLines.size(); }
const ServerDebugLines& GameServer::debugLines() const { return mDebugLines; }
float GameServer::timerSyncCountdown() { return sTimerSyncCountdown; }
double GameServer::previousSendTime() { return sPreviousSendTime; }
void GameServer::updateVoteSystem(float seconds) { mVotes.update(*this, seconds); }
void GameServer::_giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon,
    const Pos3& position, int killDetail, bool splash, bool kickBackAllowed, bool canTeamKill) {
    mCombat._giveDamage(combatScene(), target, damage, attacker, attackerTeam, weapon, position, killDetail, splash,
        kickBackAllowed, canTeamKill);
}
int GameServer::queuedBotRemovals() { return mKicks.retiredBots(); }
void GameServer::setTickNumber(int tick) { mTickNumber = tick; }
ServerRound::Rules GameServer::roundRules() {
    return {getGamePlayMode(), getMaxNrOfPlayers(), getTimeLimit(), {getNumberOfTickets(1), getNumberOfTickets(2)},
        mSettings, mRound};
}
ServerCombat::Scene GameServer::combatScene() { return {*this, mSettings, mConnections.all(), mDebugLines}; }
void GameServer::showVote(const VoteEvent& event, int team, bool withMapTally) {
    mDisplay.showVote(event, team, withMapTally ? getMapVotes() : nullptr);
}

void GameServer::kickPlayer(int id, bool) { mKicks.queue(*this, id); }
void GameServer::kickPlayer(int id, const std::string& message) {
    ClientConnection* connection = getClient(id);
    if (connection && connection->getPlayer())
        connection->getPlayer()->setKickMessage(message);
    kickPlayer(id, false);
}
void GameServer::kickPlayerByName(const std::string& name) {
    if (world::IPlayer* player = playerNamed(name))
        kickPlayer(player->getId(), false);
}
void GameServer::kickPlayers() { mKicks.carryOut(*this); }
void GameServer::queueBotRemoval(GWPlayer* player) { mKicks.retireBot(player); }
void GameServer::banPlayer(int id, const std::string& time) {
    if (!getClient(id))
        return;
    banConnectionAddress(id, time);
    kickPlayer(id, true);
}
bool GameServer::banConnectionAddress(int id, const std::string& time) {
    std::string address;
    return ServerBans::machineAddress(mNetServer.get(), id, address) && addAddressToBanList(address, time);
}
void GameServer::banPlayer(const std::string& name, const std::string& time) {
    if (world::IPlayer* player = playerNamed(name))
        banPlayer(player->getId(), time);
}
bool GameServer::addAddressToBanList(const std::string& address, const std::string& time) {
    return ServerBans::add(mNetServer.get(), address, time);
}
bool GameServer::removeAddressFromBanList(const std::string& address) {
    return ServerBans::remove(mNetServer.get(), address);
}
void GameServer::clearBanList() { ServerBans::clear(mNetServer.get()); }
bool GameServer::getBanList(std::list<std::string>& lines) { return ServerBans::lines(mNetServer.get(), lines); }
std::string GameServer::listBannedAddresses() { return ServerBans::listing(mNetServer.get()); }
bool GameServer::setPassword(const std::string& password) {
    return ServerBans::setPassword(mNetServer.get(), password);
}
std::string GameServer::getPassword() { return ServerBans::password(mNetServer.get()); }
bool GameServer::setReservedPassword(const std::string& password, int slots) {
    return ServerBans::setReservedPassword(mNetServer.get(), password, slots);
}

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
    ServerRound::handleScore(*this, getGamePlayMode(), mRound.scoreLimit, scorer, kind, victim, weaponTemplateId,
        killDetail);
}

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
