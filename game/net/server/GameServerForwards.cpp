// The one-line definitions of the game server's interface: each hands the call to the part that owns the matter.
#include "game/net/server/GameServer.h"

#include "game/rules/GWPlayer.h"
#include "game/net/server/ServerBans.h"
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
void GameServer::setConnectionType(ConnectionType) {}
ConnectionType GameServer::getConnectionType() { return CTLanT1; }
unsigned int GameServer::getTime() { return mNetServer ? mNetServer->getTime() : 0; }
bool GameServer::simulationActive() { return mSimulationActive; }
std::string GameServer::getStateString() { return mStateString; }
InfoBuffer* GameServer::getInfoBuffer() { return &mInfoBuffer; }
void GameServer::setGameLevelPath(const std::string& path) { mLevelPath = path; }
std::string GameServer::getGameStartup() { return mStartupScript; }
void GameServer::setGameStartup(const std::string& script) { mStartupScript = script; }
std::string GameServer::getIP() { return getServerAddress(); }
int GameServer::getPort() { return mPort; }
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
bool GameServer::changeUpdateFrequency(ClientConnection& connection, int rate) {
    return ServerConnections::changeUpdateFrequency(connection, rate);
}
const IGhostManager::ChangedMasks& GameServer::getStateMasks() const { return mStateMasks; }
const std::vector<quor::tal2::io::NetworkableDescriptor*>& GameServer::getRelevantScopables() const {
    return mRelevantScopables;
}
const GameServerRoundState& GameServer::roundState() const { return mServerRound.state(); }
const GameServerTicketLoss& GameServer::ticketLoss() const { return mServerRound.ticketLoss(); }
bool GameServer::changePlayerName(const std::string& name) { return mDisplay.renameLocalPlayer(*this, name); }
int GameServer::getHumanPlayerCount() const { return mConnections.humanPlayers(); }
int GameServer::getAllPlayerCount() const { return mConnections.allPlayers(); }
void GameServer::handlePacedRequests() { mConnections.handlePacedRequests(*this, mNetServer.get()); }
void GameServer::offerPacedRequest(int connectionId, const PacedRequest& request) {
    mConnections.offerPacedRequest(*this, connectionId, request);
}
void GameServer::handleRemoteCommand(int connectionId, const RemoteCommand& command) {
    mConnections.handleRemoteCommand(connectionId, command, getRemoteConsoleActive(), getRemoteConsolePassword(),
        mNetServer.get());
}
const ServerConnectionMap& GameServer::getConnections() const { return mConnections.all(); }
quor::tal2::io::INetServer* GameServer::getNetServer() const { return mNetServer.get(); }
int GameServer::getTickNumber() const { return mTickNumber; }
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
int GameServer::getGameStatus() { return Game::getGameStatus(); }
bool GameServer::getIsAiLevel() { return Game::getIsAiLevel(); }
bool GameServer::getDebugFreeCameraEnter() const { return Game::getDebugFreeCameraEnter(); }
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
int GameServer::queuedBotRemovals() { return mKicks.retiredBots(); }
void GameServer::setTickNumber(int tick) { mTickNumber = tick; }
ServerRound::Rules GameServer::roundRules() {
    return {getGamePlayMode(), getMaxNrOfPlayers(), getTimeLimit(), {getNumberOfTickets(1), getNumberOfTickets(2)},
        mSettings, mRound};
}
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

void GameServer::handleScore(GWPlayer* scorer, world::ScoreMsg kind, GWPlayer* victim, int weaponTemplateId,
    int killDetail) {
    ServerRound::handleScore(*this, getGamePlayMode(), mRound.scoreLimit, scorer, kind, victim, weaponTemplateId,
        killDetail);
}

}  // namespace quor::gw
