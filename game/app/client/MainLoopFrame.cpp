// The game application's frame: window messages and the quit event, intro movies, pacing, the root menu, the
// input devices following the focus, input until ticks are due, the game update, rendering with the tree
// renderer, water and name tags, sound, the steps both programs share, and in dedicated mode a sleep in whole
// milliseconds to 90 % of the period.
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/api/IGameView.h"
#include "game/api/INametags.h"
#include "game/api/IRenderSetup.h"
#include "game/api/IShell.h"
#include "game/app/InputProcessing.h"
#include "game/app/MainLoop.h"
#include "game/app/Setup.h"
#include "geom/api/ITree.h"
#include "io/api/IInputDeviceManager.h"
#include "io/file/System.h"
#include "platform/mac/Kernel.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kDisconnected = 6;
// The shortest frame a movie frame counts.
constexpr float kMinMovieFrameTime = 0.01f;

void setWaterDeltaTime(float frameTime) {
    if (gameView)
        gameView->setWaterDeltaTime(frameTime);
}

void followFocus(bool focused) {
    if (!io::inputDeviceManager)
        return;
    if (focused)
        io::inputDeviceManager->activateDevices(io::IDFAll);
    else
        io::inputDeviceManager->deActivateDevices(io::IDFAll);
}

}  // namespace

bool MainLoop::mainLoop() {
    handleInGameWinMessages();
    if (mSetup.getDedicatedServer() && mSetup.relaunch().getQuitEvent() &&
        WaitForSingleObject(mSetup.relaunch().getQuitEvent(), 0) == 0)
        mSetup.setQuit(true);
    if (mSetup.getQuit())
        return false;
    if (movieFrame())
        return true;
    const double newStart = pace();
    if (gwMenu)
        gwMenu->update();
    followFocus(mSetup.hasFocus());
    sampleInput();
    updateGame();
    updateRenderingParts();
    IRenderSetup* render = mSetup.parts().renderSetup;
    // A failed render ends the frame early, and the frame start stays where it was.
    if (mSetup.getRendering() && render && !render->render())
        return !mSetup.getQuit();
    mSetup.updateSound(mFrameTime);
    if (!finishFrame(newStart))
        return false;
    if (mSetup.getDedicatedServer())
        sleepRestOfPeriod(newStart, io::exactTime());
    return !mSetup.getQuit();
}

bool MainLoop::movieFrame() {
    IRenderSetup* render = mSetup.parts().renderSetup;
    if (!render || !render->hasIntroMovies())
        return false;
    const double now = io::exactTime();
    setFrameTime(std::max(kMinMovieFrameTime, static_cast<float>(mEngineSpeed * (now - mMovieClock))));
    mMovieClock = now;
    if (mSetup.getRendering())
        render->render();
    return true;
}

void MainLoop::sampleInput() {
    mInput.updateInputs();
    // Without extrapolation a frame never runs ahead of the ticks.
    IRenderSetup* render = mSetup.parts().renderSetup;
    const bool extrapolate = !render || render->getExtrapolateFrame();
    while (!extrapolate && mInput.getThreadedInput() && mInput.getTicksDue() == 0)
        mInput.updateInputs();
}

void MainLoop::updateRenderingParts() {
    IRenderSetup* render = mSetup.parts().renderSetup;
    if (!mSetup.getRendering()) {
        if (render && render->getConsoleOverlay())
            render->drawTextConsole();
        else if (render)
            render->drawTextStats();
        return;
    }
    if (geom::treeRenderer)
        geom::treeRenderer->update(mFrameTime);
    setWaterDeltaTime(mFrameTime);
    if (game && game->getGameStatus() != kDisconnected && mSetup.getNametags())
        mSetup.getNametags()->Update(mFrameTime);
}

void MainLoop::sleepRestOfPeriod(double newStart, double now) {
    const double p = period();
    const double milliseconds = 1000.0 * (p - (0.1 * p + (now - newStart)));
    if (milliseconds > 0.0)
        mSetup.sleepMs(static_cast<unsigned int>(milliseconds));
}

void MainLoop::handleWinMessages() {
    if (!mSetup.getWindowHandle())
        return;
    handleInGameWinMessages();
    if (mSetup.getQuit()) {
        mSetup.closeEngine(true);
        mSetup.exitProcess(-1);
        return;
    }
    followFocus(mSetup.hasFocus());
}

}  // namespace quor::gw
