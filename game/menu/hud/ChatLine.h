#pragma once
// The chat line a player types during a multiplayer game, to all players or to his own team: the text variable
// "Chat/ChatBox" behind both edit boxes, the two flags that tell which one is open, the keys and typed characters
// of a frame routed into the open box, and the finished line sent through the game client or the game server.
// The lobby's chat and user lists scroll here too.
#include "game/menu/hud/ChatEditBox.h"
#include "io/api/Input.h"

#include <string>

namespace quor::tal2::world {
class IPlayer;
}
namespace quor::vyne {
class GwListBoxData;
class StringData;
class System;
}  // namespace quor::vyne

namespace quor::gw {

class GwMenu;
class IgnoreList;
class MessageLines;
namespace menu {
class MenuPublisher;
struct HudReach;
}  // namespace menu

// The next character of the console key ring; false when none is left or it is 0. The chat line and the front
// end take the typed characters from it.
bool takeConsoleKey(unsigned char& key);

class ChatLine {
public:
    static constexpr int kButtonLeftwards = 5;
    static constexpr int kButtonRightwards = 7;
    static constexpr int kButtonBackspace = 15;

    // The sibling parts: the root (its local player), the message lines (the local echo) and the ignore list (a
    // player who ignores himself sees no echo).
    ChatLine(vyne::System& system, GwMenu& root, const menu::HudReach& reach, MessageLines& lines,
        const IgnoreList& ignore);
    ChatLine(const ChatLine&) = delete;
    ChatLine& operator=(const ChatLine&) = delete;

    // "Chat/ServerChatList" and "Chat/UserOnlineList", the lobby's lists.
    void registerLobbyData(menu::MenuPublisher& publish);
    // "Chat/ChatBox", "Chat/ChatBoxSayAll", "Chat/ChatBoxSayTeam" and the two edit data "Chat/SayAllData" and
    // "Chat/SayTeamData", which paint nothing themselves and become the chat line's edit boxes.
    void registerMenuData(menu::MenuPublisher& publish);
    // "Join/StartChat", "Chat/SendChat", the four scrolls, "Chat/SayAll" and "Chat/SayTeam".
    void registerMenuFunctions(menu::MenuPublisher& publish);
    // Other edit boxes in place of the published data's (null: none).
    void setEditBoxes(IChatEditBox* sayAll, IChatEditBox* sayTeam) { mSayAllBox = sayAll, mSayTeamBox = sayTeam; }

    // Nothing opens while the loading text shows; opening one box closes the other.
    bool enableSayAllChatBox() { return open(true); }
    bool enableSayTeamChatBox() { return open(false); }
    bool isChatBoxOpen() const { return mSayAllOpen || mSayTeamOpen; }
    bool getChatBoxSayAll() const { return mSayAllOpen; }
    bool getChatBoxSayTeam() const { return mSayTeamOpen; }
    // One frame: Leftwards or Rightwards, then every character of the console key ring but the ignored one and
    // tab; return sends and closes. True when a line was sent.
    bool handleChatInput(tal2::io::GameInput& input, int ignoredCharacter);
    void handleChatKeyInput(unsigned char character);
    // Send "ChatBox"; an empty line sends and shows nothing. Always true.
    bool sayAll() { return send(false); }
    bool sayTeam() { return send(true); }
    // The console's: the text becomes the chat line and goes to all players.
    void sayAll(const std::string& text);
    bool disableChatBox();
    bool startChat() { return true; }
    bool sendChat() { return true; }
    bool scrollUpChatList();
    bool scrollDownChatList();
    bool scrollUpUserList();
    bool scrollDownUserList();
    const std::string& getChatText() const { return mChatText; }

private:
    bool open(bool all);
    IChatEditBox* activeBox() const { return mSayAllOpen ? mSayAllBox : mSayTeamBox; }
    bool send(bool teamOnly);
    // The line the local player sees at once: "<name>: <text>", or for his team "<name> [<side>]: <text>".
    std::wstring echo(tal2::world::IPlayer& local, bool teamOnly) const;

    vyne::System& mSystem;
    GwMenu& mRoot;
    const menu::HudReach& mReach;
    MessageLines& mLines;
    const IgnoreList& mIgnore;
    EditDataChatBox mSayAllData{mSystem};
    EditDataChatBox mSayTeamData{mSystem};
    IChatEditBox* mSayAllBox = nullptr;
    IChatEditBox* mSayTeamBox = nullptr;
    vyne::StringData* mChatBox = nullptr;
    std::string mChatText;
    bool mSayAllOpen = false;
    bool mSayTeamOpen = false;
    vyne::GwListBoxData* mServerChatList = nullptr;
    vyne::GwListBoxData* mUserOnlineList = nullptr;
};

}  // namespace quor::gw
