#pragma once
// What the frame draws through the render setup's overlays and intro movies: the movie frame drawn instead
// of the game's, the overlays drawn over the finished 3D view, and the terrain and water of each world view.
// The render setup is its own; tests put theirs in to see the frame's order. Without one the frame draws no
// movie, no overlay and no terrain.
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw {

class IRenderOverlays {
public:
    // Draws the intro movie's frame; true when it drew one (the frame ends there).
    virtual bool renderBink() = 0;

    // The last console lines over the view; the statistics page and the frame-rate counter as their switches
    // say (the counter records the frame's time); the network statistics (the view transforms set for them).
    virtual void drawConsole() = 0;
    virtual void drawStatsAndFps() = 0;
    virtual void drawNetworkStats() = 0;
    // The bots' debugging tools for the main local player.
    virtual void drawAIPathfindingDebugging() = 0;
    virtual void drawAISensingDebugging() = 0;
    // The terrain editor's status lines.
    virtual void drawTerrainEditor() = 0;
    // The terrain of the view, or its water.
    virtual void drawTerrain(quor::tal2::rend::IRenderView* view, bool water) = 0;

protected:
    ~IRenderOverlays() = default;
};

}  // namespace quor::gw
