// The server program's engine start-up and shut-down: no window, renderer, input devices or tools; a lobby
// without a menu, a render view of its own when there is none, and the level manager. Its pure log goes
// below the overlay folder when one is given.
#include "core/ClassManager.h"
#include "game/api/IFrontEnd.h"
#include "game/api/ISetupLoop.h"
#include "game/api/SimulationRate.h"
#include "game/app/SetupEngine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupNametags.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerLogs.h"
#include "game/app/SetupTaskSwitching.h"
#include "rend/api/IRenderView.h"

namespace quor::gw {

using namespace quor::tal2;

bool SetupEngine::programIsServer() { return true; }

bool SetupEngine::openProgramLog() {
    const std::string path = mLogs.folder(mMod.getModPath()) + "Logs/" + mEngine.getLogFileName();
    const auto confinedPath = quor::tal2::io::GamePath::confine(path);
    // Opened once the start has checked what could refuse it (SetupLife::serveFirstGame).
    if (!confinedPath || !mParts.loop())
        return false;
    mParts.loop()->holdPureLog(*confinedPath);
    return true;
}

bool SetupEngine::initEngine() {
    if (!initEngineCore(true))
        return false;
    if (!initInputDevices() || !initConsole())
        return false;
    createNametags();
    if (frontEnd)
        frontEnd->createLobby(false);
    if (!rend::renderView && classManager) {
        mOwnRenderView.reset(classManager->createInstance(rend::CID_RenderView, rend::IID_IRenderView, nullptr));
        rend::renderView = static_cast<rend::IRenderView*>(mOwnRenderView.get());
    }
    if (frontEnd)
        frontEnd->createLevelManager("Tarvos/Levels/");
    return requiredStep(initTools(), "initTools");
}

bool SetupEngine::closeEngine(bool) {
    // A run that ends before its hosted start opened the log (a start-up that failed) writes what it held; a
    // refused start ends the program without coming here.
    if (mParts.loop())
        mParts.loop()->openHeldPureLog();
    mMode.stopRendering();
    if (frontEnd) {
        frontEnd->deleteLobby();
        frontEnd->deleteLevelManager();
    }
    EngineStart::releaseNetworkManager();
    mNametags.reset();
    EngineStart::deleteTemplates();
    if (mOwnRenderView && rend::renderView == static_cast<rend::IRenderView*>(mOwnRenderView.get()))
        rend::renderView = nullptr;
    mOwnRenderView.reset();
    mEngine.closeModules();
    mTaskSwitching.enable(true);
    return true;
}

bool SetupEngine::initModDll() {
    setGameIdFromRunningMod();
    return true;
}

bool SetupEngine::initInputDevices() {
    mMode.setTickLength(1.0f / g_simulationFps);
    return true;
}

bool SetupEngine::initTools() { return true; }

}  // namespace quor::gw
