#pragma once
// The life of a program: the "+" command line with its one-shot runs, engine start-up, world start-up (what
// the program shows or serves first), the start-up script, the frames and the shut-down in order, and the
// relaunch with a new command line. It is the command line's target. The two programs' differences are their
// SetupLifeForm.cpp (game/app/client/, game/app/server/); the game's lightmap runs are LightmapRuns.cpp.
#include "game/app/SetupCommandLine.h"

#include <string>

namespace quor::gw {

class SetupContent;
class SetupEngine;
class SetupMode;
class SetupPartsInUse;
class SetupProcess;
class SetupRelaunch;
class SetupRemoteConsole;
class SetupRunningMod;
class SetupServerLogs;
class SetupServerRecord;
class SetupServerSettings;
class SetupStartRequests;
class SetupStatusScreen;
class SoundSetup;

class SetupLife final : private ICommandLineTarget {
public:
    // The engine it starts and closes, the parts in use, the process's calls, the command line with the requests
    // it gathers, the program's mode, the running mod, the relaunch, the server's status screen, logs and remote
    // console, the server record (its event log and hosted start), the sound it opens, and the own content and
    // server settings (the patch checks, whether hosting is allowed).
    SetupLife(SetupEngine& engine, const SetupPartsInUse& parts, const SetupProcess& process,
        SetupCommandLine& commandLine, SetupStartRequests& requests, SetupMode& mode, SetupRunningMod& mod,
        SetupRelaunch& relaunch, SetupStatusScreen& statusScreen, SetupServerLogs& logs,
        SetupRemoteConsole& remoteConsole, const SetupServerRecord& record, SoundSetup& sound, SetupContent& content,
        SetupServerSettings& serverSettings);

    // What the program is at its construction (the server program is dedicated and shows its status screen).
    void initProgramState();
    // The whole life of the program. False when engine or world start-up failed (after an orderly close);
    // true otherwise, also after a one-shot run that the command line asked for. Either way the process-id
    // file goes, and the server's log says why it stopped.
    bool start(const std::string& commandLine);
    // World start-up: what the program shows or serves first; closeWorld ends the event log.
    bool initWorld();
    bool closeWorld();
    // Saves, shuts down in order and starts the program again with the extra arguments, in the mod (empty: the
    // running one); the process ends.
    void restartTarvosexe(const std::string& extraArguments, const std::string& modId);
    // Mode 0 traces the terrain's lightmaps, 1 the objects', 2 merges the terrain's ("folder a b").
    int traceShadows(const std::string& levelLine, int mode) override;

private:
    // The lightmap run on the started game server: the level loaded, then baked. 1, or 0 said why.
    int loadAndBake(const std::string& folder, int mode, float first, float second);
    // start's life of the program; the process-id file is written once a start has passed its checks.
    bool run(const std::string& commandLine);
    // The command line's options, then the requests they gathered; false when a one-shot run ended them.
    bool applyCommandLine(const std::string& commandLine);
    // False when no level of the map list loads: nothing is hosted.
    bool serveFirstGame();
    // The fatal alert of a hosted start that cannot bind its port (the program ends unless the shell returns).
    static void hostingFailed();
    // The program log held since the engine's start is opened with what waited, once the hosted start has
    // passed its checks.
    void openHeldLog();
    // The one line for a last server on this folder that did not stop cleanly, after its event logs left open
    // were closed.
    void reportUncleanEnd();
    void relaunchSelf(const std::string& commandLine);

    // The command line's target.
    void setDedicated(bool dedicated) override;
    void setRunningMod(const std::string& modId) override;
    void setGamePlayMode(GamePlayMode gamePlayMode) override;
    bool makeArchive(const std::string&) override { return true; }
    bool restoreFolder(const quor::tal2::io::GamePath& folder) override;
    void checkForPatchAndExit(bool available) override;

    // Where the two programs differ (game/app/client/, game/app/server/).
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

    SetupEngine& mEngine;
    SetupCommandLine& mCommandLine;
    SetupStartRequests& mRequests;
    SetupMode& mMode;
    const SetupPartsInUse& mParts;
    SetupRunningMod& mMod;
    SetupRelaunch& mRelaunch;
    SetupStatusScreen& mStatusScreen;
    const SetupProcess& mProcess;
    SetupServerLogs& mLogs;
    const SetupServerRecord& mRecord;
    SetupRemoteConsole& mRemoteConsole;
    SoundSetup& mSound;
    SetupContent& mContent;
    SetupServerSettings& mServerSettings;
};

}  // namespace quor::gw
