#pragma once
// The game's root menu and HUD, as far as simple objects (soldiers' voices follow the team skin), the level
// loader, the game base, the game player and the application's frame and input keys use it. The operations
// of the frame and the keys have neutral bodies here so that fakes name only what they use; the root menu
// replaces every one.
#include "core/Vector.h"
#include "io/api/Input.h"

#include <map>
#include <string>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {

// The player statistics the campaign save file stores in the menu, for the next mission's player.
struct MenuPlayerStats {
    int firstPlace = 0;
    int secondPlace = 0;
    int thirdPlace = 0;
    int totAttacks = 0;
    int totCaptures = 0;
    int totDeaths = 0;
    int totDefences = 0;
    int totKills = 0;
    int totScore = 0;
    int totTKs = 0;
    // Template name to count.
    std::map<std::string, unsigned short> totVehicleDestroyed;
    std::map<std::string, unsigned short> totBulletsFired;
    std::map<std::string, unsigned short> totBulletsGivingDamage;
};

// The map of the root menu, as the name tags ask it for the local player's buddies.
class IMenuMapNode {
public:
    virtual bool isInBuddyList(int playerId) = 0;

protected:
    ~IMenuMapNode() = default;
};

class GwMenu {
public:
    // The sound folder of the soldier template's voice for its team skin.
    virtual std::string getSoundDirFromTeamSkin(const std::string& templateName) = 0;
    // The map chosen in the menus; empty when none.
    virtual std::string getCurrentMapId() = 0;
    // The map id of a level path.
    virtual std::string getMapId(const std::string& levelPath) = 0;
    // The loaded level's map is the one in play.
    virtual void setInGameMap() = 0;
    // The local player called for artillery by placing a scout camera.
    virtual void localPlayerPlacesScoutCamera() = 0;
    // The menus' local player, or null.
    virtual quor::tal2::world::IPlayer* getLocalPlayer() = 0;
    // Picks the voice folders again after the local player's team changed.
    virtual void checkLanguageSoundDir() = 0;
    // The player's vehicle lost hit points: the HUD's hook.
    virtual void playerLostHp(int playerId) = 0;

    // Once per frame.
    virtual void update() {}
    // Draws the menus shown (the load screen's among them) with the font.
    virtual void paint(quor::tal2::fx::IFont*) {}
    // The HUD over the frame: its time, the ticks due, the player it shows and the camera's forward axis.
    virtual void updateHud(float, float, quor::tal2::world::IPlayer*, const quor::tal2::Vec3&) {}
    // The map; null before it is made.
    virtual IMenuMapNode* getMapPictureNode() { return nullptr; }
    virtual bool isMultiplayerGame() { return false; }
    virtual bool isInGame() { return false; }
    virtual bool gameStarted() { return false; }
    // A switch of the menu data ("ShowIngameChat", "IsSplashscreen", "IsMainMenu").
    virtual bool getMenuSwitch(const std::string&) { return false; }
    // Seconds until the Menu key acts again.
    virtual float getKeyDelay() { return 0.0f; }
    virtual void postShowEvent() {}
    virtual void playMusic(int) {}
    virtual void hideAllDialog() {}
    // Ends the program: the application's quit flag.
    virtual void exit() {}
    // The front end's own pass over the ticks of the frame (tick length, ticks due).
    virtual void updateMainMenu(float, float) {}
    // The game keys of one sample (with the tick length).
    virtual void setGameInput(float, quor::tal2::io::GameInput&) {}

    // Chat: the open box takes the keys; true when its line is finished (the toggle key closes it).
    virtual bool handleChatInput(quor::tal2::io::GameInput&, int) { return false; }
    // Open the box for all or for the team and set the application's chat-open flag.
    virtual void enableSayAllChatBox() {}
    virtual void enableSayTeamChatBox() {}
    // One of the two boxes is open.
    virtual bool isChatBoxOpen() { return false; }
    virtual bool ignorePlayerInput() { return false; }

    // Start-up: the menu's sound scripts, its music, and its pages (mask bit 0: the main menu too).
    virtual void initSound() {}
    virtual void initMusic() {}
    virtual void load(int) {}
    // The music files initMusic loads from the running mod.
    virtual void setMenuMusicFilename(const std::string&) {}
    virtual void setLoadMusicFilename(const std::string&) {}
    virtual void setWinMusicFilename(const std::string&) {}
    virtual void setLoseMusicFilename(const std::string&) {}
    virtual void setCampaignLoseMusicFilename(const std::string&) {}
    virtual void setDebriefingMusicFilename(const std::string&) {}
    // Applies the chat window's sizes.
    virtual void initIngameChat() {}
    // The pause message of a served game.
    virtual void outputPauseMessage() {}
    virtual void clearPauseMessage() {}

    // One of the error, big error and info dialogs is shown (it explains a failed join itself).
    virtual bool isDialogShown() { return false; }
    // The player statistics the campaign save file stored; null in a menu without them.
    virtual const MenuPlayerStats* getPlayerStats() { return nullptr; }

    // The map and the cameras a player may pick.
    virtual void toggleMapZoomLevel() {}
    virtual bool isFullscreenMap() { return false; }
    virtual void toggleFullscreenMap() {}
    virtual void toggleDebugMap() {}
    virtual void setOldDirectionBar() {}
    virtual bool isSelectingCamera() { return false; }
    virtual void nextCamera() {}
    virtual void previousCamera() {}
    virtual void selectCamera() {}

protected:
    ~GwMenu() = default;
};

// The setup's menu object; null in a program without menus.
extern GwMenu* gwMenu;

}  // namespace quor::gw
