#pragma once
// The application object as the rest of the program meets it: its settings and flags, the relaunch, the
// remote console services and the task-switch keys. One exists per process (Setup, game/app/Setup.h).
#include "core/Vector.h"
#include "game/api/CustomGame.h"
#include "game/api/GWGameMode.h"
#include "game/api/GamePlayMode.h"
#include "game/api/IEventLogger.h"
#include "game/api/ServerSettings.h"

#include <string>
#include <vector>

namespace quor::gw {

// One entry of the map list: a level, the game play mode it is played in and the mod that holds it. Two
// entries are equal when all three are (names compared exactly).
struct MapListEntry {
    std::string mapName;
    GamePlayMode gamePlayMode = GPM_CQ;
    std::string modName;
    bool operator==(const MapListEntry& other) const = default;
};

struct HostGameValues;

// Records a game's statistics; only its presence is asked for.
class IStatsRecorder {
protected:
    ~IStatsRecorder() = default;
};

class ISetup {
public:
    // The server's game.serverDeathCameraType: 0 rises over the death place, 1 then turns to the killer.
    virtual int getServerDeathCameraType() = 0;
    // Where a team's camera stands before its player spawns.
    virtual quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) = 0;
    // Mounts the archives of the map.
    virtual void loadArchives(const std::string& mapId) = 0;
    // The server program's own map.
    virtual std::string getMapId() = 0;
    // The running game's id, which a server announces to every client.
    virtual const std::string& getGameId() const {
        static const std::string none;
        return none;
    }
    // True while the program renders.
    virtual bool getRendering() = 0;
    // The game's effect intensity scale (game.intensityScale): emitters emit that many times as often.
    virtual float getIntensityScale() const { return 1.0f; }
    // The mip-map bias texture stages carry outside drawings that set their own.
    virtual float getMipMapBias() = 0;
    // True in the server program and in a game run as a dedicated server.
    virtual bool getDedicatedServer() = 0;
    // Runs the admin settings script.
    virtual void loadAdminSettings() = 0;
    // The remote administration's password and switch.
    virtual void setAdminEnableRemoteAdminPassword(const std::string& password) = 0;
    virtual void setAdminEnableRemoteAdmin(bool on) = 0;
    virtual const std::vector<MapListEntry>& getMapList() = 0;
    // The current level's name.
    virtual std::string getCurrentLevel() = 0;
    // The level to play after the current one: the chosen next level, else the map list's entry after the
    // current one (with wrap, the first after the last); the empty entry when there is none.
    virtual MapListEntry nextLevelInMaplist(bool wrap) = 0;
    // The content checksums expected of the current map, level and game play mode (empty: none known).
    virtual std::vector<unsigned int> getCurrentContentCrc32() = 0;
    // The content checksum tool mode: appends the current level's checksum to its mod's file and quits.
    virtual void writeToContentCrc32File(unsigned int checksum) = 0;
    // The settings folder's form of a path below it, to write a file there, and the folder that holds the
    // file to read it from.
    virtual std::string getValidSaveSettingsDir(const std::string& path) = 0;
    virtual std::string getValidLoadSettingsDir(const std::string& path) = 0;
    // The per-user settings tree's root with a trailing "/", where the profiles are listed, copied and deleted
    // (the game folder's settings path without a documents folder).
    virtual std::string getRestrcitedUserPrefix() { return std::string(); }
    // The program's whole command line.
    virtual std::string getCommandLine() = 0;
    // The texture mip filter the video settings chose (a Direct3D 8 texture filter).
    virtual unsigned int getMipFilter() = 0;
    // The hosted game's settings record, the running mod's id and folder ("mods/<id>/"), and the content
    // check mode that applies to that mod.
    virtual const ServerSettings& getServerSettings() = 0;
    virtual std::string getModId() = 0;
    virtual std::string getCurrentModPath() = 0;
    virtual int getServerContentCheck() = 0;
    // True in a run that generates content checksums (the "getContentCrc" option).
    virtual bool getContentCrc() const = 0;
    // What the last game start made of the program (GMSingle for a single-player game).
    virtual GWGameMode getGameMode() const = 0;
    // The game play mode the game is hosted or joined in (the application's, which the map list or the
    // joined server sets; the server settings record keeps one of its own).
    virtual GamePlayMode getGamePlayMode() const = 0;
    // Shows or hides blood as the running game allows.
    virtual void updateBloodStatus() = 0;
    // The run's event log; null while there is none.
    virtual IEventLogger* getEventLogger() = 0;
    // The statistics recorder; this setup records no statistics, so there is none. Its presence alone
    // switches on the soldier's usage events.
    virtual IStatsRecorder* getStatsRecorder() { return nullptr; }

    // The quit flag ends the main loop at the next frame (the console's exit command, the menu's exit).
    virtual void setQuit(bool quit) = 0;
    virtual bool getQuit() = 0;
    // Sets the quit flag, saying why ("SIGTERM received"): the server's log names the first reason.
    virtual void requestQuit(const std::string& reason) {
        (void)reason;
        setQuit(true);
    }
    // Starts the program again with the extra arguments after its own, in the mod (empty: the running one);
    // the process ends.
    virtual void restartTarvosexe(const std::string& extraArguments, const std::string& modId) = 0;
    // Writes the record to the server settings file; false when nothing was written.
    virtual bool saveServerSettings(const ServerSettings&) { return false; }
    // The remote console's information service, as the game's chat and kill feed use it: its clients get the
    // line while it is on and one is connected; otherwise it is dropped.
    virtual void addConsoleInfoLine(const std::string&) {}
    // How far the players see (world units), which the scoping of ghosts reaches beyond; and the name tags'
    // display takes the game's name-tag distances again.
    virtual float getViewDistance() { return 0.0f; }
    virtual void setNameTagDistance() {}
    // The mod a server announced for the next level: the next relaunch runs it.
    virtual void setNextModForClientRestart(const std::string& modId) = 0;
    // The game client's view of the setup (neutral here until the setup gives them): the installed mods'
    // ids, the running mod's search folders, the mod the server named for the next level, the client's
    // level path, and the join password of the next relaunch, which travels in the environment entry
    // TARVOS_JOIN_PASSWORD and never on the command line.
    virtual std::vector<std::string> getCustomGameModIds() { return {}; }
    // The installed mods, in the order of the "Mods" folder's listing.
    virtual std::vector<CustomGame> getCustomGameList() { return {}; }
    virtual std::vector<std::string> getModSearchPaths() { return {}; }
    virtual std::string getNextModForClientRestart() { return {}; }
    virtual void setClientLevelPath(const std::string&) {}
    virtual void setJoinPasswordForRestart(const std::string&) {}
    // Whether the console overlay is up, so that chat-window lines go to the console.
    virtual bool consoleOverlayUp() { return false; }
    // The root menu's: the application's chat-open flag (while set, the frame's game input goes to the chat
    // line), whether the render setup has movies to play (the music holds meanwhile), and whether the pause
    // asked for its message.
    virtual void setChatOpen(bool) {}
    virtual bool hasMoviesToPlay() { return false; }
    virtual bool getPauseShowMessage() { return false; }
    // Player input is ignored until the mouse button has been up for that many frames.
    virtual void setPlayerInputHoldOff(int) {}
    // The joined server's map list as its events list it (emptied when the client starts a game; a level, its
    // game play mode word and its mod per entry), and the game play mode of the level it sent.
    virtual void clearMapList() {}
    virtual void addLevel(const std::string&, const std::string&, const std::string&) {}
    virtual void setGamePlayMode(GamePlayMode) {}
    // With it set, a relaunch only ends the process.
    virtual void setExitAtRestart(bool exit) = 0;
    virtual bool getExitAtRestart() = 0;
    // The remote console server of a hosted game; false without one. endServices stops it.
    virtual bool initServices(const std::string& userName, const std::string& password, int port) = 0;
    virtual bool endServices() = 0;
    // Allows or holds back the system's task-switch keys while in full screen.
    virtual void enableTaskSwitching(bool enable) = 0;
    // The server program's overlay folder for settings and logs; empty when none is in use.
    virtual bool useOverlayPath() = 0;
    virtual std::string getOverlayPath() = 0;

    // What the game server's map changes and bans ask of it: the level to play next (false when it cannot be
    // chosen), the server going on to it, and the ban list file written afresh (false when nothing was written).
    virtual bool setNextLevel(const MapListEntry&) { return false; }
    virtual bool setNextLevel(const std::string&, const std::string&, const std::string&) { return false; }
    virtual void runNextLevel() {}
    virtual bool storeBanList() { return false; }
    // The game's language, the name of the language folders of menu fonts ("English"); empty without one.
    virtual std::string getLanguageStr() { return std::string(); }
    // The switch of the AI statistics display.
    virtual bool getShowAIStats() { return false; }
    virtual void setShowAIStats(bool) {}
    // The HUD's: the game's pause asked for or released (false), the map shown full screen, and the flag of a
    // game being left.
    virtual void toggleGamePause(bool) {}
    virtual void setFullscreenMap(bool) {}
    // The HUD's: the view distance of the video options, and the item selection remembered for the next life.
    virtual void setViewDistance(float) {}
    virtual void setItemSelection(int) {}
    // The HUD's weapon selector closed by the player: the next fire press fires again.
    virtual void setItemSelectionEnded() {}
    // The HUD's vehicle display: the control map of the local player (by his id) as he gets in or out; the map
    // vote's mods, installed or not, and each mod's server-info icon.
    virtual bool setPlayerControlMap(const std::string&, int) { return false; }
    virtual bool isInstalledMod(const std::string&) { return false; }
    virtual std::string getServerInfoIcon(const std::string&) { return std::string(); }
    // The lobby's row colour: whether a server of the game id with that map id can be joined as the program
    // runs (the game application's only; the server program answers false).
    virtual bool isCompatibleServer(const std::string& /*gameId*/, const std::string& /*mapId*/) { return false; }
    virtual bool getLeaveGame() { return false; }
    // The root menu's front end: the application's menu flag (the menus shown, alone or over a game), its sound
    // advanced by seconds, the console overlay's switch, the running mod's intro movie (empty: none), whether
    // a render setup exists and a movie queued on it (a key ends it after the minimum seconds).
    virtual bool isMenuShown() { return false; }
    virtual void updateSound(float) {}
    virtual void setConsoleOverlay(bool) {}
    virtual std::string getIntroMoviePath(const std::string&) { return std::string(); }
    virtual bool hasRenderSetup() { return false; }
    virtual void playBink(const std::string&, float) {}
    // The root menu's: the rent-a-server page's address (the console's setRentAServerUrl), the single-player
    // page's campaign starts (team or campaign, profile, the two bot shares, tickets per death, bot skill), a
    // password join sent again (false when it failed) and the application's menu flag.
    virtual std::string getRentAServerUrl() { return std::string(); }
    virtual void newCampaign(unsigned int, unsigned int, const std::string&, int, int, int, float) {}
    virtual void continueCampaign(unsigned int, const std::string&, int, int, int, float) {}
    virtual bool reconnect(const std::string&) { return false; }
    virtual void setMenuActive(bool) {}
    // The browsers' joins: a join of the server at the address ("host" or "host:port") as the player with the
    // password (false when it did not start), the dedicated-server flag a relaunch into a join clears, the
    // input sampling caught up after the menus, and the address the running game's last join used (empty
    // when none).
    virtual bool startJoinGame(const std::string&, const std::string&, int, const std::string&) { return false; }
    virtual void setDedicatedServer(bool) {}
    virtual void catchUp() {}
    virtual std::string getCurrentServerAddress() { return std::string(); }
    // The seconds the last frame took (the menus advance by it).
    virtual float getFrameTime() const { return 0.0f; }
    // The single-player pages': the map list's current entry, a single-player game started (side, mode 1
    // skirmish or 2 campaign, the Axis and the Allied bot shares, lives, bot skill; false when none started),
    // whether the program was started with "+restart 1", the folder of the level the next game loads, and
    // whether the render setup still shows its load screen.
    virtual void setCurrentLevel(const MapListEntry&) {}
    virtual bool startSinglePlayerGame(int, int, int, int, int, float) { return false; }
    virtual bool getRestartFlag() { return false; }
    virtual void setLevelPath(const std::string&) {}
    virtual bool isShowingLoadScreen() { return false; }
    // The loading screen's: the folder path of the level being played (it finds its level by it), and the
    // render setup's load screen shown anew (nothing without one).
    virtual std::string getLevelPath() { return std::string(); }
    virtual void restartLoadScreen() {}
    // The video options': display modes told apart by refresh rate, full screen, the environment-mapping switch of all
    // standard meshes, the mip-map bias, the effects' intensity scale, the projected shadows' switch, and the
    // render settings that follow the graphic detail derived again (nothing without a render setup).
    virtual bool getAllowAllRefreshRates() { return false; }
    // Full screen through the render setup; nothing while the window mode is forced.
    virtual void setFullScreen(bool) {}
    virtual void setEnvMap(bool) {}
    virtual void setMipMapBias(float) {}
    virtual void setIntensityScale(float) {}
    virtual void setShadows(bool) {}
    virtual void graphicDetailHasChanged() {}
    // The create-game page's hosting: the server settings record as the settings file gives it (its defaults
    // overlaid by the file), the map-list file written naming the entry (with none: the entry after the
    // current one, wrapping), the server's game play mode (the dedicated-server flag of the program and of the
    // record is the browsers' setDedicatedServer above), and the hosted start (false when no game server runs).
    virtual ServerSettings loadServerSettings() { return getServerSettings(); }
    virtual void storeMaplist(const MapListEntry&) {}
    virtual void storeMaplist() {}
    virtual void setServerGamePlayMode(GamePlayMode) {}
    virtual bool startHostGame(const HostGameValues&) { return false; }
    // The replies to the matchmaking services: the server's own average frame rate in dedicated mode (the
    // game application's is its render setup's, below) and the mods the map list named.
    virtual float getDedicatedAverageFPS() { return 0.0f; }
    // The render setup's average frame rate; 0 without a render setup.
    virtual float getRenderAverageFps() { return 0.0f; }
    virtual std::vector<std::string> getActiveMods() { return {}; }

protected:
    ~ISetup() = default;
};

// The application's setup; null while there is none.
extern ISetup* setup;

}  // namespace quor::gw
