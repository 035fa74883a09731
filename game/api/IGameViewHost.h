#pragma once
// The application object as the game's view (game/view/) sees it: what the frame, the overlays, the load
// screen, the statistics page and the movies read of the application and its main loop, and the few things
// they ask it to do.
#include "game/api/FrameTiming.h"
#include "game/api/ISetup.h"
#include "game/api/ValueRing.h"

#include <string>
#include <vector>

namespace quor::gw {

class INametags;

class IGameViewHost : public ISetup {
public:
    // The application's state.
    virtual bool getUseMenu() const = 0;
    virtual const std::string& getGameLevelPath() const = 0;
    virtual const std::vector<int>& getLocalPlayers() const = 0;
    virtual bool getConsoleOverlay() const = 0;
    virtual INametags* getNametags() const = 0;
    virtual float getLockFps() const = 0;
    virtual void setLockFps(float fps) = 0;
    virtual void sleepMs(unsigned int milliseconds) const = 0;
    // The bots' debugging switches of the application's properties.
    virtual bool getAIPathfindingDebuggingActive() const = 0;
    virtual bool getAISensingDebuggingActive() const = 0;
    // The render settings' full-screen switch, and the server settings' intensity scale.
    virtual void setFullScreenSetting(bool on) = 0;
    virtual float getIntensityScale() const = 0;
    // Pumps the window's messages.
    virtual void handleWinMessages() = 0;
    virtual void handleInGameWinMessages() = 0;
    // The sound overlays.
    virtual void drawSoundInfo() = 0;
    virtual void drawSoundObjects() = 0;

    // The main loop's frames and input.
    virtual float getFrameTime() const = 0;
    virtual const ValueRing<200>& getFrameTimes() const = 0;
    virtual void recordFrameTime(float seconds) = 0;
    virtual bool getUseHud() const = 0;
    virtual FrameTiming& getFrameTiming() = 0;
    virtual bool getMenuActive() const = 0;
    virtual int getTicksDue() const = 0;
    // The threaded input's time, when it runs.
    virtual bool getThreadedInputTime(float& time) const = 0;
};

}  // namespace quor::gw
