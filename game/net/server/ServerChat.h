#pragma once
// ServerChat: the game server as the hub of chat and radio: who receives a chat line or a radio call, the
// lines the server speaks itself, and the remote console's copy of what is said. Where a line shows is the
// display's.

#include <string>

namespace quor::tal2 {
struct Pos3;
}

namespace quor::gw {

class GWPlayer;
class ServerConnections;
class ServerDisplay;
struct ChatMessage;
struct GameState;

class ServerChat {
public:
    static constexpr float kRadioReach = 70.0f;

    ServerChat(const ServerConnections& connections, ServerDisplay& display, const GameState& state);

    // A message a client's chat stream hands over is that player's own, whatever flags it claims.
    void handleChatMessage(const ChatMessage& message);
    // False for an empty text, after the remote console's information line is queued.
    bool say(int playerId, const std::string& text, bool teamOnly, bool serverMessage);
    // A server message to one joined client, or to the host's screen.
    void sayClient(int playerId, const std::string& text);
    // To team mates, or to everybody within kRadioReach of the sender's vehicle, and to the bots' radio on a
    // bots' level.
    void radioMessage(int senderId, int messageId, bool teamRadio);
    // A line on the main console.
    static void addTextToChatWindow(const char* text);
    // The player sits in a vehicle within that distance of the position.
    static bool closeToPos(GWPlayer* player, const quor::tal2::Pos3& position, float distance);

private:
    void route(const ChatMessage& message);

    const ServerConnections& mConnections;
    ServerDisplay& mDisplay;
    const GameState& mState;
};

}  // namespace quor::gw
