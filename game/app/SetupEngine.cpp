// Engine start-up steps both programs share: the serving mode with the running mod from the map list,
// modules, network, locale, the file system with the running mod's "init.con", the name tags, the focus
// wait and the folder restore.
#include "core/Debug.h"
#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/api/IGameServer.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupLoop.h"
#include "game/api/ISetupMapList.h"
#include "game/api/IShell.h"
#include "game/api/SimulationRate.h"
#include "game/app/MapListMod.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupEngine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupNametags.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupProperties.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerRecord.h"
#include "game/rules/GameWords.h"
#include "game/rules/SettingsFolders.h"
#include "io/file/LocalFileSystem.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/api/IInputDeviceManager.h"
#include "io/file/File.h"
#include "io/file/System.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"
#include "rend/api/IRenderer.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "world/template/SimpleObject.h"

#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// An empty result can mean an empty file or one that did not open; opened tells the two apart.
std::string readText(const io::GamePath& path, bool& opened) {
    io::File file;
    opened = file.open(path, io::FM_OPEN_EXISTING, io::FA_READ);
    std::string text;
    if (opened) {
        text.resize(file.getSize());
        // The second resize cuts the text to what was really read: a size of 100 with 80 bytes
        // read leaves 80 characters.
        text.resize(file.read(text.data(), static_cast<unsigned int>(text.size())));
    }
    return text;
}

}  // namespace

SetupEngine::SetupEngine(const SetupPartsInUse& parts, const SetupProcess& process, SetupMode& mode,
    const SetupCommandLine& commandLine, const SetupStartRequests& requests, SetupRunningMod& mod,
    const SetupProperties& properties, SetupNametags& nametags, const SetupServerLogs& logs, SetupServerRecord& record,
    SoundSetup& sound, SetupTaskSwitching& taskSwitching)
    : mMode(mode), mMod(mod), mParts(parts), mProcess(process), mNametags(nametags), mCommandLine(commandLine),
      mRequests(requests), mRecord(record), mProperties(properties), mSound(sound), mLogs(logs),
      mTaskSwitching(taskSwitching), mEngine(programIsServer()) {}

// The order matters. prepareServingEngine comes before initModules, so its switches are set when
// the modules start, and it raises the flag that initFileSystem acts on. initFileSystem may then
// change the running mod, which is why the mod id for loadArchives is asked for only near the end.
bool SetupEngine::initEngineCore(bool serving) {
    if (mParts.loop() && !mParts.loop()->initDebugCallBack())
        return false;
    if (serving)
        prepareServingEngine();
    if (!initModules())
        return false;
    EngineStart::useRelativeScriptPaths();
    if (!requiredStep(initMultiPlayer(), "initMultiPlayer") || !initLocal() || !initFileSystem())
        return false;
    if (mParts.content())
        mParts.content()->initCustomGames();
    if (!initModDll())
        return false;
    mParts.loadArchives(mMod.getModId());
    EngineStart::logSystemInfo();
    return true;
}

// The game id follows from the mod id, so this belongs after the running mod is settled. Without a
// content part the game id stays as it was.
void SetupEngine::setGameIdFromRunningMod() {
    if (mParts.content())
        mMod.setGameId(mParts.content()->getGameIdFromModId(mMod.getModId()));
}

// Hands ok back unchanged, so a step can be reported inside a condition that stops at the first
// failure.
bool SetupEngine::requiredStep(bool ok, const char* name) {
    if (!ok)
        debugError() << name << " failed";
    return ok;
}

// The step is a member pointer called on the render setup. Only a missing render setup is reported
// here; a step's own failure is just returned.
bool SetupEngine::renderStep(bool (IRenderSetup::*step)(), const char* name) {
    if (!mParts.renderSetup()) {
        debugError() << name << " failed: the program has no render setup";
        return false;
    }
    return (mParts.renderSetup()->*step)();
}

// Only a dedicated server gives up menu and rendering. The map list is to name the mod for any
// serving program, unless the command line asks for the content CRC or the generated map list.
void SetupEngine::prepareServingEngine() {
    if (mMode.getDedicated()) {
        world::SimpleObject::setDisableSoundScript(true);
        mMode.dropMenu();
        mMode.stopRendering();
        rend::useNullDeviceRenderer = true;
        // Twice the simulation rate: a rate of 30 would give 60.
        mMode.setLockFps(2.0f * g_simulationFps);
    }
    // The file manager reads it as soon as it has its base (initFileSystem).
    mReadModFromMapList = !mCommandLine.getContentCrc() && !mCommandLine.getGenerateMapListForCrcContent();
}

// Returns its warning as text instead of logging it, because it runs before the program log is
// open.
std::string SetupEngine::readRunningModFromMapList() {
    // From the load path, like the map list itself: a fresh install has it only in the game folder.
    const std::string path = mParts.loadSettingsPath("Settings/maplist.con");
    bool opened = false;
    std::string text;
    if (const auto confinedPath = io::GamePath::confine(path))
        text = readText(*confinedPath, opened);
    if (!opened)
        debugError() << "couldn't open '" << path << "'";
    MapListMod listed = readMapListMod(text);
    if (!listed.found())
        debugError() << "couldn't find current mod from maplist.con, corrupt file?";
    // An id that would lead out of the mods folder is dropped and then handled like an empty one.
    if (!listed.modId.empty() && !SetupCommandLine::confined("mods/" + listed.modId + "/"))
        listed.modId.clear();
    // Without a usable id the entry's game play mode is still recorded, setMod receives the empty
    // id and no warning is returned.
    if (listed.modId.empty()) {
        mRecord.setServerGamePlayMode(stringToGPM(listed.gamePlayMode));
        mMod.setMod(listed.modId);
        return std::string();
    }
    // A mod that is not installed is skipped as a missing level is: the mod given (or the default) runs.
    const std::string given = mMod.getModId();
    const std::string script = "mods/" + listed.modId + "/init.con";
    const std::string place = "The map list " + path + ", line " + std::to_string(listed.line) + ": ";
    // Returns before the record and the running mod are touched, so the entry's game play mode is
    // skipped together with its mod.
    if (!listed.modId.empty() && !gameFileExists(script))
        return place + "the mod " + listed.modId + " is not installed (no " + script + "); the mod " + given + " runs";
    mRecord.setServerGamePlayMode(stringToGPM(listed.gamePlayMode));
    mMod.setMod(listed.modId);
    // Compared without regard to case, so a given "ABC" and a listed "abc" cause no warning. The
    // given id had to be copied before setMod replaced it.
    if (!listed.modId.empty() && !equalsIgnoreCase(given, listed.modId))
        return place + "its mod " + listed.modId + " runs, not " + given + " (+game)";
    return std::string();
}

bool SetupEngine::initLocal() {
    // The language id is cast straight to a locale id, so the two numberings must agree. Without a
    // content part the locale is English.
    locale.setLocale(static_cast<LocaleId>(mParts.content() ? mParts.content()->getLanguageId() : LocaleEnglish));
    return true;
}

bool SetupEngine::initFileSystem() {
    // Comes first because the map list, the log and init.con below are all files.
    io::installLocalFileSystem();
    std::string mapListWarning;
    if (mReadModFromMapList) {
        // Cleared before use, so the map list is read once for each time the flag is raised.
        mReadModFromMapList = false;
        mapListWarning = readRunningModFromMapList();
    }
    std::string name;
    const bool found = mProcess.lookUpComputerName(name);
    // The machine is named before the log is opened, since the log file carries that name. A
    // failed lookup is passed along in found and does not stop the start.
    mEngine.nameMachine(found, name);
    openProgramLog();
    EngineStart::logVersion();
    // Said once the program log is there (its place depends on the mod).
    if (!mapListWarning.empty())
        Debug(DebugType::Warning) << mapListWarning;

    std::string script = formatString("%s/init.con", mMod.getModPath().c_str());
    // Searches from the beginning after each replacement, so longer runs shrink too: "a///b"
    // becomes "a//b", then "a/b". Each pass removes one character, so the loop ends.
    for (std::size_t at = script.find("//"); at != std::string::npos; at = script.find("//"))
        script.replace(at, 2, "/");
    if (!EngineStart::requireFile(script))
        return false;
    // The path lock is off only while init.con runs. The check for the file comes first, so a
    // missing script returns with the lock untouched.
    mMod.setPathLock(false);
    EngineStart::runScript(script);
    mMod.setPathLock(true);
    return true;
}

bool SetupEngine::shutdownInputDevices() {
    if (mParts.loop())
        mParts.loop()->deleteThreadedInput();
    // The threaded input goes before the devices. The global is emptied before the release, so
    // nothing finds the old pointer through it and a second call releases nothing.
    if (io::IInputDeviceManager* devices = std::exchange(io::inputDeviceManager, nullptr))
        devices->release();
    return true;
}

void SetupEngine::createNametags() {
    // The setup's own distances, not held to any game yet.
    const float distance = mProperties.getNameTagDistance();
    const float scope = mProperties.getNameTagDistanceScope();
    mNametags.create(mParts.makeNametags(), distance, scope);
}

// Without a shell or a window there is nothing to wait for and the result is true at once.
// Otherwise each round handles the window messages, then looks at the quit flag, so a quit during
// the wait ends it. With giveFocus the request is repeated every round.
bool SetupEngine::waitForFocus(bool giveFocus) {
    void* window = mParts.window();
    while (shell && window && shell->getFocus() != window) {
        if (giveFocus)
            shell->setFocus(window);
        mParts.handleInGameWinMessages();
        if (mMode.getQuit())
            return false;
    }
    return true;
}

// Does not call prepareServingEngine, so this run does not itself ask for the mod from the map
// list. The null renderer is chosen before the modules start.
bool SetupEngine::restoreFolderFromArchive(const io::GamePath& folder) {
    if (mParts.loop() && !mParts.loop()->initDebugCallBack())
        return false;
    rend::useNullDeviceRenderer = true;
    initModules();
    if (!initFileSystem())
        return false;
    if (tool::objectTemplateAdm)
        tool::objectTemplateAdm->restoreFolderFromArchive(folder);
    // A job hosts nothing: its log is written once it is done.
    if (mParts.loop())
        mParts.loop()->openHeldPureLog();
    mEngine.closeModules();
    return true;
}

}  // namespace quor::gw
