#pragma once
// Setup: the application object. Exactly one exists per process; quor::gw::setup and quor::gw::soundSetup
// point to it while it lives. start is the whole life of a program: the "+" command line, engine start-up
// (modules, network, locale, file system and the running mod's "init.con", renderer, input, console, tools),
// world start-up (what the program shows or serves first), the start-up script, the frames, and the
// shut-down in order. restartTarvosexe relaunches the program with a new command line.
//
// What later parts of the application build sits behind its parts (SetupParts) and neighbour slots (shell,
// frontEnd, makeNetworkManager, toolHandler ...); an empty one is the program without it. The server
// program's differences are its own source files (game/app/server/), the game's in game/app/client/.
#include "game/api/GWGameMode.h"
#include "game/api/INametags.h"
#include "game/api/IGameViewHost.h"
#include "game/api/IShell.h"
#include "game/app/CommandLine.h"
#include "game/app/EngineStart.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupNametags.h"
#include "game/app/SetupParts.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRelaunch.h"
#include "game/app/SetupRemoteConsole.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerLogs.h"
#include "game/app/SetupServerSettings.h"
#include "game/app/SetupStartRequests.h"
#include "game/app/SetupStatusScreen.h"
#include "game/app/SoundSetup.h"
#include "io/api/ArchiveIds.h"
#include "io/api/GamePath.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

class IStatusMonitor;

// The console's exit command: sets the application object's quit flag, saying so.
void exitCallback();

// It is also the list of archive ids the program accepts (quor::tal2::io::archiveIdList), which engine
// start-up fills.
class Setup final : public SoundSetup,
                    public IGameViewHost,
                    public quor::tal2::io::IArchiveIdList,
                    private ICommandLineTarget {
public:
    // Fills setup, soundSetup and the archive id list.
    explicit Setup(const SetupParts& parts = SetupParts(), const SetupHooks& hooks = SetupHooks());
    ~Setup() override;

    // The whole life of the program. False when engine or world start-up failed (after an orderly close);
    // true otherwise, also after a one-shot run that the command line asked for. Either way the process-id
    // file goes, and the server's log says why it stopped.
    bool start(const std::string& commandLine);

    // Engine start-up and shut-down; each step true on success.
    bool initEngine();
    bool closeEngine(bool restoreDisplay);
    bool initModules() { return mEngine.initModules(); }
    bool initMultiPlayer() { return EngineStart::initMultiPlayer(); }
    bool initLocal();
    bool initFileSystem();
    bool initModDll();
    bool initConsole() { return EngineStart::initConsole(&exitCallback); }
    bool initInputDevices();
    bool shutdownInputDevices();
    bool initTools();
    bool initTime() { return EngineStart::initTime(); }
    // World start-up: what the program shows or serves first; closeWorld ends the event log.
    bool initWorld();
    bool closeWorld();

    // One-shot runs of the command line.
    bool makeArchive(const std::string&) override { return true; }
    bool restoreFolder(const quor::tal2::io::GamePath& folder) override;
    // Mode 0 traces the terrain's lightmaps, 1 the objects', 2 merges the terrain's ("folder a b").
    int traceShadows(const std::string& levelLine, int mode) override;

    // Start-up requests: they act only in a process started with "+restart 1".
    void resetRestartState() { mRequests.reset(); }
    void joinServer(const std::string& address, bool internet) { mRequests.joinServer(address, internet); }
    void hostServer(bool host) { mRequests.hostServer(host); }
    void continueSkirmish(bool request) { mRequests.continueSkirmish(request); }
    void continueCampaign(bool request, const std::string& profile, int campaignId, bool newCampaign) {
        mRequests.continueCampaign(request, profile, campaignId, newCampaign);
    }
    void goToInterface(int page) { mRequests.goToInterface(page); }

    // The low-level keyboard hook of full screen: swallows the task-switch keys.
    static long lowLevelKeyboardProc(int code, unsigned long message, const KeyboardHookEvent& event);

    // ISetup.
    int getServerDeathCameraType() override { return mServerSettings.deathCameraType; }
    quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) override;
    void loadArchives(const std::string& mapId) override;
    std::string getMapId() override;
    bool getRendering() override { return mMode.getRendering(); }
    float getMipMapBias() override;
    bool getDedicatedServer() override { return mMode.getDedicated(); }
    void loadAdminSettings() override;
    void setAdminEnableRemoteAdminPassword(const std::string& password) override;
    void setAdminEnableRemoteAdmin(bool on) override;
    const std::vector<MapListEntry>& getMapList() override;
    std::string getCurrentLevel() override;
    MapListEntry nextLevelInMaplist(bool wrap) override;
    std::vector<unsigned int> getCurrentContentCrc32() override;
    void writeToContentCrc32File(unsigned int checksum) override;
    std::string getValidSaveSettingsDir(const std::string& path) override;
    std::string getValidLoadSettingsDir(const std::string& path) override;
    void updateBloodStatus() override;
    std::string getCommandLine() override { return mCommandLine.getText(); }
    unsigned int getMipFilter() override;
    const ServerSettings& getServerSettings() override { return mServerSettings; }
    bool saveServerSettings(const ServerSettings& settings) override;
    // The game server's map changes and ban file, through the own map list and server settings parts.
    bool setNextLevel(const MapListEntry& entry) override;
    bool setNextLevel(const std::string& level, const std::string& mode, const std::string& mod) override;
    void runNextLevel() override;
    bool storeBanList() override;
    void clearMapList() override;
    void addLevel(const std::string& level, const std::string& modeWord, const std::string& mod) override;
    bool getShowAIStats() override { return mProperties.getShowAIStats(); }
    void setShowAIStats(bool shown) override { mProperties.setShowAIStats(shown); }
    // The record the server settings part loads into.
    ServerSettings& editServerSettings() { return mServerSettings; }
    // The record's accessors, the server, admin and ban list files and the remote console's switch.
    SetupServerSettings& getServerSettingsPart() { return mOwnServerSettings; }
    // The machine's name; false when it cannot be read.
    bool lookUpComputerName(std::string& name) const;
    // The remote console's "ConsoleInfo" service.
    void enableConsoleInfoServer() { mRemoteConsole.setInfoActive(true); }
    void disableConsoleInfoServer() { mRemoteConsole.setInfoActive(false); }
    void addConsoleInfoLine(const std::string& line) override { mRemoteConsole.addInfoLine(line); }
    std::string getModId() override { return mMod.getModId(); }
    std::string getCurrentModPath() override { return mMod.getModPath(); }
    int getServerContentCheck() override;
    IEventLogger* getEventLogger() override;
    void setQuit(bool quit) override { mMode.setQuit(quit); }
    bool getQuit() override { return mMode.getQuit(); }
    void requestQuit(const std::string& reason) override { mMode.requestQuit(reason); }
    void restartTarvosexe(const std::string& extraArguments, const std::string& modId) override;
    void setNextModForClientRestart(const std::string& modId) override { mRelaunch.setNextModForClientRestart(modId); }
    std::string getNextModForClientRestart() override { return mRelaunch.getNextModForClientRestart(); }
    void setJoinPasswordForRestart(const std::string& password) override;
    std::vector<std::string> getCustomGameModIds() override;
    std::vector<std::string> getModSearchPaths() override;
    void setClientLevelPath(const std::string& path) override { mMod.setLevelPath(path); }
    void setExitAtRestart(bool exit) override { mRelaunch.setExitAtRestart(exit); }
    bool getExitAtRestart() override { return mRelaunch.getExitAtRestart(); }
    bool initServices(const std::string& userName, const std::string& password, int port) override;
    bool endServices() override;
    void enableTaskSwitching(bool enable) override;
    bool useOverlayPath() override { return mServerLogs.useOverlayPath(); }
    std::string getOverlayPath() override { return mServerLogs.getOverlayPath(); }

    // State read by the parts and the tests.
    bool getRestart() const { return mCommandLine.getRestart(); }
    bool getUseMenu() const override { return mMode.getUseMenu(); }
    void setDedicated(bool dedicated) override { mMode.setDedicated(dedicated); }
    int getInterfaceToOpen() const { return mRequests.getInterfaceToOpen(); }
    bool getJoinRequest() const { return mRequests.getJoinRequest(); }
    bool getHostRequest() const { return mRequests.getHostRequest(); }
    bool getContinueSkirmish() const { return mRequests.getContinueSkirmish(); }
    bool getContinueCampaign() const { return mRequests.getContinueCampaign(); }
    const std::string& getJoinAddress() const { return mRequests.getJoinAddress(); }
    const std::string& getJoinPassword() const { return mCommandLine.getJoinPassword(); }
    const std::string& getPlayerNameOverride() const { return mCommandLine.getPlayerNameOverride(); }
    const std::string& getServerSettingsFileName() const { return mCommandLine.getServerSettingsFileName(); }
    const std::string& getReconnectPassword() const { return mCommandLine.getReconnectPassword(); }
    int getReconnectSlots() const { return mCommandLine.getReconnectSlots(); }
    bool getContentCrc() const override { return mCommandLine.getContentCrc(); }
    bool getGenerateMapListForCrcContent() const { return mCommandLine.getGenerateMapListForCrcContent(); }
    GamePlayMode getGamePlayMode() const override { return mMode.getGamePlayMode(); }
    // The application's current game play mode alone (the server settings record keeps its own).
    void setGamePlayMode(GamePlayMode mode) override { mMode.setGamePlayMode(mode); }
    GamePlayMode getCommandLineGamePlayMode() const { return mCommandLine.getGamePlayMode(); }
    const std::string& getCommandLineLevel() const { return mCommandLine.getLevel(); }
    const std::string& getCommandLineLevelMod() const { return mCommandLine.getLevelMod(); }
    // The application's game play mode and the record's; with the content checksum switch the command
    // line's mode replaces the one given.
    void setServerGamePlayMode(GamePlayMode mode);
    const std::string& getGameId() const override { return mMod.getGameId(); }
    bool getModPathLock() const { return mMod.getPathLock(); }
    const std::vector<std::uint32_t>& getAcceptedArchiveIds() const { return mMod.getAcceptedArchiveIds(); }
    const std::string& getGameLevelPath() const override { return mMod.getLevelPath(); }
    const std::string& getComputerName() const { return mEngine.getComputerName(); }
    const std::string& getLogFileName() const { return mEngine.getLogFileName(); }
    float getLockFps() const override { return mMode.getLockFps(); }
    float getTickLength() const { return mMode.getTickLength(); }
    bool getStatusMonitorOn() const { return mStatusScreen.isOn(); }
    IStatusMonitor* getStatusMonitor() const { return mStatusScreen.monitor(); }
    // One update of the status monitor, when there is one; what it runs may show an error window.
    void updateStatusMonitor() { mStatusScreen.update(); }
    // The named quit event another program signals to end a server; null when it could not be made.
    void* getQuitEvent() const { return mRelaunch.getQuitEvent(); }
    quor::tal2::io::Server* getRemoteConsoleServer() const { return mRemoteConsole.server(); }
    // Shows the text in a message box; the button pressed. The server program's status screen, which would
    // hide the box, goes first and comes back after it.
    int displayErrorWindow(const std::string& text) { return mStatusScreen.showMessageBox(text); }
    // The server program's figures: frames per second over the frames recorded so far (0 before the
    // first), and the average share of the frame period its frames were busy.
    float getDedicatedAverageFPS();
    float getAverageCPUToSleepRatio();
    // A chat line from the server to every player of the game it serves; nothing without a game server.
    void sayAll(const std::string& text);
    bool getRemoteConsoleRunning() const { return mRemoteConsole.isRunning(); }
    INametags* getNametags() const override { return mNametags.get(); }
    // The name tags' distances, each held to the current game's maximum (stored as given without a game);
    // without arguments the tags' own distances again, after the maxima changed. The getter does nothing.
    void setNameTagDistance(float distance, float scope) { mNametags.setDistance(distance, scope); }
    void setNameTagDistance() override { mNametags.reapplyDistance(); }
    float getViewDistance() override { return mRenderSettings.getViewDistance(); }
    void getNameTagDistance() {}
    const ModuleTable& getModules() const { return mEngine.modules(); }

    // The frames, the input step and the log files.
    SetupLoop& getLoop() { return mOwnLoop; }
    // The settings folders, profiles, language, mods, world loading and the menus' start.
    SetupContent& getContent() { return mOwnContent; }
    // The map list with its levels and file, the game starts, the campaigns and the content checksums.
    SetupMapList& getMapListPart() { return mOwnMapList; }
    // The parts in use (the application object's own unless a test handed it others).
    ISetupContent* getContentPart() const { return mParts.content; }
    ISetupLoop* getLoopPart() const { return mParts.loop; }
    // The small properties scripts set (team, menu names, cameras before spawning ...).
    SetupProperties& properties() { return mProperties; }

    // Start-up properties. The dedicated switch also stops rendering, whatever its value; the menu can no
    // longer be switched on then.
    void setDedicatedServer(bool dedicated) { mMode.setDedicatedServer(dedicated); }
    void setUseMenu(bool use) { mMode.setUseMenu(use); }
    void setGameMode(GWGameMode mode) { mMode.setGameMode(mode); }
    void setGameLevelPath(const std::string& path) { mMod.setLevelPath(path); }
    // The factor the main loop applies to the frame time.
    void setEngineSpeed(float speed);
    float getEngineSpeed();

    // The accepted archive ids; -1 for an index outside 0 .. count - 1.
    int getArchiveIdCount() override { return mMod.getArchiveIdCount(); }
    int getArchiveId(int index) override { return mMod.getArchiveId(index); }
    void setLockFps(float fps) override { mMode.setLockFps(fps); }
    IRenderSetup* getRenderSetup() const { return mParts.renderSetup; }
    // The view distance, full screen, fog and colours, the HUD maps and the intro movies' paths.
    SetupRenderSettings& renderSettings() { return mRenderSettings; }
    const SetupRenderSettings& renderSettings() const { return mRenderSettings; }
    void* getWindowHandle() const { return windowHandle(); }
    // Pumps the window messages; a quit among them closes the engine and ends the process.
    void handleWinMessages() override;
    // Pumps them only (the frame's end).
    void handleInGameWinMessages() override { pumpMessages(); }
    // The window is the focus window; false without a window.
    bool hasFocus() const;
    // The render setup's console overlay (in dedicated mode a flag only); never shown without one.
    bool getConsoleOverlay() const override;
    void setConsoleOverlay(bool shown);
    bool worldLoaded();
    // GMSingle for a single-player game.
    GWGameMode getGameMode() const override { return mMode.getGameMode(); }
    // Asks for a pause toggle of the game (the content part applies it).
    void toggleGamePause(bool showMessage);
    // The ids of the local players; the first is the main player.
    const std::vector<int>& getLocalPlayers() const override { return mLocalPlayers; }
    void setLocalPlayers(const std::vector<int>& players) { mLocalPlayers = players; }
    int getNrOfPlayers() const { return static_cast<int>(mLocalPlayers.size()); }
    void sleepMs(unsigned int milliseconds) const override;
    // What the game's view reads of the properties, the settings, the window, the sound overlays and the main
    // loop (SetupViewHost.cpp).
    bool getAIPathfindingDebuggingActive() const override;
    bool getAISensingDebuggingActive() const override;
    void setFullScreenSetting(bool on) override;
    float getIntensityScale() const override;
    void drawSoundInfo() override { SoundSetup::drawSoundInfo(); }
    void drawSoundObjects() override { SoundSetup::drawSoundObjects(); }
    float getFrameTime() const override;
    const ValueRing<200>& getFrameTimes() const override;
    void recordFrameTime(float seconds) override;
    bool getUseHud() const override;
    FrameTiming& getFrameTiming() override;
    bool getMenuActive() const override;
    int getTicksDue() const override;
    bool getThreadedInputTime(float& time) const override;
    // Sleeps until the exact clock (quor::tal2::io::System::getExactTime) reaches the time.
    void sleepUntil(double exactTime) const;
    void exitProcess(int code);

private:
    // The sound setup's window and text.
    void* soundWindow() override { return windowHandle(); }
    void drawSoundText(int x, int y, const std::string& text) override;

    // start's life of the program between the process-id file's writing and its removal.
    bool run(const std::string& commandLine);
    // The command line's options, then the requests they gathered; false when a one-shot run ended them.
    bool applyCommandLine(const std::string& commandLine);
    void checkForPatchAndExit(bool available) override;
    // A value that names a path below the game's folders; false (reported) when it climbs out.
    static bool confined(const std::string& path);

    // Engine steps shared by both programs: the debug callback, serving mode when asked, modules, network,
    // locale, file system, mods and their archives.
    bool initEngineCore(bool serving);
    void setGameIdFromRunningMod();
    void prepareServingEngine();
    void readRunningModFromMapList();
    void setRunningMod(const std::string& modId) override;
    // A required step's result; a failure is reported under the step's name.
    bool requiredStep(bool ok, const char* name);
    bool renderStep(bool (IRenderSetup::*step)(), const char* name);
    void createNametags();
    // Until the window has the focus (given it first when asked): false when the quit flag is set meanwhile.
    bool waitForFocus(bool giveFocus);
    void pumpMessages();
    void* windowHandle() const;

    // World steps. False when no level of the map list loads: nothing is hosted.
    bool serveFirstGame();

    void relaunchSelf(const std::string& commandLine);

    // Where the two programs differ (game/app/client/, game/app/server/).
    static bool programIsServer();
    // The game's render setup; none in the server program.
    std::unique_ptr<IRenderSetup> makeRenderSetup();
    void initProgramState();
    void applyProgramOption(int option, const std::string& value) override;
    void afterOptions();
    void beforeMainLoop();
    void afterFrame();
    bool openProgramLog();
    bool loadProgramFonts();
    void initProgramRootMenu();
    void chooseServingPath();
    void prepareRelaunch();
    void stopRelaunchHosting();
    // The one line of the server's log that says why it stops; the game writes none.
    void reportStop(const std::string& reason);

    SetupParts mParts;
    SetupHooks mHooks;
    EngineStart mEngine;

    SetupCommandLine mCommandLine;
    SetupStartRequests mRequests;
    SetupMode mMode;

    bool mReadModFromMapList = false;
    int mSystemMajorVersion = -1;
    SetupRelaunch mRelaunch;

    // The server program's.
    SetupStatusScreen mStatusScreen;
    SetupServerLogs mServerLogs;

    SetupRunningMod mMod;
    SetupProperties mProperties;

    ServerSettings mServerSettings;
    SetupServerSettings mOwnServerSettings{*this};

    SetupRemoteConsole mRemoteConsole;

    SetupRenderSettings mRenderSettings{*this};
    std::unique_ptr<IRenderSetup> mOwnRenderSetup;
    SetupNametags mNametags;
    // The render view the server program made for itself (none in the game).
    quor::tal2::SmartPtr<quor::tal2::IBase> mOwnRenderView;
    std::vector<int> mLocalPlayers;
    // Last: they refer to the rest of the object, so they go first.
    SetupLoop mOwnLoop{*this};
    SetupContent mOwnContent{*this};
    SetupMapList mOwnMapList{*this};
};

}  // namespace quor::gw
