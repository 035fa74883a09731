#pragma once
// The application object as the game's view meets it each frame: the frame times and timing, the menu and
// ticks of the input step, the threaded input's clock, the console overlay, full screen, the view distance and
// the intensity scale. It owns the render settings; the application object's own loop and server settings,
// which refer back to the whole object, it asks for through the protected calls below.
#include "game/app/SetupPartsLayer.h"
#include "game/app/SetupRenderSettings.h"

namespace quor::gw {

class SetupLoop;
class SetupServerSettings;

class SetupFrameLayer : public SetupPartsLayer {
public:
    // The view distance, full screen, fog and colours, the HUD maps and the intro movies' paths.
    SetupRenderSettings& renderSettings() { return mRenderSettings; }
    const SetupRenderSettings& renderSettings() const { return mRenderSettings; }

    float getFrameTime() const override;
    const ValueRing<200>& getFrameTimes() const override;
    void recordFrameTime(float seconds) override;
    bool getUseHud() const override;
    FrameTiming& getFrameTiming() override;
    bool getMenuActive() const override;
    int getTicksDue() const override;
    bool getThreadedInputTime(float& time) const override;
    // The factor the main loop applies to the frame time.
    void setEngineSpeed(float speed);
    float getEngineSpeed();
    // The server program's figures: frames per second over the frames recorded so far (0 before the
    // first), and the average share of the frame period its frames were busy.
    float getDedicatedAverageFPS();
    float getAverageCPUToSleepRatio();

    // The render setup's console overlay (in dedicated mode a flag only); never shown without one.
    bool getConsoleOverlay() const override;
    void setConsoleOverlay(bool shown);
    void setFullScreenSetting(bool on) override;
    float getViewDistance() override;
    float getIntensityScale() const override;
    void drawSoundInfo() override { SoundSetup::drawSoundInfo(); }
    void drawSoundObjects() override { SoundSetup::drawSoundObjects(); }

protected:
    using SetupPartsLayer::SetupPartsLayer;
    ~SetupFrameLayer() = default;

    virtual const SetupLoop& ownLoop() const = 0;
    virtual SetupLoop& ownLoop() = 0;
    virtual const SetupServerSettings& ownServerSettings() const = 0;

private:
    SetupRenderSettings mRenderSettings{parts(), mode()};
};

}  // namespace quor::gw
