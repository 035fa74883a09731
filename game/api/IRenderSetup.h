#pragma once
// The game application's render setup as the application object starts, drives and closes it: its managers,
// the renderer and its window, fonts, the load screen, the render settings it keeps, the frame it draws with
// its intro movies, overlays and screenshots. Only the game application has one; a program without it has no
// window, draws nothing and shows no console overlay. The application object owns the one it makes.
#include "core/Vector.h"

#include <string>

namespace quor::tal2::fx {
class IShadowManager;
}

namespace quor::gw {

class IRenderSetup {
public:
    virtual ~IRenderSetup() = default;

    // Start-up steps, in the order engine initialisation calls them; false when the step failed.
    virtual bool initTextureManager() = 0;
    virtual bool initShaderManager() = 0;
    // Opens the window and starts the renderer on it.
    virtual bool initRenderer() = 0;
    virtual bool initShadowManager() = 0;
    virtual bool initDecalManager() = 0;
    virtual bool initTerrain() = 0;
    virtual bool initObjectDrawer() = 0;
    virtual bool loadFonts() = 0;

    // Shut-down steps: the resources (always true), the window, the renderer (its close's result, true
    // without a renderer).
    virtual bool closeResources() = 0;
    virtual void closeWindow() = 0;
    virtual bool shutdownRenderer() = 0;

    // The window's native handle; null while there is no window.
    virtual void* getWindowHandle() = 0;
    // Stored as given: the application object's setFullScreen applies the rules.
    virtual bool getFullScreen() = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isRenderingPaused() = 0;
    virtual void enableLoadScreen(bool on) = 0;
    // The machine's class by its hardware: 1 low, 2 medium, 3 high.
    virtual int getMachineClass() = 0;

    // Render settings. The view distance (world units) moves the fog and the local players' views with it;
    // the fog start and end are taken only below the view distance (the start below the end too).
    virtual void setViewDistance(float distance) = 0;
    virtual float getViewDistance() = 0;
    virtual void setFogStart(float start) = 0;
    virtual float getFogStart() = 0;
    virtual void setFogEnd(float end) = 0;
    virtual float getFogEnd() = 0;
    virtual void setVertexFogEnable(bool on) = 0;
    virtual bool getVertexFogEnable() = 0;
    // The video settings' texture mip-map bias and mip filter (a Direct3D 8 texture filter).
    virtual void setMipMapBias(float bias) = 0;
    // The settings that follow the graphic detail derived again (the water's specular light by the effects'
    // intensity scale). A neutral body: a fake names only what it uses.
    virtual void graphicDetailHasChanged() {}
    virtual float getMipMapBias() = 0;
    virtual unsigned int getMipFilter() = 0;
    // Colours of components 0 to 1: the fog (also the clear colour), the scene light's three and the
    // global ambient.
    virtual void setFogColorVec(const quor::tal2::Vec3& colour) = 0;
    virtual quor::tal2::Vec3 getFogColorVec() = 0;
    virtual void setDiffuseColor(const quor::tal2::Vec3& colour) = 0;
    virtual quor::tal2::Vec3 getDiffuseColor() = 0;
    virtual void setSpecularColor(const quor::tal2::Vec3& colour) = 0;
    virtual quor::tal2::Vec3 getSpecularColor() = 0;
    virtual void setAmbientColor(const quor::tal2::Vec3& colour) = 0;
    virtual quor::tal2::Vec3 getAmbientColor() = 0;
    virtual void setGlobalAmbientColor(const quor::tal2::Vec3& colour) = 0;
    virtual quor::tal2::Vec3 getGlobalAmbientColor() = 0;
    // Kept and reported only.
    virtual void setUseDynamicEnvmap(bool on) = 0;
    virtual bool getUseDynamicEnvmap() = 0;
    virtual void setCoverPlaneRemovalHeight(unsigned int height) = 0;
    virtual unsigned int getCoverPlaneRemovalHeight() = 0;
    virtual void setWorldBorderFog(bool on) = 0;
    virtual bool getWorldBorderFog() = 0;
    // The switches of what the frame draws and how, which the console sets by name.
    enum class DrawSwitch {
        Objects,
        TransparentObjects,
        OpaqueObjects,
        Trees,
        Terrain,
        Translucent,
        Sky,
        Wireframe,
        TrilinearFiltering,
        ExtrapolateFrame
    };
    virtual void setDrawSwitch(DrawSwitch which, bool on) = 0;
    virtual bool getDrawSwitch(DrawSwitch which) const = 0;
    // Shadows the shadow manager starts with.
    virtual void setNumberOfActiveShadows(int count) = 0;
    virtual int getNumberOfActiveShadows() const = 0;
    // Null before initShadowManager.
    virtual quor::tal2::fx::IShadowManager* getShadowManager() const = 0;

    // The frame: draws it (false when drawing failed), or only the intro movie while movies are queued.
    virtual bool render() = 0;
    virtual bool hasIntroMovies() = 0;
    // The load screen still shows (the single-player start waits for it to go).
    virtual bool isLoadScreenShown() { return false; }
    // Queues a movie file, which a key press ends once it has played for the minimum time (seconds).
    virtual void playBink(const std::string& name, float minimumTime) = 0;
    // Records the last frame's time and answers the frame rate over the recent frames (the matchmaking
    // replies report it).
    virtual float getAverageFps() = 0;
    // The overlays' switches: the frame-rate counter, the statistics page (with the counter and the network
    // statistics' texts), the network graphs, the counter's graph, and the network statistics for a
    // client's prediction.
    virtual void setShowFPS(bool on) = 0;
    virtual bool getShowFPS() = 0;
    virtual void setShowStats(bool on) = 0;
    virtual bool getShowStats() = 0;
    virtual void setShowNetGraph(bool on) = 0;
    virtual bool getShowNetGraph() = 0;
    virtual void setDrawFpsGraph(bool on) = 0;
    virtual bool getDrawFpsGraph() = 0;
    virtual void setShowClientPredictionStatus(bool on) = 0;
    virtual bool getShowClientPredictionStatus() = 0;
    // Keeps the visible objects' transformations for drawing between the ticks that follow.
    virtual void storeObjectStateOfVisibleObjects() = 0;
    // Frames drawn ahead of the ticks; off: every frame waits for a tick.
    virtual bool getExtrapolateFrame() = 0;
    // Without rendering: the console, or the statistics, as text.
    virtual void drawTextConsole() = 0;
    virtual void drawTextStats() = 0;
    // The console drawn over the 3D view, on its background.
    virtual bool getConsoleOverlay() = 0;
    virtual void setConsoleOverlay(bool shown) = 0;
    // Saves the back buffer as a screenshot.
    virtual void createBackBufferImage() = 0;
    // One line at the screen position in pixels: with the main font while rendering, else nothing.
    virtual void drawText(int x, int y, const std::string& text) = 0;
    // Rendering paused while the window lost its device; the window shown again and the renderer's
    // resources made valid when it comes back.
    virtual void setPauseRendering(bool paused) = 0;
    virtual void setWindowVisible(bool visible) = 0;
    virtual void validateResources() = 0;
};

}  // namespace quor::gw
