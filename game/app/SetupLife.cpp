// The life of a program: start, the command line's options and the start-up requests, world start-up (a
// server, or a program that draws nothing, loads its settings, runs the map list, takes its first level that
// loads, opens the event log and hosts; a game opens the front end, or resumes the page or game that a
// relaunch asked for), and the relaunch (the program saves, shuts down in order and starts itself again with a
// new command line).
#include "game/app/SetupLife.h"

#include "core/Debug.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/api/IShell.h"
#include "game/app/EngineStart.h"
#include "game/app/ProcessIdFile.h"
#include "game/app/Relaunch.h"
#include "game/app/SetupContent.h"
#include "game/app/SetupEngine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupRelaunch.h"
#include "game/app/SetupRemoteConsole.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerLogs.h"
#include "game/app/SetupServerRecord.h"
#include "game/app/SetupServerSettings.h"
#include "game/app/SetupStartRequests.h"
#include "game/app/SetupStatusScreen.h"
#include "game/app/SoundSetup.h"
#include "game/rules/EventLogRepair.h"
#include "platform/mac/PSL.h"

#include <string>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;

SetupLife::SetupLife(SetupEngine& engine, const SetupPartsInUse& parts, const SetupProcess& process,
    SetupCommandLine& commandLine, SetupStartRequests& requests, SetupMode& mode, SetupRunningMod& mod,
    SetupRelaunch& relaunch, SetupStatusScreen& statusScreen, SetupServerLogs& logs, SetupRemoteConsole& remoteConsole,
    const SetupServerRecord& record, SoundSetup& sound, SetupContent& content, SetupServerSettings& serverSettings)
    : mEngine(engine), mCommandLine(commandLine), mRequests(requests), mMode(mode), mParts(parts), mMod(mod),
      mRelaunch(relaunch), mStatusScreen(statusScreen), mProcess(process), mLogs(logs), mRecord(record),
      mRemoteConsole(remoteConsole), mSound(sound), mContent(content), mServerSettings(serverSettings) {}

bool SetupLife::start(const std::string& commandLine) {
    const bool ran = run(commandLine);
    removePidFile();
    return ran;
}

bool SetupLife::run(const std::string& commandLine) {
    // A one-shot run ends the program: a success unless it did nothing.
    if (!applyCommandLine(commandLine))
        return !mCommandLine.getOneShotFailed();
    afterOptions();
    if (!mEngine.initEngine()) {
        reportStop("start-up failed");
        mEngine.closeEngine(true);
        return false;
    }
    if (!initWorld()) {
        reportStop("start-up failed");
        closeWorld();
        mRemoteConsole.endServices();
        mEngine.closeEngine(true);
        return false;
    }
    // A hosted start wrote it once its checks had passed.
    storePidToFile(false);
    beforeMainLoop();
    while (mParts.loop() && mParts.loop()->mainLoop())
        afterFrame();
    const std::string& reason = mMode.getQuitReason();
    reportStop(reason.empty() ? std::string("quit requested") : reason);
    if (mParts.worldLoaded())
        mParts.content()->unloadWorld();
    closeWorld();
    mRemoteConsole.endServices();
    mEngine.closeEngine(true);
    return true;
}

bool SetupLife::applyCommandLine(const std::string& commandLine) {
    StartRequests requests;
    if (!mCommandLine.apply(commandLine, *this, requests))
        return false;
    mRequests.record(requests);
    return true;
}

void SetupLife::checkForPatchAndExit(bool available) {
    if (available)
        mContent.checkForAvailablePatch();
    else
        mContent.checkForPatch();
    mProcess.exitProcess(0);
}

bool SetupLife::closeWorld() {
    mLogs.closeEventLog();
    mStatusScreen.close();
    return true;
}

bool SetupLife::initWorld() {
    if (!loadProgramFonts())
        return false;
    mSound.initSound();
    if (mParts.content() && !mParts.content()->loadPreStartUp())
        return false;
    mSound.initSoundFormat();
    if (!mEngine.initTime())
        return false;
    if (mParts.content() && !mParts.content()->initMenu())
        return false;
    initProgramRootMenu();
    mCommandLine.setLevelMod(mMod.getModId().empty() ? "tarvos" : mMod.getModId());
    if (mCommandLine.getGenerateMapListForCrcContent() && mParts.mapList())
        mParts.mapList()->generateMapListForCrcContent();
    chooseServingPath();
    if (!game && (mMode.getDedicated() || !mMode.getRendering()))
        return serveFirstGame();
    if (mParts.worldLoaded())
        return true;
    const FrontEndStart start{mMode.getUseMenu(), mMode.getDedicated(), mCommandLine.getJoinPassword()};
    // With no menu to choose a level, the map list's current one is played.
    if (SetupStartRequests::startsLevelAtOnce(start))
        EngineStart::runScript(mParts.loadSettingsPath("Settings/maplist.con"));
    mRequests.openFrontEndPage(frontEnd, mParts.mapList(), start);
    return true;
}

bool SetupLife::serveFirstGame() {
    if (mParts.serverSettings())
        mParts.serverSettings()->loadServerSettings();
    EngineStart::runScript(mParts.loadSettingsPath("Settings/maplist.con"));
    // A level that does not load would leave a server hosting nothing: the next one is taken, or none.
    if (mParts.mapList() && !mParts.mapList()->chooseLoadableLevel())
        return false;
    if (mParts.mapList())
        mParts.mapList()->storeMaplist(mParts.mapList()->nextLevelInMaplist(true));
    // What can refuse the start comes before any log is opened or moved: a refused start leaves the logs of
    // the runs before (and of a server still running) alone.
    if (!mParts.mapList() || !mServerSettings.hostingAllowed())
        return true;
    if (!mParts.mapList()->gamePortFree()) {
        hostingFailed();
        return true;
    }
    storePidToFile(false);
    openHeldLog();
    reportUncleanEnd();
    if (mRecord.get().eventLogging)
        mLogs.openEventLog(mMod.getModPath());
    if (menuFrame() && frontEnd) {
        frontEnd->loadCreateGameServerSettings();
        frontEnd->setCurrentLevel(mParts.getCurrentLevel());
    }
    mParts.mapList()->startHostGame(hostGameValues(mRecord.get()));
    return true;
}

void SetupLife::openHeldLog() {
    if (mParts.loop())
        mParts.loop()->openHeldPureLog();
}

void SetupLife::reportUncleanEnd() {
    const int last = takeUncleanLastServer();
    if (!last)
        return;
    // Before this run's event log is opened: the logs left open are the dead server's.
    const std::vector<std::string> closed = closeIncompleteEventLogs(mLogs.folder(mMod.getModPath()));
    std::string names;
    for (const std::string& name : closed)
        names += (names.empty() ? "" : ", ") + name;
    Debug(DebugType::Log) << "The last server (process " << last << ") did not stop cleanly"
                          << (closed.empty() ? std::string()
                                             : std::string(closed.size() == 1 ? "; its event log " : "; its event logs ") +
                                                   names + (closed.size() == 1 ? " was" : " were") +
                                                   " closed as incomplete");
}

void SetupLife::hostingFailed() {
    if (shell)
        shell->errorDie("kErrHostGameFailed", std::string());
    else
        PSL::ErrorDie("kErrHostGameFailed");
}

void SetupLife::restartTarvosexe(const std::string& extraArguments, const std::string& modId) {
    // A quit asked for first (the window closed, the console's quit, the Exit button, a scripted run's last frame)
    // ends the program after this frame: a relaunch would start it again and lose the request.
    if (mMode.getQuit()) {
        Debug(DebugType::Log) << "No relaunch: the program is quitting ("
                              << (mMode.getQuitReason().empty() ? std::string("quit requested") : mMode.getQuitReason())
                              << ")";
        return;
    }
    prepareRelaunch();
    const std::string mod = mRelaunch.chooseMod(modId, mParts.content(), mMod.getModId());
    // The arguments may carry a password: the log gets the reason only.
    reportStop(mRelaunch.getExitAtRestart() ? "relaunch requested, and exit at restart is on" : "relaunching itself");
    storePidToFile(true);
    if (mParts.serverSettings())
        mParts.serverSettings()->saveAdminSettings();
    stopRelaunchHosting();
    if (mParts.worldLoaded())
        mParts.content()->unloadWorld();
    closeWorld();
    mRemoteConsole.endServices();
    mRelaunch.closeQuitEvent();
    mEngine.closeEngine(false);
    if (mRelaunch.getExitAtRestart()) {
        removePidFile();
        mProcess.exitProcess(0);
        return;
    }
    relaunchSelf(relaunchCommandLine(mMode.getDedicated(), mod, extraArguments, mLogs.overlay().get()));
    mProcess.exitProcess(1);
}

void SetupLife::relaunchSelf(const std::string& commandLine) {
    if (shell)
        shell->relaunchSelf(commandLine);
}

void SetupLife::setDedicated(bool dedicated) { mMode.setDedicated(dedicated); }

void SetupLife::setRunningMod(const std::string& modId) { mMod.setMod(modId); }

void SetupLife::setGamePlayMode(GamePlayMode gamePlayMode) { mMode.setGamePlayMode(gamePlayMode); }

bool SetupLife::restoreFolder(const io::GamePath& folder) { return mEngine.restoreFolderFromArchive(folder); }

}  // namespace quor::gw
