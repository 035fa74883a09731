#pragma once
// What the application asks of the root menu in its frame and from its keys: the frame's update and drawing
// (the load screen's among them), the game keys' pass through the menus, the start-up of the menus' sound,
// music and pages, the pause message of a served game, the map and camera keys, and what the campaign save
// and a failed join read.
#include "core/Vector.h"
#include "io/api/Input.h"

#include <string>

namespace quor::tal2::fx {
class IFont;
}
namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {

struct MenuPlayerStats;

class IMenuFrame {
public:
    // Once per frame.
    virtual void update() = 0;
    // Draws the menus shown (the load screen's among them) with the font.
    virtual void paint(quor::tal2::fx::IFont*) = 0;
    // The HUD over the frame: its time, the ticks due, the player it shows and the camera's forward axis.
    virtual void updateHud(float, float, quor::tal2::world::IPlayer*, const quor::tal2::Vec3&) = 0;
    // The menus' local player, or null.
    virtual quor::tal2::world::IPlayer* getLocalPlayer() = 0;
    virtual bool isMultiplayerGame() = 0;
    virtual bool isInGame() = 0;
    virtual bool gameStarted() = 0;
    // A switch of the menu data ("ShowIngameChat", "IsSplashscreen", "IsMainMenu").
    virtual bool getMenuSwitch(const std::string&) = 0;
    // Seconds until the Menu key acts again.
    virtual float getKeyDelay() = 0;
    virtual void postShowEvent() = 0;
    virtual void playMusic(int) = 0;
    virtual void hideAllDialog() = 0;
    // Ends the program: the application's quit flag.
    virtual void exit() = 0;
    // The menus' share of the application's game keys, one sample (tick length, ticks due, the menu active):
    // while the menu is active the controls page waiting for a key takes the sample (true: the application drops
    // it and the frame's other keys) or the front end takes its pass (updateMainMenu); then the menu system takes
    // the keys (setGameInput) and the Up and Down keys move the create-game page's level list.
    virtual bool menuInput(float, float, bool, quor::tal2::io::GameInput&) = 0;

    // Start-up: the menu's sound scripts, its music, and its pages (mask bit 0: the main menu too).
    virtual void initSound() = 0;
    virtual void initMusic() = 0;
    virtual void load(int) = 0;
    // The music files initMusic loads from the running mod.
    virtual void setMenuMusicFilename(const std::string&) = 0;
    virtual void setLoadMusicFilename(const std::string&) = 0;
    virtual void setWinMusicFilename(const std::string&) = 0;
    virtual void setLoseMusicFilename(const std::string&) = 0;
    virtual void setCampaignLoseMusicFilename(const std::string&) = 0;
    virtual void setDebriefingMusicFilename(const std::string&) = 0;
    // Applies the chat window's sizes.
    virtual void initIngameChat() = 0;
    // The pause message of a served game.
    virtual void outputPauseMessage() = 0;
    virtual void clearPauseMessage() = 0;

    // The map and the cameras a player may pick.
    virtual void toggleMapZoomLevel() = 0;
    virtual bool isFullscreenMap() = 0;
    virtual void toggleFullscreenMap() = 0;
    virtual void toggleDebugMap() = 0;
    virtual void setOldDirectionBar() = 0;
    virtual bool isSelectingCamera() = 0;
    virtual void nextCamera() = 0;
    virtual void previousCamera() = 0;
    virtual void selectCamera() = 0;

    // One of the error, big error and info dialogs is shown (it explains a failed join itself).
    virtual bool isDialogShown() = 0;
    // The player statistics record; null in a menu without it.
    virtual const MenuPlayerStats* getPlayerStats() = 0;

protected:
    ~IMenuFrame() = default;
};

// The root menu as these callers reach it (the gwMenu slot); null in a program without menus.
IMenuFrame* menuFrame();

}  // namespace quor::gw
