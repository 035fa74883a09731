#pragma once
// The root menu's map node as the console reaches it: the blink times of its markers and the buddy list.
// The buddy list keeps the ids of the buddies present, newest first, and the names of all buddies, which it
// saves to the profile's "BuddyList.con" (one "game.addPlayerToBuddyListByName" line per name); buddies are
// marked in the messages, on the scoreboard, on the map and in the name tags.
#include <string>

namespace quor::gw {

class MenuMapNode {
public:
    // Two times each, in the order given, for the camera markers and the player markers.
    virtual void setCameraBlink(float first, float second) = 0;
    virtual void setPlayerBlink(float first, float second) = 0;

    // False for an id already in the list, one no player has and a bot's; otherwise "Adding <name> (id) to
    // buddylist" on the console, the id and the name kept, the list saved.
    virtual bool addPlayerToBuddyList(int playerId) = 0;
    // By the player's exact name; the name is kept even for a player who is not in the game while the list
    // loads. A failure writes its error line.
    virtual bool addPlayerToBuddyListByName(const std::string& name) = 0;
    virtual void removePlayerFromBuddyList(int playerId) = 0;
    // "id: <id> name: <name>\n" per buddy present; the ids of buddies who left are dropped (not saved).
    virtual std::string buddyList() = 0;

protected:
    ~MenuMapNode() = default;
};

}  // namespace quor::gw
