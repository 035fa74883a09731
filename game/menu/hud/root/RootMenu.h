#pragma once
// The root menu object (slot gwMenu): the one menu system of 800 x 600 units with its three menu files, the
// parts of the root (sound, message lines, chat line, HUD frame, front end, scout cameras, published table,
// HUD settings) and the HUD manager, the menu manager with its pages, the multiplayer lobby and the level list.
// It chooses which of the four interfaces (0 main menu, 1 in-game, 2 map, 3 loading screen) is on screen,
// moves and shows the pointer, pre-loads the menus' pictures and runs the frame's update and paint; the rest of
// the game's root menu calls are one-line forwards to its parts.
#include "game/api/GwMenu.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/ChatLine.h"
#include "game/menu/hud/FrontEndDriver.h"
#include "game/menu/hud/HudFrame.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuData.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/ScoutCameraChoice.h"
#include "game/menu/hud/root/HudSettings.h"
#include "game/menu/hud/root/RootMenuExits.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::menu {
class Tal2System;
}
namespace quor::vyne {
class Node;
class PictureNode;
}  // namespace quor::vyne

namespace quor::gw {

namespace menu {
class LevelManager;
}

class RootMenu final : public GwMenu {
public:
    // The map as a node of the menu tree and as the HUD's map.
    struct MapNode {
        vyne::Node* node = nullptr;
        IMenuMapNode* map = nullptr;
    };
    // What the root reaches outside the menus; empty ones take the program's own (tests replace them).
    struct Services {
        // The menu system of 800 x 600 units (null: it could not be made).
        std::function<tal2::menu::Tal2System*()> makeSystem;
        menu::MenuManager::PageMakers pages;
        std::function<std::unique_ptr<menu::MultiplayerLobby>()> lobby;
        // Made by the root data's registration; none until the map exists.
        std::function<MapNode(vyne::System&)> mapNode;
        std::function<void(const std::string&)> openUrl;
        std::function<void(unsigned int)> sleepMs;
        // The promotional page; none by default.
        std::string splashscreenUrl;
    };

    // Null (with "GwMenu init fails" and the quit flag set) when the menu system cannot be made.
    static std::unique_ptr<RootMenu> create(Services services = {});
    RootMenu(tal2::menu::Tal2System* system, Services services);
    ~RootMenu();
    RootMenu(const RootMenu&) = delete;
    RootMenu& operator=(const RootMenu&) = delete;

    // Start-up: once the level list, the edit boxes and the text offset; every time the profile and fonts.
    void init();
    // Mask bits: 1 main menu, 2 in-game, 4 loading screen (7 a normal start, 6 a relaunch). All three files
    // load; the answer is the last load's.
    bool loadMenus(unsigned int mask);
    void preCacheMainMenuTextures();
    void preCacheIngameTextures();

    // The heading in the horizontal plane from one position to the other, in [0, 2 pi).
    static float toAngle(const tal2::Vec3& from, const tal2::Vec3& to);

    void setLevelName(const std::string& name) override { mLevelName = name; }
    void setPendingSingleplayerStart() override { mPendingSingleplayerStart = true; }
    void setSkipUpdate() { mSkipUpdate = true; }
    void setNextInterface(int next) override { mNextInterface = next; }
    void setInternetJoin(bool on) override { mInternetJoin = on; }
    int getIsInMultiplayerMenu() override { return mData.IsInMultiplayerMenu; }
    int getShowBigErrorText() override { return mFrontEnd.ShowBigErrorText; }
    int getInterface() const { return mInterface; }
    int getNextInterface() const { return mNextInterface; }
    unsigned int getLoadedMenus() const { return mLoadedMenus; }
    bool pointerShown() const { return mPointerNode != nullptr; }
    int getMapZoomLevel() const { return mFrame.mMapZoomLevel; }
    const std::string& getVersionText() const { return mVersionText; }
    // The menu files loaded so far, in order ("Tarvos", "InGame", "LoadMenu", ...).
    const std::vector<std::string>& getMenuFileLoads() const { return mMenuFileLoads; }

    tal2::menu::Tal2System& system() { return *mSystem; }
    menu::MenuManager& menus() { return *mMenus; }
    menu::HudManager& hud() { return mHud; }
    HudFrame& frame() { return mFrame; }
    FrontEndDriver& frontEnd() { return mFrontEnd; }
    RootMenuData& data() { return mData; }
    RootMenuSound& sound() { return mSound; }
    MessageLines& lines() { return mLines; }
    HudSettings& settings() { return mSettings; }
    RootMenuExits& exits() { return mExits; }
    int getToolTipCount() const { return mToolTipCount; }

    // The root's own.
    void update() override;
    void paint(tal2::fx::IFont* font) override;
    void setGameInput(float frameTime, tal2::io::GameInput& input) override;
    void load(int mask) override { loadMenus(static_cast<unsigned int>(mask)); }
    void setInGameMap() override;
    tal2::world::IPlayer* getLocalPlayer() override;
    IMenuMapNode* getMapPictureNode() override { return mMapNode.map; }
    bool isMultiplayerGame() override { return startingJoin() || startingHost(); }
    bool isSingleplayerGame() override { return startingSkirmish() || startingCampaign(); }
    bool isInGame() override { return mInterface == 1 || mInterface == 3; }
    bool gameStarted() override { return mFrontEnd.StartingGame != -1; }
    bool startingSkirmish() override { return mFrontEnd.StartingGame == 0; }
    bool startingCampaign() override { return mFrontEnd.StartingGame == 1 || mFrontEnd.StartingGame == 4; }
    bool startingJoin() const { return mFrontEnd.StartingGame == 2; }
    bool startingHost() const { return mFrontEnd.StartingGame == 3; }
    int getStartingGame() override { return mFrontEnd.StartingGame; }
    bool getMenuSwitch(const std::string& name) override;
    void setMenuSwitch(const std::string& name, bool on) override;
    void postShowEvent() override { mFrontEnd.postShowEvent(); }
    void startInitEffect() override { mFrontEnd.InitEffect = 0; }
    bool ignorePlayerInput() override;
    void toggleMapZoomLevel() override { mFrame.mMapZoomLevel = (mFrame.mMapZoomLevel + 1) % 3; }
    void exit() override { mExits.exit(); }
    void getIp() override;
    void getLevelName() override;
    void getServerName() override;
    tal2::world::ISoundObject* getSoundObject(int kind) override;
    void setDisconnectMessage(const std::wstring& text) override;
    void captureTheFlag(int message, tal2::world::IPlayer* player) override;
    void stopHeartBeat() override;
    std::string getTicketFlag(int team) override;

    // The loading screen's.
    bool getInternetJoin() override { return mInternetJoin; }
    void setStartingGame(int game) override { mFrontEnd.StartingGame = game; }
    void setInitEffect(int effect) override { mFrontEnd.InitEffect = effect; }
    void setShowBackground(bool on) override { mFrontEnd.ShowBackground = on; }
    void setIsMainMenu(bool on) override { mFrame.IsMainMenu = on; }
    void setShowInfoText(int state) override { mFrontEnd.ShowInfoText = state; }
    void setShowDelay(float seconds) override { mFrontEnd.setShowCountdown(seconds); }
    void setShowDisconnect(int state) override { mFrame.ShowDisconnect = state; }
    bool hasLevelMusic() override { return mSound.getMusic(MMBackground) != nullptr; }
    void loadLevelMusic(const std::string& path) override { mSound.setBackgroundMusic(RootMenuSound::loadMusic(path)); }
    void stopMusic() override { mSound.stopMusic(); }
    bool playMenuInvalid() override { return mSound.playMenuInvalid(); }
    void showErrorDialogWithExit(const std::string& key) override { mFrontEnd.showErrorDialogWithExit(key); }
    void showInfoDialogYesNo(const std::string& key) override { mFrontEnd.showInfoDialogYesNo(key); }
    void showInfoDialog(const std::string& key) override { mFrontEnd.showInfoDialog(key); }
    void showInfoDialogNoOk(const std::string& key) override { mFrontEnd.showInfoDialogNoOk(key); }
    void hideInfoDialogNoOk() override { mFrontEnd.hideInfoDialogNoOk(); }
    void reloadAllSoldierSoundScript() override { mSound.reloadAllSoldierSoundScript(); }
    void setMusicReady() override { mSound.setSoundOptionsApplied(true); }
    void showBigErrorDialog(const std::string& title, const std::string& text) override {
        mFrontEnd.showBigErrorDialog(title, text);
    }

    // Forwards to the parts.
    std::string getSoundDirFromTeamSkin(const std::string& skin) override {
        return mSound.getSoundDirFromTeamSkin(skin);
    }
    std::string getCurrentMapId() override { return mFrontEnd.getCurrentMapId(); }
    std::string getMapId(const std::string& levelPath) override { return mFrontEnd.getMapId(levelPath); }
    void localPlayerPlacesScoutCamera() override { mCameraKeys.localPlayerPlacesScoutCamera(); }
    void checkLanguageSoundDir() override { mSound.checkLanguageSoundDir(); }
    void playerLostHp(int playerId) override { mFrame.playerLostHp(playerId); }
    void updateHud(float frameTime, float ticks, tal2::world::IPlayer* player, const tal2::Vec3& view) override {
        mFrame.updateHud(frameTime, ticks, player, view);
    }
    float getKeyDelay() override { return 0.0f; }
    void playMusic(int music) override { mSound.playMusic(static_cast<MenuMusic>(music)); }
    void hideAllDialog() override { mFrontEnd.hideAllDialog(); }
    void showErrorDialog(const std::string& key) override { mFrontEnd.showErrorDialog(key); }
    void updateMainMenu(float frameTime, float samples) override { mFrontEnd.updateMainMenu(frameTime, samples); }
    bool handleChatInput(tal2::io::GameInput& input, int ignored) override {
        return mChat.handleChatInput(input, ignored);
    }
    void enableSayAllChatBox() override { mChat.enableSayAllChatBox(); }
    void enableSayTeamChatBox() override { mChat.enableSayTeamChatBox(); }
    bool isChatBoxOpen() override { return mChat.isChatBoxOpen(); }
    void disableChatBox() override { mChat.disableChatBox(); }
    void sayAll(const std::string& text) override { mChat.sayAll(text); }
    void initSound() override { mSound.initSound(); }
    void initMusic() override { mSound.initMusic(); }
    void updateMusic(float frameTime) override { mSound.updateMusic(frameTime); }
    void setMenuMusicFilename(const std::string& name) override { mSound.setMenuMusicFilename(name); }
    void setLoadMusicFilename(const std::string& name) override { mSound.setLoadMusicFilename(name); }
    void setWinMusicFilename(const std::string& name) override { mSound.setWinMusicFilename(name); }
    void setLoseMusicFilename(const std::string& name) override { mSound.setLoseMusicFilename(name); }
    void setCampaignLoseMusicFilename(const std::string& name) override { mSound.setCampaignLoseMusicFilename(name); }
    void setDebriefingMusicFilename(const std::string& name) override { mSound.setDebriefingMusicFilename(name); }
    void playGamePlaySoundDebug(int number) override { mSound.playGamePlaySoundDebug(number); }
    void playCTFSoundDebug(int number) override { mSound.playCTFSoundDebug(number); }
    bool playMenuOk() override { return mSound.playMenuOk(); }
    bool playMenuHighLight() override { return mSound.playMenuHighLight(); }
    bool playHudToggleItem() override { return mSound.playHudToggleItem(); }
    bool playHudMouseOver() override { return mSound.playHudMouseOver(); }
    bool playHudSelectKit() override { return mSound.playHudSelectKit(); }
    bool playHudSelectItem() override { return mSound.playHudSelectItem(); }
    void playRadio(int number) override { mSound.playRadio(number); }

    void initIngameChat() override { mLines.initIngameChat(); }
    void outputPauseMessage() override { mLines.outputPauseMessage(); }
    void clearPauseMessage() override { mLines.clearPauseMessage(); }
    void clearMessages() override { mLines.clearMessages(); }
    void setNavigate(int page) override { mFrontEnd.Navigate = page; }
    bool playMenuStartGame() override { return mSound.playMenuStartGame(); }
    bool playMenuCancel() override { return mSound.playMenuCancel(); }
    void clearStatusMessage() override { mLines.clearStatusMessage(); }
    void outputKillMessage(const std::wstring& text, tal2::world::IPlayer* player, int team) override {
        mLines.outputKillMessage(text, player, team);
    }
    void outputLocalKillMessage(const std::wstring& text) override { mLines.outputLocalKillMessage(text); }
    void outputChatMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team) override {
        mLines.outputChatMessage(text, sender, team);
    }
    void outputGameInfoMessage(const std::wstring& text, int team) override {
        mLines.outputGameInfoMessage(text, team);
    }
    void outputRadioMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team) override {
        mLines.outputRadioMessage(text, sender, team);
    }
    void debugOutputMessage(const std::string& text, int kind) override { mLines.debugOutputMessage(text, kind); }
    void outputServerMessage(const std::string& text) override { mLines.outputServerMessage(text); }
    bool setChatHistory(int chat, int info, int kill) override { return mLines.setChatHistory(chat, info, kill); }
    bool setChatMessageSize(int n) override { return mLines.setChatMessageSize(n); }
    int getChatMessageSize() override { return mLines.getChatMessageSize(); }
    bool setGameInfoMessageSize(int n) override { return mLines.setGameInfoMessageSize(n); }
    int getGameInfoMessageSize() override { return mLines.getGameInfoMessageSize(); }
    bool setKillMessageSize(int n) override { return mLines.setKillMessageSize(n); }
    int getKillMessageSize() override { return mLines.getKillMessageSize(); }
    std::string chatInfo() override { return mLines.chatInfo(); }
    void setOldChatListStyle(bool on) override { mLines.setOldChatListStyle(on); }
    bool getOldChatListStyle() override { return mLines.getOldChatListStyle(); }
    void setOldChatListHistory(int n) override { mLines.setOldChatListHistory(n); }
    int getOldChatListHistory() override { return mLines.getOldChatListHistory(); }
    void setTimeUntilMessageRemoved(float s) override { mLines.setTimeUntilMessageRemoved(s); }
    float getTimeUntilMessageRemoved() override { return mLines.getTimeUntilMessageRemoved(); }
    void setIgnoreRadioText(bool on) override { mLines.setIgnoreRadioText(on); }
    bool getIgnoreRadioText() override { return mLines.getIgnoreRadioText(); }
    void setIgnoreRadioAudio(bool on) override { mLines.setIgnoreRadioAudio(on); }
    bool getIgnoreRadioAudio() override { return mLines.getIgnoreRadioAudio(); }
    void setIgnoreRadioAudioAndText(bool on) override { mLines.setIgnoreRadioAudioAndText(on); }
    std::string getIgnoreRadioAudioAndText() override { return mLines.getIgnoreRadioAudioAndText(); }
    vyne::IGwListBoxData* getChatMessages() override;
    void setAxisChatColor(const tal2::Vec3& c) override { mLines.setAxisChatColor(c); }
    tal2::Vec3 getAxisChatColor() override { return mLines.getAxisChatColor(); }
    void setAlliedChatColor(const tal2::Vec3& c) override { mLines.setAlliedChatColor(c); }
    tal2::Vec3 getAlliedChatColor() override { return mLines.getAlliedChatColor(); }
    void setAxisRadioColor(const tal2::Vec3& c) override { mLines.setAxisRadioColor(c); }
    tal2::Vec3 getAxisRadioColor() override { return mLines.getAxisRadioColor(); }
    void setAlliedRadioColor(const tal2::Vec3& c) override { mLines.setAlliedRadioColor(c); }
    tal2::Vec3 getAlliedRadioColor() override { return mLines.getAlliedRadioColor(); }
    void setNormalChatColor(const tal2::Vec3& c) override { mLines.setNormalChatColor(c); }
    tal2::Vec3 getNormalChatColor() override { return mLines.getNormalChatColor(); }

    void addToIgnoreList(int id) override { mIgnore.addToIgnoreList(id); }
    void removeFromIgnoreList(int id) override { mIgnore.removeFromIgnoreList(id); }
    std::string ignoreList() override { return mIgnore.ignoreList(); }
    bool isInIgnoreList(int id) override { return mIgnore.isInIgnoreList(id); }
    void userDisconnected(int id) override { mFrontEnd.userDisconnected(id); }
    bool isDialogShown() override { return mFrontEnd.isDialogShown(); }

    void hitFromPos(int direction, float strength) override {
        mFrame.hitFromPos(static_cast<unsigned char>(direction), strength);
    }
    void setSonarRotationSpeed(float speed) override { mFrame.setSonarRotationSpeed(speed); }
    bool isFullscreenMap() override { return mFrame.isFullscreenMap(); }
    void toggleFullscreenMap() override { mFrame.toggleFullscreenMap(); }
    void setOldDirectionBar() override { mFrame.setOldDirectionBar(); }
    // The map's debug view does nothing.
    void toggleDebugMap() override {}
    std::string getCoordinate(const tal2::Vec3& position) override { return HudFrame::getCoordinate(position).joined; }
    void clearTimers() override { mFrame.Timer = mFrame.CameraTimer = 0; }
    // Nothing names the server's key of a cancel yet.
    std::string getCancelReasonKey() override { return std::string(); }
    HudItemTemplateIds getHudItemTemplateIds() override { return mFrame.mTemplateIds; }
    int getMenuMode() override { return mFrame.mMenuMode; }
    void setMenuMode(int mode) override { mFrame.mMenuMode = mode; }
    bool getHudInitialised() override { return mFrame.mHudInitialised; }
    void setHudInitialised(bool on) override { mFrame.mHudInitialised = on; }
    void initHud() override { mFrame.initHud(); }
    void initNationalities() override { mFrame.initNationalities(); }
    std::string getAxisSkin() override { return mFrame.mAxisSkin; }
    std::string getAlliedSkin() override { return mFrame.mAlliedSkin; }
    bool getPlayEndMusic() override { return mFrame.mPlayEndMusic; }
    void setPlayEndMusic(bool on) override { mFrame.mPlayEndMusic = on; }
    void setWasAlive(bool on) override { mFrame.mWasAlive = on; }
    void setRestartAnnounced(bool on) override { mFrame.mRestartAnnounced = on; }
    void setTimer(float seconds) override { mFrame.Timer = static_cast<int>(seconds); }
    void setLocaleValid(bool valid) override { mFrame.Valid = valid; }
    void setTicketText(int team, const std::string& text) override { mData.setTicketText(team, text); }

    bool isSelectingCamera() override { return mCameraKeys.isSelectingCamera(); }
    void nextCamera() override { mCameraKeys.nextCamera(); }
    void previousCamera() override { mCameraKeys.previousCamera(); }
    void selectCamera() override { mCameraKeys.selectCamera(); }
    void disableSelecting() override { mCameraKeys.disableSelecting(); }
    void addToolTipCount() override { ++mToolTipCount; }

    void setRadioTimeoutTime(float s) override { mSettings.setRadioTimeoutTime(s); }
    void setRadioFlashTime(float s) override { mSettings.setRadioFlashTime(s); }
    void setPlayerHitFlashTime(float s) override { mSettings.setPlayerHitFlashTime(s); }
    void setChineseYTextOffset(float y) override { mSettings.setChineseYTextOffset(y); }
    void setJapaneseYTextOffset(float y) override { mSettings.setJapaneseYTextOffset(y); }
    void setKoreanYTextOffset(float y) override { mSettings.setKoreanYTextOffset(y); }
    const MenuPlayerStats* getPlayerStats() override { return &mSettings.stats(); }
    void setDeaths(int v) override { mSettings.stats().deaths = v; }
    void setKills(int v) override { mSettings.stats().kills = v; }
    void setCaptures(int v) override { mSettings.stats().captures = v; }
    void setDefences(int v) override { mSettings.stats().defences = v; }
    void setAttacks(int v) override { mSettings.stats().attacks = v; }
    void setTKs(int v) override { mSettings.stats().TKs = v; }
    void setScore(int v) override { mSettings.stats().score = v; }
    void setVictoryType(int v) override { mSettings.stats().victoryType = v; }
    void setWinner(int v) override { mSettings.stats().winner = v; }
    void setFirstPlace(int v) override { mSettings.stats().firstPlace = v; }
    void setSecondPlace(int v) override { mSettings.stats().secondPlace = v; }
    void setThirdPlace(int v) override { mSettings.stats().thirdPlace = v; }
    void setTotDeaths(int v) override { mSettings.stats().totDeaths = v; }
    void setTotKills(int v) override { mSettings.stats().totKills = v; }
    void setTotCaptures(int v) override { mSettings.stats().totCaptures = v; }
    void setTotDefences(int v) override { mSettings.stats().totDefences = v; }
    void setTotAttacks(int v) override { mSettings.stats().totAttacks = v; }
    void setTotTKs(int v) override { mSettings.stats().totTKs = v; }
    void setTotScore(int v) override { mSettings.stats().totScore = v; }
    // A name keeps its first count.
    void setVehicleDestroyed(const std::string& n, unsigned short c) override {
        keep(&MenuPlayerStats::vehicleDestroyed, n, c);
    }
    void setBulletsFired(const std::string& n, unsigned short c) override {
        keep(&MenuPlayerStats::bulletsFired, n, c);
    }
    void setBulletsGivingDamage(const std::string& n, unsigned short c) override {
        keep(&MenuPlayerStats::bulletsGivingDamage, n, c);
    }
    void setTotVehicleDestroyed(const std::string& n, unsigned short c) override {
        keep(&MenuPlayerStats::totVehicleDestroyed, n, c);
    }
    void setTotBulletsFired(const std::string& n, unsigned short c) override {
        keep(&MenuPlayerStats::totBulletsFired, n, c);
    }
    void setTotBulletsGivingDamage(const std::string& n, unsigned short c) override {
        keep(&MenuPlayerStats::totBulletsGivingDamage, n, c);
    }
    bool loadPlayerStats(const std::string& profile, int campaign, const std::string& level) override {
        return mSettings.loadPlayerStats(profile, campaign, level);
    }

private:
    using Counts = std::map<std::string, unsigned short>;
    void keep(Counts MenuPlayerStats::*map, const std::string& name, unsigned short count) {
        (mSettings.stats().*map).emplace(name, count);
    }
    // Construction's steps after the root data: the managers, the lexicons, the lobby, the version.
    void construct();
    void loadLexicons();
    void setVersion();
    bool createMapNode();
    void linkMapNode();
    void loadFile(const char* name);
    bool loadMenuFile(const char* name);
    // Paint's steps.
    bool wantsPointer();
    bool dropsPointer();
    void showPointer();
    void hidePointer();
    void switchInterface();
    void paintInterfaceScreens(tal2::fx::IFont* font);
    // Update's steps.
    void startPendingSingleplayer();
    void reconnectWithPassword();
    void endStartupLoading();
    bool spawnScreenShown();
    bool hudPageOpen();

    struct SystemKill {
        void operator()(tal2::menu::Tal2System* system) const;
    };

    std::unique_ptr<tal2::menu::Tal2System, SystemKill> mSystem;
    Services mServices;
    RootMenuSound mSound;
    IgnoreList mIgnore;
    MessageLines mLines;
    ChatLine mChat;
    menu::HudManager mHud;
    HudFrame mFrame;
    FrontEndDriver mFrontEnd;
    ScoutCameraChoice mCameraChoice;
    ScoutCameraKeys mCameraKeys;
    RootMenuExits mExits;
    RootMenuData mData;
    HudSettings mSettings;
    std::unique_ptr<menu::MenuManager> mMenus;
    std::unique_ptr<menu::MultiplayerLobby> mLobby;
    std::unique_ptr<menu::LevelManager> mLevels;
    MapNode mMapNode;

    int mInterface = -1;
    int mNextInterface = -1;
    bool mMapLinked = false;
    bool mOwnsMapNode = false;
    bool mMapInTree = false;
    bool mSkipUpdate = false;
    bool mPendingSingleplayerStart = false;
    bool mInitDone = false;
    bool mInternetJoin = false;
    // Start-up's loading has ended (the first update after the world's initialisation).
    bool mStartupLoadingEnded = false;
    unsigned int mLoadedMenus = 0;
    vyne::PictureNode* mPointerNode = nullptr;
    std::string mLevelName;
    std::string mVersionText;
    std::string mVersionCopy;
    int mToolTipCount = 0;
    std::vector<std::string> mMenuFileLoads;
};

}  // namespace quor::gw
