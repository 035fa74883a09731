/*
 * Answers the engine's questions about its application from plain public fields and turns many of
 * its commands into lines of text, so that a test arranges state first, runs the code and then
 * compares the log. Some setters change the field that a getter reads back, some just log, and a
 * few do both; a logged command therefore need not alter what a later question returns. The setup
 * and the menu each hold a log pointer that starts null, which drops their lines while the stored
 * state still changes. Giving both the same log puts their calls in one sequence, in the order
 * they were made.
 */
#pragma once
// The application as the engine meets it: its setup with the server's death-camera type, the cameras'
// places before spawning, its map and rendering flag, its root menu's voice folders by team skin and
// map ids, and its list of accepted archive ids. With a log, the setup and menu write their calls to it.
#include "core/Vector.h"
#include "tests/fakes/FakeGwMenu.h"
#include "game/api/ISetup.h"
#include "game/api/ISoundSetup.h"
#include "io/api/ArchiveIds.h"
#include "core/ScriptArg.h"
#include "tests/fakes/CallLog.h"
#include "world/api/IPlayer.h"

#include <cstdint>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

// Stands in for the application's setup. The fields are public and sit among the methods that use
// them, so a test sets an answer by assigning a field before the call. Commands that report
// success return true unless a field such as reconnects, joinStarts or nextLevelAccepted decides
// the answer.
class FakeSetup : public quor::gw::ISetup {
public:
    FakeSetup();
    virtual ~FakeSetup();
    int getServerDeathCameraType() override { return deathCameraType; }
    // Indexing with [] adds a default entry for a team that the test has not placed, so asking
    // about it makes beforeSpawn grow by one.
    quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) override { return beforeSpawn[team]; }
    float getViewDistance() override { return viewDistance; }
    float viewDistance = 0.0f;
    // Logs whether or not archives exist and loads nothing. The id follows the fixed words
    // unchanged: "menu" gives "setup.loadArchives menu".
    void loadArchives(const std::string& id) override {
        if (log)
            log->push_back("setup.loadArchives " + id);
    }
    std::string getMapId() override { return mapId; }
    bool getRendering() override { return rendering; }
    float getMipMapBias() override { return mipMapBias; }
    float getIntensityScale() const override { return intensityScale; }
    std::string getLanguageStr() override { return language; }
    bool getDedicatedServer() override { return dedicated; }
    // The root menu's: the chat-open flag it sets, the movies it asks about and the pause's message switch.
    void setChatOpen(bool open) override { chatOpen = open; }
    bool hasMoviesToPlay() override { return moviesToPlay; }
    bool getPauseShowMessage() override { return pauseShowMessage; }
    bool chatOpen = false;
    bool moviesToPlay = false;
    bool pauseShowMessage = false;
    void loadAdminSettings() override { record("setup.loadAdminSettings"); }
    void setAdminEnableRemoteAdminPassword(const std::string& password) override {
        record("setup.setAdminEnableRemoteAdminPassword " + password);
    }
    // The std::string around the literal is needed: without it both operands of + would be
    // character pointers, which C++ cannot add. The other switches logged as 1 or 0 in this class
    // are built in the same way.
    void setAdminEnableRemoteAdmin(bool on) override { record(std::string("setup.setAdminEnableRemoteAdmin ") + (on ? "1" : "0")); }
    // Returns the fake's own vector by reference, so a caller that keeps the reference sees later
    // changes to mapList. Growing the vector can move its entries and break references held to
    // single ones.
    const std::vector<quor::gw::MapListEntry>& getMapList() override { return mapList; }
    std::string getCurrentLevel() override { return currentLevel; }
    void setPlayerInputHoldOff(int frames) override { record("setup.setPlayerInputHoldOff " + std::to_string(frames)); }
    // The flag is ignored, and nextLevel is what the test assigned: neither setNextLevel overload
    // writes it.
    quor::gw::MapListEntry nextLevelInMaplist(bool) override { return nextLevel; }
    std::vector<unsigned int> getCurrentContentCrc32() override { return contentCrc32; }
    // The checksum goes to the log in decimal and is not added to contentCrc32, so
    // getCurrentContentCrc32 keeps returning the test's list.
    void writeToContentCrc32File(unsigned int checksum) override {
        record("setup.writeToContentCrc32File " + std::to_string(checksum));
    }
    // The save and load directories come back exactly as they were asked for, without touching the
    // disk, so the caller goes on with the path the test gave it.
    std::string getValidSaveSettingsDir(const std::string& path) override { return path; }
    std::string getValidLoadSettingsDir(const std::string& path) override { return path; }
    std::string getCommandLine() override { return commandLine; }
    unsigned int getMipFilter() override { return mipFilter; }
    const quor::gw::ServerSettings& getServerSettings() override { return serverSettings; }
    std::string getModId() override { return modId; }
    // Built from modId at each call, so the path follows a change of that field. With the default
    // "tarvos" the answer is "mods/tarvos/", with the closing slash included.
    std::string getCurrentModPath() override { return "mods/" + modId + "/"; }
    int getServerContentCheck() override { return contentCheck; }
    bool getContentCrc() const override { return contentCrc; }
    quor::gw::GWGameMode getGameMode() const override { return gameMode; }
    void updateBloodStatus() override { record("setup.updateBloodStatus"); }
    quor::gw::IEventLogger* getEventLogger() override { return eventLogger; }
    quor::gw::IStatsRecorder* getStatsRecorder() override { return statsRecorder; }
    void setQuit(bool on) override { quit = on; }
    bool getQuit() override { return quit; }
    // The bar keeps the two texts apart even when the first contains spaces: "+a 1" and "tarvos"
    // give "setup.restartTarvosexe +a 1 | tarvos". An empty first text leaves two spaces before
    // the bar.
    void restartTarvosexe(const std::string& extra, const std::string& mod) override {
        record("setup.restartTarvosexe " + extra + " | " + mod);
    }
    // Success is reported in both cases, but the record is replaced only when savesRecord is set.
    // With its default of false, getServerSettings and loadServerSettings go on returning the
    // earlier record after a save.
    bool saveServerSettings(const quor::gw::ServerSettings& settings) override {
        record("setup.saveServerSettings");
        if (savesRecord)
            serverSettings = settings;
        return true;
    }
    void addConsoleInfoLine(const std::string& line) override { record("setup.consoleInfo " + line); }
    // This overload accepts any entry and logs its map name alone, whereas the one taking three
    // strings logs them all and answers with nextLevelAccepted. A test of a refused level must
    // therefore go through the three strings.
    bool setNextLevel(const quor::gw::MapListEntry& entry) override {
        record("setup.setNextLevel " + entry.mapName);
        return true;
    }
    bool setNextLevel(const std::string& level, const std::string& mode, const std::string& mod) override {
        record("setup.setNextLevel " + level + " " + mode + " " + mod);
        return nextLevelAccepted;
    }
    void runNextLevel() override { record("setup.runNextLevel"); }
    bool storeBanList() override {
        record("setup.storeBanList");
        return true;
    }
    // Kept without a log line; getNextModForClientRestart reads the same field, so a test can
    // check the value or preset it.
    void setNextModForClientRestart(const std::string& mod) override { nextMod = mod; }
    void setExitAtRestart(bool on) override { exitAtRestart = on; }
    bool getExitAtRestart() override { return exitAtRestart; }
    // The unnamed second argument is left out of the log line, so a test can see the user and the
    // port but cannot check that argument here.
    bool initServices(const std::string& user, const std::string&, int port) override {
        record("setup.initServices " + user + " " + std::to_string(port));
        return true;
    }
    bool endServices() override {
        record("setup.endServices");
        return true;
    }
    void enableTaskSwitching(bool enable) override {
        record(std::string("setup.enableTaskSwitching ") + (enable ? "1" : "0"));
    }
    // Derived from the path instead of a separate flag, so the two answers cannot disagree: an
    // empty overlayPath means that no overlay is used.
    bool useOverlayPath() override { return !overlayPath.empty(); }
    std::string getOverlayPath() override { return overlayPath; }
    // The game client's view.
    std::vector<std::string> getCustomGameModIds() override { return customGames; }
    std::vector<quor::gw::CustomGame> getCustomGameList() override { return customGameList; }
    std::vector<std::string> getModSearchPaths() override { return modPaths; }
    std::string getNextModForClientRestart() override { return nextMod; }
    // Stored in clientLevelPath, apart from levelPath, so it does not change what getLevelPath
    // answers.
    void setClientLevelPath(const std::string& path) override { clientLevelPath = path; }
    void setJoinPasswordForRestart(const std::string& password) override { joinPassword = password; }
    // "setup.clearMapList", "setup.addLevel <level> <mode word> <mod>", "setup.setNameTagDistance".
    void clearMapList() override { record("setup.clearMapList"); }
    // Adds nothing to mapList, just as clearMapList empties nothing. A test reads the list being
    // built from the order of the log lines, while getMapList still shows the entries it put there
    // itself.
    void addLevel(const std::string& level, const std::string& mode, const std::string& mod) override {
        record("setup.addLevel " + level + " " + mode + " " + mod);
    }
    // Sets the mode that getGamePlayMode returns. The server record holds a mode of its own,
    // written by setServerGamePlayMode, and neither setter updates the other.
    void setGamePlayMode(quor::gw::GamePlayMode mode) override { gamePlayMode = mode; }
    quor::gw::GamePlayMode getGamePlayMode() const override { return gamePlayMode; }
    void setNameTagDistance() override { record("setup.setNameTagDistance"); }
    // The HUD's: "setup.toggleGamePause 0", "setup.setFullscreenMap 1".
    void toggleGamePause(bool on) override { record(std::string("setup.toggleGamePause ") + (on ? "1" : "0")); }
    // The root menu's: "setup.newCampaign 2 2 Ann 30 70 4 0.5", "setup.continueCampaign ...",
    // "setup.reconnect <password>" (answering reconnects), "setup.setMenuActive 0".
    std::string getRentAServerUrl() override { return rentAServerUrl; }
    void newCampaign(unsigned int team, unsigned int number, const std::string& profile, int first, int second,
        int tickets, float skill) override {
        // The stream is used for the float's sake: it writes 0.5 as "0.5", where std::to_string
        // would write "0.500000". In the example above, team and number are both 2, the profile is
        // Ann, first and second are 30 and 70, tickets are 4 and skill is 0.5.
        std::ostringstream line;
        line << "setup.newCampaign " << team << " " << number << " " << profile << " " << first << " " << second
             << " " << tickets << " " << skill;
        record(line.str());
    }
    void continueCampaign(unsigned int number, const std::string& profile, int first, int second, int tickets,
        float skill) override {
        // No team is passed when a campaign continues, so the line starts with the number and has
        // one value fewer than that of newCampaign.
        std::ostringstream line;
        line << "setup.continueCampaign " << number << " " << profile << " " << first << " " << second << " "
             << tickets << " " << skill;
        record(line.str());
    }
    // The password is logged before the answer is given, so a refused attempt, with reconnects set
    // to false, leaves its line as well.
    bool reconnect(const std::string& password) override {
        record("setup.reconnect " + password);
        return reconnects;
    }
    void setMenuActive(bool on) override { record(std::string("setup.setMenuActive ") + (on ? "1" : "0")); }
    // The single-player pages': "setup.setCurrentLevel <level>" (also the current level),
    // "setup.startSinglePlayerGame 2 1 4 3 5 0.5", "setup.setLevelPath <path>".
    void setCurrentLevel(const quor::gw::MapListEntry& entry) override {
        // Keeps just the map name, which getCurrentLevel returns from then on; the entry's other
        // values are dropped. The field changes even when there is no log.
        currentLevel = entry.mapName;
        record("setup.setCurrentLevel " + entry.mapName);
    }
    bool startSinglePlayerGame(int team, int mode, int axis, int allies, int lives, float skill) override {
        std::ostringstream line;
        // The values follow the parameter order: in the example above team is 2, mode 1, axis 4,
        // allies 3, lives 5 and skill 0.5.
        line << "setup.startSinglePlayerGame " << team << " " << mode << " " << axis << " " << allies << " " << lives
             << " " << skill;
        record(line.str());
        return true;
    }
    bool getRestartFlag() override { return restartFlag; }
    // Logs the path but leaves levelPath alone. A test whose code reads the path back through
    // getLevelPath must assign that field itself.
    void setLevelPath(const std::string& path) override { record("setup.setLevelPath " + path); }
    bool isShowingLoadScreen() override { return showingLoadScreen; }
    bool restartFlag = false;
    bool showingLoadScreen = false;
    float getFrameTime() const override { return frameTime; }
    // The loading screen's: the level path and "setup.restartLoadScreen".
    std::string getLevelPath() override { return levelPath; }
    // Leaves showingLoadScreen as it was, so isShowingLoadScreen changes its answer when the test
    // changes the field.
    void restartLoadScreen() override { record("setup.restartLoadScreen"); }
    std::string levelPath;
    std::string rentAServerUrl;
    bool reconnects = true;
    float frameTime = 0.0f;
    void setFullscreenMap(bool on) override { record(std::string("setup.setFullscreenMap ") + (on ? "1" : "0")); }
    // The front end's: "setup.updateSound 0.5", "setup.setConsoleOverlay 0", "setup.playBink <path> 0"; the
    // intro movie of the mod is introMovies' entry.
    bool isMenuShown() override { return menuShown; }
    void updateSound(float seconds) override {
        std::ostringstream line;
        line << "setup.updateSound " << seconds;
        record(line.str());
    }
    void setConsoleOverlay(bool on) override { record(std::string("setup.setConsoleOverlay ") + (on ? "1" : "0")); }
    std::string getIntroMoviePath(const std::string& mod) override {
        // Looks the mod up with find instead of [], so asking about an unknown mod adds no entry;
        // the caller gets an empty string for it.
        auto found = introMovies.find(mod);
        return found == introMovies.end() ? std::string() : found->second;
    }
    bool hasRenderSetup() override { return renderSetup; }
    void playBink(const std::string& path, float minimum) override {
        // Default stream formatting drops a trailing ".0", so a minimum of 0.0f ends the line with
        // "0", as in the example above.
        std::ostringstream line;
        line << "setup.playBink " << path << " " << minimum;
        record(line.str());
    }
    bool menuShown = false;
    bool renderSetup = true;
    std::map<std::string, std::string> introMovies;
    // "setup.setViewDistance 450", "setup.setItemSelection 0".
    void setViewDistance(float distance) override {
        // The field keeps the full float while the log shows it cut to an integer: 450.7 is stored
        // as it came but logged as "setup.setViewDistance 450". A test that cares about the
        // fraction must read getViewDistance.
        viewDistance = distance;
        record("setup.setViewDistance " + std::to_string(static_cast<int>(distance)));
    }
    void setItemSelection(int item) override { record("setup.setItemSelection " + std::to_string(item)); }
    // The video options': "setup.setFullScreen 1", "setup.setEnvMap 0", "setup.setMipMapBias -1.5",
    // "setup.setIntensityScale 0.3", "setup.setShadows 1", "setup.graphicDetailHasChanged".
    bool getAllowAllRefreshRates() override { return allowAllRefreshRates; }
    void setFullScreen(bool on) override { record(std::string("setup.setFullScreen ") + (on ? "1" : "0")); }
    void setEnvMap(bool on) override { record(std::string("setup.setEnvMap ") + (on ? "1" : "0")); }
    // Stored before logging, so getMipMapBias returns the new value with or without a log.
    // setIntensityScale works in the same way, whereas the on/off switches near them just log.
    void setMipMapBias(float bias) override {
        mipMapBias = bias;
        record("setup.setMipMapBias " + quor::tal2::floatText(bias));
    }
    void setIntensityScale(float scale) override {
        intensityScale = scale;
        record("setup.setIntensityScale " + quor::tal2::floatText(scale));
    }
    void setShadows(bool on) override { record(std::string("setup.setShadows ") + (on ? "1" : "0")); }
    void graphicDetailHasChanged() override { record("setup.graphicDetailHasChanged"); }
    bool allowAllRefreshRates = false;
    // The HUD's: "setup.setItemSelectionEnded", "setup.setPlayerControlMap <name> <player id>"; the mods in
    // installedMods count as installed, each with the icon "<mod>_icon.tga".
    void setItemSelectionEnded() override { record("setup.setItemSelectionEnded"); }
    bool setPlayerControlMap(const std::string& name, int playerId) override {
        record("setup.setPlayerControlMap " + name + " " + std::to_string(playerId));
        return true;
    }
    bool isInstalledMod(const std::string& mod) override { return installedMods.count(mod) != 0; }
    // The name is composed for any mod, whether or not it is in installedMods, so an icon name
    // does not show that the mod counts as installed.
    std::string getServerInfoIcon(const std::string& mod) override { return mod + "_icon.tga"; }
    std::set<std::string> installedMods;
    // The lobby's: servers of these game ids are compatible.
    bool isCompatibleServer(const std::string& gameId, const std::string&) override {
        // Membership of the game id decides alone, the second string being ignored. As
        // compatibleGames starts empty, no server is compatible until the test adds an id.
        return compatibleGames.count(gameId) != 0;
    }
    std::set<std::string> compatibleGames;
    bool getLeaveGame() override { return leaveGame; }
    bool leaveGame = false;
    quor::gw::GamePlayMode gamePlayMode = quor::gw::GPM_CQ;
    std::vector<std::string> customGames;
    std::vector<quor::gw::CustomGame> customGameList;
    std::vector<std::string> modPaths;
    std::string clientLevelPath;
    std::string joinPassword;

    int deathCameraType = 0;
    std::map<int, quor::tal2::Pos3> beforeSpawn;
    std::string mapId;
    bool rendering = true;
    float mipMapBias = 0.0f;
    float intensityScale = 1.0f;
    std::string language;
    bool dedicated = false;
    std::vector<quor::gw::MapListEntry> mapList;
    std::string currentLevel;
    quor::gw::MapListEntry nextLevel;
    std::vector<unsigned int> contentCrc32;
    std::string commandLine;
    unsigned int mipFilter = 2;
    quor::gw::ServerSettings serverSettings;
    std::string modId = "tarvos";
    int contentCheck = 0;
    bool contentCrc = false;
    quor::gw::GWGameMode gameMode = quor::gw::GMClient;
    // The logger and the recorder belong to the test: the setup hands these pointers out and does
    // not delete them. Both start null, and the getters pass that null on to the caller.
    quor::gw::IEventLogger* eventLogger = nullptr;
    quor::gw::IStatsRecorder* statsRecorder = nullptr;
    bool quit = false;
    std::string nextMod;
    // The browsers': "setup.startJoinGame <address> <player> <team> <password>" (answering joinStarts),
    // "setup.setDedicatedServer 0", "setup.catchUp"; the running game's server is currentServer.
    bool startJoinGame(const std::string& address, const std::string& player, int team,
        const std::string& password) override {
        // Logs the attempt whatever the answer. currentServer stays unchanged even when the join
        // starts, so a test that needs the joined address reported must set that field.
        record("setup.startJoinGame " + address + " " + player + " " + std::to_string(team) + " " + password);
        return joinStarts;
    }
    void catchUp() override { record("setup.catchUp"); }
    std::string getCurrentServerAddress() override { return currentServer; }
    bool joinStarts = true;
    std::string currentServer;
    bool exitAtRestart = false;
    std::string overlayPath;
    bool nextLevelAccepted = true;
    // The create-game page's hosting: the record read and saved (saved into serverSettings),
    // "setup.storeMaplist <level>" ("setup.storeMaplist" for the next one), "setup.setDedicatedServer 1",
    // "setup.setServerGamePlayMode 3" (also the record's), "setup.startHostGame <name> <players> ..." with the
    // values kept in hosted; and the replies' frame rate and active mods.
    quor::gw::ServerSettings loadServerSettings() override {
        // Returns a copy and leaves a log line, whereas getServerSettings returns a reference to
        // the same record silently. Changes a page makes to the loaded copy reach the fake only
        // through saveServerSettings with savesRecord set.
        record("setup.loadServerSettings");
        return serverSettings;
    }
    // The space after the name tells the overloads apart in the log: an entry with an empty map
    // name gives "setup.storeMaplist " with a trailing space, the call without an entry gives
    // none.
    void storeMaplist(const quor::gw::MapListEntry& entry) override { record("setup.storeMaplist " + entry.mapName); }
    void storeMaplist() override { record("setup.storeMaplist"); }
    void setDedicatedServer(bool on) override {
        // Two places hold this value: the field behind getDedicatedServer and the one in the
        // server record. This setter updates both, but a test that assigns dedicated directly
        // leaves the record as it was.
        dedicated = on;
        serverSettings.serverDedicated = on;
        record(std::string("setup.setDedicatedServer ") + (on ? "1" : "0"));
    }
    void setServerGamePlayMode(quor::gw::GamePlayMode mode) override {
        // The mode is logged as its enumeration number, so renumbering the enumeration would
        // change the lines that tests expect.
        serverSettings.gamePlayMode = mode;
        record("setup.setServerGamePlayMode " + std::to_string(static_cast<int>(mode)));
    }
    // Appends the values to hosted before composing the log line, so a test without a log can
    // still inspect each start in order. It reports success every time.
    bool startHostGame(const quor::gw::HostGameValues& values) override;
    float getDedicatedAverageFPS() override { return dedicatedFps; }
    float getRenderAverageFps() override { return renderFps; }
    float renderFps = 0.0f;
    std::vector<std::string> getActiveMods() override { return activeMods; }
    // Decides whether saveServerSettings replaces serverSettings; off unless a test needs to read
    // back what was saved.
    bool savesRecord = false;
    std::vector<quor::gw::HostGameValues> hosted;
    float dedicatedFps = 0.0f;
    std::vector<std::string> activeMods;
    // Borrowed from the test, which must keep the log alive for as long as the setup may write to
    // it, or set this back to null first.
    CallLog* log = nullptr;

private:
    // Keeps the null check in one place for the methods that go through it. Their line is composed
    // before the check, so its text is built even when nothing receives it.
    void record(const std::string& line) {
        if (log)
            log->push_back(line);
    }
};

// A soldier's voices are in "voices/" followed by its template's name.
class FakeGwMenu : public NeutralGwMenu {
public:
    virtual ~FakeGwMenu();
    std::string getSoundDirFromTeamSkin(const std::string& name) override { return "voices/" + name; }
    std::string getCurrentMapId() override { return currentMapId; }
    // The made-up text lets a test see which path was asked about: "levels/a" gives "map of
    // levels/a". It is independent of currentMapId, which answers getCurrentMapId.
    std::string getMapId(const std::string& levelPath) override { return "map of " + levelPath; }
    void setInGameMap() override {
        if (log)
            log->push_back("menu.setInGameMap");
    }
    void localPlayerPlacesScoutCamera() override {
        if (log)
            log->push_back("menu.localPlayerPlacesScoutCamera");
    }
    quor::tal2::world::IPlayer* getLocalPlayer() override { return localPlayer; }
    void checkLanguageSoundDir() override {
        if (log)
            log->push_back("menu.checkLanguageSoundDir");
    }
    // Logs the key without setting dialogShown, so isDialogShown stays false after it unless the
    // test raises the flag to imitate an open dialog.
    void showErrorDialog(const std::string& key) override {
        if (log)
            log->push_back("menu.showErrorDialog " + key);
    }
    void playerLostHp(int playerId) override {
        if (log)
            log->push_back("menu.playerLostHp " + std::to_string(playerId));
    }
    // "menu.captureTheFlag 7 Anna", "menu.hitFromPos 5 0.75".
    void captureTheFlag(int message, quor::tal2::world::IPlayer* player) override {
        // The player may be null, in which case the line ends in "null" instead of a name: message
        // 7 without a player gives "menu.captureTheFlag 7 null".
        if (log)
            log->push_back("menu.captureTheFlag " + std::to_string(message) + " " +
                           (player ? player->getName() : std::string("null")));
    }
    void hitFromPos(int sector, float strength) override {
        // Leaves early so that no stream is built without a log. The stream is what writes a
        // strength of 0.75 as "0.75" instead of "0.750000".
        if (!log)
            return;
        std::ostringstream line;
        line << "menu.hitFromPos " << sector << " " << strength;
        log->push_back(line.str());
    }
    bool isDialogShown() override { return dialogShown; }
    // The server information page's: "menu.playMenuHighLight".
    bool playMenuHighLight() override { return note("menu.playMenuHighLight"), true; }
    // Points at the member itself, so the pointer is valid for as long as the menu lives and shows
    // any later change the test makes to playerStats.
    const quor::gw::MenuPlayerStats* getPlayerStats() override { return &playerStats; }
    quor::gw::HudItemTemplateIds getHudItemTemplateIds() override { return hudItems; }
    void addToolTipCount() override { ++toolTipCount; }
    // What the root menu's parts read; "menu.initHud" logged.
    int getMenuMode() override { return menuMode; }
    // This flag starts true, so code that sets up the HUD on demand sees it as done. To exercise
    // that path a test first sets it to false.
    bool getHudInitialised() override { return hudInitialised; }
    void setHudInitialised(bool on) override { hudInitialised = on; }
    // Logs the call but does not raise hudInitialised; the flag changes through setHudInitialised
    // or the test.
    void initHud() override {
        if (log)
            log->push_back("menu.initHud");
    }
    std::string getAxisSkin() override { return axisSkin; }
    std::string getAlliedSkin() override { return alliedSkin; }
    quor::gw::IMenuMapNode* getMapPictureNode() override { return mapNode; }
    // The HUD's: sound objects by kind, the ticket texts by team, "menu.gameInfo <team> <text>" and
    // "menu.serverMessage <text>" (wide texts as UTF-8).
    quor::tal2::world::ISoundObject* getSoundObject(int kind) override {
        // A kind without an entry yields null and is not added to the map, so callers can meet a
        // missing sound. The menu does not own the sound objects it returns.
        auto found = sounds.find(kind);
        return found == sounds.end() ? nullptr : found->second;
    }
    // Keeps the latest text of each team: a second call for the same team overwrites the first,
    // and no log line shows that there were two.
    void setTicketText(int team, const std::string& text) override { ticketTexts[team] = text; }
    void outputGameInfoMessage(const std::wstring& text, int team) override {
        if (log)
            log->push_back("menu.gameInfo " + std::to_string(team) + " " + logText(text));
    }
    // The text is already narrow and goes into the log as it stands, unlike that of
    // outputGameInfoMessage, which is converted first. No team is written, since none is passed.
    void outputServerMessage(const std::string& text) override {
        if (log)
            log->push_back("menu.serverMessage " + text);
    }
    std::map<int, quor::tal2::world::ISoundObject*> sounds;
    std::map<int, std::string> ticketTexts;
    bool multiplayer = false;
    // The briefing and debriefing pages': "menu.initNationalities", "menu.stopHeartBeat", "menu.playMusic 3",
    // "menu.clearStatusMessage" logged; the ticket flags are "axis_flag.tga" and "allied_flag.tga".
    quor::gw::GameStart getStartingGame() override { return quor::gw::gameStartOf(startingGame); }
    // Changes the same field that getMenuMode reads, without logging, so a test checks the mode
    // after the call and cannot see intermediate values.
    void setMenuMode(int mode) override { menuMode = mode; }
    void initNationalities() override { note("menu.initNationalities"); }
    void setLocaleValid(bool valid) override { localeValid = valid; }
    bool getPlayEndMusic() override { return playEndMusic; }
    void setPlayEndMusic(bool on) override { playEndMusic = on; }
    // Multiplayer when the test says so or a game is joined or hosted.
    bool isMultiplayerGame() override { return multiplayer || startingGame == 2 || startingGame == 3; }
    // Defined as the opposite of isMultiplayerGame, so exactly one of the two holds. With the
    // defaults, multiplayer false and startingGame -1, the game counts as single-player; setting
    // startingGame to 2 or 3 turns both answers around.
    bool isSingleplayerGame() override { return !isMultiplayerGame(); }
    void playMusic(int music) override { note("menu.playMusic " + std::to_string(music)); }
    void stopHeartBeat() override { note("menu.stopHeartBeat"); }
    // Logs only: initEffect, which setInitEffect stores, keeps its value here.
    void startInitEffect() override { note("menu.startInitEffect"); }
    void setWasAlive(bool alive) override { wasAlive = alive; }
    void clearStatusMessage() override { note("menu.clearStatusMessage"); }
    // The HUD's weapon and vehicle displays: "menu.playHudToggleItem", "menu.playHudSelectItem",
    // "menu.clearTimers".
    bool playHudToggleItem() override { return note("menu.playHudToggleItem"), true; }
    // The comma lets one return statement do both jobs: note, which returns nothing, runs first,
    // and true is the result. The other play methods that answer a bool use the same form.
    bool playHudSelectItem() override { return note("menu.playHudSelectItem"), true; }
    void clearTimers() override { note("menu.clearTimers"); }
    // Teams other than 1 and 2 get an empty string, so a caller can be tested with a team that has
    // no flag.
    std::string getTicketFlag(int team) override {
        return team == 1 ? "axis_flag.tga" : team == 2 ? "allied_flag.tga" : std::string();
    }
    // The single-player pages': "menu.setNextInterface 3", "menu.setNavigate 1",
    // "menu.setLevelName <name>", "menu.setPendingSingleplayerStart", "menu.playMenuCancel", "menu.stopMusic",
    // "menu.clearMessages", "menu.loadPlayerStats <profile> <side> <level>" (answering statsFound).
    void setStartingGame(quor::gw::GameStart starting) override { startingGame = quor::gw::startNumber(starting); }
    // The interface is written as its enumeration number, as in the examples above; it is not
    // stored, so the log is the one place to check it.
    void setNextInterface(quor::gw::MenuInterface next) override {
        note("menu.setNextInterface " + std::to_string(static_cast<int>(next)));
    }
    void setNavigate(int page) override { note("menu.setNavigate " + std::to_string(page)); }
    void setLevelName(const std::string& name) override { note("menu.setLevelName " + name); }
    void setPendingSingleplayerStart() override { note("menu.setPendingSingleplayerStart"); }
    bool playMenuCancel() override { return note("menu.playMenuCancel"), true; }
    // Does not clear levelMusic: once loadLevelMusic has run, hasLevelMusic stays true after the
    // music is stopped.
    void stopMusic() override { note("menu.stopMusic"); }
    void clearMessages() override { note("menu.clearMessages"); }
    bool loadPlayerStats(const std::string& profile, int side, const std::string& level) override {
        // The request is logged before statsFound answers it, so a failed lookup is visible too.
        // playerStats is not filled from the arguments; the test provides its content.
        note("menu.loadPlayerStats " + profile + " " + std::to_string(side) + " " + level);
        return statsFound;
    }
    bool statsFound = true;
    // The loading screen's and the custom-game page's: "menu.setNextInterface 0", "menu.stopMusic",
    // "menu.playMenuInvalid", "menu.showErrorDialog <key>" (and "...WithExit", "menu.showInfoDialogYesNo"),
    // "menu.showBigErrorDialog <title> <text>", "menu.loadLevelMusic <path>", "menu.exit"; the menus' look kept.
    bool getInternetJoin() override { return internetJoin; }
    void setInitEffect(int effect) override { initEffect = effect; }
    void setShowBackground(bool on) override { showBackground = on; }
    void setIsMainMenu(bool on) override { isMainMenu = on; }
    void setShowInfoText(int state) override { showInfoText = state; }
    void setShowDelay(float seconds) override { showDelay = seconds; }
    void setShowDisconnect(int state) override { showDisconnect = state; }
    bool hasLevelMusic() override { return levelMusic; }
    // Raises the flag that hasLevelMusic reads, so code that loads music just when there is none
    // logs one load even if it runs twice. No file is opened.
    void loadLevelMusic(const std::string& path) override {
        levelMusic = true;
        note("menu.loadLevelMusic " + path);
    }
    bool playMenuInvalid() override { return note("menu.playMenuInvalid"), true; }
    // The create-game page's: "menu.playMenuOk".
    bool playMenuOk() override { return note("menu.playMenuOk"), true; }
    void showErrorDialogWithExit(const std::string& key) override { note("menu.showErrorDialogWithExit " + key); }
    void showInfoDialogYesNo(const std::string& key) override { note("menu.showInfoDialogYesNo " + key); }
    void showBigErrorDialog(const std::string& title, const std::string& text) override {
        note("menu.showBigErrorDialog " + title + " " + text);
    }
    std::string getCancelReasonKey() override { return cancelReasonKey; }
    // The browsers': the current one, the multiplayer page on screen and the big error text.
    void setInternetJoin(bool on) override { internetJoin = on; }
    int getIsInMultiplayerMenu() override { return isInMultiplayerMenu; }
    int getShowBigErrorText() override { return showBigErrorText; }
    int isInMultiplayerMenu = 0;
    int showBigErrorText = 0;
    bool gameStarted() override { return started; }
    void exit() override { note("menu.exit"); }
    bool internetJoin = false;
    // Starts at -1 so that a test can tell an effect set to 0 from one that was not set.
    int initEffect = -1;
    bool showBackground = false;
    bool isMainMenu = true;
    int showInfoText = 0;
    float showDelay = 0.0f;
    int showDisconnect = 1;
    bool levelMusic = false;
    std::string cancelReasonKey;
    bool started = false;
    // The menu variable's number of the game being started.
    int startingGame = -1;
    bool localeValid = true;
    bool playEndMusic = false;
    bool wasAlive = false;

    int menuMode = 0;
    bool hudInitialised = true;
    std::string axisSkin = "AxisSoldier";
    std::string alliedSkin = "AlliedSoldier";
    quor::gw::IMenuMapNode* mapNode = nullptr;
    std::string currentMapId;
    quor::tal2::world::IPlayer* localPlayer = nullptr;
    bool dialogShown = false;
    quor::gw::MenuPlayerStats playerStats;
    quor::gw::HudItemTemplateIds hudItems;
    int toolTipCount = 0;
    // Separate from the setup's log pointer: a test that wants the calls of both in one sequence
    // must assign the same log to each. The menu does not own it.
    CallLog* log = nullptr;

private:
    // Does the same job as the setup's record and can be called freely without a log. It is
    // private, so a class derived from this menu has to write to log itself.
    void note(const std::string& line) {
        if (log)
            log->push_back(line);
    }
};

// Serves a fixed list of accepted archive ids by position. The count is taken from the vector at
// each call, so a test may add or remove ids between calls.
class FakeArchiveIdList : public quor::tal2::io::IArchiveIdList {
public:
    explicit FakeArchiveIdList(std::vector<std::uint32_t> ids);
    virtual ~FakeArchiveIdList();
    int getArchiveIdCount() override { return static_cast<int>(ids.size()); }
    // Any index outside the list gives -1, including every index of an empty list. Ids are stored
    // unsigned but returned as int, so those above 0x7FFFFFFF come out negative, and 0xFFFFFFFF
    // reads as -1 just like a bad index; callers should bound their loop by getArchiveIdCount.
    int getArchiveId(int index) override {
        return index >= 0 && index < getArchiveIdCount() ? static_cast<int>(ids[index]) : -1;
    }

    std::vector<std::uint32_t> ids;
};

// The sound setup: the area object it would draw and the voice pool's sizes.
class FakeSoundSetup : public quor::gw::ISoundSetup {
public:
    virtual ~FakeSoundSetup();
    // Keeps the pointer without owning it, so the area object must outlive its use through
    // getAreaObject. Passing null clears it.
    void setAreaObject(quor::tal2::world::IAreaObject* object) override { areaObject = object; }
    quor::tal2::world::IAreaObject* getAreaObject() override { return areaObject; }
    float getStreamUpdateFrequency() override { return streamUpdateFrequency; }
    // Changes what getSoundUpdateFrequency returns, replacing the initial 15. The stream frequency
    // is a separate field without a setter here, so just the test changes it.
    void setSoundUpdateFrequency(float frequency) override { updateFrequency = frequency; }
    float getSoundUpdateFrequency() override { return updateFrequency; }
    int getSoundHardwareVoiceLimit() override { return hardwareVoiceLimit; }
    int getSoundBufferCacheSize() const override { return bufferCacheSize; }
    quor::tal2::Vec3 getReserve2dMonoChans() const override { return reserveMono; }
    quor::tal2::Vec3 getReserve2dStereoChans() const override { return reserveStereo; }
    quor::tal2::Vec3 getRelaxHwReservations() const override { return relax; }
    quor::tal2::world::IAreaObject* areaObject = nullptr;
    int hardwareVoiceLimit = 32;
    int bufferCacheSize = 0;  // milliseconds
    quor::tal2::Vec3 reserveMono, reserveStereo, relax;
    float streamUpdateFrequency = 0.0f;
    float updateFrequency = 15.0f;
};

}  // namespace tarvos::test
