// The server program's frame: the quit request, pacing, the multiplayer lobby, the ticks due, the game
// update, the steps both programs share, the frame-time and load rings of the status screen, and the sleep to
// the next frame. It has no window messages, quit event, movies, menu, input devices, rendering, sound or name
// tags.
#include "game/api/IFrontEnd.h"
#include "game/api/IShell.h"
#include "game/app/InputProcessing.h"
#include "game/app/MainLoop.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupStatusScreen.h"
#include "io/file/System.h"

namespace quor::gw {

bool MainLoop::mainLoop() {
    if (mMode.getDedicated() && shell && shell->quitRequested())
        mMode.requestQuit(shell->quitRequestReason());
    if (mMode.getQuit())
        return false;
    const double newStart = pace();
    if (frontEnd)
        frontEnd->updateLobby();
    mInput.updateInputs();
    updateGame();
    if (!finishFrame(newStart))
        return false;
    recordFrameTime(mFrameTime);
    mStatusScreen.update();
    if (mMode.getDedicated()) {
        const double now = quor::tal2::io::exactTime();
        const double p = period();
        recordFrameLoad(p > 0.0 ? static_cast<float>((now - newStart) / p) : 0.0f);
        sleepRestOfPeriod(newStart, now);
    }
    return !mMode.getQuit();
}

void MainLoop::sleepRestOfPeriod(double newStart, double now) {
    const double p = period();
    const double wake = newStart + p - kPacingPollSeconds;
    if (p > 0.0 && wake > now)
        mProcess.sleepUntil(wake);
}

void MainLoop::handleInGameWinMessages() {}

void MainLoop::handleWinMessages() {}

}  // namespace quor::gw
