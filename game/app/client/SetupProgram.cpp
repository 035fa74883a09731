// The game application's form of the application object's life: it forgets start-up requests not made by
// a relaunch, runs the start-up script, keeps its window in front, loads fonts and the root menu, and
// relaunches with its mod.
#include "core/StringHelpers.h"
#include "game/api/GwMenu.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/IShell.h"
#include "game/app/Setup.h"

namespace quor::gw {

using quor::tal2::equalsIgnoreCase;

void Setup::initProgramState() {}

void Setup::applyProgramOption(int, const std::string&) {}

void Setup::afterOptions() {
    if (!commandLine().getRestart())
        requests().reset();
}

void Setup::beforeMainLoop() {
    if (!commandLine().getRestart() && requests().getInterfaceToOpen() == -1) {
        const std::string language = parts().content ? parts().content->getLanguage() : std::string("English");
        const bool french = equalsIgnoreCase(language, "French") && equalsIgnoreCase(mod().getModId(), "rirez2");
        EngineStart::runScript(french ? "tarvos/Game/StartupFrench.con" : "tarvos/Game/Startup.con");
    }
    if (gwMenu && frontEnd)
        frontEnd->setMusicAllowed(true);
    if (void* window = getWindowHandle(); window && shell)
        shell->setForegroundWindow(window);
}

void Setup::afterFrame() {
    IRenderSetup* render = parts().renderSetup;
    void* window = getWindowHandle();
    if (window && shell && render->getFullScreen() && mode().getRendering() && !render->isRenderingPaused())
        shell->setForegroundWindow(window);
    if (!shell)
        return;
    shell->frameEnded();
    if (shell->quitRequested())
        mode().requestQuit(shell->quitRequestReason());
}

bool Setup::loadProgramFonts() { return renderStep(&IRenderSetup::loadFonts, "loadFonts"); }

void Setup::initProgramRootMenu() {
    if (gwMenu && frontEnd)
        frontEnd->initRootMenu();
}

void Setup::chooseServingPath() {}

void Setup::prepareRelaunch() { mode().setDedicated(false); }

void Setup::stopRelaunchHosting() {}

void Setup::reportStop(const std::string&) {}

}  // namespace quor::gw
