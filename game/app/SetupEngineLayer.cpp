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
#include "game/app/SetupEngineLayer.h"
#include "game/rules/GameWords.h"
#include "io/IoModule.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/api/IInputDeviceManager.h"
#include "io/file/File.h"
#include "io/file/FileModule.h"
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

// Reads a whole file into a string. An empty file and one that did not open both give "", so the
// caller tells them apart by "opened".
std::string readText(const io::GamePath& path, bool& opened) {
    io::File file;
    opened = file.open(path, io::FM_OPEN_EXISTING, io::FA_READ);
    std::string text;
    if (opened) {
        text.resize(file.getSize());
        // Cuts the text to the count that read returned, so a short read leaves no trailing zero
        // bytes.
        text.resize(file.read(text.data(), static_cast<unsigned int>(text.size())));
    }
    return text;
}

}  // namespace

SetupEngineLayer::SetupEngineLayer(const SetupParts& parts, const SetupHooks& hooks)
    : SetupFrameLayer(parts, hooks), mEngine(programIsServer()) {}

// The order matters: the serving settings come before the modules start, and initFileSystem may
// set the running mod from the map list, so loadArchives, which takes that mod's id, has to follow
// it. The first step that fails ends the sequence with false.
bool SetupEngineLayer::initEngineCore(bool serving) {
    if (parts().loop && !parts().loop->initDebugCallBack())
        return false;
    if (serving)
        prepareServingEngine();
    if (!initModules())
        return false;
    EngineStart::useRelativeScriptPaths();
    if (!requiredStep(initMultiPlayer(), "initMultiPlayer") || !initLocal() || !initFileSystem())
        return false;
    if (parts().content)
        parts().content->initCustomGames();
    if (!initModDll())
        return false;
    loadArchives(mod().getModId());
    EngineStart::logSystemInfo();
    return true;
}

void SetupEngineLayer::setGameIdFromRunningMod() {
    if (parts().content)
        mod().setGameId(parts().content->getGameIdFromModId(mod().getModId()));
}

// Hands "ok" back unchanged, so a step can be wrapped inside a condition and still log its name
// when it fails.
bool SetupEngineLayer::requiredStep(bool ok, const char* name) {
    if (!ok)
        debugError() << name << " failed";
    return ok;
}

// Takes the step as a member pointer, so the test for a missing render setup stands in one place.
// A step that runs and returns false is not logged here.
bool SetupEngineLayer::renderStep(bool (IRenderSetup::*step)(), const char* name) {
    if (!parts().renderSetup) {
        debugError() << name << " failed: the program has no render setup";
        return false;
    }
    return (parts().renderSetup->*step)();
}

// Only a dedicated program drops its menu, sound scripts and drawing. The request to read the mod
// from the map list is set for either kind of serving, unless a content CRC or the map list
// generated for one is in use.
void SetupEngineLayer::prepareServingEngine() {
    if (mode().getDedicated()) {
        world::SimpleObject::setDisableSoundScript(true);
        mode().dropMenu();
        mode().stopRendering();
        rend::useNullDeviceRenderer = true;
        // Two frames per simulation tick: a rate of 30 would lock the frames at 60.
        mode().setLockFps(2.0f * g_simulationFps);
    }
    // The file manager reads it as soon as it has its base (initFileSystem).
    mReadModFromMapList = !getContentCrc() && !commandLine().getGenerateMapListForCrcContent();
}

// Nothing here stops the start: a path that confine refuses or a file that does not open is
// logged, and the empty text still goes through readMapListMod and on to the mode and mod calls.
void SetupEngineLayer::readRunningModFromMapList() {
    // From the load path, like the map list itself: a fresh install has it only in the game folder.
    const std::string path = getValidLoadSettingsDir("Settings/maplist.con");
    bool opened = false;
    std::string text;
    if (const auto confinedPath = io::GamePath::confine(path))
        text = readText(*confinedPath, opened);
    if (!opened)
        debugError() << "couldn't open '" << path << "'";
    MapListMod listed = readMapListMod(text);
    if (!listed.found())
        debugError() << "couldn't find current mod from maplist.con, corrupt file?";
    setServerGamePlayMode(stringToGPM(listed.gamePlayMode));
    // The id comes from a text file and becomes part of a folder path: "tarvos" is tested as
    // "mods/tarvos/". One that is refused is blanked, so setMod gets an empty id.
    if (!listed.modId.empty() && !SetupCommandLine::confined("mods/" + listed.modId + "/"))
        listed.modId.clear();
    mod().setMod(listed.modId);
}

bool SetupEngineLayer::initLocal() {
    // English stands in when the program has no content part to give a language.
    locale.setLocale(static_cast<LocaleId>(parts().content ? parts().content->getLanguageId() : LocaleEnglish));
    return true;
}

bool SetupEngineLayer::initFileSystem() {
    io::installLocalFileSystem();
    if (mReadModFromMapList) {
        // Cleared before the read, so one request leads to one read. The read itself needs the
        // file system installed above, and must precede getModPath below, which names the folder
        // of init.con.
        mReadModFromMapList = false;
        readRunningModFromMapList();
    }
    std::string name;
    const bool found = lookUpComputerName(name);
    mEngine.nameMachine(found, name);
    openProgramLog();
    EngineStart::logVersion();

    std::string script = formatString("%s/init.con", mod().getModPath().c_str());
    // Each pass searches again from the start, so longer runs shrink too: "a///b" becomes "a//b",
    // then "a/b".
    for (std::size_t at = script.find("//"); at != std::string::npos; at = script.find("//"))
        script.replace(at, 2, "/");
    if (!EngineStart::requireFile(script))
        return false;
    // The mod path is unlocked only while init.con runs; a missing script returns before this,
    // with the lock untouched.
    mod().setPathLock(false);
    EngineStart::runScript(script);
    mod().setPathLock(true);
    return true;
}

// The threaded input goes first, while the device manager still exists.
bool SetupEngineLayer::shutdownInputDevices() {
    if (parts().loop)
        parts().loop->deleteThreadedInput();
    // The global is null before release runs, so code reached from there finds no manager, and a
    // second call does nothing.
    if (io::IInputDeviceManager* devices = std::exchange(io::inputDeviceManager, nullptr))
        devices->release();
    return true;
}

void SetupEngineLayer::createNametags() {
    // The setup's own distances, not held to any game yet.
    const float distance = properties().getNameTagDistance();
    const float scope = properties().getNameTagDistanceScope();
    nametags().create(parts().makeNametags, distance, scope);
}

// True once the window has the focus, or at once when there is no shell or window to wait for;
// false when a quit ends the wait.
bool SetupEngineLayer::waitForFocus(bool giveFocus) {
    void* window = getWindowHandle();
    while (shell && window && shell->getFocus() != window) {
        if (giveFocus)
            shell->setFocus(window);
        // Messages are handled on each turn, so the program keeps responding while it waits and a
        // quit can be noticed.
        handleInGameWinMessages();
        if (mode().getQuit())
            return false;
    }
    return true;
}

// A reduced start without network, locale or archives. It still goes through initFileSystem, so
// the mod's init.con runs before the folder is restored.
bool SetupEngineLayer::restoreFolderFromArchive(const io::GamePath& folder) {
    if (parts().loop && !parts().loop->initDebugCallBack())
        return false;
    // Chosen before initModules, as a restore draws nothing.
    rend::useNullDeviceRenderer = true;
    initModules();
    if (!initFileSystem())
        return false;
    if (tool::objectTemplateAdm)
        tool::objectTemplateAdm->restoreFolderFromArchive(folder);
    mEngine.closeModules();
    return true;
}

}  // namespace quor::gw
