// The game application's form of the application object's life: it forgets start-up requests not made by
// a relaunch, runs the start-up script, keeps its window in front, loads fonts and the root menu, and
// relaunches with its mod.
#include "core/StringHelpers.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IRenderSetup.h"
#include "game/api/ISetupContent.h"
#include "game/api/IShell.h"
#include "game/app/EngineStart.h"
#include "game/app/SetupEngine.h"
#include "game/app/SetupLife.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupStartRequests.h"

namespace quor::gw {

using quor::tal2::equalsIgnoreCase;

// Supplies the hooks around the application object's run; those with empty bodies have nothing to
// do in this program. afterOptions and beforeMainLoop share the restart flag and the start
// requests: the first clears the requests on a fresh start, the second reads them to decide on the
// start-up script. The shell and front end are tested for null before use.
void SetupLife::initProgramState() {}

void SetupLife::applyProgramOption(int, const std::string&) {}

void SetupLife::afterOptions() {
    if (!mCommandLine.getRestart())
        mRequests.reset();
}

void SetupLife::beforeMainLoop() {
    if (!mCommandLine.getRestart() && mRequests.getInterfaceToOpen() == -1) {
        // Without content the language counts as English, which leads to Startup.con.
        const std::string language = mParts.content() ? mParts.content()->getLanguage() : std::string("English");
        // Both tests must hold, ignoring case: French with "rirez2" picks StartupFrench.con,
        // French with another mod still gets Startup.con.
        const bool french = equalsIgnoreCase(language, "French") && equalsIgnoreCase(mMod.getModId(), "rirez2");
        EngineStart::runScript(french ? "tarvos/Game/StartupFrench.con" : "tarvos/Game/Startup.con");
    }
    if (menuFrame() && frontEnd)
        frontEnd->setMusicAllowed(true);
    if (void* window = mParts.window(); window && shell)
        shell->setForegroundWindow(window);
}

void SetupLife::afterFrame() {
    IRenderSetup* render = mParts.renderSetup();
    void* window = mParts.window();
    // While rendering is paused, or in a window, the focus is left alone.
    if (window && shell && render->getFullScreen() && mMode.getRendering() && !render->isRenderingPaused())
        shell->setForegroundWindow(window);
    if (!shell)
        return;
    shell->frameEnded();
    // Asked after frameEnded, and the shell's own reason goes along with the request.
    if (shell->quitRequested())
        mMode.requestQuit(shell->quitRequestReason());
}

bool SetupLife::loadProgramFonts() { return mEngine.renderStep(&IRenderSetup::loadFonts, "loadFonts"); }

void SetupLife::initProgramRootMenu() {
    if (menuFrame() && frontEnd)
        frontEnd->initRootMenu();
}

void SetupLife::chooseServingPath() {}

void SetupLife::prepareRelaunch() { mMode.setDedicated(false); }

void SetupLife::stopRelaunchHosting() {}

void SetupLife::reportStop(const std::string&) {}

}  // namespace quor::gw
