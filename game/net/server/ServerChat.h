#pragma once
// ServerChat: the game server as the hub of chat and radio: who receives a chat line or a radio call, the
// lines the server speaks itself, and the remote console's copy of what is said. Where a line shows is the
// display's.
#include "game/net/server/ServerConnectionMap.h"

#include <string>

namespace quor::tal2 {
struct Pos3;
}

namespace quor::gw {

class GWPlayer;
class ServerDisplay;
struct ChatMessage;

class ServerChat {
public:
    static constexpr float kRadioReach = 70.0f;

    // A message a client's chat stream hands over is that player's own, whatever flags it claims.
    static void handleChatMessage(const ChatMessage& message, const ServerConnectionMap& connections,
        ServerDisplay& display);
    // False for an empty text, after the remote console's information line is queued.
    static bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage,
        const ServerConnectionMap& connections, ServerDisplay& display);
    // A server message to one joined client, or to the host's screen.
    static void sayClient(int playerId, const std::string& text, const ServerConnectionMap& connections,
        ServerDisplay& display);
    // To team mates, or to everybody within kRadioReach of the sender's vehicle, and to the bots' radio on a
    // bots' level.
    static void radioMessage(int senderId, int messageId, bool teamRadio, const ServerConnectionMap& connections,
        bool aiLevel);
    // A line on the main console.
    static void addTextToChatWindow(const char* text);
    // The player sits in a vehicle within that distance of the position.
    static bool closeToPos(GWPlayer* player, const quor::tal2::Pos3& position, float distance);

private:
    static void route(const ChatMessage& message, const ServerConnectionMap& connections, ServerDisplay& display);
};

}  // namespace quor::gw
