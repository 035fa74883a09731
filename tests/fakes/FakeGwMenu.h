#pragma once
// The root menu with every operation but the world objects' (IMenuWorld) answering neutrally (nothing done, false,
// null, empty, -1 for the menu mode and the game started, true for the clicks), for fakes that name only what they
// use. The product's root menu answers each itself.
#include "game/api/GwMenu.h"

#include <string>

namespace tarvos::test {

class NeutralGwMenu : public quor::gw::GwMenu {
public:
    virtual ~NeutralGwMenu() = default;

    void update() override {}
    void paint(quor::tal2::fx::IFont*) override {}
    void updateHud(float, float, quor::tal2::world::IPlayer*, const quor::tal2::Vec3&) override {}
    quor::gw::IMenuMapNode* getMapPictureNode() override { return nullptr; }
    bool isMultiplayerGame() override { return false; }
    bool isInGame() override { return false; }
    bool gameStarted() override { return false; }
    bool getMenuSwitch(const std::string&) override { return false; }
    float getKeyDelay() override { return 0.0f; }
    void postShowEvent() override {}
    void startInitEffect() override {}
    void playMusic(int) override {}
    void hideAllDialog() override {}
    void showErrorDialog(const std::string&) override {}
    void exit() override {}
    void updateMainMenu(float, float) override {}
    void setGameInput(float, quor::tal2::io::GameInput&) override {}
    // The front end's pass while the menu is active and the keys, as the root menu passes them on.
    bool menuInput(float tick, float ticksDue, bool menuActive, quor::tal2::io::GameInput& input) override {
        if (menuActive)
            updateMainMenu(tick, ticksDue);
        setGameInput(tick, input);
        return false;
    }
    bool handleChatInput(quor::tal2::io::GameInput&, int) override { return false; }
    void enableSayAllChatBox() override {}
    void enableSayTeamChatBox() override {}
    bool isChatBoxOpen() override { return false; }
    bool ignorePlayerInput() override { return false; }
    void initSound() override {}
    void initMusic() override {}
    void load(int) override {}
    void setMenuMusicFilename(const std::string&) override {}
    void setLoadMusicFilename(const std::string&) override {}
    void setWinMusicFilename(const std::string&) override {}
    void setLoseMusicFilename(const std::string&) override {}
    void setCampaignLoseMusicFilename(const std::string&) override {}
    void setDebriefingMusicFilename(const std::string&) override {}
    void initIngameChat() override {}
    void outputPauseMessage() override {}
    void clearPauseMessage() override {}
    void outputKillMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) override {}
    void outputLocalKillMessage(const std::wstring&) override {}
    void outputChatMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) override {}
    void outputGameInfoMessage(const std::wstring&, int) override {}
    void setDisconnectMessage(const std::wstring&) override {}
    void disableChatBox() override {}
    void userDisconnected(int) override {}
    void captureTheFlag(int, quor::tal2::world::IPlayer*) override {}
    void hitFromPos(int, float) override {}
    bool isDialogShown() override { return false; }
    const quor::gw::MenuPlayerStats* getPlayerStats() override { return nullptr; }
    void setDeaths(int) override {}
    void setKills(int) override {}
    void setCaptures(int) override {}
    void setDefences(int) override {}
    void setAttacks(int) override {}
    void setTKs(int) override {}
    void setScore(int) override {}
    void setVictoryType(int) override {}
    void setWinner(int) override {}
    void setVehicleDestroyed(const std::string&, unsigned short) override {}
    void setBulletsFired(const std::string&, unsigned short) override {}
    void setBulletsGivingDamage(const std::string&, unsigned short) override {}
    void setFirstPlace(int) override {}
    void setSecondPlace(int) override {}
    void setThirdPlace(int) override {}
    void setTotDeaths(int) override {}
    void setTotKills(int) override {}
    void setTotCaptures(int) override {}
    void setTotDefences(int) override {}
    void setTotAttacks(int) override {}
    void setTotTKs(int) override {}
    void setTotScore(int) override {}
    void setTotVehicleDestroyed(const std::string&, unsigned short) override {}
    void setTotBulletsFired(const std::string&, unsigned short) override {}
    void setTotBulletsGivingDamage(const std::string&, unsigned short) override {}
    bool loadPlayerStats(const std::string&, int, const std::string&) override { return false; }
    void debugOutputMessage(const std::string&, int) override {}
    void outputServerMessage(const std::string&) override {}
    void sayAll(const std::string&) override {}
    void getIp() override {}
    void getLevelName() override {}
    void getServerName() override {}
    void addToIgnoreList(int) override {}
    void removeFromIgnoreList(int) override {}
    std::string ignoreList() override { return std::string(); }
    bool setChatHistory(int, int, int) override { return false; }
    bool setChatMessageSize(int) override { return false; }
    int getChatMessageSize() override { return 0; }
    bool setGameInfoMessageSize(int) override { return false; }
    int getGameInfoMessageSize() override { return 0; }
    bool setKillMessageSize(int) override { return false; }
    int getKillMessageSize() override { return 0; }
    std::string chatInfo() override { return std::string(); }
    void setOldChatListStyle(bool) override {}
    bool getOldChatListStyle() override { return false; }
    void setOldChatListHistory(int) override {}
    int getOldChatListHistory() override { return 0; }
    void setTimeUntilMessageRemoved(float) override {}
    float getTimeUntilMessageRemoved() override { return 0.0f; }
    void setIgnoreRadioText(bool) override {}
    bool getIgnoreRadioText() override { return false; }
    void setIgnoreRadioAudio(bool) override {}
    bool getIgnoreRadioAudio() override { return false; }
    void setIgnoreRadioAudioAndText(bool) override {}
    std::string getIgnoreRadioAudioAndText() override { return std::string(); }
    quor::vyne::IGwListBoxData* getChatMessages() override { return nullptr; }
    void setAxisChatColor(const quor::tal2::Vec3&) override {}
    quor::tal2::Vec3 getAxisChatColor() override { return quor::tal2::Vec3(); }
    void setAlliedChatColor(const quor::tal2::Vec3&) override {}
    quor::tal2::Vec3 getAlliedChatColor() override { return quor::tal2::Vec3(); }
    void setAxisRadioColor(const quor::tal2::Vec3&) override {}
    quor::tal2::Vec3 getAxisRadioColor() override { return quor::tal2::Vec3(); }
    void setAlliedRadioColor(const quor::tal2::Vec3&) override {}
    quor::tal2::Vec3 getAlliedRadioColor() override { return quor::tal2::Vec3(); }
    void setNormalChatColor(const quor::tal2::Vec3&) override {}
    quor::tal2::Vec3 getNormalChatColor() override { return quor::tal2::Vec3(); }
    void setSonarRotationSpeed(float) override {}
    void setRadioTimeoutTime(float) override {}
    void setRadioFlashTime(float) override {}
    void setPlayerHitFlashTime(float) override {}
    void setChineseYTextOffset(float) override {}
    void setJapaneseYTextOffset(float) override {}
    void setKoreanYTextOffset(float) override {}
    void playGamePlaySoundDebug(int) override {}
    void playCTFSoundDebug(int) override {}
    void toggleMapZoomLevel() override {}
    bool isFullscreenMap() override { return false; }
    void toggleFullscreenMap() override {}
    void toggleDebugMap() override {}
    void setOldDirectionBar() override {}
    bool isSelectingCamera() override { return false; }
    void nextCamera() override {}
    void previousCamera() override {}
    void selectCamera() override {}
    void disableSelecting() override {}
    quor::gw::HudItemTemplateIds getHudItemTemplateIds() override { return {}; }
    void addToolTipCount() override {}
    quor::tal2::world::ISoundObject* getSoundObject(int) override { return nullptr; }
    void setTicketText(int, const std::string&) override {}
    int getMenuMode() override { return -1; }
    bool getHudInitialised() override { return false; }
    void setHudInitialised(bool) override {}
    void initHud() override {}
    std::string getAxisSkin() override { return std::string(); }
    std::string getAlliedSkin() override { return std::string(); }
    bool playMenuOk() override { return true; }
    bool playMenuHighLight() override { return true; }
    bool playHudToggleItem() override { return true; }
    bool playHudSelectItem() override { return true; }
    bool playHudMouseOver() override { return true; }
    bool playHudSelectKit() override { return true; }
    void playRadio(int) override {}
    void setMenuSwitch(const std::string&, bool) override {}
    bool isInIgnoreList(int) override { return false; }
    void outputRadioMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) override {}
    std::string getCoordinate(const quor::tal2::Vec3&) override { return std::string(); }
    bool startingCampaign() override { return false; }
    bool startingSkirmish() override { return false; }
    quor::gw::GameStart getStartingGame() override { return quor::gw::GameStart::None; }
    void setMenuMode(int) override {}
    void initNationalities() override {}
    void setLocaleValid(bool) override {}
    bool getPlayEndMusic() override { return false; }
    void setPlayEndMusic(bool) override {}
    bool isSingleplayerGame() override { return false; }
    void stopHeartBeat() override {}
    void updateMusic(float) override {}
    void setWasAlive(bool) override {}
    void setRestartAnnounced(bool) override {}
    void setTimer(float) override {}
    void clearTimers() override {}
    void clearStatusMessage() override {}
    std::string getTicketFlag(int) override { return std::string(); }
    bool getInternetJoin() override { return false; }
    void setStartingGame(quor::gw::GameStart) override {}
    void setNextInterface(quor::gw::MenuInterface) override {}
    void setInitEffect(int) override {}
    void setShowBackground(bool) override {}
    void setNavigate(int) override {}
    void setShowDelay(float) override {}
    void setShowDisconnect(int) override {}
    void stopMusic() override {}
    void setLevelName(const std::string&) override {}
    void setPendingSingleplayerStart() override {}
    bool playMenuStartGame() override { return true; }
    bool playMenuCancel() override { return true; }
    void clearMessages() override {}
    void setIsMainMenu(bool) override {}
    void setShowInfoText(int) override {}
    bool hasLevelMusic() override { return false; }
    void loadLevelMusic(const std::string&) override {}
    bool playMenuInvalid() override { return true; }
    void showErrorDialogWithExit(const std::string&) override {}
    void showInfoDialogYesNo(const std::string&) override {}
    void showBigErrorDialog(const std::string&, const std::string&) override {}
    std::string getCancelReasonKey() override { return std::string(); }
    void showInfoDialog(const std::string&) override {}
    void showInfoDialogNoOk(const std::string&) override {}
    void hideInfoDialogNoOk() override {}
    void reloadAllSoldierSoundScript() override {}
    void setMusicReady() override {}
    void setInternetJoin(bool) override {}
    int getIsInMultiplayerMenu() override { return 0; }
    int getShowBigErrorText() override { return 0; }
};

}  // namespace tarvos::test
