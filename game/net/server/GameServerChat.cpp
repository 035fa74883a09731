// The server as the hub of chat and radio: who receives a chat line or a radio call, the lines the server
// speaks itself, and the remote console's copy of what is said. Where the line shows (the host's screen or
// the server console) is each program's own (net/client/, net/server/ GameServerHost.cpp).
#include "core/Vector.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/ChatMessage.h"
#include "game/api/ISetup.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/server/GameServer.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

#include <algorithm>
#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

// Carries chat lines and radio calls from their source to the clients that should get them. Client
// lines and the lines built in say meet in routeChatMessage, which picks the receivers and then
// passes the line to showChatMessage for this machine. sayClient and radioMessage go to the
// connections directly, under rules of their own. A connection that has not joined receives
// nothing.
void GameServer::handleChatMessage(const ChatMessage& message) {
    // What a client's chat stream hands over is that player's own line, whatever flags it claims.
    ChatMessage trusted = message;
    // routeChatMessage looks up a sender only when both flags are clear. A claimed flag would
    // leave the sender null and the team at -1, so a team line would miss the player's own team.
    trusted.mFromServer = false;
    trusted.mServerMessage = false;
    routeChatMessage(trusted);
}

void GameServer::routeChatMessage(const ChatMessage& message) {
    const bool playersMessage = !message.mFromServer && !message.mServerMessage;
    GWPlayer* sender = nullptr;
    if (playersMessage && message.mPlayerId != -1) {
        if (ClientConnection* connection = getClient(message.mPlayerId))
            sender = connection->getPlayer();
        // A player on this machine is matched by id when no connection yields a player.
        GWPlayer* local = localHumanPlayer();
        if (!sender && local && local->getId() == message.mPlayerId)
            sender = local;
    }
    const int senderTeam = sender ? sender->getTeam() : -1;
    // The length is bounded by the buffer size, so a full buffer without a terminator is still
    // read correctly.
    const std::string text(message.mText.data(), strnlen(message.mText.data(), message.mText.size()));
    for (const auto& [id, connection] : mConnections) {
        if (!connection->mJoined)
            continue;
        GWPlayer* receiver = connection->getPlayer();
        // A line with a player id is not echoed to that player. With id -1 this test is skipped,
        // so a server line to everyone reaches joined connections that have no player yet.
        if (message.mPlayerId != -1 && (!receiver || receiver->getId() == message.mPlayerId))
            continue;
        if (message.mTarget == STTeam && (!receiver || receiver->getTeam() != senderTeam))
            continue;
        if (IStringManager* chat = connection->getStringManager())
            chat->addStringMsg(text, message.mTarget, message.mPlayerId, message.mFromServer, message.mServerMessage);
    }
    showChatMessage(message, sender, senderTeam);
}

void GameServer::addTextToChatWindow(const char* text) {
    if (io::mainConsole && text)
        io::mainConsole->output(text);
}

bool GameServer::say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) {
    // The console record comes before the empty check, so an empty text is recorded although say
    // returns false.
    if (setup) {
        world::IPlayer* player = getPlayer(playerId);
        setup->addConsoleInfoLine(player ? "Msg : " + player->getName() + " : " + text : "Msg : " + text);
    }
    if (text.empty())
        return false;
    ChatMessage message;
    message.mTarget = teamOnly ? STTeam : STAll;
    // Longer text is cut, and the terminator goes at index length, so mText must hold at least
    // kMaxQueuedLength + 1 characters.
    const std::size_t length = std::min<std::size_t>(text.size(), ChatMessage::kMaxQueuedLength);
    std::memcpy(message.mText.data(), text.data(), length);
    message.mText[length] = '\0';
    message.mLength = static_cast<int>(length);
    message.mPlayerId = playerId;
    // Id -1 stands for the server: say(-1, ...) sets this flag, while say(7, ...) leaves it clear
    // and player 7 gets no copy.
    message.mFromServer = playerId == -1;
    message.mServerMessage = serverMessage;
    routeChatMessage(message);
    return true;
}

void GameServer::serverMessage(const std::string& text) { say(-1, text, false, true); }

void GameServer::sayClient(int playerId, const std::string& text, bool, bool) {
    GWPlayer* local = localHumanPlayer();
    // The local player is served on this machine's display, and no connection is tried for him.
    if (local && local->getId() == playerId) {
        showServerMessage(text);
        return;
    }
    ClientConnection* connection = getClient(playerId);
    if (connection && connection->mJoined)
        if (IStringManager* chat = connection->getStringManager())
            chat->addStringMsg(text, STAll, playerId, true, true);
}

// The limit is inclusive, and a player without a vehicle is never close.
bool GameServer::closeToPos(GWPlayer* player, const Pos3& position, float distance) {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    return vehicle && quor::tal2::distance(vehicle->getAbsolutePosition(), position) <= distance;
}

void GameServer::radioMessage(int senderId, int messageId, bool teamRadio) {
    ClientConnection* own = getClient(senderId);
    GWPlayer* sender = own ? own->getPlayer() : nullptr;
    // With no player behind the connection, the first player that is not remote counts as the
    // sender.
    if (!sender && world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (!player->getIsRemote()) {
                sender = asGWPlayer(player);
                break;
            }
    if (!sender || !sender->getIsAlive())
        return;
    const int team = sender->getTeam();
    world::IObject* vehicle = sender->getVehicle();
    const Pos3 at = vehicle ? vehicle->getAbsolutePosition() : Pos3(0.0f, 0.0f, 0.0f);
    // The event carries the low eight bits of the id: 5 stays 5, 258 becomes 2.
    const RadioMessageEvent event(messageId, teamRadio, senderId & 0xFF);
    for (const auto& [id, connection] : mConnections) {
        GWPlayer* receiver = connection->getPlayer();
        if (!connection->mJoined || !receiver || receiver->getId() == senderId)
            continue;
        // Team radio ignores distance. An open call needs the sender in a vehicle and the
        // receiver's vehicle within kRadioReach of it.
        const bool hears = teamRadio ? receiver->getTeam() == team : vehicle && closeToPos(receiver, at, kRadioReach);
        if (hears)
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(event);
    }
    if (getIsAiLevel() && ai::aiRadio)
        ai::aiRadio->sendMessage(messageId, team, senderId, at, kRadioReach, teamRadio);
}

}  // namespace quor::gw
