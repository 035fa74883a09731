#pragma once
// Setup: the application object. Exactly one exists per process; quor::gw::setup and quor::gw::soundSetup
// point to it while it lives. start is the whole life of a program: the "+" command line, engine start-up
// (modules, network, locale, file system and the running mod's "init.con", renderer, input, console, tools),
// world start-up (what the program shows or serves first), the start-up script, the frames, and the
// shut-down in order. restartTarvosexe relaunches the program with a new command line.
//
// Its answers to the application's interfaces come from a chain of layers, each owning its concern's parts:
// the run (SetupRunLayer), the services (SetupServicesLayer), the parts in use (SetupPartsLayer) and the
// frame (SetupFrameLayer). It owns the parts that refer back to the whole object. What later parts of the
// application build sits behind SetupParts and neighbour slots (shell, frontEnd, makeNetworkManager ...); an
// empty one is the program without it. The server program's differences are its own source files
// (game/app/server/), the game's in game/app/client/.
#include "game/api/IShell.h"
#include "game/app/CommandLine.h"
#include "game/app/EngineStart.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupFrameLayer.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/SetupServerSettings.h"
#include "io/api/GamePath.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

// The console's exit command: sets the application object's quit flag, saying so.
void exitCallback();

// It is also the list of archive ids the program accepts (quor::tal2::io::archiveIdList), which engine
// start-up fills.
class Setup final : public SetupFrameLayer, private ICommandLineTarget {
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

    // The command line's mode switches; the game play mode is the application's alone (the server settings
    // record keeps its own).
    void setDedicated(bool dedicated) override { mode().setDedicated(dedicated); }
    void setGamePlayMode(GamePlayMode gamePlayMode) override { mode().setGamePlayMode(gamePlayMode); }

    // One-shot runs of the command line.
    bool makeArchive(const std::string&) override { return true; }
    bool restoreFolder(const quor::tal2::io::GamePath& folder) override;
    // Mode 0 traces the terrain's lightmaps, 1 the objects', 2 merges the terrain's ("folder a b").
    int traceShadows(const std::string& levelLine, int mode) override;

    // The low-level keyboard hook of full screen: swallows the task-switch keys.
    static long lowLevelKeyboardProc(int code, unsigned long message, const KeyboardHookEvent& event);

    void restartTarvosexe(const std::string& extraArguments, const std::string& modId) override;
    void setJoinPasswordForRestart(const std::string& password) override;
    std::vector<std::string> getCustomGameModIds() override;
    std::vector<std::string> getModSearchPaths() override;
    bool saveServerSettings(const ServerSettings& settings) override;
    bool storeBanList() override;
    void enableTaskSwitching(bool enable) override;

    // The modules, the machine's name and the log file named after it.
    const EngineStart& engine() const { return mEngine; }
    // The frames, the input step and the log files.
    SetupLoop& getLoop() { return mOwnLoop; }
    // The settings folders, profiles, language, mods, world loading and the menus' start.
    SetupContent& getContent() { return mOwnContent; }
    // The map list with its levels and file, the game starts, the campaigns and the content checksums.
    SetupMapList& getMapListPart() { return mOwnMapList; }
    // The record's accessors, the server, admin and ban list files and the remote console's switch.
    SetupServerSettings& getServerSettingsPart() { return mOwnServerSettings; }
    // The view distance, full screen, fog and colours, the HUD maps and the intro movies' paths.
    SetupRenderSettings& renderSettings() { return mRenderSettings; }
    const SetupRenderSettings& renderSettings() const { return mRenderSettings; }

private:
    SetupMapList& ownMapList() override { return mOwnMapList; }
    SetupContent& ownContent() override { return mOwnContent; }
    const SetupLoop& ownLoop() const override { return mOwnLoop; }
    SetupLoop& ownLoop() override { return mOwnLoop; }
    const SetupRenderSettings& ownRenderSettings() const override { return mRenderSettings; }
    SetupRenderSettings& ownRenderSettings() override { return mRenderSettings; }
    const SetupServerSettings& ownServerSettings() const override { return mOwnServerSettings; }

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

    EngineStart mEngine;
    bool mReadModFromMapList = false;
    int mSystemMajorVersion = -1;

    SetupServerSettings mOwnServerSettings{*this};
    SetupRenderSettings mRenderSettings{*this};
    std::unique_ptr<IRenderSetup> mOwnRenderSetup;
    // The render view the server program made for itself (none in the game).
    quor::tal2::SmartPtr<quor::tal2::IBase> mOwnRenderView;
    // Last: they refer to the rest of the object, so they go first.
    SetupLoop mOwnLoop{*this};
    SetupContent mOwnContent{*this};
    SetupMapList mOwnMapList{*this};
};

}  // namespace quor::gw
