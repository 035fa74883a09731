#pragma once
// The game's root menu and HUD, as far as simple objects (soldiers' voices follow the team skin), the level
// loader, the game base, the game player, the application's frame and input keys and the game module's
// console commands use it. Every operation is the root menu's to answer (a test's fake takes neutral answers from
// its own base); its messages go to the main console as output lines.
#include "core/Vector.h"
#include "game/api/MenuKinds.h"
#include "io/api/Input.h"

#include <map>
#include <string>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::tal2::world {
class IPlayer;
class ISoundObject;
}
namespace quor::vyne {
class IGwListBoxData;
}

namespace quor::gw {

// The player statistics record the statistics scripts fill ("playerStats.set..." lines): the values of one
// campaign level, which the campaign menu shows, and those of the campaign so far, which the campaign save
// file stores for the next mission's player. Victory type and winner are -1 while not set.
struct MenuPlayerStats {
    int deaths = 0;
    int kills = 0;
    int captures = 0;
    int defences = 0;
    int attacks = 0;
    int TKs = 0;
    int score = 0;
    int victoryType = -1;
    int winner = -1;
    // Template name to count; a name's first count stays until loadPlayerStats empties the map.
    std::map<std::string, unsigned short> vehicleDestroyed;
    std::map<std::string, unsigned short> bulletsFired;
    std::map<std::string, unsigned short> bulletsGivingDamage;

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

// The item templates the HUD counts itself, looked up by name when the HUD starts; -1 for one the level lacks.
struct HudItemTemplateIds {
    int medPack = -1;
    int expPack = -1;
    int landmine = -1;
    int repairPack = -1;
    int detonator = -1;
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
    virtual void update() = 0;
    // Draws the menus shown (the load screen's among them) with the font.
    virtual void paint(quor::tal2::fx::IFont*) = 0;
    // The HUD over the frame: its time, the ticks due, the player it shows and the camera's forward axis.
    virtual void updateHud(float, float, quor::tal2::world::IPlayer*, const quor::tal2::Vec3&) = 0;
    // The map; null before it is made.
    virtual IMenuMapNode* getMapPictureNode() = 0;
    virtual bool isMultiplayerGame() = 0;
    virtual bool isInGame() = 0;
    virtual bool gameStarted() = 0;
    // A switch of the menu data ("ShowIngameChat", "IsSplashscreen", "IsMainMenu").
    virtual bool getMenuSwitch(const std::string&) = 0;
    // Seconds until the Menu key acts again.
    virtual float getKeyDelay() = 0;
    virtual void postShowEvent() = 0;
    // The main menu's opening effect starts.
    virtual void startInitEffect() = 0;
    virtual void playMusic(int) = 0;
    virtual void hideAllDialog() = 0;
    // The error dialog with the lexicon text of the key (after every edit box let go of its focus).
    virtual void showErrorDialog(const std::string&) = 0;
    // Ends the program: the application's quit flag.
    virtual void exit() = 0;
    // The front end's own pass over the ticks of the frame (tick length, ticks due).
    virtual void updateMainMenu(float, float) = 0;
    // The game keys of one sample (with the tick length).
    virtual void setGameInput(float, quor::tal2::io::GameInput&) = 0;
    // The menus' share of the application's game keys, one sample (tick length, ticks due, the menu active):
    // while the menu is active the controls page waiting for a key takes the sample (true: the application drops
    // it and the frame's other keys) or the front end takes its pass (updateMainMenu); then the menu system takes
    // the keys (setGameInput) and the Up and Down keys move the create-game page's level list.
    virtual bool menuInput(float, float, bool, quor::tal2::io::GameInput&) = 0;

    // Chat: the open box takes the keys; true when its line is finished (the toggle key closes it).
    virtual bool handleChatInput(quor::tal2::io::GameInput&, int) = 0;
    // Open the box for all or for the team and set the application's chat-open flag.
    virtual void enableSayAllChatBox() = 0;
    virtual void enableSayTeamChatBox() = 0;
    // One of the two boxes is open.
    virtual bool isChatBoxOpen() = 0;
    virtual bool ignorePlayerInput() = 0;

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

    // The kill feed: a line in the team's colour (0: neutral) about the player, the line for the local player
    // only, and the capture-the-flag messages (2 to 5) about the player.
    virtual void outputKillMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) = 0;
    virtual void outputLocalKillMessage(const std::wstring&) = 0;
    // The chat window's and the game client's lines and notices: a chat line about the player (null: the
    // server's) in the team's colour (0: neutral), a game-info line of the team,
    // the disconnect notice (empty: none), the chat box closed, a player gone.
    virtual void outputChatMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) = 0;
    virtual void outputGameInfoMessage(const std::wstring&, int) = 0;
    virtual void setDisconnectMessage(const std::wstring&) = 0;
    virtual void disableChatBox() = 0;
    virtual void userDisconnected(int) = 0;
    virtual void captureTheFlag(int, quor::tal2::world::IPlayer*) = 0;
    // The local player was hit from the direction (1 ahead, clockwise to 8) with the strength (0 to 0.75).
    virtual void hitFromPos(int, float) = 0;

    // One of the error, big error and info dialogs is shown (it explains a failed join itself).
    virtual bool isDialogShown() = 0;
    // The player statistics record; null in a menu without it.
    virtual const MenuPlayerStats* getPlayerStats() = 0;
    // Its fields, each set by the statistics line of the same name; a map keeps the first count of a name.
    virtual void setDeaths(int) = 0;
    virtual void setKills(int) = 0;
    virtual void setCaptures(int) = 0;
    virtual void setDefences(int) = 0;
    virtual void setAttacks(int) = 0;
    virtual void setTKs(int) = 0;
    virtual void setScore(int) = 0;
    virtual void setVictoryType(int) = 0;
    virtual void setWinner(int) = 0;
    virtual void setVehicleDestroyed(const std::string&, unsigned short) = 0;
    virtual void setBulletsFired(const std::string&, unsigned short) = 0;
    virtual void setBulletsGivingDamage(const std::string&, unsigned short) = 0;
    virtual void setFirstPlace(int) = 0;
    virtual void setSecondPlace(int) = 0;
    virtual void setThirdPlace(int) = 0;
    virtual void setTotDeaths(int) = 0;
    virtual void setTotKills(int) = 0;
    virtual void setTotCaptures(int) = 0;
    virtual void setTotDefences(int) = 0;
    virtual void setTotAttacks(int) = 0;
    virtual void setTotTKs(int) = 0;
    virtual void setTotScore(int) = 0;
    virtual void setTotVehicleDestroyed(const std::string&, unsigned short) = 0;
    virtual void setTotBulletsFired(const std::string&, unsigned short) = 0;
    virtual void setTotBulletsGivingDamage(const std::string&, unsigned short) = 0;
    // A finished campaign level's statistics (profile, campaign number, level): the level values back to
    // 0 and -1 and the level maps emptied, then "save/<profile>/<campaign>/<level>.con" run; what the run
    // answers.
    virtual bool loadPlayerStats(const std::string&, int, const std::string&) = 0;

    // Test lines: kind 1 a chat line, 2 a game-info line, 3 a radio line, 4 a kill line, others nothing; the
    // server message line (not in dedicated mode).
    virtual void debugOutputMessage(const std::string&, int) = 0;
    virtual void outputServerMessage(const std::string&) = 0;
    // A chat line from the local player to everybody.
    virtual void sayAll(const std::string&) = 0;
    // With a local human player: the create-game page's host address or server name, or the level manager's
    // current level, as a console line.
    virtual void getIp() = 0;
    virtual void getLevelName() = 0;
    virtual void getServerName() = 0;

    // The chat window's settings. The ignore list holds player ids, newest first; its listing is
    // "id: <id> name: <name>\n" per player still present, and drops the others.
    virtual void addToIgnoreList(int) = 0;
    virtual void removeFromIgnoreList(int) = 0;
    virtual std::string ignoreList() = 0;
    // The lines kept for chat, game information and kill messages (at most 12 together, each at least 1);
    // a refused value writes its message and changes nothing.
    virtual bool setChatHistory(int, int, int) = 0;
    virtual bool setChatMessageSize(int) = 0;
    virtual int getChatMessageSize() = 0;
    virtual bool setGameInfoMessageSize(int) = 0;
    virtual int getGameInfoMessageSize() = 0;
    virtual bool setKillMessageSize(int) = 0;
    virtual int getKillMessageSize() = 0;
    virtual std::string chatInfo() = 0;
    // The old one-list style and its length; seconds until a message goes (kept within 1 to 10).
    virtual void setOldChatListStyle(bool) = 0;
    virtual bool getOldChatListStyle() = 0;
    virtual void setOldChatListHistory(int) = 0;
    virtual int getOldChatListHistory() = 0;
    virtual void setTimeUntilMessageRemoved(float) = 0;
    virtual float getTimeUntilMessageRemoved() = 0;
    // Radio messages not written into the chat window, not played.
    virtual void setIgnoreRadioText(bool) = 0;
    virtual bool getIgnoreRadioText() = 0;
    virtual void setIgnoreRadioAudio(bool) = 0;
    virtual bool getIgnoreRadioAudio() = 0;
    virtual void setIgnoreRadioAudioAndText(bool) = 0;
    virtual std::string getIgnoreRadioAudioAndText() = 0;
    // The chat lines' list data (its blend factors and outline); null before it is made.
    virtual quor::vyne::IGwListBoxData* getChatMessages() = 0;
    // Colours of the axis, allied and other chat lines and of the two teams' radio lines.
    virtual void setAxisChatColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAxisChatColor() = 0;
    virtual void setAlliedChatColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAlliedChatColor() = 0;
    virtual void setAxisRadioColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAxisRadioColor() = 0;
    virtual void setAlliedRadioColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getAlliedRadioColor() = 0;
    virtual void setNormalChatColor(const quor::tal2::Vec3&) = 0;
    virtual quor::tal2::Vec3 getNormalChatColor() = 0;

    // The sonar sweep of the map node.
    virtual void setSonarRotationSpeed(float) = 0;
    // Seconds: a radio message on screen, a radio sender flashing on the map, a hit player flashing.
    virtual void setRadioTimeoutTime(float) = 0;
    virtual void setRadioFlashTime(float) = 0;
    virtual void setPlayerHitFlashTime(float) = 0;
    // The vertical text offsets of the three languages, applied once, at the menu's first initialisation.
    virtual void setChineseYTextOffset(float) = 0;
    virtual void setJapaneseYTextOffset(float) = 0;
    virtual void setKoreanYTextOffset(float) = 0;
    // Plays sound n of the game-play (capture-the-flag) announcements; nothing without them.
    virtual void playGamePlaySoundDebug(int) = 0;
    virtual void playCTFSoundDebug(int) = 0;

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

    // The map stops offering cameras (the scout view ends).
    virtual void disableSelecting() = 0;

    // The HUD's: the item templates it counts itself, and one more tool tip shown (the root counts it down).
    virtual HudItemTemplateIds getHudItemTemplateIds() = 0;
    virtual void addToolTipCount() = 0;
    // The HUD's: the root menu's sound object of a RootMenuSound kind (null before its sounds exist), and
    // the ticket text of team 1 ("AxisTicket") or 2 ("AlliedTicket").
    virtual quor::tal2::world::ISoundObject* getSoundObject(int) = 0;
    virtual void setTicketText(int, const std::string&) = 0;
    // What the root menu's sound, message-line and chat parts read of the rest of it: the menu mode (0 while
    // the front end runs, -1 before the first menu update), whether the HUD has been initialised (a message
    // line initialises it first), and the soldier templates of the two teams' skins.
    virtual int getMenuMode() = 0;
    virtual bool getHudInitialised() = 0;
    virtual void setHudInitialised(bool) = 0;
    virtual void initHud() = 0;
    virtual std::string getAxisSkin() = 0;
    virtual std::string getAlliedSkin() = 0;

    // The spawn screen's and the radio's: the HUD's clicks and radio sounds, a switch of the menu data
    // ("ShowIngameChat"), the ignore list, a radio line for the message lines (with the sender's team), a
    // position's map square ("C4") and the starts of a campaign or a skirmish.
    virtual bool playMenuOk() = 0;
    virtual bool playMenuHighLight() = 0;
    virtual bool playHudToggleItem() = 0;
    virtual bool playHudSelectItem() = 0;
    virtual bool playHudMouseOver() = 0;
    virtual bool playHudSelectKit() = 0;
    virtual void playRadio(int) = 0;
    virtual void setMenuSwitch(const std::string&, bool) = 0;
    virtual bool isInIgnoreList(int) = 0;
    virtual void outputRadioMessage(const std::wstring&, quor::tal2::world::IPlayer*, int) = 0;
    virtual std::string getCoordinate(const quor::tal2::Vec3&) = 0;
    virtual bool startingCampaign() = 0;
    virtual bool startingSkirmish() = 0;
    // What the briefing and debriefing pages ask of the rest of the root menu: the game being started, the menu mode they set, the teams' icons
    // fetched, the locale group's "Valid" switch, the one-shot switch of the end music, the heart beat and the
    // music's pace, the per-frame state an ended game resets and the team's ticket flag picture (1 axis, 2
    // allied; empty for others).
    virtual GameStart getStartingGame() = 0;
    virtual void setMenuMode(int) = 0;
    virtual void initNationalities() = 0;
    virtual void setLocaleValid(bool) = 0;
    virtual bool getPlayEndMusic() = 0;
    virtual void setPlayEndMusic(bool) = 0;
    virtual bool isSingleplayerGame() = 0;
    virtual void stopHeartBeat() = 0;
    virtual void updateMusic(float) = 0;
    virtual void setWasAlive(bool) = 0;
    virtual void setRestartAnnounced(bool) = 0;
    virtual void setTimer(float) = 0;
    // The vehicle display's exit: the root's "Timer" and "CameraTimer" values become 0.
    virtual void clearTimers() = 0;
    virtual void clearStatusMessage() = 0;
    virtual std::string getTicketFlag(int) = 0;

    // The single-player pages' and the loading screen's: whether the join came from the internet browser (else
    // the LAN's), the game being started, the interface shown next, the menus'
    // look (opening effect, background, navigation target, the main menu's switch, the information dialog's
    // state, the main menu's show delay in seconds), the disconnect box, the menu music stopped, the level name
    // of the start, the campaign start armed for the next update, the start, cancel and invalid clicks, the
    // message lines cleared, the level's own music (loaded once, from the path), the other three dialogs by
    // lexicon key, and the key a cancel of reason 13 shows (empty: none given).
    virtual bool getInternetJoin() = 0;
    virtual void setStartingGame(GameStart) = 0;
    virtual void setNextInterface(MenuInterface) = 0;
    virtual void setInitEffect(int) = 0;
    virtual void setShowBackground(bool) = 0;
    virtual void setNavigate(int) = 0;
    virtual void setShowDelay(float) = 0;
    virtual void setShowDisconnect(int) = 0;
    virtual void stopMusic() = 0;
    virtual void setLevelName(const std::string&) = 0;
    virtual void setPendingSingleplayerStart() = 0;
    virtual bool playMenuStartGame() = 0;
    virtual bool playMenuCancel() = 0;
    virtual void clearMessages() = 0;
    virtual void setIsMainMenu(bool) = 0;
    virtual void setShowInfoText(int) = 0;
    virtual bool hasLevelMusic() = 0;
    virtual void loadLevelMusic(const std::string&) = 0;
    virtual bool playMenuInvalid() = 0;
    virtual void showErrorDialogWithExit(const std::string&) = 0;
    virtual void showInfoDialogYesNo(const std::string&) = 0;
    virtual void showBigErrorDialog(const std::string&, const std::string&) = 0;
    virtual std::string getCancelReasonKey() = 0;
    // The options pages': the information dialog by lexicon key (with OK; without, as a wait box, and that
    // box hidden again), the soldiers' sound scripts read again, and the music-ready flag the sound options'
    // music switch raises (the menu plays music only once it is set).
    virtual void showInfoDialog(const std::string&) = 0;
    virtual void showInfoDialogNoOk(const std::string&) = 0;
    virtual void hideInfoDialogNoOk() = 0;
    virtual void reloadAllSoldierSoundScript() = 0;
    virtual void setMusicReady() = 0;
    // The browsers': which one is current (the internet one when set), the multiplayer page on screen (the
    // root's "IsInMultiplayerMenu": 1 LAN, 2 internet) and the big error text's state.
    virtual void setInternetJoin(bool) = 0;
    virtual int getIsInMultiplayerMenu() = 0;
    virtual int getShowBigErrorText() = 0;

protected:
    ~GwMenu() = default;
};

// The setup's menu object; null in a program without menus.
extern GwMenu* gwMenu;

}  // namespace quor::gw
