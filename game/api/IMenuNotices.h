#pragma once
// What the game's network client and the listen server's display ask of the root menu: the kill feed, the chat
// window's lines and notices, the hit direction, the capture-the-flag messages, the scout cameras' end and the
// map (its buddy list follows the players present).
#include <string>

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {

class IMenuMapNode;

class IMenuNotices {
public:
    // The kill feed: a line in the team's colour (0: neutral) about the player, the line for the local player
    // only, and the capture-the-flag messages (2 to 5) about the player.
    virtual void outputKillMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) = 0;
    virtual void outputLocalKillMessage(const std::wstring&) = 0;
    // A chat line about the player (null: the server's) in the team's colour (0: neutral), a game-info line of
    // the team, the disconnect notice (empty: none), the chat box closed, a player gone.
    virtual void outputChatMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) = 0;
    virtual void outputGameInfoMessage(const std::wstring&, int) = 0;
    virtual void setDisconnectMessage(const std::wstring&) = 0;
    virtual void disableChatBox() = 0;
    virtual void userDisconnected(int) = 0;
    virtual void captureTheFlag(int, quor::tal2::world::IPlayer*) = 0;
    // The local player was hit from the direction (1 ahead, clockwise to 8) with the strength (0 to 0.75).
    virtual void hitFromPos(int, float) = 0;
    // The server message line (not in dedicated mode).
    virtual void outputServerMessage(const std::string&) = 0;
    // The map stops offering cameras (the scout view ends).
    virtual void disableSelecting() = 0;
    // The map; null before it is made.
    virtual IMenuMapNode* getMapPictureNode() = 0;

protected:
    ~IMenuNotices() = default;
};

// The root menu as these callers reach it (the gwMenu slot); null in a program without menus.
IMenuNotices* menuNotices();

}  // namespace quor::gw
