#pragma once
// The five options pages (profile, general, sound, video and controls) as the menu manager makes, owns and
// asks them. The options menus make them through the factory slot, each given the manager that makes it (the
// pages reach the root's parts and each other through it); without the factory the manager has none, and each
// of its answers takes the branch of a page that is not there.
#include "menu/api/IMenuManager.h"

#include <memory>
#include <string>

namespace quor::vyne {
class System;
}

namespace quor::gw {

class IControlSettings;

namespace menu {
class MenuManager;
}

// The menu object protocol every options page follows, with the family's per-frame update (the sound, video
// and controls pages; the others ignore it).
class IOptionsPage {
public:
    virtual ~IOptionsPage() = default;
    virtual void init(vyne::System* system) = 0;
    virtual bool registerMenuData() = 0;
    virtual bool registerMenuFunctions() = 0;
    virtual void update() {}
};

class IProfilePage : public IOptionsPage {
public:
    // Loads the current player profile; switches to the named one.
    virtual void loadProfile() = 0;
    virtual void setProfile(const std::string& name) = 0;
    virtual std::string getProfile() = 0;
    virtual bool getShowProfile() = 0;
    virtual int getShowMainProfile() = 0;
};

class IGeneralOptionsPage : public IOptionsPage {
public:
    // "LineSpeed": 1 to 4 the connection kinds, 0 none chosen.
    virtual int getLineSpeed() = 0;
    virtual bool getToolTip() = 0;
    virtual void setToolTip(bool on) = 0;
    virtual void saveGeneralOptionsFromCode() = 0;
    // Added with neutral bodies, so that fakes name only what they use. The profile's options script run;
    // the player name; the bot and processor shares (0 to 1) of the single-player game being started; true
    // while a save from code runs; the radio tool tip and the copy the spawn screen keeps of it.
    virtual bool loadGeneralOptions() { return true; }
    virtual void setPlayerName(const std::string&) {}
    virtual std::string getPlayerName() { return std::string(); }
    virtual float getPercentageOfBots() { return 1.0f; }
    virtual float getPercentageOfCpu() { return 1.0f; }
    virtual bool getSavingFromCode() { return false; }
    virtual bool getRadioToolTip() { return false; }
    virtual void setSavedRadioToolTip(bool) {}
    virtual bool getSavedRadioToolTip() { return false; }
};

// Neutral bodies, so that fakes name only what they use.
class ISoundOptionsPage : public IOptionsPage {
public:
    // Runs the profile's sound script (false when it could not be run); hands the settings to the engine.
    virtual bool loadSoundOptions() { return false; }
    virtual void applySoundOptions() {}
    virtual bool getDisableSound() { return false; }
    // 0 to 100; the music's -1 until loaded.
    virtual int getMasterVolume() { return 100; }
    virtual int getMusicVolume() { return -1; }
    virtual bool getMusicOnOff() { return false; }
    virtual bool getLocalizedDialog() { return false; }
    // 0 11025 Hz, 1 22050 Hz, 2 44100 Hz; the applied one can be put back by the profile page.
    virtual int getQuality() { return 0; }
    virtual void setQuality(int) {}
    virtual void setAppliedQuality(int) {}
    // 1 low, 2 medium, 3 high.
    virtual int getSoundDetail() { return 2; }
    virtual bool getHardware() { return false; }
    // "Japanese", "German" or "UsEnglish" by the game's language; the voice folder in use.
    virtual std::string getDefaultLanguage() { return "UsEnglish"; }
    virtual std::string getVoiceLanguage() { return std::string(); }
    virtual void setVoiceLanguage(const std::string&) {}
};

class IVideoOptionsPage : public IOptionsPage {
public:
    virtual tal2::menu::VideoOptions& getVideoOptions() = 0;
    virtual int getVideoOptionsCount() = 0;
    // The menu fonts for the display's resolution; the display mode of the menus and of the game.
    virtual void updateFontsResolution() = 0;
    virtual void setMenuDisplayMode() = 0;
    virtual void restoreGameDisplayMode() = 0;
    // Added with neutral bodies, so that fakes name only what they use: the profile's video script run (true
    // also without rendering), everything applied with the slow changes for the next frame, the performance
    // level followed on a main-menu frame, and the world drawn behind the spawn menu.
    virtual bool loadVideoOptions() { return true; }
    virtual void reApplyAllVideoOptions() {}
    virtual void updateVideoPerformance() {}
    virtual bool getRenderWhenSpawnMenu() { return true; }
};

class IControlsPage : public IOptionsPage {
public:
    // The mouse axes back to the menu's scale.
    virtual void initMouseScale() = 0;
    virtual bool isWaitingForKey() = 0;
    virtual bool handleControlsInput() = 0;
    // The name of the key bound to the tool tip; of an entry of the controls table.
    virtual std::wstring getToolTipKey() = 0;
    virtual std::wstring getKeyStringFromIndex(int index) = 0;
    // The name of the key bound to the camera toggle.
    virtual std::wstring getToggleCameraKey() { return std::wstring(); }
    // Operations added after those above have neutral bodies here so that fakes name only what they use.
    // The four control sets: read from the profile's scripts, written back.
    virtual void loadAllControls() {}
    virtual void saveCommonControls() {}
    virtual void saveAirControls() {}
    // The mouse device: inversion of the Y axis and sensitivity, applied when they change (forced: the
    // sensitivity again); the menu's mouse (no inversion, the common sensitivity).
    virtual void setMouse(bool, float) {}
    virtual void forceSetMouse(bool, float) {}
    virtual void setMenuMouse() {}
    // The applied mouse values of the groups.
    virtual float getCommonMouseSensitivity() { return 0.5f; }
    virtual float getInfMouseSensitivity() { return 0.5f; }
    virtual bool getInfMouseInvert() { return false; }
    virtual float getLandSeaMouseSensitivity() { return 0.5f; }
    virtual bool getLandSeaMouseInvert() { return false; }
    virtual float getAirMouseSensitivity() { return 0.5f; }
    virtual bool getAirMouseInvert() { return false; }
    // The groups' settings as the controls commands set them; null without.
    virtual IControlSettings* getControlSettings() { return nullptr; }
};

class IOptionsPageFactory {
public:
    virtual std::unique_ptr<IProfilePage> makeProfile(menu::MenuManager& menus) = 0;
    virtual std::unique_ptr<IGeneralOptionsPage> makeGeneralOptions(menu::MenuManager& menus) = 0;
    virtual std::unique_ptr<ISoundOptionsPage> makeSoundOptions(menu::MenuManager& menus) = 0;
    virtual std::unique_ptr<IVideoOptionsPage> makeVideoOptions(menu::MenuManager& menus) = 0;
    virtual std::unique_ptr<IControlsPage> makeControls(menu::MenuManager& menus) = 0;

protected:
    ~IOptionsPageFactory() = default;
};

// Null until the options menus exist.
extern IOptionsPageFactory* optionsPageFactory;

}  // namespace quor::gw
