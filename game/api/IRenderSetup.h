#pragma once
// The game application's render setup as the application object starts, drives and closes it: its managers,
// the renderer and its window, fonts, the load screen, full screen and the texture settings it chose, the
// frame it draws with its intro movies, overlays and screenshots. Only the game application has one; a
// program without it has no window, draws nothing and shows no console overlay.
namespace quor::gw {

class IRenderSetup {
public:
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

    // Shut-down steps.
    virtual void closeResources() = 0;
    virtual void closeWindow() = 0;
    virtual void shutdownRenderer() = 0;

    // The window's native handle; null while there is no window.
    virtual void* getWindowHandle() = 0;
    virtual bool getFullScreen() = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isRenderingPaused() = 0;
    virtual void enableLoadScreen(bool on) = 0;
    // The video settings' texture mip-map bias and mip filter (a Direct3D 8 texture filter).
    virtual float getMipMapBias() = 0;
    virtual unsigned int getMipFilter() = 0;
    // The machine's class by its hardware: 1 low, 2 medium, 3 high.
    virtual int getMachineClass() = 0;
    // The view distance the local players' views take (world units).
    virtual float getViewDistance() = 0;

    // The frame: draws it (false when drawing failed), or only the intro movie while movies are queued.
    virtual bool render() = 0;
    virtual bool hasIntroMovies() = 0;
    // Keeps the visible objects' transformations for drawing between the ticks that follow.
    virtual void storeObjectStateOfVisibleObjects() = 0;
    // Frames drawn ahead of the ticks; off: every frame waits for a tick.
    virtual bool getExtrapolateFrame() = 0;
    // Without rendering: the console, or the statistics, as text.
    virtual void drawTextConsole() = 0;
    virtual void drawTextStats() = 0;
    virtual bool getConsoleOverlay() = 0;
    virtual void setConsoleOverlay(bool shown) = 0;
    // Saves the back buffer as a screenshot.
    virtual void createBackBufferImage() = 0;
    // Rendering paused while the window lost its device; the window shown again and the renderer's
    // resources made valid when it comes back.
    virtual void setPauseRendering(bool paused) = 0;
    virtual void setWindowVisible(bool visible) = 0;
    virtual void validateResources() = 0;

protected:
    ~IRenderSetup() = default;
};

}  // namespace quor::gw
