// The game application's frame: window messages and the quit event, intro movies, pacing, the root menu, the
// input devices following the focus, input until ticks are due, the game update, rendering with the tree
// renderer, water and name tags, sound, the steps both programs share, and in dedicated mode a sleep in whole
// milliseconds to 90 % of the period.
#include "game/api/IMenuFrame.h"
#include "game/api/IGame.h"
#include "game/api/IGameView.h"
#include "game/api/INametags.h"
#include "game/api/IRenderSetup.h"
#include "game/api/IShell.h"
#include "game/app/InputProcessing.h"
#include "game/app/MainLoop.h"
#include "game/app/SetupEngine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupNametags.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupRelaunch.h"
#include "game/app/SoundSetup.h"
#include "geom/api/ITree.h"
#include "io/api/IInputDeviceManager.h"
#include "io/file/SteppedClock.h"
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
    // A scripted run's game clock moves on by its step as each frame begins.
    io::SteppedClock::advance();
    handleInGameWinMessages();
    if (mMode.getDedicated() && mRelaunch.getQuitEvent() && WaitForSingleObject(mRelaunch.getQuitEvent(), 0) == 0)
        mMode.setQuit(true);
    if (mMode.getQuit())
        return false;
    if (movieFrame())
        return true;
    const double newStart = pace();
    if (IMenuFrame* menu = menuFrame())
        menu->update();
    followFocus(mParts.hasFocus());
    sampleInput();
    updateGame();
    updateRenderingParts();
    IRenderSetup* render = mParts.renderSetup();
    // A failed render ends the frame early, and the frame start stays where it was.
    if (mMode.getRendering() && render && !render->render())
        return !mMode.getQuit();
    mSound.updateSound(mFrameTime);
    if (!finishFrame(newStart))
        return false;
    if (mMode.getDedicated())
        sleepRestOfPeriod(newStart, io::exactTime());
    return !mMode.getQuit();
}

bool MainLoop::movieFrame() {
    IRenderSetup* render = mParts.renderSetup();
    if (!render || !render->hasIntroMovies())
        return false;
    const double now = io::exactTime();
    setFrameTime(std::max(kMinMovieFrameTime, static_cast<float>(mEngineSpeed * (now - mMovieClock))));
    mMovieClock = now;
    if (mMode.getRendering())
        render->render();
    return true;
}

void MainLoop::sampleInput() {
    mInput.updateInputs();
    // Without extrapolation a frame never runs ahead of the ticks; a stepped game clock moves only between frames,
    // so a frame of it never waits for one.
    IRenderSetup* render = mParts.renderSetup();
    const bool extrapolate = !render || render->getExtrapolateFrame() || io::SteppedClock::step() > 0.0;
    while (!extrapolate && mInput.getThreadedInput() && mInput.getTicksDue() == 0)
        mInput.updateInputs();
}

void MainLoop::updateRenderingParts() {
    IRenderSetup* render = mParts.renderSetup();
    if (!mMode.getRendering()) {
        if (render && render->getConsoleOverlay())
            render->drawTextConsole();
        else if (render)
            render->drawTextStats();
        return;
    }
    if (geom::treeRenderer)
        geom::treeRenderer->update(mFrameTime);
    setWaterDeltaTime(mFrameTime);
    if (game && game->getGameStatus() != kDisconnected && mNametags.get())
        mNametags.get()->Update(mFrameTime);
}

void MainLoop::sleepRestOfPeriod(double newStart, double now) {
    const double p = period();
    const double milliseconds = 1000.0 * (p - (0.1 * p + (now - newStart)));
    if (milliseconds > 0.0)
        mProcess.sleepMs(static_cast<unsigned int>(milliseconds));
}

void MainLoop::handleWinMessages() {
    if (!mParts.window())
        return;
    handleInGameWinMessages();
    if (mMode.getQuit()) {
        mEngine.closeEngine(true);
        mProcess.exitProcess(-1);
        return;
    }
    followFocus(mParts.hasFocus());
}

}  // namespace quor::gw
