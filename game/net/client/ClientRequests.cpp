// The local player's requests to the server, each a game event or a chat line.
#include "game/net/client/ClientRequests.h"

#include "game/api/ChatMessage.h"
#include "game/api/IStreamManagers.h"
#include "game/api/InfoBuffer.h"
#include "game/net/ClientConnection.h"
#include "game/net/Vote.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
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

// True guarantees a non-null local, which sayTeam() and sayAll() rely on when they build the echo.
// The tests run left to right, so say() is not called without a player or a chat stream.
bool sayLine(ClientConnection* connection, GWPlayer* local, const std::string& text, SayTarget target) {
    IStringManager* chat = connection ? connection->getStringManager() : nullptr;
    return local && chat && chat->say(text, target);
}

}  // namespace

// The requests pass temporaries and locals, so the reference holds only for the length of the
// call. Without a connection or an event manager nothing is queued and the result is false.
bool ClientRequests::send(ClientConnection* connection, const StreamableEvent& event) const {
    IGameEventManager* events = connection ? connection->getGameEventManager() : nullptr;
    return events && events->addEvent(event);
}

bool ClientRequests::suicide(ClientConnection* connection) const { return send(connection, SuicideEvent()); }

// The pointers are compared, so a request for another player, or for none, is dropped silently.
void ClientRequests::setTeam(ClientConnection* connection, GWPlayer* local, GWPlayer* player, int team) const {
    if (player && player == local && team != -1)
        send(connection, SetTeamEvent(player->getId(), team));
}

// The kit travels with the group and is read when the request is made; a later kit change is not
// reflected in an event already built.
void ClientRequests::setSpawnGroup(ClientConnection* connection, GWPlayer* local, GWPlayer* player, int group) const {
    if (player && player == local && group != 0)
        send(connection, SpawnRequestEvent(group, player->getKit()));
}

void ClientRequests::changeKit(ClientConnection* connection, unsigned char kit) const {
    send(connection, ChangeKitEvent(kit));
}

void ClientRequests::teamKillForgive(ClientConnection* connection) const {
    send(connection, SpecialGameEvent(SpecialGameEventType::TeamKillForgive));
}

void ClientRequests::teamKillPunish(ClientConnection* connection) const {
    send(connection, SpecialGameEvent(SpecialGameEventType::TeamKillPunish));
}

// The choice is narrowed to one byte, so it has to lie within 0 to 255: 300 would go out as 44.
bool ClientRequests::vote(ClientConnection* connection, int kind, int choice) const {
    VoteEvent ballot;
    ballot.mChoice = static_cast<unsigned char>(choice);
    ballot.mState = 3;
    ballot.mKind = static_cast<unsigned int>(kind);
    return send(connection, ballot);
}

// The name is resolved to an id on the client, and that id becomes the choice: a player with id 5
// gives mChoice 5. The test for -1 comes first, as the narrowing would otherwise turn an unknown
// name into 255.
bool ClientRequests::vote(ClientConnection* connection, int kind, const std::string& playerName) const {
    const int id = playerIdByName(playerName);
    return id != -1 && vote(connection, kind, id);
}

void ClientRequests::radio(ClientConnection* connection, GWPlayer* local, int messageId, bool team) const {
    if (local)
        send(connection, RadioMessageEvent(messageId, team, local->getId()));
}

// True means the request was attempted, not that it was queued or granted, since the result of
// send() is not looked at. The comparison is case-sensitive, so a change of capitals alone still
// counts as a new name.
bool ClientRequests::changeName(ClientConnection* connection, GWPlayer* local, bool online,
    const std::string& name) const {
    if ((local && local->getName() == name) || !online)
        return false;
    // The name changes when the server's answer arrives.
    send(connection, SetPlayerNameEvent(name, 0));
    return true;
}

void ClientRequests::sayTeam(ClientConnection* connection, GWPlayer* local, InfoBuffer& info,
    const std::string& text) const {
    // The echo waits for the chat stream, so a line it refuses does not appear locally as if it
    // had been said.
    if (sayLine(connection, local, text, STTeam))
        info.insertString(teamEcho(local->getName(), local->getTeam(), text), false);
}

void ClientRequests::sayAll(ClientConnection* connection, GWPlayer* local, InfoBuffer& info,
    const std::string& text) const {
    // This echo does not depend on the team: a player in neither team still sees his name and text
    // here, unlike in teamEcho().
    if (sayLine(connection, local, text, STAll))
        info.insertString(local->getName() + ": " + text, false);
}

}  // namespace quor::gw
