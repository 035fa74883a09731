#pragma once
#include "core/Vector.h"

#include <string>

namespace quor::gw {

// A scout camera's marker on the map: where it stands and the point it looks at.
struct MapCameraMarker {
    quor::tal2::Vec3 position;
    quor::tal2::Vec3 target;
};

// The map of the root menu: the name tags ask it for the local player's buddies; the console reaches the
// blink times of its markers and the buddy list. The buddy list keeps the ids of the buddies present, newest
// first, and the names of all buddies, which it saves to the profile's "BuddyList.con" (one
// "game.addPlayerToBuddyListByName" line per name). The console's operations have neutral bodies here.
class IMenuMapNode {
public:
    virtual bool isInBuddyList(int playerId) = 0;

    // Two times each, in the order given, for the camera markers and the player markers.
    virtual void setCameraBlink(float, float) {}
    virtual void setPlayerBlink(float, float) {}
    // False for an id already in the list, one no player has and a bot's; otherwise "Adding <name> (id) to
    // buddylist" on the console, the id and the name kept, the list saved.
    virtual bool addPlayerToBuddyList(int) { return false; }
    // By the player's exact name; the name is kept even for a player who is not in the game while the list
    // loads. A failure writes its error line.
    virtual bool addPlayerToBuddyListByName(const std::string&) { return false; }
    virtual void removePlayerFromBuddyList(int) {}
    // A player who left: out of the buddies present, the saved list left as it is.
    virtual void removePlayerFromBuddyListNoSave(int) {}
    // "id: <id> name: <name>\n" per buddy present; the ids of buddies who left are dropped (not saved).
    virtual std::string buddyList() { return std::string(); }
    // Reads the buddy list again (the players present changed).
    virtual void loadBuddyList() {}
    // The map fills the screen.
    virtual bool getFullscreen() { return false; }
    // The spawn screen's: the respawn request with the group chosen on the map (0: none), how far the map has
    // grown to full screen (0 the minimap, 1 full screen), and the radio senders flashing on it.
    virtual bool respawn() { return false; }
    virtual int getChosenSpawnPoint() { return 0; }
    virtual void clearChosenSpawnPoint() {}
    virtual float getFullscreenBlend() { return 1.0f; }
    virtual void addPlayerToFlashList(int, float) {}
    // The HUD frame's: the local player's id, the spawn menu open over the map, the player's place (x and z as
    // fractions of the map, heading), zoom, alpha and full-screen switch, the frame's update, whether the map
    // shows, the scout camera marker chosen (null: none), the sonar sweep (speed and speed over pi) and the
    // teams' map and control-point pictures.
    virtual void setLocalPlayerId(unsigned int) {}
    virtual void setSpawnInterface(bool) {}
    virtual void set(float, float, float) {}
    virtual void setZoom(float) {}
    virtual void setAlpha(float) {}
    virtual void setFullscreen(bool) {}
    virtual void update(float) {}
    virtual bool isVisible() { return false; }
    virtual const MapCameraMarker* getCurrentMarker() { return nullptr; }
    virtual void setSonarRotation(float, float) {}
    // The sonar sweep's angle; the vehicle display's exit puts it back to 0.
    virtual void setSonarSweepAngle(float) {}
    virtual void setAxisMap(const std::string&) {}
    virtual void setAlliedMap(const std::string&) {}
    virtual void setAxisControlPoint(const std::string&) {}
    virtual void setAlliedControlPoint(const std::string&) {}
    // The level's own map picture, named from the menus' picture folder.
    virtual void setPicture(const std::string&) {}
    // The general options': the static map (no turning with the player) and the alpha modifier of its
    // transparency (1 opaque).
    virtual void setStaticMap(bool) {}
    virtual void setAlphaModifier(float) {}

protected:
    ~IMenuMapNode() = default;
};

}  // namespace quor::gw
