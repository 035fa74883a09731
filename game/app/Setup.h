#pragma once
// Setup: the application object. Exactly one exists per process; quor::gw::setup and quor::gw::soundSetup
// point to it while it lives. start is the whole life of a program: the "+" command line, engine start-up
// (modules, network, locale, file system and the running mod's "init.con", renderer, input, console, tools),
// world start-up (what the program shows or serves first), the start-up script, the frames, and the
// shut-down in order. restartTarvosexe relaunches the program with a new command line.
//
// Its answers to the application's interfaces come from a chain of layers, each owning its concern's parts:
// the run (SetupRunLayer), the services (SetupServicesLayer), the parts in use (SetupPartsLayer), the frame
// (SetupFrameLayer) and the engine's start-up and shut-down (SetupEngineLayer). It owns the parts that refer
// back to the whole object (the loop, the content, the map list, the server settings). What later parts of
// the application build sits behind SetupParts and neighbour slots (shell, frontEnd, makeNetworkManager ...);
// an empty one is the program without it. The server program's differences are its own source files
// (game/app/server/), the game's in game/app/client/.
#include "game/app/CommandLine.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupEngineLayer.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupMapList.h"
#include "game/app/SetupServerSettings.h"
#include "io/api/GamePath.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::gw {

// It is also the list of archive ids the program accepts (quor::tal2::io::archiveIdList), which engine
// start-up fills.
class Setup final : public SetupEngineLayer, private ICommandLineTarget {
public:
    // Fills setup, soundSetup and the archive id list.
    explicit Setup(const SetupParts& parts = SetupParts(), const SetupHooks& hooks = SetupHooks());
    ~Setup() override;

    // The whole life of the program. False when engine or world start-up failed (after an orderly close);
    // true otherwise, also after a one-shot run that the command line asked for. Either way the process-id
    // file goes, and the server's log says why it stopped.
    bool start(const std::string& commandLine);

    // World start-up: what the program shows or serves first; closeWorld ends the event log.
    bool initWorld();
    bool closeWorld();

    // The command line's mode switches; the game play mode is the application's alone (the server settings
    // record keeps its own).
    void setDedicated(bool dedicated) override { mode().setDedicated(dedicated); }
    void setGamePlayMode(GamePlayMode gamePlayMode) override { mode().setGamePlayMode(gamePlayMode); }

    // One-shot runs of the command line.
    bool makeArchive(const std::string&) override { return true; }
    bool restoreFolder(const quor::tal2::io::GamePath& folder) override { return restoreFolderFromArchive(folder); }
    // Mode 0 traces the terrain's lightmaps, 1 the objects', 2 merges the terrain's ("folder a b").
    int traceShadows(const std::string& levelLine, int mode) override;

    void restartTarvosexe(const std::string& extraArguments, const std::string& modId) override;
    bool storeBanList() override;

    // The frames, the input step and the log files.
    SetupLoop& getLoop() { return mOwnLoop; }
    // The settings folders, profiles, language, mods, world loading and the menus' start.
    SetupContent& getContent() { return mOwnContent; }
    // The map list with its levels and file, the game starts, the campaigns and the content checksums.
    SetupMapList& getMapListPart() { return mOwnMapList; }
    // The record's accessors, the server, admin and ban list files and the remote console's switch.
    SetupServerSettings& getServerSettingsPart() { return mOwnServerSettings; }

private:
    SetupMapList& ownMapList() override { return mOwnMapList; }
    SetupContent& ownContent() override { return mOwnContent; }
    const SetupLoop& ownLoop() const override { return mOwnLoop; }
    SetupLoop& ownLoop() override { return mOwnLoop; }
    const SetupServerSettings& ownServerSettings() const override { return mOwnServerSettings; }

    // start's life of the program between the process-id file's writing and its removal.
    bool run(const std::string& commandLine);
    // The command line's options, then the requests they gathered; false when a one-shot run ended them.
    bool applyCommandLine(const std::string& commandLine);
    void checkForPatchAndExit(bool available) override;
    void setRunningMod(const std::string& modId) override { mod().setMod(modId); }
    // World steps. False when no level of the map list loads: nothing is hosted.
    bool serveFirstGame();

    void relaunchSelf(const std::string& commandLine);

    // The game's render setup, which the game's view makes; none in the server program.
    std::unique_ptr<IRenderSetup> makeRenderSetup();

    // Where the two programs differ (game/app/client/, game/app/server/).
    void initProgramState();
    void applyProgramOption(int option, const std::string& value) override;
    void afterOptions();
    void beforeMainLoop();
    void afterFrame();
    bool loadProgramFonts();
    void initProgramRootMenu();
    void chooseServingPath();
    void prepareRelaunch();
    void stopRelaunchHosting();
    // The one line of the server's log that says why it stops; the game writes none.
    void reportStop(const std::string& reason);

    SetupServerSettings mOwnServerSettings{*this};
    std::unique_ptr<IRenderSetup> mOwnRenderSetup;
    // Last: they refer to the rest of the object, so they go first.
    SetupLoop mOwnLoop{*this};
    SetupContent mOwnContent{*this};
    SetupMapList mOwnMapList{*this};
};

}  // namespace quor::gw
