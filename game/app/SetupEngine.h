#pragma once
// The application's engine start-up and shut-down: the modules, the network, the locale, the file system with
// the running mod's "init.con", the mod's archives, the renderer's steps, the input devices, the console, the
// tools and the window's focus. It owns the engine start and the server program's own render view; the steps
// shared by both programs are in SetupEngine.cpp, each program's form in its SetupEngineForm.cpp
// (game/app/client/, game/app/server/).
#include "core/IBase.h"
#include "core/SmartPtr.h"
#include "game/app/EngineStart.h"
#include "io/api/GamePath.h"

#include <memory>

namespace quor::gw {

class IRenderSetup;
class SetupCommandLine;
class SetupMode;
class SetupNametags;
class SetupPartsInUse;
class SetupProcess;
class SetupProperties;
class SetupRunningMod;
class SetupServerLogs;
class SetupServerRecord;
class SetupStartRequests;
class SetupTaskSwitching;
class SoundSetup;

// The console's exit command: sets the application object's quit flag, saying so.
void exitCallback();

class SetupFrontEndHost;

class SetupEngine {
public:
    // The parts in use (the loop, the content, the render setup, the name tags' factory), the process's calls,
    // the program's mode and command line, the start-up requests (a host request serves), the running mod, the
    // name tags with the properties' distances, the server's logs folder, the server record (its game play mode
    // from the map list), and the sound and the task-switch keys that shut-down closes and allows again.
    SetupEngine(const SetupPartsInUse& parts, const SetupProcess& process, SetupMode& mode,
        const SetupCommandLine& commandLine, const SetupStartRequests& requests, SetupRunningMod& mod,
        const SetupProperties& properties, SetupNametags& nametags, const SetupServerLogs& logs,
        SetupServerRecord& record, SoundSetup& sound, SetupTaskSwitching& taskSwitching);

    // Each step true on success.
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
    // The modules, the machine's name and the log file named after it.
    const EngineStart& engineStart() const { return mEngine; }

    // The command line's one-shot run: the folder restored from its archive, with no more of the engine
    // than the modules and the file system.
    bool restoreFolderFromArchive(const quor::tal2::io::GamePath& folder);
    // The steps shared by both programs (and the tests' headless client): the debug callback, serving mode when
    // asked, modules, scripts' paths relative to their folder, network, locale, file system, mods and their
    // archives.
    bool initEngineCore(bool serving);
    // A required step's result; a failure is reported under the step's name.
    bool requiredStep(bool ok, const char* name);
    bool renderStep(bool (IRenderSetup::*step)(), const char* name);

private:
    // Where the two programs differ.
    static bool programIsServer();
    bool openProgramLog();

    void setGameIdFromRunningMod();
    void prepareServingEngine();
    // The running mod and mode of the map list's current entry; the warning to give (a mod that is not installed
    // is skipped, the mod given runs; another mod than +game gave runs), empty for none.
    std::string readRunningModFromMapList();
    void createNametags();
    // Until the window has the focus (given it first when asked): false when the quit flag is set meanwhile.
    bool waitForFocus(bool giveFocus);

    SetupMode& mMode;
    SetupRunningMod& mMod;
    const SetupPartsInUse& mParts;
    const SetupProcess& mProcess;
    SetupNametags& mNametags;
    const SetupCommandLine& mCommandLine;
    const SetupStartRequests& mRequests;
    SetupServerRecord& mRecord;
    const SetupProperties& mProperties;
    SoundSetup& mSound;
    const SetupServerLogs& mLogs;
    SetupTaskSwitching& mTaskSwitching;
    EngineStart mEngine;
    bool mReadModFromMapList = false;
    // What the menus are given of the application while the root menu lives (none in the server program; shared,
    // so that the server's build needs no complete type).
    std::shared_ptr<SetupFrontEndHost> mFrontEndHost;
    // The render view the server program made for itself (none in the game).
    quor::tal2::SmartPtr<quor::tal2::IBase> mOwnRenderView;
};

}  // namespace quor::gw
