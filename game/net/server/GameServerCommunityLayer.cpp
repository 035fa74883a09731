// The one-line answers of the game server's community concern: each hands the call to the part that owns it.
#include "game/net/server/GameServerCommunityLayer.h"

#include "game/net/server/ServerAdmin.h"
#include "game/net/server/ServerBans.h"
#include "game/net/server/ServerChat.h"
#include "game/rules/GWPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

// Splits the server's community calls between parts that keep state here (votes, kicks, display,
// debug lines) and static helpers that are given what they work on with the call, such as the
// connections, the net server or the settings. Where a part needs the rest of the game it receives
// this object as its host and calls back through it, as with showVote. Kicks queued by id wait in
// mKicks until kickPlayers carries them out. Votes and the ban list move on through their update
// methods, which take the elapsed seconds. The vote helper is made on construction, so it exists
// before the first updateVoteHelper.
GameServerCommunityLayer::GameServerCommunityLayer() { mVotes.makeHelper(); }

// The voting time and the map votes are read afresh for each ballot, so this layer keeps no copy
// that could go stale when the settings change.
bool GameServerCommunityLayer::castVote(int type, int voter, int subject, int option, int team) {
    return mVotes.castVote(*this, type, voter, subject, option, team, mSettings.votingTime, getMapVotes());
}
Vote& GameServerCommunityLayer::getVoteObjectFromType(int type, int team) { return mVotes.voteOfType(type, team); }
// The host's ballots carry no voter id, unlike castVote. The last argument is true for the two
// team kicks and false for the map and the plain kick, and it must agree with the vote type beside
// it.
bool GameServerCommunityLayer::voteMap(int mapIndex) { return mVotes.voteAsHost(*this, Vote::kMap, mapIndex, false); }
bool GameServerCommunityLayer::voteKickPlayer(int playerId) {
    return mVotes.voteAsHost(*this, Vote::kKickPlayer, playerId, false);
}
// The name goes down as given; finding the player it belongs to is left to voteAsHost.
bool GameServerCommunityLayer::voteKickPlayer(const std::string& name) {
    return mVotes.voteAsHost(*this, Vote::kKickPlayer, name, false);
}
bool GameServerCommunityLayer::voteKickTeamPlayer(int playerId) {
    return mVotes.voteAsHost(*this, Vote::kKickTeamPlayer, playerId, true);
}
bool GameServerCommunityLayer::voteKickTeamPlayer(const std::string& name) {
    return mVotes.voteAsHost(*this, Vote::kKickTeamPlayer, name, true);
}
// The majorities pass through with no range check or clamping at this level, so a caller's value
// reaches mVotes exactly as given.
void GameServerCommunityLayer::setVoteMapMajority(float majority) { mVotes.setMapMajority(majority); }
float GameServerCommunityLayer::getVoteMapMajority() { return mVotes.getMapMajority(); }
void GameServerCommunityLayer::setVoteKickPlayerMajority(float majority) { mVotes.setKickMajority(majority); }
float GameServerCommunityLayer::getVoteKickPlayerMajority() { return mVotes.getKickMajority(); }
void GameServerCommunityLayer::setVoteKickTeamPlayerMajority(float majority) { mVotes.setTeamKickMajority(majority); }
float GameServerCommunityLayer::getVoteKickTeamPlayerMajority() { return mVotes.getTeamKickMajority(); }
void GameServerCommunityLayer::setEnableMapVote(bool on) { mVotes.setMapEnabled(on); }
bool GameServerCommunityLayer::getEnableMapVote() { return mVotes.getMapEnabled(); }
void GameServerCommunityLayer::setEnableKickPlayerVote(bool on) { mVotes.setKickEnabled(on); }
bool GameServerCommunityLayer::getEnableKickPlayerVote() { return mVotes.getKickEnabled(); }
void GameServerCommunityLayer::setEnableKickTeamPlayerVote(bool on) { mVotes.setTeamKickEnabled(on); }
bool GameServerCommunityLayer::getEnableKickTeamPlayerVote() { return mVotes.getTeamKickEnabled(); }
void GameServerCommunityLayer::cancelVotesAgainst(int playerId) { mVotes.cancelVotesAgainst(playerId); }
// The vote update gets this object as host because it may have to act on the server, while the
// helper below gets the elapsed time alone.
void GameServerCommunityLayer::updateVoteSystem(float seconds) { mVotes.update(*this, seconds); }
void GameServerCommunityLayer::updateVoteHelper(float seconds) { mVotes.updateHelper(seconds); }
// The display receives a null tally when withMapTally is false, so its showVote has to accept null
// there.
void GameServerCommunityLayer::showVote(const VoteEvent& event, int team, bool withMapTally) {
    mDisplay.showVote(event, team, withMapTally ? getMapVotes() : nullptr);
}

// ServerChat receives the connections and the display with the call, so this layer has no chat
// state to keep in step.
void GameServerCommunityLayer::handleChatMessage(const ChatMessage& message) {
    ServerChat::handleChatMessage(message, getConnections(), mDisplay);
}
void GameServerCommunityLayer::addTextToChatWindow(const char* text) { ServerChat::addTextToChatWindow(text); }
bool GameServerCommunityLayer::say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) {
    return ServerChat::say(playerId, text, teamOnly, serverMessage, getConnections(), mDisplay);
}
// This goes through the virtual say, so a derived class that overrides say also handles the
// server's own lines.
void GameServerCommunityLayer::serverMessage(const std::string& text) { say(-1, text, false, true); }
// The two unnamed flags are dropped, so a caller's choice for them has no effect.
void GameServerCommunityLayer::sayClient(int playerId, const std::string& text, bool, bool) {
    ServerChat::sayClient(playerId, text, getConnections(), mDisplay);
}
// The AI level is asked here and passed as a value. Unlike chat, a radio call is given no display.
void GameServerCommunityLayer::radioMessage(int senderId, int messageId, bool teamRadio) {
    ServerChat::radioMessage(senderId, messageId, teamRadio, getConnections(), getIsAiLevel());
}

// The flag is ignored and the kick is only queued. A message for the overload below must be a
// std::string: a bare string literal converts to bool first, so kickPlayer(5, "bye") would land
// here and lose its text.
void GameServerCommunityLayer::kickPlayer(int id, bool) { mKicks.queue(*this, id); }
void GameServerCommunityLayer::kickPlayer(int id, const std::string& message) {
    ServerKicks::kickWithMessage(*this, id, message);
}
void GameServerCommunityLayer::kickPlayerByName(const std::string& name) { ServerKicks::kickByName(*this, name); }
// Queued kicks take effect here, so a player queued earlier in the tick is still present until
// this runs.
void GameServerCommunityLayer::kickPlayers() { mKicks.carryOut(*this); }
void GameServerCommunityLayer::queueBotRemoval(GWPlayer* player) { mKicks.retireBot(player); }
int GameServerCommunityLayer::queuedBotRemovals() { return mKicks.retiredBots(); }
// This is a reference, not a copy: a caller looping over it must not queue or carry out kicks
// meanwhile.
const std::vector<int>& GameServerCommunityLayer::getKickQueue() const { return mKicks.queued(); }
// The short form goes through the longer virtual overload, so an override of that one covers both.
void GameServerCommunityLayer::banPlayer(int id) { banPlayer(id, std::string()); }
void GameServerCommunityLayer::banPlayer(int id, const std::string& time) {
    ServerKicks::ban(*this, getNetServer(), id, time);
}
void GameServerCommunityLayer::banPlayer(const std::string& name) { banPlayer(name, std::string()); }
// A ban by name is given the host alone, while a ban by id also gets the net server directly.
void GameServerCommunityLayer::banPlayer(const std::string& name, const std::string& time) {
    ServerKicks::banByName(*this, name, time);
}
bool GameServerCommunityLayer::addAddressToBanList(const std::string& address) {
    return addAddressToBanList(address, "");
}
// The net server is asked for on each call and not stored, here and in the other ban and password
// methods.
bool GameServerCommunityLayer::addAddressToBanList(const std::string& address, const std::string& time) {
    return ServerBans::add(getNetServer(), address, time);
}
bool GameServerCommunityLayer::removeAddressFromBanList(const std::string& address) {
    return ServerBans::remove(getNetServer(), address);
}
void GameServerCommunityLayer::clearBanList() { ServerBans::clear(getNetServer()); }
bool GameServerCommunityLayer::getBanList(std::list<std::string>& lines) {
    return ServerBans::lines(getNetServer(), lines);
}
std::string GameServerCommunityLayer::listBannedAddresses() { return ServerBans::listing(getNetServer()); }
// Takes a connection's id, where addAddressToBanList takes the address as text.
bool GameServerCommunityLayer::banConnectionAddress(int id, const std::string& time) {
    return ServerBans::addMachine(getNetServer(), id, time);
}
void GameServerCommunityLayer::updateBanList(float seconds) { ServerBans::update(getNetServer(), seconds); }
bool GameServerCommunityLayer::setPassword(const std::string& password) {
    return ServerBans::setPassword(getNetServer(), password);
}
std::string GameServerCommunityLayer::getPassword() { return ServerBans::password(getNetServer()); }
bool GameServerCommunityLayer::setReservedPassword(const std::string& password, int slots) {
    return ServerBans::setReservedPassword(getNetServer(), password, slots);
}
// Nothing of this object is passed along, so a map change works on state held outside this layer.
void GameServerCommunityLayer::changeMap(int mapIndex) { ServerAdmin::changeMap(mapIndex); }
void GameServerCommunityLayer::changeMap(const std::string& level, const std::string& mode, const std::string& mod) {
    ServerAdmin::changeMap(level, mode, mod);
}
std::string GameServerCommunityLayer::listPlayers() { return ServerAdmin::listPlayers(getNetServer()); }

void GameServerCommunityLayer::toggleScoutCamera(unsigned short networkId, unsigned char playerId) {
    ServerPlayerServices::toggleScoutCamera(*this, networkId, playerId);
}
// This overload also gets the display, since it switches the host's own view and not a client's.
void GameServerCommunityLayer::toggleScoutCamera(unsigned int objectId) {
    ServerPlayerServices::toggleScoutCamera(*this, mDisplay, objectId);
}
void GameServerCommunityLayer::raiseSpecialGameEvent(GWPlayer* player, int type) {
    ServerPlayerServices::raiseSpecialGameEvent(*this, player, type);
}
void GameServerCommunityLayer::changeKit(GWPlayer* player, unsigned char kit) {
    ServerPlayerServices::changeKit(*this, getKits(), player, kit);
}
void GameServerCommunityLayer::TKForgive(int victimId) { ServerPlayerServices::forgiveTeamKill(mSettings, victimId); }
// Answers for the player on this machine and does nothing when there is none. It calls the virtual
// overload with the id, so an override of that one sees these answers too.
void GameServerCommunityLayer::TKForgive() {
    if (GWPlayer* local = localHumanPlayer())
        TKForgive(local->getId());
}
// Punishing needs the host as well as the settings, whereas forgiving works on the settings alone.
void GameServerCommunityLayer::TKPunish(int victimId) {
    ServerPlayerServices::punishTeamKill(*this, mSettings, victimId);
}
void GameServerCommunityLayer::TKPunish() {
    if (GWPlayer* local = localHumanPlayer())
        TKPunish(local->getId());
}

bool GameServerCommunityLayer::saveCampaign(const std::string& profile) {
    return mDisplay.writeCampaign(profile, mSettings);
}
void GameServerCommunityLayer::clearDebugLines() { ServerPlayerServices::clearDebugLines(mDebugLines); }
void GameServerCommunityLayer::drawDebug() { mDisplay.drawDebug(mDebugLines); }
// Lines add up with each call, so code that adds them every frame must also clear them or the
// store keeps growing.
void GameServerCommunityLayer::addDebugLine(const Pos3& from, const Pos3& to, unsigned int colour) {
    mDebugLines.add(from, to, colour);
}
std::size_t GameServerCommunityLayer::debugLineCount() const { return mDebugLines.size(); }
const ServerDebugLines& GameServerCommunityLayer::debugLines() const { return mDebugLines; }
int GameServerCommunityLayer::getExtraTicks() const { return mDisplay.getExtraTicks(); }
int GameServerCommunityLayer::getDroppedTicks() const { return mDisplay.getDroppedTicks(); }
ServerDisplay& GameServerCommunityLayer::display() { return mDisplay; }
// Derived classes get write access here, while outside callers have the const reference from
// debugLines.
ServerDebugLines& GameServerCommunityLayer::mutableDebugLines() { return mDebugLines; }

}  // namespace quor::gw
