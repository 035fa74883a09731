#pragma once
// What the application's game keys, the HUD and the pages ask of the front-end pages, answered from the
// menu manager's pages; an absent page answers as none: the loading screen idle and silent, no key awaited,
// tool tips off and never saved, key names empty, no video options pending.
#include "game/api/IMenuPages.h"

namespace quor::gw::menu {

class MenuManager;

class MenuPageAnswers : public IMenuPages {
public:
    explicit MenuPageAnswers(MenuManager& manager) : mManager(manager) {}

    bool isShowingLoadingText() override;
    bool isLoadPageIdle() override;
    // The create-game page's (MenuPageCreateGame.cpp).
    void arrowUpLevelsList() override;
    void arrowDownLevelsList() override;
    bool initCreateGame() override;
    void setCreateGameServerName(const std::string& name) override;
    std::string getCreateGameServerName() override;
    std::string getCreateGameHostIp() override;
    void setCreateGameType(int mode) override;
    bool isControlsWaitingForKey() override;
    bool handleControlsInput() override;
    std::wstring getToolTipKey() override;
    bool getToolTip() override;
    void setToolTip(bool on) override;
    void saveGeneralOptionsFromCode() override;
    int getVideoOptionsCount() override;
    // The general options page's.
    void loadGeneralOptions() override;
    void setPlayerName(const std::string& name) override;
    std::string getPlayerName() override;
    int getPercentageOfBots() override;
    int getPercentageOfCpu() override;
    bool getSavingGeneralOptions() override;
    bool getRadioToolTip() override;
    void setSavedRadioToolTip(bool on) override;
    bool getSavedRadioToolTip() override;
    // The sound options page's; the volume is 0 while sound is disabled.
    void loadSoundOptions() override;
    void applySoundOptions() override;
    int getSoundVolume() override;
    int getSoundQuality() override;
    void setSoundQuality(int quality) override;
    bool getSoundHardware() override;
    int getSoundDetail() override;
    bool getUseDefaultLanguage() override;
    std::string getDefaultLanguage() override;
    bool getDisableSound() override;
    int getMasterVolume() override;
    int getMusicVolume() override;
    bool getMusicOnOff() override;
    bool getLocalizedDialog() override;
    std::string getVoiceLanguage() override;
    void setVoiceLanguage(const std::string& language) override;
    // The video options page's.
    void loadVideoOptions() override;
    void reApplyAllVideoOptions() override;
    void updateVideoPerformance() override;
    bool getRenderWhenSpawnMenu() override;
    std::wstring getKeyStringFromIndex(int index) override;
    std::wstring getToggleCameraKey() override;
    void releaseFilterFocus() override;
    IFilterPage* getFilterPage() override;
    // The single-player page's.
    int getSinglePlayerSide() override;
    int getCampaignAiSkill() override;
    int getCampaignBotRatio() override;
    int getCampaignNrOfLives() override;
    int getCampaignDifficulty() override;
    int getSkirmishNrOfLives() override;
    void setCampaignVictory(int code) override;
    bool getDoneSkirmish() override;
    bool getDoneCampaign() override;
    bool initSkirmish() override;
    bool initCampaign() override;
    void updateSingleplayer() override;
    // The loading screen's and the custom-game page's.
    void failedToJoin() override;
    void setLoadMenuValue(const std::string& name, int value) override;
    bool initCustomGame() override;
    // The controls page's control sets and mouse (MenuPageControls.cpp).
    void loadAllControls() override;
    void saveCommonControls() override;
    void saveAirControls() override;
    void setMenuMouse() override;
    void setMouse(bool invert, float sensitivity) override;
    void forceSetMouse(bool invert, float sensitivity) override;
    float getCommonMouseSensitivity() override;
    float getInfMouseSensitivity() override;
    bool getInfMouseInvert() override;
    float getLandSeaMouseSensitivity() override;
    bool getLandSeaMouseInvert() override;
    float getAirMouseSensitivity() override;
    bool getAirMouseInvert() override;
    IControlSettings* getControlSettings() override;
    void setProfile(const std::string& name) override;

    // The internet and LAN browsers' (MenuPageBrowsers.cpp).
    bool startInternetJoin() override;
    bool startLanJoin() override;
    void updateInternetPage(float frameTime) override;
    void updateLanPage(float frameTime) override;
    void clearInternetJoinFlag() override;
    bool hasInternetPage() override;
    void setDefaultIp(const std::string& address, int port) override;

private:
    // f's answer for the single-player page, none without it.
    template <class R, class F>
    R singlePlayer(R none, F&& f);
    // The same for the general options page.
    template <class R, class F>
    R general(R none, F&& f);
    template <class R, class F>
    R sound(R none, F&& f);

    MenuManager& mManager;
};

}  // namespace quor::gw::menu
