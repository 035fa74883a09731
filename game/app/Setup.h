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
#include "game/net/LogService.h"
#include "game/app/ModuleTable.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/SoundSetup.h"
#include "io/api/ArchiveIds.h"
#include "io/api/GamePath.h"
#include "io/console/ConsoleServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::io {
class Server;
}

namespace quor::gw {

class EventLogger;
class IRenderSetup;
class ISetupContent;
class ISetupLoop;
class ISetupMapList;
class ISetupServerSettings;
class IStatusMonitor;
class SetupContent;
class SetupLoop;
class SetupMapList;
class SetupServerSettings;
struct StartRequests;

// The application's parts that later work supplies; not owned. Null: the program has none.
struct SetupParts {
    // Null: the application object's own frames, input and log (SetupLoop).
    ISetupLoop* loop = nullptr;
    // Null: the application object's own settings folders, mods and world loading (SetupContent).
    ISetupContent* content = nullptr;
    // Null: the application object's own server and admin settings (SetupServerSettings).
    ISetupServerSettings* serverSettings = nullptr;
    // Null: the application object's own map list, game starts and content checksums (SetupMapList).
    ISetupMapList* mapList = nullptr;
    // Null: the game application's own (RenderSetup); the server program has none.
    IRenderSetup* renderSetup = nullptr;
    NametagsFactory makeNametags;
};

// Process calls a test replaces; null: the real one.
struct SetupHooks {
    // The waits between attempts to open the input devices.
    void (*sleep)(unsigned int milliseconds) = nullptr;
    // The server program's sleep between frames, to a time on the exact clock.
    void (*sleepUntil)(double exactTime) = nullptr;
    // The random generator's seed (the current time).
    unsigned int (*seed)() = nullptr;
    // The machine's name; false when it cannot be read.
    bool (*computerName)(std::string& name) = nullptr;
};

// It is also the list of archive ids the program accepts (quor::tal2::io::archiveIdList), which engine
// start-up fills.
class Setup final : public SoundSetup, public IGameViewHost, public quor::tal2::io::IArchiveIdList {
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
    bool initModules();
    bool initMultiPlayer();
    bool initLocal();
    bool initFileSystem();
    bool initModDll();
    bool initConsole();
    bool initInputDevices();
    bool shutdownInputDevices();
    bool initTools();
    bool initTime();
    // World start-up: what the program shows or serves first; closeWorld ends the event log.
    bool initWorld();
    bool closeWorld();

    // One-shot runs of the command line.
    bool makeArchive(const std::string&) { return true; }
    bool restoreFolder(const quor::tal2::io::GamePath& folder);
    // Mode 0 traces the terrain's lightmaps, 1 the objects', 2 merges the terrain's ("folder a b").
    int traceShadows(const std::string& specification, int mode);

    // Start-up requests: they act only in a process started with "+restart 1".
    void resetRestartState();
    void joinServer(const std::string& address, bool internet);
    void hostServer(bool host) { mHostRequest = host; }
    void continueSkirmish(bool request) { mContinueSkirmish = request; }
    void continueCampaign(bool request, const std::string& profile, int campaignId, bool newCampaign);
    void goToInterface(int page) { mInterfaceToOpen = page; }

    // The low-level keyboard hook of full screen: swallows the task-switch keys.
    static long lowLevelKeyboardProc(int code, unsigned long message, const KeyboardHookEvent& event);

    // ISetup.
    int getServerDeathCameraType() override { return mServerSettings.deathCameraType; }
    quor::tal2::Pos3 getBeforeSpawnCameraPosition(int team) override;
    void loadArchives(const std::string& mapId) override;
    std::string getMapId() override;
    bool getRendering() override { return mRendering; }
    float getMipMapBias() override;
    bool getDedicatedServer() override { return mDedicated; }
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
    std::string getCommandLine() override { return mCommandLine; }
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
    SetupServerSettings& getServerSettingsPart() { return *mOwnServerSettings; }
    // The machine's name; false when it cannot be read.
    bool lookUpComputerName(std::string& name) const;
    // The remote console's "ConsoleInfo" service.
    void enableConsoleInfoServer() { mConsoleInfo.setActive(true); }
    void disableConsoleInfoServer() { mConsoleInfo.setActive(false); }
    void addConsoleInfoLine(const std::string& line) override {
        if (mConsoleInfo.isActive())
            mConsoleInfo.addPendingLine(line);
    }
    std::string getModId() override { return mModId; }
    std::string getCurrentModPath() override { return mCurrentModPath; }
    int getServerContentCheck() override;
    IEventLogger* getEventLogger() override;
    void setQuit(bool quit) override { mQuit = quit; }
    bool getQuit() override { return mQuit; }
    void requestQuit(const std::string& reason) override;
    void restartTarvosexe(const std::string& extraArguments, const std::string& modId) override;
    void setNextModForClientRestart(const std::string& modId) override { mNextModForClientRestart = modId; }
    std::string getNextModForClientRestart() override { return mNextModForClientRestart; }
    void setJoinPasswordForRestart(const std::string& password) override;
    std::vector<std::string> getCustomGameModIds() override;
    std::vector<std::string> getModSearchPaths() override;
    void setClientLevelPath(const std::string& path) override { mGameLevelPath = path; }
    void setExitAtRestart(bool exit) override { mExitAtRestart = exit; }
    bool getExitAtRestart() override { return mExitAtRestart; }
    bool initServices(const std::string& userName, const std::string& password, int port) override;
    bool endServices() override;
    void enableTaskSwitching(bool enable) override;
    bool useOverlayPath() override { return !mOverlayPath.empty(); }
    std::string getOverlayPath() override { return mOverlayPath; }

    // State read by the parts and the tests.
    bool getRestart() const { return mRestart; }
    bool getUseMenu() const override { return mUseMenu; }
    void setDedicated(bool dedicated) { mDedicated = dedicated; }
    int getInterfaceToOpen() const { return mInterfaceToOpen; }
    bool getJoinRequest() const { return mJoinRequest; }
    bool getHostRequest() const { return mHostRequest; }
    bool getContinueSkirmish() const { return mContinueSkirmish; }
    bool getContinueCampaign() const { return mContinueCampaign; }
    const std::string& getJoinAddress() const { return mJoinAddress; }
    const std::string& getJoinPassword() const { return mJoinPassword; }
    const std::string& getPlayerNameOverride() const { return mPlayerNameOverride; }
    const std::string& getServerSettingsFileName() const { return mServerSettingsFile; }
    const std::string& getReconnectPassword() const { return mReconnectPassword; }
    int getReconnectSlots() const { return mReconnectSlots; }
    bool getContentCrc() const override { return mGetContentCrc; }
    bool getGenerateMapListForCrcContent() const { return mGenerateMapListForCrcContent; }
    GamePlayMode getGamePlayMode() const override { return mGamePlayMode; }
    // The application's current game play mode alone (the server settings record keeps its own).
    void setGamePlayMode(GamePlayMode mode) override { mGamePlayMode = mode; }
    GamePlayMode getCommandLineGamePlayMode() const { return mCommandLineGamePlayMode; }
    const std::string& getCommandLineLevel() const { return mCommandLineLevel; }
    const std::string& getCommandLineLevelMod() const { return mCommandLineLevelMod; }
    // The application's game play mode and the record's; with the content checksum switch the command
    // line's mode replaces the one given.
    void setServerGamePlayMode(GamePlayMode mode);
    const std::string& getGameId() const override { return mGameId; }
    bool getModPathLock() const { return mModPathLock; }
    const std::vector<std::uint32_t>& getAcceptedArchiveIds() const { return mAcceptedArchiveIds; }
    const std::string& getGameLevelPath() const override { return mGameLevelPath; }
    const std::string& getComputerName() const { return mComputerName; }
    const std::string& getLogFileName() const { return mLogFileName; }
    float getLockFps() const override { return mLockFps; }
    float getTickLength() const { return mTickLength; }
    bool getStatusMonitorOn() const { return mStatusMonitorOn; }
    IStatusMonitor* getStatusMonitor() const { return mStatusMonitor.get(); }
    // One update of the status monitor, when there is one; what it runs may show an error window.
    void updateStatusMonitor();
    // The named quit event another program signals to end a server; null when it could not be made.
    void* getQuitEvent() const { return mQuitEvent; }
    quor::tal2::io::Server* getRemoteConsoleServer() const { return mRemoteConsole.get(); }
    // Shows the text in a message box; the button pressed. The server program's status screen, which would
    // hide the box, goes first and comes back after it.
    int displayErrorWindow(const std::string& text);
    // The server program's figures: frames per second over the frames recorded so far (0 before the
    // first), and the average share of the frame period its frames were busy.
    float getDedicatedAverageFPS();
    float getAverageCPUToSleepRatio();
    // A chat line from the server to every player of the game it serves; nothing without a game server.
    void sayAll(const std::string& text);
    bool getRemoteConsoleRunning() const { return mRemoteConsoleRunning; }
    INametags* getNametags() const override { return mNametags.get(); }
    // The name tags' distances, each held to the current game's maximum (stored as given without a game);
    // without arguments the tags' own distances again, after the maxima changed. The getter does nothing.
    void setNameTagDistance(float distance, float scope);
    void setNameTagDistance() override;
    float getViewDistance() override { return mRenderSettings.getViewDistance(); }
    void getNameTagDistance() {}
    const ModuleTable& getModules() const { return mModules; }

    // The frames, the input step and the log files.
    SetupLoop& getLoop() { return *mOwnLoop; }
    // The settings folders, profiles, language, mods, world loading and the menus' start.
    SetupContent& getContent() { return *mOwnContent; }
    // The map list with its levels and file, the game starts, the campaigns and the content checksums.
    SetupMapList& getMapListPart() { return *mOwnMapList; }
    // The parts in use (the application object's own unless a test handed it others).
    ISetupContent* getContentPart() const { return mParts.content; }
    ISetupLoop* getLoopPart() const { return mParts.loop; }
    // The small properties scripts set (team, menu names, cameras before spawning ...).
    SetupProperties& properties() { return mProperties; }

    // Start-up properties. The dedicated switch also stops rendering, whatever its value; the menu can no
    // longer be switched on then.
    void setDedicatedServer(bool dedicated);
    void setUseMenu(bool use);
    void setGameMode(GWGameMode mode) { mGameMode = mode; }
    void setGameLevelPath(const std::string& path) { mGameLevelPath = path; }
    // The factor the main loop applies to the frame time.
    void setEngineSpeed(float speed);
    float getEngineSpeed();

    // The accepted archive ids; -1 for an index outside 0 .. count - 1.
    int getArchiveIdCount() override { return static_cast<int>(mAcceptedArchiveIds.size()); }
    int getArchiveId(int index) override;
    void setLockFps(float fps) override { mLockFps = fps; }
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
    GWGameMode getGameMode() const override { return mGameMode; }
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
    enum class OptionsOutcome { Start, Done };

    // The sound setup's window and text.
    void* soundWindow() override { return windowHandle(); }
    void drawSoundText(int x, int y, const std::string& text) override;

    // start's life of the program between the process-id file's writing and its removal.
    bool run();
    // The command line's options, then the requests they gathered.
    OptionsOutcome applyCommandLine();
    OptionsOutcome applyOption(const ParsedOption& option, StartRequests& requests);
    // A value that names a path below the game's folders; false (reported) when it climbs out.
    static bool confined(const std::string& path);

    // Engine steps shared by both programs: the debug callback, serving mode when asked, modules, network,
    // locale, file system, mods and their archives.
    bool initEngineCore(bool serving);
    void setGameIdFromRunningMod();
    // Every object template and the geometry templates' instances made in advance.
    void deleteTemplates();
    void prepareServingEngine();
    // Scripts name other scripts relative to their own folder.
    void useRelativeScriptPaths();
    void readRunningModFromMapList();
    void setRunningMod(const std::string& modId);
    // A required step's result; a failure is reported under the step's name.
    bool requiredStep(bool ok, const char* name);
    bool renderStep(bool (IRenderSetup::*step)(), const char* name);
    // False, after the fatal alert "kErrFileNotFound", when the file manager does not find the file.
    bool requireFile(const std::string& path);
    static bool runScript(const std::string& path);
    void logSystemInfo();
    void createNametags();
    void releaseNetworkManager();
    // Until the window has the focus (given it first when asked): false when the quit flag is set meanwhile.
    bool waitForFocus(bool giveFocus);
    void pumpMessages();
    void* windowHandle() const;

    // World steps. False when no level of the map list loads: nothing is hosted.
    bool serveFirstGame();
    void openFrontEndPage();

    // The relaunch's mod: the one given when it is installed and a plain name, else the running one.
    std::string relaunchModId(const std::string& modId);
    void closeQuitEvent();
    void relaunchSelf(const std::string& commandLine);

    // Where the two programs differ (game/app/client/, game/app/server/).
    static bool programIsServer();
    // The game's render setup; none in the server program.
    std::unique_ptr<IRenderSetup> makeRenderSetup();
    void initProgramState();
    void applyProgramOption(int option, const std::string& value);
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
    ModuleTable mModules;

    std::string mCommandLine;
    bool mRestart = false;
    bool mDedicated = false;
    bool mRendering = true;
    bool mUseMenu = true;
    bool mQuit = false;
    // Why the quit flag was first set; empty while nobody said.
    std::string mQuitReason;

    // Restart state.
    bool mContinueSkirmish = false;
    bool mContinueCampaign = false;
    std::string mCampaignProfile;
    int mCampaignId = 0;
    bool mNewCampaign = false;
    bool mJoinRequest = false;
    std::string mJoinAddress;
    bool mJoinInternet = false;
    bool mHostRequest = false;
    int mInterfaceToOpen = -1;

    std::string mJoinPassword;
    std::string mPlayerNameOverride;
    std::string mServerSettingsFile = "ServerSettings.con";
    std::string mReconnectPassword;
    int mReconnectSlots = 0;
    bool mGetContentCrc = false;
    bool mGenerateMapListForCrcContent = false;
    GamePlayMode mGamePlayMode = GPM_CTF;
    // Conquest unless the command line names another.
    GamePlayMode mCommandLineGamePlayMode = GPM_CQ;
    std::string mCommandLineLevel;
    std::string mCommandLineLevelMod;
    bool mReadModFromMapList = false;
    GWGameMode mGameMode = GMSingle;
    int mSystemMajorVersion = -1;
    std::string mNextModForClientRestart;
    bool mExitAtRestart = false;
    std::unique_ptr<EventLogger> mEventLogger;
    void* mQuitEvent = nullptr;

    // The server program's.
    bool mStatusMonitorOn = false;
    std::unique_ptr<IStatusMonitor> mStatusMonitor;
    std::string mOverlayPath;

    // The running mod.
    std::string mModId = "TARVOS";
    std::string mCurrentModPath = "mods/TARVOS/";
    std::string mGameId = "TARVOS";
    bool mModPathLock = true;
    std::string mModLibraryPath;
    std::vector<std::uint32_t> mAcceptedArchiveIds;
    std::string mGameLevelPath = "tarvos/levels/jungleIsle/";
    SetupProperties mProperties;

    std::string mComputerName;
    std::string mLogFileName;
    float mLockFps = 100.0f;
    float mTickLength = 1.0f / 30.0f;
    ServerSettings mServerSettings;
    std::unique_ptr<SetupServerSettings> mOwnServerSettings;

    // The remote console and its services.
    std::unique_ptr<quor::tal2::io::Server> mRemoteConsole;
    bool mRemoteConsoleRunning = false;
    quor::tal2::io::ConsoleRunServer mConsoleRun;
    quor::tal2::io::ConsoleMessageServer mConsoleMessage;
    quor::tal2::io::ConsoleInfoServer mConsoleInfo;

    SetupRenderSettings mRenderSettings{*this};
    std::unique_ptr<IRenderSetup> mOwnRenderSetup;
    std::unique_ptr<INametags> mNametags;
    // The render view the server program made for itself (none in the game).
    quor::tal2::SmartPtr<quor::tal2::IBase> mOwnRenderView;
    std::vector<int> mLocalPlayers;
    // Last: they refer to the rest of the object, so they go first.
    std::unique_ptr<SetupLoop> mOwnLoop;
    std::unique_ptr<SetupContent> mOwnContent;
    std::unique_ptr<SetupMapList> mOwnMapList;
};

// The console's exit command: sets the application object's quit flag, saying so.
void exitCallback();

}  // namespace quor::gw
