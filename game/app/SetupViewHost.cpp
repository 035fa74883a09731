// The application object as the game's view sees it, and the render setup the view makes for it: none while
// the view's slot is empty (the server program).
#include "game/api/IGameView.h"
#include "game/api/IRenderSetup.h"
#include "game/app/InputProcessing.h"
#include "game/app/MainLoop.h"
#include "game/app/Setup.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupServerSettings.h"
#include "game/app/ThreadedInput.h"

namespace quor::gw {

// Ownership passes to the caller, which has to be ready for null.
std::unique_ptr<IRenderSetup> Setup::makeRenderSetup() { return gameView ? gameView->makeRenderSetup(*this) : nullptr; }

bool Setup::getAIPathfindingDebuggingActive() const { return mProperties.getAIPathfindingDebuggingActive(); }

bool Setup::getAISensingDebuggingActive() const { return mProperties.getAISensingDebuggingActive(); }

void Setup::setFullScreenSetting(bool on) { mRenderSettings.setFullScreen(on); }

float Setup::getIntensityScale() const { return mOwnServerSettings.access().getIntensityScale(); }

float Setup::getFrameTime() const { return mOwnLoop.frames().getFrameTime(); }

// Returned by reference, not as a copy. Readers should stop at the ring's recorded count, as
// getDedicatedAverageFPS does, because unused zeros would pull the mean down.
const ValueRing<200>& Setup::getFrameTimes() const { return mOwnLoop.frames().getFrameTimes(); }

void Setup::recordFrameTime(float seconds) { mOwnLoop.frames().recordFrameTime(seconds); }

bool Setup::getUseHud() const { return mOwnLoop.frames().getUseHud(); }

// Unlike the getters around it this gives writable access, so what a caller changes is the loop's
// own timing.
FrameTiming& Setup::getFrameTiming() { return mOwnLoop.frames().timing(); }

bool Setup::getMenuActive() const { return mOwnLoop.input().getMenuActive(); }

int Setup::getTicksDue() const { return mOwnLoop.input().getTicksDue(); }

// The time is written only when threaded input exists. On false the caller's variable keeps its
// earlier value, so the result has to be checked before the time is used.
bool Setup::getThreadedInputTime(float& time) const {
    ThreadedInput* input = mOwnLoop.input().getThreadedInput();
    if (input)
        time = input->getTime();
    return input != nullptr;
}

}  // namespace quor::gw
