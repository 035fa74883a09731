#pragma once
// The statistics page of the render setup's overlays: the renderer's counters (when it keeps them), the
// engine's (collision tests, interpolation, particles, allocations, objects, file loads), the main local
// player's vehicle with its engine and physics, the physics step's averages and the game's time and
// players. It resets the collision counters it shows and keeps the per-frame allocation window, the probe
// that measures the vehicle's speed and the physics averages' frame count from page to page.
#include "core/Vector.h"

#include <string>

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw {

class RenderSetup;
class IGameViewHost;

class StatisticsPage {
public:
    StatisticsPage(IGameViewHost& setup, RenderSetup& render);

    void draw();

private:
    void drawRendererBlock();
    void drawEngineBlock();
    void drawAllocations();
    void drawVehicleBlock(quor::tal2::world::IObject& vehicle);
    void drawVehicleEngine(quor::tal2::world::IObject& vehicle);
    void drawPhysicsLine();
    void drawGameBlock();
    void text(int x, int y, const std::string& line);

    IGameViewHost& mSetup;
    RenderSetup& mRender;
    // Allocation calls of the previous page, and the window of calls per page.
    unsigned int mPreviousAllocCalls = 0;
    int mWindowMaximum = -1;
    int mWindowMinimum = 999999;
    int mWindowCountdown = 100;
    quor::tal2::Vec3 mProbe{0, 0, 0};
    int mPhysicsFrames = 0;
};

}  // namespace quor::gw
