// The game server as the hub of chat and radio: who a line or a call reaches, the server's own lines and
// the remote console's copy of what is said.
#include "core/Vector.h"
#include "game/ai/api/IAIRadio.h"
#include "game/ai/api/IBotManager.h"
#include "game/api/ChatMessage.h"
#include "game/api/ISetup.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/server/ServerChat.h"
#include "game/net/server/ServerConnections.h"
#include "game/net/server/ServerDisplay.h"
#include "game/rules/Game.h"
#include "game/rules/GameState.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

#include <algorithm>
#include <cstring>

namespace quor::gw {

using namespace quor::tal2;

// Keeps references only: the connections, the display and the state must outlive this object.
ServerChat::ServerChat(const ServerConnections& connections, ServerDisplay& display, const GameState& state)
    : mConnections(connections), mDisplay(display), mState(state) {}

void ServerChat::handleChatMessage(const ChatMessage& message) {
    // What a client's chat stream hands over is that player's own line, whatever flags it claims.
    ChatMessage trusted = message;
    // With both flags cleared, route takes the line as a player's and looks up its sender, which
    // it does not do for server lines.
    trusted.mFromServer = false;
    trusted.mServerMessage = false;
    route(trusted);
}

// Finds the sender, hands the line to each joined connection that should get it, and then to the
// host's display. Both handleChatMessage and say end here.
void ServerChat::route(const ChatMessage& message) {
    const ServerConnectionMap& connections = mConnections.all();
    const bool playersMessage = !message.mFromServer && !message.mServerMessage;
    GWPlayer* sender = nullptr;
    if (playersMessage && message.mPlayerId != -1) {
        if (ClientConnection* connection = findConnection(connections, message.mPlayerId))
            sender = connection->getPlayer();
        // The host's own player may have no connection, so it is compared by id when the
        // connections give no sender.
        GWPlayer* local = Game::localHumanPlayer();
        if (!sender && local && local->getId() == message.mPlayerId)
            sender = local;
    }
    // Without a sender the team is -1, so a team line then reaches only receivers whose own team
    // is -1.
    const int senderTeam = sender ? sender->getTeam() : -1;
    // The text need not end in a zero: strnlen stops at the end of the array.
    const std::string text(message.mText.data(), strnlen(message.mText.data(), message.mText.size()));
    for (const auto& [id, connection] : connections) {
        if (!connection->isJoined())
            continue;
        GWPlayer* receiver = connection->getPlayer();
        // A line with a player's id is not echoed to that player, and connections without a player
        // are skipped. With the id -1 neither test applies, so a line to all reaches every joined
        // connection that has a string manager.
        if (message.mPlayerId != -1 && (!receiver || receiver->getId() == message.mPlayerId))
            continue;
        if (message.mTarget == STTeam && (!receiver || receiver->getTeam() != senderTeam))
            continue;
        if (IStringManager* chat = connection->getStringManager())
            chat->addStringMsg(text, message.mTarget, message.mPlayerId, message.mFromServer, message.mServerMessage);
    }
    // Outside the loop, so the display gets the line even when no client does.
    mDisplay.showChatMessage(message, sender, senderTeam);
}

// Queues the remote console's line, then builds a message and routes it. The id -1 marks the
// server itself as the speaker.
bool ServerChat::say(int playerId, const std::string& text, bool teamOnly, bool serverMessage) {
    if (setup) {
        world::IPlayer* player = world::playerManager ? world::playerManager->getPlayerFromId(playerId) : nullptr;
        setup->addConsoleInfoLine(player ? "Msg : " + player->getName() + " : " + text : "Msg : " + text);
    }
    if (text.empty())
        return false;
    ChatMessage message;
    message.mTarget = teamOnly ? STTeam : STAll;
    // Longer text is cut to the queue's limit without an error, which leaves room for the closing
    // zero written below. The remote console's line above has the full text.
    const std::size_t length = std::min<std::size_t>(text.size(), ChatMessage::kMaxQueuedLength);
    std::memcpy(message.mText.data(), text.data(), length);
    message.mText[length] = '\0';
    message.mLength = static_cast<int>(length);
    message.mPlayerId = playerId;
    message.mFromServer = playerId == -1;
    message.mServerMessage = serverMessage;
    route(message);
    return true;
}

// The host's player is tried first, since its line goes straight to the display. A client that is
// unknown or has not joined gets nothing, and the caller is not told.
void ServerChat::sayClient(int playerId, const std::string& text) {
    GWPlayer* local = Game::localHumanPlayer();
    if (local && local->getId() == playerId) {
        mDisplay.showServerMessage(text);
        return;
    }
    ClientConnection* connection = mConnections.getClient(playerId);
    if (connection && connection->isJoined())
        if (IStringManager* chat = connection->getStringManager())
            chat->addStringMsg(text, STAll, playerId, true, true);
}

void ServerChat::addTextToChatWindow(const char* text) {
    if (io::mainConsole && text)
        io::mainConsole->output(text);
}

bool ServerChat::closeToPos(GWPlayer* player, const Pos3& position, float distance) {
    world::IObject* vehicle = player ? player->getVehicle() : nullptr;
    // A player on foot is never close. The limit itself counts: at a reach of 70, a distance of
    // exactly 70 is within it.
    return vehicle && quor::tal2::distance(vehicle->getAbsolutePosition(), position) <= distance;
}

void ServerChat::radioMessage(int senderId, int messageId, bool teamRadio) {
    const ServerConnectionMap& connections = mConnections.all();
    ClientConnection* own = findConnection(connections, senderId);
    GWPlayer* sender = own ? own->getPlayer() : nullptr;
    if (!sender && world::playerManager)
        for (world::IPlayer* player : world::playerManager->getPlayers())
            if (!player->getIsRemote()) {
                sender = asGWPlayer(player);
                break;
            }
    // A call without a living sender is dropped for clients and bots alike.
    if (!sender || !sender->getIsAlive())
        return;
    const int team = sender->getTeam();
    world::IObject* vehicle = sender->getVehicle();
    // The zero position only stands in when the sender has no vehicle; the clients' distance test
    // below is not reached in that case.
    const Pos3 at = vehicle ? vehicle->getAbsolutePosition() : Pos3(0.0f, 0.0f, 0.0f);
    // Only the low byte of the id goes into the event: 261 would become 5, and -1 would become
    // 255.
    const RadioMessageEvent event(messageId, teamRadio, senderId & 0xFF);
    for (const auto& [id, connection] : connections) {
        GWPlayer* receiver = connection->getPlayer();
        if (!connection->isJoined() || !receiver || receiver->getId() == senderId)
            continue;
        // Team radio ignores distance. Open radio ignores teams but needs both sides in vehicles:
        // a receiver 70 away hears it, one 71 away does not, and a sender on foot reaches no
        // client.
        const bool hears = teamRadio ? receiver->getTeam() == team : vehicle && closeToPos(receiver, at, kRadioReach);
        if (hears)
            if (IGameEventManager* events = connection->getGameEventManager())
                events->addEvent(event);
    }
    // The bots' radio gets the call once, outside the loop, with the team, position and reach
    // passed along.
    if (mState.aiLevel && ai::aiRadio)
        ai::aiRadio->sendMessage(messageId, team, senderId, at, kRadioReach, teamRadio);
}

}  // namespace quor::gw
