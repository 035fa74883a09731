#pragma once
// What the frame takes from the render setup's overlays, statistics and intro movies: the display switches
// they keep, the movie frame drawn instead of the game's, the overlays drawn over the finished 3D view, and
// the terrain and water drawing of each world view. Without them the frame draws no movie, no overlay and no
// terrain.
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw {

class IRenderOverlays {
public:
    virtual ~IRenderOverlays() = default;

    // Draws the intro movie's frame; true when it drew one (the frame ends there).
    virtual bool renderBink() = 0;

    // The display switches.
    virtual bool getShowFPS() = 0;
    virtual bool getShowStats() = 0;
    virtual bool getShowNetGraph() = 0;
    virtual bool getShowAIStats() = 0;
    virtual bool getShowClientPredictionStatus() = 0;

    // The last console lines over the view; the statistics page; the frame-rate counter (which records the
    // frame's time); the network statistics (the view transforms set for them).
    virtual void drawConsole() = 0;
    virtual void drawStats() = 0;
    virtual void drawFPS() = 0;
    virtual void drawNetworkStats() = 0;
    // The bots' debugging tools for the main local player.
    virtual void drawAIPathfindingDebugging() = 0;
    virtual void drawAISensingDebugging() = 0;
    // The terrain editor's status lines.
    virtual void drawTerrainEditor() = 0;
    // The terrain of the view, or its water.
    virtual void drawTerrain(quor::tal2::rend::IRenderView* view, bool water) = 0;
};

}  // namespace quor::gw
