// The game application's engine start-up and shut-down: the steps of the server program plus the render
// setup, the input devices, the root menu, the editor tools and the window's focus.
#include "core/Debug.h"
#include "core/Profiler.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupLoop.h"
#include "game/api/SimulationRate.h"
#include "game/app/SetupEngineLayer.h"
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

bool SetupEngineLayer::programIsServer() { return false; }

bool SetupEngineLayer::openProgramLog() { return true; }

bool SetupEngineLayer::initEngine() {
    if (!initEngineCore(requests().getHostRequest() || mode().getDedicated()))
        return false;
    if (!renderStep(&IRenderSetup::initTextureManager, "initTextureManager"))
        return false;
    if (!mode().getRendering() && gameView)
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
    if (frontEnd)
        frontEnd->createRootMenu();
    setMipmaps(true);
    if (!requiredStep(initTools(), "initTools"))
        return false;
    return waitForFocus(true);
}

bool SetupEngineLayer::closeEngine(bool) {
    mode().stopRendering();
    if (frontEnd)
        frontEnd->deleteRootMenu();
    EngineStart::releaseNetworkManager();
    nametags().reset();
    if (parts().renderSetup)
        parts().renderSetup->closeResources();
    EngineStart::deleteTemplates();
    if (parts().renderSetup)
        parts().renderSetup->closeWindow();
    shutdownInputDevices();
    shutdownSound();
    delete profiler;
    profiler = nullptr;
    if (parts().renderSetup)
        parts().renderSetup->shutdownRenderer();
    mEngine.closeModules();
    enableTaskSwitching(true);
    return true;
}

bool SetupEngineLayer::initModDll() {
    setGameIdFromRunningMod();
    if (!EngineStart::requireFile("mods/TARVOS/Mod.dll"))
        return false;
    mod().acceptGameArchives();
    return true;
}

bool SetupEngineLayer::initInputDevices() {
    // Every kind: mouse, keyboard and four game controllers; a dedicated game reads the keyboard alone.
    const unsigned int mask = mode().getDedicated() ? io::IDFKeyboard : 63u;
    handleInGameWinMessages();
    if (!waitForFocus(false))
        return false;
    unsigned int opened = openDevices(mask);
    for (int retry = 0; opened == 0 && retry < 5; ++retry) {
        sleepMs(500);
        handleInGameWinMessages();
        if (!waitForFocus(false))
            return false;
        opened = openDevices(mask);
    }
    if (opened == 0)
        return false;
    if (!parts().loop || !parts().loop->createThreadedInput(g_simulationFps, 1024)) {
        debugError() << "Failed to create mThreadedInput";
        return false;
    }
    mode().setTickLength(1.0f / parts().loop->getThreadedInputRate());
    return true;
}

bool SetupEngineLayer::initTools() {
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
