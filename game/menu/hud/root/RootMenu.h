/*
 * Binds the GwMenu interface to the objects that do the work: a typical override hands its
 * arguments to one member of mParts, while others change small flags and numbers kept here. The
 * chosen start lives in the front end as a number, and the questions about the kind of game are
 * answered from it. The statistics setters write into one record, which getPlayerStats() shows.
 * The members are ordered so that the system is made first and destroyed last, the parts come
 * after the services they are built from, and the slots after the parts.
 */
#pragma once
// The root menu object (slot gwMenu): the one menu system of 800 x 600 units with its three menu files, the
// parts of the root (sound, message lines, chat line, HUD frame, front end, scout cameras, published table,
// HUD settings) and the HUD manager, the menu manager with its pages, the multiplayer lobby and the level list.
// It chooses which of the four interfaces (MenuInterface: main menu, in-game, map, loading screen) is on screen,
// moves and shows the pointer, pre-loads the menus' pictures and runs the frame's update and paint; the rest of
// the game's root menu calls are one-line forwards to its parts. Through GwMenu it answers each group of callers
// outside the menus (IMenuFrame, IMenuChat, IMenuWorld, IMenuNotices, IMenuConsole), whose accessors read its slot.
#include "game/api/GwMenu.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/hud/root/MenuParts.h"
#include "game/menu/hud/root/RootMenuSlots.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::menu {
class Tal2System;
}
namespace quor::vyne {
class Node;
class PictureNode;
}  // namespace quor::vyne

namespace quor::gw {

class GwMultiplayerLobby;

class RootMenu final : public GwMenu {
public:
    // The map as a node of the menu tree and as the HUD's map.
    struct MapNode {
        // Not owned through this pointer; RootMenu::mOwnsMapNode says whether the root may have to
        // end the node.
        vyne::Node* node = nullptr;
        // When this is null, setInGameMap() does nothing.
        IMenuMapNode* map = nullptr;
    };
    // What the root reaches outside the menus; empty ones take the program's own (tests replace them).
    struct Services {
        // The menu system of 800 x 600 units (null: it could not be made).
        std::function<tal2::menu::Tal2System*()> makeSystem;
        // Handed to the menu manager when construct() makes it.
        menu::MenuManager::PageMakers pages;
        // Called once, after the menu manager exists. Left empty, it lets the root make a
        // GwMultiplayerLobby from the manager's pages.
        std::function<std::unique_ptr<menu::MultiplayerLobby>()> lobby;
        // Made by the root data's registration; none until the map exists.
        std::function<MapNode(vyne::System&)> mapNode;
        // Passed through MenuParts to the ways out, as are the wait and the promotional page
        // below.
        std::function<void(const std::string&)> openUrl;
        std::function<void(unsigned int)> sleepMs;
        // The promotional page; none by default.
        std::string splashscreenUrl;
        // The application the menus serve; null in tests that give none.
        menu::FrontEndHost* host = nullptr;
    };

    // Null (with "GwMenu init fails" and the quit flag set) when the menu system cannot be made.
    static std::unique_ptr<RootMenu> create(Services services);
    // Runs without a host, so the language and the mod path are empty and the parts get null for
    // it.
    static std::unique_ptr<RootMenu> create() { return create(Services()); }
    // Public so that make_unique in create() can reach it. It takes ownership of the system, which
    // must not be null because the parts are built on a reference to it.
    RootMenu(tal2::menu::Tal2System* system, Services services);
    // The body runs while the system and the services still exist; they go afterwards, with the
    // other members.
    ~RootMenu();
    // Neither copied nor moved: the parts and the map's callbacks are given the address of this
    // object, which has to stay the same.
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
    // Only raises a flag; nothing is started inside the call.
    void setPendingSingleplayerStart() override { mPendingSingleplayerStart = true; }
    void setSkipUpdate() { mSkipUpdate = true; }
    // Only the wish is stored: isInGame() goes on answering for mInterface until that changes.
    void setNextInterface(MenuInterface next) override { mNextInterface = next; }
    void setInternetJoin(bool on) override { mInternetJoin = on; }
    // Read straight from the published table; the root keeps no copy that could differ from it.
    int getIsInMultiplayerMenu() override { return mParts.data.IsInMultiplayerMenu; }
    int getShowBigErrorText() override { return mParts.frontEnd.ShowBigErrorText; }
    MenuInterface getInterface() const { return mInterface; }
    MenuInterface getNextInterface() const { return mNextInterface; }
    unsigned int getLoadedMenus() const { return mLoadedMenus; }
    // The node doubles as the flag: null means that no pointer is shown.
    bool pointerShown() const { return mPointerNode != nullptr; }
    int getMapZoomLevel() const { return mParts.frame.mMapZoomLevel; }
    const std::string& getVersionText() const { return mVersionText; }
    // The menu files loaded so far, in order ("Tarvos", "InGame", "LoadMenu", ...).
    const std::vector<std::string>& getMenuFileLoads() const { return mMenuFileLoads; }

    // A reference to what the root owns, valid only as long as the root lives; the same goes for
    // the parts below.
    tal2::menu::Tal2System& system() { return *mSystem; }
    // The manager is made in construct() and freed in the destructor, so this must not be called
    // before the one or after the other.
    menu::MenuManager& menus() { return *mParts.menus; }
    menu::HudManager& hud() { return mParts.hud; }
    // The record the parts were built with; its pointers to the manager and the page answers are
    // null outside the manager's life.
    menu::HudReach& hudReach() { return mParts.reach; }
    HudFrame& frame() { return mParts.frame; }
    FrontEndDriver& frontEnd() { return mParts.frontEnd; }
    RootMenuData& data() { return mParts.data; }
    RootMenuSound& sound() { return mParts.sound; }
    MessageLines& lines() { return mParts.lines; }
    HudSettings& settings() { return mParts.settings; }
    RootMenuExits& exits() { return mParts.exits; }
    int getToolTipCount() const { return mToolTipCount; }

    // The root's own.
    void update() override;
    void paint(tal2::fx::IFont* font) override;
    void setGameInput(float frameTime, tal2::io::GameInput& input) override;
    bool menuInput(float frameTime, float ticksDue, bool menuActive, tal2::io::GameInput& input) override;
    // The interface's call has no answer, so the result of loadMenus() is not passed on.
    void load(int mask) override { loadMenus(static_cast<unsigned int>(mask)); }
    void setInGameMap() override;
    tal2::world::IPlayer* getLocalPlayer() override;
    // Null until the root data's registration has made the map, and also when a service supplied
    // none.
    IMenuMapNode* getMapPictureNode() override { return mMapNode.map; }
    // Judged by the kind of start that was chosen, not by the interface on screen.
    bool isMultiplayerGame() override { return startingJoin() || startingHost(); }
    bool isSingleplayerGame() override { return startingSkirmish() || startingCampaign(); }
    // The loading screen counts as in the game. The map interface does not, nor does a next
    // interface that is still waiting.
    bool isInGame() override {
        return mInterface == MenuInterface::InGame || mInterface == MenuInterface::LoadingScreen;
    }
    // True for every kind of start, from the moment one is set until the number means None again.
    bool gameStarted() override { return getStartingGame() != GameStart::None; }
    bool startingSkirmish() override { return getStartingGame() == GameStart::Skirmish; }
    // A helper decides here, where the other kinds of start are compared with a single value.
    bool startingCampaign() override { return isCampaignStart(getStartingGame()); }
    bool startingJoin() { return getStartingGame() == GameStart::Join; }
    bool startingHost() { return getStartingGame() == GameStart::Host; }
    // The front end keeps the start as a plain number, which gameStartOf() turns into a GameStart.
    // The questions about skirmish, campaign, join and host all go through this call, so the
    // number is interpreted in one place.
    GameStart getStartingGame() override { return gameStartOf(mParts.frontEnd.StartingGame); }
    bool getMenuSwitch(const std::string& name) override;
    void setMenuSwitch(const std::string& name, bool on) override;
    void postShowEvent() override { mParts.frontEnd.postShowEvent(); }
    // Sets the effect's number to 0; setInitEffect() stores any other.
    void startInitEffect() override { mParts.frontEnd.InitEffect = 0; }
    bool ignorePlayerInput() override;
    // Steps through 0, 1 and 2 and back to 0, as (2 + 1) % 3 is 0.
    void toggleMapZoomLevel() override { mParts.frame.mMapZoomLevel = (mParts.frame.mMapZoomLevel + 1) % 3; }
    void exit() override { mParts.exits.exit(); }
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
    // Stored as the number that getStartingGame() turns back, so startNumber() and gameStartOf()
    // have to match each other.
    void setStartingGame(GameStart game) override { mParts.frontEnd.StartingGame = startNumber(game); }
    void setInitEffect(int effect) override { mParts.frontEnd.InitEffect = effect; }
    void setShowBackground(bool on) override { mParts.frontEnd.ShowBackground = on; }
    // The same variable that the "IsMainMenu" menu switch reads and writes.
    void setIsMainMenu(bool on) override { mParts.frame.IsMainMenu = on; }
    void setShowInfoText(int state) override { mParts.frontEnd.ShowInfoText = state; }
    void setShowDelay(float seconds) override { mParts.frontEnd.setShowCountdown(seconds); }
    void setShowDisconnect(int state) override { mParts.frame.ShowDisconnect = state; }
    // Asks only whether there is a background track, not whether it is playing.
    bool hasLevelMusic() override { return mParts.sound.getMusic(MMBackground) != nullptr; }
    void loadLevelMusic(const std::string& path) override {
        // Two steps: the track is loaded first, and what loadMusic() returns is handed on without
        // a test here.
        mParts.sound.setBackgroundMusic(RootMenuSound::loadMusic(path));
    }
    void stopMusic() override { mParts.sound.stopMusic(); }
    bool playMenuInvalid() override { return mParts.sound.playMenuInvalid(); }
    void showErrorDialogWithExit(const std::string& key) override { mParts.frontEnd.showErrorDialogWithExit(key); }
    void showInfoDialogYesNo(const std::string& key) override { mParts.frontEnd.showInfoDialogYesNo(key); }
    void showInfoDialog(const std::string& key) override { mParts.frontEnd.showInfoDialog(key); }
    void showInfoDialogNoOk(const std::string& key) override { mParts.frontEnd.showInfoDialogNoOk(key); }
    void hideInfoDialogNoOk() override { mParts.frontEnd.hideInfoDialogNoOk(); }
    void reloadAllSoldierSoundScript() override { mParts.sound.reloadAllSoldierSoundScript(); }
    // One way only: no call in this class sets it back to false.
    void setMusicReady() override { mParts.sound.setSoundOptionsApplied(true); }
    void showBigErrorDialog(const std::string& title, const std::string& text) override {
        mParts.frontEnd.showBigErrorDialog(title, text);
    }

    // Forwards to the parts.
    std::string getSoundDirFromTeamSkin(const std::string& skin) override {
        return mParts.sound.getSoundDirFromTeamSkin(skin);
    }
    std::string getCurrentMapId() override { return mParts.frontEnd.getCurrentMapId(); }
    std::string getMapId(const std::string& levelPath) override { return mParts.frontEnd.getMapId(levelPath); }
    // Goes to the camera keys, as do the selection calls further down. The cameras themselves are
    // in ScoutCameraChoice, which the keys share with the root's own map node.
    void localPlayerPlacesScoutCamera() override { mParts.cameraKeys.localPlayerPlacesScoutCamera(); }
    void checkLanguageSoundDir() override { mParts.sound.checkLanguageSoundDir(); }
    void playerLostHp(int playerId) override { mParts.frame.playerLostHp(playerId); }
    void updateHud(float frameTime, float ticks, tal2::world::IPlayer* player, const tal2::Vec3& view) override {
        mParts.frame.updateHud(frameTime, ticks, player, view);
    }
    // A constant: no setting in this class changes it.
    float getKeyDelay() override { return 0.0f; }
    // The number must be one of MenuMusic's, as the cast takes it unchanged.
    void playMusic(int music) override { mParts.sound.playMusic(static_cast<MenuMusic>(music)); }
    void hideAllDialog() override { mParts.frontEnd.hideAllDialog(); }
    void showErrorDialog(const std::string& key) override { mParts.frontEnd.showErrorDialog(key); }
    void updateMainMenu(float frameTime, float samples) override { mParts.frontEnd.updateMainMenu(frameTime, samples); }
    // The second argument is not used here but handed on as it comes.
    bool handleChatInput(tal2::io::GameInput& input, int ignored) override {
        return mParts.chat.handleChatInput(input, ignored);
    }
    void enableSayAllChatBox() override { mParts.chat.enableSayAllChatBox(); }
    void enableSayTeamChatBox() override { mParts.chat.enableSayTeamChatBox(); }
    bool isChatBoxOpen() override { return mParts.chat.isChatBoxOpen(); }
    void disableChatBox() override { mParts.chat.disableChatBox(); }
    void sayAll(const std::string& text) override { mParts.chat.sayAll(text); }
    void initSound() override { mParts.sound.initSound(); }
    void initMusic() override { mParts.sound.initMusic(); }
    void updateMusic(float frameTime) override { mParts.sound.updateMusic(frameTime); }
    void setMenuMusicFilename(const std::string& name) override { mParts.sound.setMenuMusicFilename(name); }
    void setLoadMusicFilename(const std::string& name) override { mParts.sound.setLoadMusicFilename(name); }
    void setWinMusicFilename(const std::string& name) override { mParts.sound.setWinMusicFilename(name); }
    void setLoseMusicFilename(const std::string& name) override { mParts.sound.setLoseMusicFilename(name); }
    void setCampaignLoseMusicFilename(const std::string& name) override {
        mParts.sound.setCampaignLoseMusicFilename(name);
    }
    void setDebriefingMusicFilename(const std::string& name) override { mParts.sound.setDebriefingMusicFilename(name); }
    void playGamePlaySoundDebug(int number) override { mParts.sound.playGamePlaySoundDebug(number); }
    void playCTFSoundDebug(int number) override { mParts.sound.playCTFSoundDebug(number); }
    bool playMenuOk() override { return mParts.sound.playMenuOk(); }
    bool playMenuHighLight() override { return mParts.sound.playMenuHighLight(); }
    bool playHudToggleItem() override { return mParts.sound.playHudToggleItem(); }
    bool playHudMouseOver() override { return mParts.sound.playHudMouseOver(); }
    bool playHudSelectKit() override { return mParts.sound.playHudSelectKit(); }
    bool playHudSelectItem() override { return mParts.sound.playHudSelectItem(); }
    void playRadio(int number) override { mParts.sound.playRadio(number); }

    // The settings of the lines below are read from and written to one MessageLines object. The
    // root keeps no copy, so a getter answers with what that object gives at that moment.
    void initIngameChat() override { mParts.lines.initIngameChat(); }
    void outputPauseMessage() override { mParts.lines.outputPauseMessage(); }
    void clearPauseMessage() override { mParts.lines.clearPauseMessage(); }
    void clearMessages() override { mParts.lines.clearMessages(); }
    // Only stores the number in the front end's variable; no page is opened in this call.
    void setNavigate(int page) override { mParts.frontEnd.Navigate = page; }
    bool playMenuStartGame() override { return mParts.sound.playMenuStartGame(); }
    bool playMenuCancel() override { return mParts.sound.playMenuCancel(); }
    void clearStatusMessage() override { mParts.lines.clearStatusMessage(); }
    void outputKillMessage(const std::wstring& text, tal2::world::IPlayer* player, int team) override {
        mParts.lines.outputKillMessage(text, player, team);
    }
    void outputLocalKillMessage(const std::wstring& text) override { mParts.lines.outputLocalKillMessage(text); }
    void outputChatMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team) override {
        mParts.lines.outputChatMessage(text, sender, team);
    }
    void outputGameInfoMessage(const std::wstring& text, int team) override {
        mParts.lines.outputGameInfoMessage(text, team);
    }
    void outputRadioMessage(const std::wstring& text, tal2::world::IPlayer* sender, int team) override {
        mParts.lines.outputRadioMessage(text, sender, team);
    }
    void debugOutputMessage(const std::string& text, int kind) override { mParts.lines.debugOutputMessage(text, kind); }
    void outputServerMessage(const std::string& text) override { mParts.lines.outputServerMessage(text); }
    // The numbers are not checked here; the answer is the message lines' own.
    bool setChatHistory(int chat, int info, int kill) override { return mParts.lines.setChatHistory(chat, info, kill); }
    bool setChatMessageSize(int n) override { return mParts.lines.setChatMessageSize(n); }
    int getChatMessageSize() override { return mParts.lines.getChatMessageSize(); }
    bool setGameInfoMessageSize(int n) override { return mParts.lines.setGameInfoMessageSize(n); }
    int getGameInfoMessageSize() override { return mParts.lines.getGameInfoMessageSize(); }
    bool setKillMessageSize(int n) override { return mParts.lines.setKillMessageSize(n); }
    int getKillMessageSize() override { return mParts.lines.getKillMessageSize(); }
    std::string chatInfo() override { return mParts.lines.chatInfo(); }
    void setOldChatListStyle(bool on) override { mParts.lines.setOldChatListStyle(on); }
    bool getOldChatListStyle() override { return mParts.lines.getOldChatListStyle(); }
    void setOldChatListHistory(int n) override { mParts.lines.setOldChatListHistory(n); }
    int getOldChatListHistory() override { return mParts.lines.getOldChatListHistory(); }
    void setTimeUntilMessageRemoved(float s) override { mParts.lines.setTimeUntilMessageRemoved(s); }
    float getTimeUntilMessageRemoved() override { return mParts.lines.getTimeUntilMessageRemoved(); }
    void setIgnoreRadioText(bool on) override { mParts.lines.setIgnoreRadioText(on); }
    bool getIgnoreRadioText() override { return mParts.lines.getIgnoreRadioText(); }
    void setIgnoreRadioAudio(bool on) override { mParts.lines.setIgnoreRadioAudio(on); }
    bool getIgnoreRadioAudio() override { return mParts.lines.getIgnoreRadioAudio(); }
    void setIgnoreRadioAudioAndText(bool on) override { mParts.lines.setIgnoreRadioAudioAndText(on); }
    std::string getIgnoreRadioAudioAndText() override { return mParts.lines.getIgnoreRadioAudioAndText(); }
    vyne::IGwListBoxData* getChatMessages() override;
    void setAxisChatColor(const tal2::Vec3& c) override { mParts.lines.setAxisChatColor(c); }
    tal2::Vec3 getAxisChatColor() override { return mParts.lines.getAxisChatColor(); }
    void setAlliedChatColor(const tal2::Vec3& c) override { mParts.lines.setAlliedChatColor(c); }
    tal2::Vec3 getAlliedChatColor() override { return mParts.lines.getAlliedChatColor(); }
    void setAxisRadioColor(const tal2::Vec3& c) override { mParts.lines.setAxisRadioColor(c); }
    tal2::Vec3 getAxisRadioColor() override { return mParts.lines.getAxisRadioColor(); }
    void setAlliedRadioColor(const tal2::Vec3& c) override { mParts.lines.setAlliedRadioColor(c); }
    tal2::Vec3 getAlliedRadioColor() override { return mParts.lines.getAlliedRadioColor(); }
    void setNormalChatColor(const tal2::Vec3& c) override { mParts.lines.setNormalChatColor(c); }
    tal2::Vec3 getNormalChatColor() override { return mParts.lines.getNormalChatColor(); }

    // The message lines, the chat line and the front end were all constructed with this same list
    // in MenuParts, so a change made here concerns each of them.
    void addToIgnoreList(int id) override { mParts.ignore.addToIgnoreList(id); }
    void removeFromIgnoreList(int id) override { mParts.ignore.removeFromIgnoreList(id); }
    std::string ignoreList() override { return mParts.ignore.ignoreList(); }
    bool isInIgnoreList(int id) override { return mParts.ignore.isInIgnoreList(id); }
    // Handed to the front end and not to the ignore list, so the root itself does not touch an
    // entry of that id.
    void userDisconnected(int id) override { mParts.frontEnd.userDisconnected(id); }
    bool isDialogShown() override { return mParts.frontEnd.isDialogShown(); }

    void hitFromPos(int direction, float strength) override {
        // The cast keeps the low eight bits: 256 becomes 0 and -1 becomes 255, so a direction has
        // to lie within 0 to 255 to arrive unchanged.
        mParts.frame.hitFromPos(static_cast<unsigned char>(direction), strength);
    }
    void setSonarRotationSpeed(float speed) override { mParts.frame.setSonarRotationSpeed(speed); }
    bool isFullscreenMap() override { return mParts.frame.isFullscreenMap(); }
    void toggleFullscreenMap() override { mParts.frame.toggleFullscreenMap(); }
    void setOldDirectionBar() override { mParts.frame.setOldDirectionBar(); }
    // The map's debug view does nothing.
    void toggleDebugMap() override {}
    // A static function does the work, so no state of this root's frame object is involved. Only
    // the joined form of its answer is handed out.
    std::string getCoordinate(const tal2::Vec3& position) override { return HudFrame::getCoordinate(position).joined; }
    // Both timers at once: the one that setTimer() sets and the camera's.
    void clearTimers() override { mParts.frame.Timer = mParts.frame.CameraTimer = 0; }
    // Nothing names the server's key of a cancel yet.
    std::string getCancelReasonKey() override { return std::string(); }
    // Returned as a copy, so ids that the frame sets later do not show in it.
    HudItemTemplateIds getHudItemTemplateIds() override { return mParts.frame.mTemplateIds; }
    int getMenuMode() override { return mParts.frame.mMenuMode; }
    void setMenuMode(int mode) override { mParts.frame.mMenuMode = mode; }
    bool getHudInitialised() override { return mParts.frame.mHudInitialised; }
    // Stores the flag only; the HUD's set-up itself is started by initHud().
    void setHudInitialised(bool on) override { mParts.frame.mHudInitialised = on; }
    void initHud() override { mParts.frame.initHud(); }
    void initNationalities() override { mParts.frame.initNationalities(); }
    std::string getAxisSkin() override { return mParts.frame.mAxisSkin; }
    std::string getAlliedSkin() override { return mParts.frame.mAlliedSkin; }
    bool getPlayEndMusic() override { return mParts.frame.mPlayEndMusic; }
    void setPlayEndMusic(bool on) override { mParts.frame.mPlayEndMusic = on; }
    void setWasAlive(bool on) override { mParts.frame.mWasAlive = on; }
    void setRestartAnnounced(bool on) override { mParts.frame.mRestartAnnounced = on; }
    // Whole seconds only: the cast drops the fraction, so 59.9 becomes 59.
    void setTimer(float seconds) override { mParts.frame.Timer = static_cast<int>(seconds); }
    void setLocaleValid(bool valid) override { mParts.frame.Valid = valid; }
    // The text goes to the published table, while getTicketFlag() reads its flags from the HUD
    // frame.
    void setTicketText(int team, const std::string& text) override { mParts.data.setTicketText(team, text); }

    bool isSelectingCamera() override { return mParts.cameraKeys.isSelectingCamera(); }
    void nextCamera() override { mParts.cameraKeys.nextCamera(); }
    void previousCamera() override { mParts.cameraKeys.previousCamera(); }
    void selectCamera() override { mParts.cameraKeys.selectCamera(); }
    void disableSelecting() override { mParts.cameraKeys.disableSelecting(); }
    // Only counts up; nothing in this class sets the number back to 0.
    void addToolTipCount() override { ++mToolTipCount; }

    void setRadioTimeoutTime(float s) override { mParts.settings.setRadioTimeoutTime(s); }
    void setRadioFlashTime(float s) override { mParts.settings.setRadioFlashTime(s); }
    void setPlayerHitFlashTime(float s) override { mParts.settings.setPlayerHitFlashTime(s); }
    // The three offsets reach the pages through the once-only part of init(). They have to be set
    // before its first call, as a later change is not passed on by another init().
    void setChineseYTextOffset(float y) override { mParts.settings.setChineseYTextOffset(y); }
    void setJapaneseYTextOffset(float y) override { mParts.settings.setJapaneseYTextOffset(y); }
    void setKoreanYTextOffset(float y) override { mParts.settings.setKoreanYTextOffset(y); }
    // Points into the settings and is not null. The record is reused: a later loadPlayerStats() or
    // setter changes what the holder of the pointer sees, and the pointer ends with the root.
    const MenuPlayerStats* getPlayerStats() override { return &mParts.settings.stats(); }
    // The level values from here to the winner are reset by loadPlayerStats() before the script
    // runs. One that the script leaves out therefore reads as 0, or as -1 for the victory type and
    // the winner.
    void setDeaths(int v) override { mParts.settings.stats().deaths = v; }
    void setKills(int v) override { mParts.settings.stats().kills = v; }
    void setCaptures(int v) override { mParts.settings.stats().captures = v; }
    void setDefences(int v) override { mParts.settings.stats().defences = v; }
    void setAttacks(int v) override { mParts.settings.stats().attacks = v; }
    void setTKs(int v) override { mParts.settings.stats().TKs = v; }
    void setScore(int v) override { mParts.settings.stats().score = v; }
    void setVictoryType(int v) override { mParts.settings.stats().victoryType = v; }
    void setWinner(int v) override { mParts.settings.stats().winner = v; }
    // The places and the total numbers are not among what loadPlayerStats() resets; they hold
    // their last value until they are set again.
    void setFirstPlace(int v) override { mParts.settings.stats().firstPlace = v; }
    void setSecondPlace(int v) override { mParts.settings.stats().secondPlace = v; }
    void setThirdPlace(int v) override { mParts.settings.stats().thirdPlace = v; }
    void setTotDeaths(int v) override { mParts.settings.stats().totDeaths = v; }
    void setTotKills(int v) override { mParts.settings.stats().totKills = v; }
    void setTotCaptures(int v) override { mParts.settings.stats().totCaptures = v; }
    void setTotDefences(int v) override { mParts.settings.stats().totDefences = v; }
    void setTotAttacks(int v) override { mParts.settings.stats().totAttacks = v; }
    void setTotTKs(int v) override { mParts.settings.stats().totTKs = v; }
    void setTotScore(int v) override { mParts.settings.stats().totScore = v; }
    // A name keeps its first count.
    void setVehicleDestroyed(const std::string& n, unsigned short c) override {
        // The three level maps are emptied by loadPlayerStats(), which lets the next level's
        // counts in under the same names.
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
        // False can mean a refused name, a path that could not be confined, no console, or a run
        // that the console itself answered with false.
        return mParts.settings.loadPlayerStats(profile, campaign, level);
    }

private:
    using Counts = std::map<std::string, unsigned short>;
    // The pointer to member picks the map, so one function serves all six. emplace() does nothing
    // for a name that is already there: 5 and then 7 under the same name leave 5.
    void keep(Counts MenuPlayerStats::*map, const std::string& name, unsigned short count) {
        (mParts.settings.stats().*map).emplace(name, count);
    }
    // Construction's steps after the root data: the managers, the lexicons, the lobby, the version.
    void construct();
    // Needs the locale of the root data, and does nothing when there is none.
    void loadLexicons();
    // Comes after the root data's registration in construct(), as it writes the text into the
    // published table.
    void setVersion();
    bool createMapNode();
    void linkMapNode();
    void loadFile(const char* name);
    bool loadMenuFile(const char* name);
    // Paint's steps.
    bool wantsPointer();
    bool dropsPointer();
    void showPointer();
    // The destructor calls this after the menu manager and the lobby have gone, so it must not
    // rely on either of them.
    void hidePointer();
    void switchInterface();
    void paintInterfaceScreens(tal2::fx::IFont* font);
    // Update's steps.
    void startPendingSingleplayer();
    void reconnectWithPassword();
    void endStartupLoading();
    bool spawnScreenShown();
    // The scoreboard or the map vote; either one is enough.
    bool hudPageOpen();

    struct SystemKill {
        // The deleter of mSystem: a plain delete would leave out the system's own exit() and
        // kill().
        void operator()(tal2::menu::Tal2System* system) const;
    };

    // The first member and so the last destroyed: the parts are built on a reference to it and
    // must be gone before it ends.
    std::unique_ptr<tal2::menu::Tal2System, SystemKill> mSystem;
    // Before mParts, whose constructor reads the host, the two callbacks and the page address from
    // it. The makers of the pages, the lobby and the map are used later, from construct().
    Services mServices;
    // By the time it is destroyed, ~RootMenu() has already reset the manager, the level list and
    // the lobby, in that order.
    MenuParts mParts;
    // The system pointer's last place over the window (fractions of it), once read.
    std::optional<std::pair<float, float>> mSystemPointer;
    // The system pointer has moved over the window since it was last off it: it, not the mouse's movement, places
    // the pointer.
    bool mSystemPointerTracks = false;
    // After the parts: the slots hold them only while they are whole.
    RootMenuSlots mSlots;
    // From the menu manager's making until before its pages go.
    std::optional<menu::MenuManagerSlots> mMenuSlots;
    // From the lobby's making until before it goes, when it is the game's own.
    std::optional<FilledSlot<GwMultiplayerLobby>> mLobbySlot;
    // Set by createMapNode(); both pointers are null before that.
    MapNode mMapNode;

    // The current interface, the one that isInGame() tests.
    MenuInterface mInterface = MenuInterface::None;
    MenuInterface mNextInterface = MenuInterface::None;
    bool mMapLinked = false;
    // True only for a map that createMapNode() made itself; a service's map is not the root's to
    // kill.
    bool mOwnsMapNode = false;
    // Decides together with mOwnsMapNode who ends the map, so that it is not killed a second time
    // by the root.
    bool mMapInTree = false;
    bool mSkipUpdate = false;
    bool mEscapeHeld = false;
    bool mPendingSingleplayerStart = false;
    // Set at the end of the first init() and not cleared there, so a second call goes straight to
    // the profile and the fonts.
    bool mInitDone = false;
    bool mInternetJoin = false;
    // Start-up's loading has ended (the first update after the world's initialisation).
    bool mStartupLoadingEnded = false;
    unsigned int mLoadedMenus = 0;
    vyne::PictureNode* mPointerNode = nullptr;
    std::string mLevelName;
    // At most 127 characters, cut by setVersion(); empty until construct() has called that.
    std::string mVersionText;
    std::string mVersionCopy;
    int mToolTipCount = 0;
    std::vector<std::string> mMenuFileLoads;
};

}  // namespace quor::gw
