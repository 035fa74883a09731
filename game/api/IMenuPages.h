#pragma once
// The front-end pages as the application's game keys reach them: the load page, the create-game page's
// level list, the controls page, the general options' tool-tip switch and the video options page. A
// program without menus has none: its load page counts as idle and shows no loading text.
#include <string>

namespace quor::gw {

class IControlSettings;
class IFilterPage;

class IMenuPages {
public:
    // The load page's loading text, and its state (idle: nothing loads or joins).
    virtual bool isShowingLoadingText() = 0;
    virtual bool isLoadPageIdle() = 0;
    virtual void arrowUpLevelsList() = 0;
    virtual void arrowDownLevelsList() = 0;
    // The controls page waits for the key to bind; handleControlsInput is true when it took the input.
    virtual bool isControlsWaitingForKey() = 0;
    virtual bool handleControlsInput() = 0;
    // The name of the key bound to the tool tip.
    virtual std::wstring getToolTipKey() = 0;
    virtual bool getToolTip() = 0;
    virtual void setToolTip(bool on) = 0;
    virtual void saveGeneralOptionsFromCode() = 0;
    // The Menu key waits until it is 0 or less.
    virtual int getVideoOptionsCount() = 0;

    // The option pages' files, loaded at start-up. Operations added after those above have neutral bodies
    // here so that fakes name only what they use; the menus replace every one.
    virtual void loadGeneralOptions() {}
    virtual void setPlayerName(const std::string&) {}
    virtual void loadSoundOptions() {}
    virtual void applySoundOptions() {}
    // The sound options' volume, 0 to 100, and their quality (1 22050 Hz, 2 44100 Hz, else 11025 Hz).
    virtual int getSoundVolume() { return 100; }
    virtual int getSoundQuality() { return 0; }
    // The sound options' "Hardware" switch (voices in hardware) and "SoundDetail" (1, 2 or 3: which
    // component of the voice reservations the pool uses).
    virtual bool getSoundHardware() { return false; }
    virtual int getSoundDetail() { return 1; }
    // The controls page gives the mouse to the menu.
    virtual void setMenuMouse() {}
    // Whether the sound options page picks its own voice language, and that language ("Japanese", "German"
    // or "UsEnglish").
    virtual bool getUseDefaultLanguage() { return false; }
    virtual std::string getDefaultLanguage() { return "UsEnglish"; }
    // The sound options as the root menu's sounds and music read them: "DisableSound", "MasterVolume" and
    // "MusicVolume" (0 to 100; the music's -1 until the options are loaded), "MusicOnOff", "LocalizedDialog"
    // (every team speaks the player's language) and the voice language (empty until chosen).
    virtual bool getDisableSound() { return false; }
    virtual int getMasterVolume() { return 100; }
    virtual int getMusicVolume() { return -1; }
    virtual bool getMusicOnOff() { return false; }
    virtual bool getLocalizedDialog() { return false; }
    virtual std::string getVoiceLanguage() { return std::string(); }
    virtual void setVoiceLanguage(const std::string&) {}
    virtual void setSoundQuality(int) {}
    // True while saveGeneralOptionsFromCode runs (a second call then does nothing).
    virtual bool getSavingGeneralOptions() { return false; }
    virtual void loadVideoOptions() {}
    virtual void reApplyAllVideoOptions() {}
    // Reads every control file, then writes the common and the air controls again.
    virtual void loadAllControls() {}
    virtual void saveCommonControls() {}
    virtual void saveAirControls() {}
    // The load page shows a failed join.
    virtual void failedToJoin() {}
    // The load page's menu data after a refused join: "ShowPassword" picks the password prompt,
    // "ShowFailedToJoin" the failure message.
    virtual void setLoadMenuValue(const std::string&, int) {}
    // The general options: the profile's player name, the share of bots and of processor time the bots
    // get (percentages), and the side chosen on the single-player page.
    virtual std::string getPlayerName() { return std::string(); }
    // The settings scripts' "game.setProfile": the profile page makes the profile current.
    virtual void setProfile(const std::string&) {}
    virtual int getPercentageOfBots() { return 100; }
    virtual int getPercentageOfCpu() { return 100; }
    virtual int getSinglePlayerSide() { return 0; }
    // The single-player page's campaign settings, which the campaign save file keeps.
    virtual int getCampaignAiSkill() { return 0; }
    virtual int getCampaignBotRatio() { return 0; }
    virtual int getCampaignNrOfLives() { return 0; }
    virtual int getCampaignDifficulty() { return 0; }
    // The game client's: the joined server's name on the create-game page, and the internet page's join
    // flag, which a lost connection clears.
    virtual void setCreateGameServerName(const std::string&) {}
    // The create-game page's server name and host address, as the score board shows them.
    virtual std::string getCreateGameServerName() { return std::string(); }
    virtual std::string getCreateGameHostIp() { return std::string(); }
    virtual void clearInternetJoinFlag() {}
    // The controls page: the name of the key bound to an entry of its table (empty for none).
    virtual std::wstring getKeyStringFromIndex(int) { return std::wstring(); }
    // The same for a control by its name in the control files ("c_PIVoteYes").
    virtual std::wstring getKeyStringFromControl(const std::string&) { return std::wstring(); }
    // The general options' radio tool tip and its copy kept while the spawn screen is open, and the video
    // option "RenderWhenSpawnMenu".
    virtual bool getRadioToolTip() { return false; }
    virtual void setSavedRadioToolTip(bool) {}
    virtual bool getSavedRadioToolTip() { return false; }
    virtual bool getRenderWhenSpawnMenu() { return true; }
    // The single-player page: the skirmish's lives, the campaign's verdict code handed on at its end, and
    // whether a skirmish or a campaign is done.
    virtual int getSkirmishNrOfLives() { return 0; }
    virtual void setCampaignVictory(int) {}
    virtual bool getDoneSkirmish() { return false; }
    virtual bool getDoneCampaign() { return false; }
    // The controls page's mouse: set (inversion, sensitivity), the sensitivities and inversions of the
    // infantry, land and sea, and air controls and the common sensitivity, and the toggle-camera key's name.
    virtual void setMouse(bool, float) {}
    virtual float getCommonMouseSensitivity() { return 0.5f; }
    virtual float getInfMouseSensitivity() { return 0.5f; }
    virtual bool getInfMouseInvert() { return false; }
    virtual float getLandSeaMouseSensitivity() { return 0.5f; }
    virtual bool getLandSeaMouseInvert() { return false; }
    virtual float getAirMouseSensitivity() { return 0.5f; }
    virtual bool getAirMouseInvert() { return false; }
    virtual std::wstring getToggleCameraKey() { return std::wstring(); }
    // The create-game page's game play mode ("GameType").
    virtual void setCreateGameType(int) {}
    // The front end's pages as the root menu opens and updates them: the six openings (their answer is the
    // page's), the internet and LAN pages' update by frame time, the single-player page's update, the video
    // options' performance figures, the filter page's edit boxes without focus, and the controls page's mouse
    // forced (inversion, sensitivity).
    virtual bool initSkirmish() { return false; }
    virtual bool initCampaign() { return false; }
    virtual bool initCreateGame() { return false; }
    virtual bool startInternetJoin() { return false; }
    virtual bool startLanJoin() { return false; }
    virtual bool initCustomGame() { return false; }
    virtual void updateInternetPage(float) {}
    virtual void updateLanPage(float) {}
    virtual void updateSingleplayer() {}
    virtual void updateVideoPerformance() {}
    virtual void releaseFilterFocus() {}
    virtual void forceSetMouse(bool, float) {}
    // The internet page's default server (the general options' "game.setDefaultIp"); hasInternetPage is
    // false without that page.
    virtual bool hasInternetPage() { return false; }
    virtual void setDefaultIp(const std::string&, int) {}
    // The server browser's filter page; null without one.
    virtual IFilterPage* getFilterPage() { return nullptr; }
    // The controls page's group settings; null without it.
    virtual IControlSettings* getControlSettings() { return nullptr; }

protected:
    ~IMenuPages() = default;
};

// Null in a program without menus.
extern IMenuPages* menuPages;

}  // namespace quor::gw
