// The game application's engine start-up and shut-down: the steps of the server program plus the render
// setup, the input devices, the root menu, the editor tools and the window's focus. Its log is
// "Logs/GwLog_<computer>-game.log" in the mod's folder.
#include "core/Debug.h"
#include "core/Profiler.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupLoop.h"
#include "game/api/SimulationRate.h"
#include "game/api/ISetup.h"
#include "game/app/SetupEngine.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupNametags.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerLogs.h"
#include "game/app/SetupStartRequests.h"
#include "game/app/SetupTaskSwitching.h"
#include "game/app/SoundSetup.h"
#include "io/api/ArchiveIds.h"
#include "io/api/IInputDeviceManager.h"
#include "tools/api/IToolHandler.h"

#include <iterator>

namespace quor::gw {

using namespace quor::tal2;

namespace {

void setMipmaps(bool enable) {
    if (gameView)
        gameView->setTextureMipmaps(enable);
}

// The devices the manager opened of those asked for.
unsigned int openDevices(unsigned int mask) {
    if (!io::inputDeviceManager)
        return 0;
    io::inputDeviceManager->initDevices(&mask);
    return mask;
}

}  // namespace

bool SetupEngine::programIsServer() { return false; }

bool SetupEngine::openProgramLog() {
    // Beside the server's, under a name of its own: a server on the same game root keeps its log.
    std::string name = mEngine.getLogFileName();
    name.insert(name.rfind(".log"), "-game");
    const auto confinedPath = io::GamePath::confine(mLogs.folder(mMod.getModPath()) + "Logs/" + name);
    return confinedPath && mParts.loop() && mParts.loop()->openPureLog(*confinedPath);
}

bool SetupEngine::initEngine() {
    if (!initEngineCore(mRequests.getHostRequest() || mMode.getDedicated()))
        return false;
    if (!renderStep(&IRenderSetup::initTextureManager, "initTextureManager"))
        return false;
    if (!mMode.getRendering() && gameView)
        gameView->setTextureLoadingDisabled(true);
    if (!renderStep(&IRenderSetup::initShaderManager, "initShaderManager"))
        return false;
    Debug(DebugType::Log) << "Renderer:";
    if (!renderStep(&IRenderSetup::initRenderer, "initRenderer") || !initInputDevices() ||
        !renderStep(&IRenderSetup::initShadowManager, "initShadowManager") ||
        !requiredStep(renderStep(&IRenderSetup::initDecalManager, "initDecalManager"), "initDecalManager") ||
        !renderStep(&IRenderSetup::initTerrain, "initTerrain") || !initConsole() ||
        !renderStep(&IRenderSetup::initObjectDrawer, "initObjectDrawer"))
        return false;
    createNametags();
    // The menu's textures load without mip-maps.
    setMipmaps(false);
    if (frontEnd && setup) {
        mFrontEndHost = std::make_shared<SetupFrontEndHost>(*setup);
        menu::frontEndHost = mFrontEndHost.get();
        frontEnd->createRootMenu();
    }
    setMipmaps(true);
    if (!requiredStep(initTools(), "initTools"))
        return false;
    return waitForFocus(true);
}

bool SetupEngine::closeEngine(bool) {
    mMode.stopRendering();
    if (frontEnd)
        frontEnd->deleteRootMenu();
    if (menu::frontEndHost == mFrontEndHost.get())
        menu::frontEndHost = nullptr;
    mFrontEndHost.reset();
    EngineStart::releaseNetworkManager();
    mNametags.reset();
    if (mParts.renderSetup())
        mParts.renderSetup()->closeResources();
    EngineStart::deleteTemplates();
    if (mParts.renderSetup())
        mParts.renderSetup()->closeWindow();
    shutdownInputDevices();
    mSound.shutdownSound();
    delete profiler;
    profiler = nullptr;
    if (mParts.renderSetup())
        mParts.renderSetup()->shutdownRenderer();
    mEngine.closeModules();
    mTaskSwitching.enable(true);
    return true;
}

bool SetupEngine::initModDll() {
    setGameIdFromRunningMod();
    if (!EngineStart::requireFile("mods/TARVOS/Mod.dll"))
        return false;
    mMod.acceptGameArchives();
    return true;
}

bool SetupEngine::initInputDevices() {
    // Every kind: mouse, keyboard and four game controllers; a dedicated game reads the keyboard alone.
    const unsigned int mask = mMode.getDedicated() ? io::IDFKeyboard : 63u;
    mParts.handleInGameWinMessages();
    if (!waitForFocus(false))
        return false;
    unsigned int opened = openDevices(mask);
    for (int retry = 0; opened == 0 && retry < 5; ++retry) {
        mProcess.sleepMs(500);
        mParts.handleInGameWinMessages();
        if (!waitForFocus(false))
            return false;
        opened = openDevices(mask);
    }
    if (opened == 0)
        return false;
    if (!mParts.loop() || !mParts.loop()->createThreadedInput(g_simulationFps, 1024)) {
        debugError() << "Failed to create mThreadedInput";
        return false;
    }
    mMode.setTickLength(1.0f / mParts.loop()->getThreadedInputRate());
    return true;
}

bool SetupEngine::initTools() {
    // A program without editors has no tools to register.
    if (!tool::toolHandler)
        return true;
    for (const char* name : {"ObjectEditor", "Benchmark", "ObjectAssembler"}) {
        if (!tool::toolHandler->registerTool(name))
            return false;
    }
    return true;
}

}  // namespace quor::gw
