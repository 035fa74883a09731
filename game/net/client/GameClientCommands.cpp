// The local player's commands on the game client. The client decides nothing: each request goes to the
// server as a game event (chat lines through the connection's chat stream), and the player's team, spawn,
// kit, name and the votes change when the server's own events come back.
#include "game/api/ChatMessage.h"
#include "game/api/IStreamManagers.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/Vote.h"
#include "game/net/client/GameClient.h"
#include "game/rules/GWPlayer.h"
#include "world/api/IPlayer.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// The id of the player of that name, or -1.
int playerIdByName(const std::string& name) {
    world::IPlayer* player = world::playerManager ? world::playerManager->getPlayerFromName(name) : nullptr;
    return player ? player->getId() : -1;
}

// The echo of a team line: the name, the team's tag and the text; no tag applies to a player in neither team,
// whose echo is his name alone.
std::string teamEcho(const std::string& name, int team, const std::string& text) {
    switch (team) {
    case 1:
        return name + " [axis]: " + text;
    case 2:
        return name + " [allied]: " + text;
    default:
        return name;
    }
}

}  // namespace

// Every request below goes only while connected.
bool GameClient::sendToServer(const StreamableEvent& event) {
    IGameEventManager* events = mConnection ? mConnection->getGameEventManager() : nullptr;
    return events && events->addEvent(event);
}

bool GameClient::suicide(int) { return sendToServer(SuicideEvent()); }

void GameClient::setTeam(int team) { setTeam(mLocalPlayer, team); }

void GameClient::setTeam(GWPlayer* player, int team) {
    if (player && player == mLocalPlayer && team != -1)
        sendToServer(SetTeamEvent(player->getId(), team));
}

void GameClient::setSpawnGroup(GWPlayer* player, int group) {
    if (player && player == mLocalPlayer && group != 0)
        sendToServer(SpawnRequestEvent(group, player->getKit()));
}

void GameClient::changeKit(GWPlayer*, unsigned char kit) { sendToServer(ChangeKitEvent(kit)); }

void GameClient::TKForgive() { sendToServer(SpecialGameEvent(SpecialGameEventType::TeamKillForgive)); }

void GameClient::TKPunish() { sendToServer(SpecialGameEvent(SpecialGameEventType::TeamKillPunish)); }

bool GameClient::sendBallot(int kind, int choice) {
    VoteEvent ballot;
    ballot.mChoice = static_cast<unsigned char>(choice);
    ballot.mState = 3;
    ballot.mKind = static_cast<unsigned int>(kind);
    return sendToServer(ballot);
}

bool GameClient::voteMap(int mapIndex) { return sendBallot(Vote::kMap, mapIndex); }

bool GameClient::voteKickPlayer(int playerId) { return sendBallot(Vote::kKickPlayer, playerId); }

bool GameClient::voteKickTeamPlayer(int playerId) { return sendBallot(Vote::kKickTeamPlayer, playerId); }

bool GameClient::voteKickPlayer(const std::string& name) {
    const int id = playerIdByName(name);
    return id != -1 && voteKickPlayer(id);
}

bool GameClient::voteKickTeamPlayer(const std::string& name) {
    const int id = playerIdByName(name);
    return id != -1 && voteKickTeamPlayer(id);
}

void GameClient::radioMessage(int messageId) {
    if (mLocalPlayer)
        sendToServer(RadioMessageEvent(messageId, true, mLocalPlayer->getId()));
}

void GameClient::localMessage(int messageId) {
    if (mLocalPlayer)
        sendToServer(RadioMessageEvent(messageId, false, mLocalPlayer->getId()));
}

bool GameClient::changePlayerName(const std::string& name) {
    if ((mLocalPlayer && mLocalPlayer->getName() == name) || !mNetClient)
        return false;
    // The name changes when the server's answer arrives.
    sendToServer(SetPlayerNameEvent(name, 0));
    return true;
}

bool GameClient::sayLine(const std::string& text, SayTarget target) {
    IStringManager* chat = mConnection ? mConnection->getStringManager() : nullptr;
    return mLocalPlayer && chat && chat->say(text, target);
}

void GameClient::sayTeam(const std::string& text) {
    if (sayLine(text, STTeam))
        mInfoBuffer.insertString(teamEcho(mLocalPlayer->getName(), mLocalPlayer->getTeam(), text), false);
}

void GameClient::sayAll(const std::string& text) {
    if (sayLine(text, STAll))
        mInfoBuffer.insertString(mLocalPlayer->getName() + ": " + text, false);
}

}  // namespace quor::gw
