// The application object's frame and display answers, from its own loop, render settings and server settings.
#include "game/app/SetupFrameLayer.h"

#include "game/app/InputProcessing.h"
#include "game/app/MainLoop.h"
#include "game/app/SetupLoop.h"
#include "game/app/SetupRenderSettings.h"
#include "game/app/SetupServerSettings.h"
#include "game/app/ThreadedInput.h"

namespace quor::gw {

// ownLoop is pure virtual in this class, so the answers that use it must not be called from this
// layer's constructor or destructor; the derived object supplies the loop.
float SetupFrameLayer::getFrameTime() const { return ownLoop().frames().getFrameTime(); }

const ValueRing<200>& SetupFrameLayer::getFrameTimes() const { return ownLoop().frames().getFrameTimes(); }

void SetupFrameLayer::recordFrameTime(float seconds) { ownLoop().frames().recordFrameTime(seconds); }

bool SetupFrameLayer::getUseHud() const { return ownLoop().frames().getUseHud(); }

FrameTiming& SetupFrameLayer::getFrameTiming() { return ownLoop().frames().timing(); }

// The menu state and the ticks come from the input step, while the frame times and the HUD flag
// come from the frames.
bool SetupFrameLayer::getMenuActive() const { return ownLoop().input().getMenuActive(); }

int SetupFrameLayer::getTicksDue() const { return ownLoop().input().getTicksDue(); }

// Without threaded input the result is false and "time" keeps the caller's value, so test the
// result before using it.
bool SetupFrameLayer::getThreadedInputTime(float& time) const {
    ThreadedInput* input = ownLoop().input().getThreadedInput();
    if (input)
        time = input->getTime();
    return input != nullptr;
}

void SetupFrameLayer::setEngineSpeed(float speed) { ownLoop().frames().setEngineSpeed(speed); }

float SetupFrameLayer::getEngineSpeed() { return ownLoop().frames().getEngineSpeed(); }

// The render settings are this layer's own member, so these calls do not need the loop.
bool SetupFrameLayer::getConsoleOverlay() const { return mRenderSettings.getConsoleOverlay(); }

void SetupFrameLayer::setConsoleOverlay(bool shown) { mRenderSettings.setConsoleOverlay(shown); }

void SetupFrameLayer::setFullScreenSetting(bool on) { mRenderSettings.setFullScreen(on); }

float SetupFrameLayer::getViewDistance() { return mRenderSettings.getViewDistance(); }

// Goes through the server settings' access part, again supplied by the derived object.
float SetupFrameLayer::getIntensityScale() const { return ownServerSettings().access().getIntensityScale(); }

}  // namespace quor::gw
