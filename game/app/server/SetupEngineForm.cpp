// The server program's engine start-up and shut-down: no window, renderer, input devices or tools; a lobby
// without a menu, a render view of its own when there is none, and the level manager.
#include "core/ClassManager.h"
#include "game/api/IFrontEnd.h"
#include "game/api/SimulationRate.h"
#include "game/app/Setup.h"
#include "rend/api/IRenderView.h"

namespace quor::gw {

using namespace quor::tal2;

bool Setup::initEngine() {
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

bool Setup::closeEngine(bool) {
    mode().stopRendering();
    if (frontEnd) {
        frontEnd->deleteLobby();
        frontEnd->deleteLevelManager();
    }
    EngineStart::releaseNetworkManager();
    nametags().reset();
    EngineStart::deleteTemplates();
    if (mOwnRenderView && rend::renderView == static_cast<rend::IRenderView*>(mOwnRenderView.get()))
        rend::renderView = nullptr;
    mOwnRenderView.reset();
    mEngine.closeModules();
    enableTaskSwitching(true);
    return true;
}

bool Setup::initModDll() {
    setGameIdFromRunningMod();
    return true;
}

bool Setup::initInputDevices() {
    mode().setTickLength(1.0f / g_simulationFps);
    return true;
}

bool Setup::initTools() { return true; }

}  // namespace quor::gw
